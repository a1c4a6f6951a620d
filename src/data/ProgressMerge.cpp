#include "ProgressMerge.h"

#include "TestKind.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {
QString RunIdentity(const Table_TestRun_UserDB& run)
{
    return QStringLiteral("%1|%2|%3").arg(run.TestKind).arg(run.TestID).arg(run.TestRunMoment);
}

QString AnswerIdentity(const Table_Answer_UserDB& answer)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(answer.ExerciseID)
        .arg(answer.TestKind)
        .arg(answer.TestID)
        .arg(answer.AnswerMoment);
}

// Moments are believed up to a day after this device's clock (a time zone apart, a clock a
// little fast); a later one, or one that is not a moment, counts as older than any, so that it
// never wins a merge.
class Believed
{
public:
    explicit Believed(const QDateTime& now)
        : latest_(now.addDays(1).toString(Qt::ISODateWithMs)), latestBookmark_(now.addDays(1))
    {
    }

    // A moment of a pass or an answer, "yyyy-MM-ddTHH:mm:ss.zzz" (or without its
    // milliseconds), written to sort as it reads; empty when it is not believed.
    QString Moment(const QString& moment) const
    {
        return IsMoment(moment) && moment <= latest_ ? moment : QString();
    }
    // A bookmark's moment; invalid when its stamp cannot be read or is not believed.
    QDateTime Bookmark(const Table_Favorite_UserDB& favorite) const
    {
        const QDateTime moment =
            QDateTime::fromString(favorite.ExerciseDate, Table_Favorite_UserDB::DateFormat);
        return moment <= latestBookmark_ ? moment : QDateTime();
    }

private:
    static bool IsMoment(const QString& moment)
    {
        // Where each number of the moment starts, and how many digits it has.
        static constexpr std::pair<int, int> numbers[] = {{0, 4},  {5, 2},  {8, 2}, {11, 2},
                                                          {14, 2}, {17, 2}, {20, 3}};
        static constexpr QLatin1String separators{"--T::."};
        const qsizetype length = moment.size();
        if (length != 19 && length != 23)
            return false;
        int values[7] = {};
        for (int n = 0; n < (length == 23 ? 7 : 6); ++n) {
            const auto [start, digits] = numbers[n];
            if (start > 0 && moment.at(start - 1) != separators.at(n - 1))
                return false;
            for (int i = start; i < start + digits; ++i) {
                if (!moment.at(i).isDigit() || moment.at(i).unicode() > '9')
                    return false;
                values[n] = values[n] * 10 + (moment.at(i).unicode() - '0');
            }
        }
        return QDate(values[0], values[1], values[2]).isValid() &&
               QTime(values[3], values[4], values[5]).isValid();
    }

    QString latest_;
    QDateTime latestBookmark_;
};

QString TestOf(const QString& kind, int testID)
{
    return kind + QLatin1Char('|') + QString::number(testID);
}

// When the score of each test was made: the end of the test's latest finished pass (its last
// answer, or its start when it kept none), by kind and id. Moments are local times written to
// sort as they read; a score kept before passes were (none found) is older than any.
QHash<QString, QString> ScoreMoments(const UserTables& tables, const Believed& believed)
{
    QHash<int, QString> ends;
    for (const Table_Answer_UserDB& answer : tables.answers) {
        QString& end = ends[answer.TestRunID];
        end = std::max(end, believed.Moment(answer.AnswerMoment));
    }
    QHash<QString, QString> moments;
    for (const Table_TestRun_UserDB& run : tables.testRuns) {
        if (run.TestRunState != Table_TestRun_UserDB::Finished)
            continue;
        QString& moment = moments[TestOf(run.TestKind, run.TestID)];
        moment = std::max({moment, believed.Moment(run.TestRunMoment), ends.value(run.TestRunID)});
    }
    return moments;
}

bool SameScore(const Table_Exam_UserDB& a, const Table_Exam_UserDB& b)
{
    return a.ExamCount == b.ExamCount && a.ExamScore == b.ExamScore;
}

bool SameScore(const Table_Mixed_UserDB& a, const Table_Mixed_UserDB& b)
{
    return a.MixedCount == b.MixedCount && a.MixedScore == b.MixedScore && a.LevelID == b.LevelID;
}

// The scores of the file that are new or newer, counted into `added` and `newer`.
template <class Row>
QList<Row> MergeScores(const QList<Row>& here, const QList<Row>& file, int Row::*key,
                       const QString& kind, const QHash<QString, QString>& hereMoments,
                       const QHash<QString, QString>& fileMoments, int& added, int& newer)
{
    QHash<int, Row> byKey;
    for (const Row& row : here)
        byKey.insert(row.*key, row);
    QList<Row> rows;
    for (const Row& row : file) {
        const auto mine = byKey.constFind(row.*key);
        if (mine == byKey.constEnd()) {
            ++added;
        } else {
            const QString test = TestOf(kind, row.*key);
            if (SameScore(*mine, row) || fileMoments.value(test) <= hereMoments.value(test))
                continue;
            ++newer;
        }
        rows.append(row);
    }
    return rows;
}

bool IsNewer(const Table_Favorite_UserDB& file, const Table_Favorite_UserDB& here,
             const Believed& believed)
{
    const QDateTime fileMoment = believed.Bookmark(file);
    const QDateTime hereMoment = believed.Bookmark(here);
    return fileMoment.isValid() && (!hereMoment.isValid() || fileMoment > hereMoment);
}

void MergeFavorites(const UserTables& here, const UserTables& file, const Believed& believed,
                    ProgressMerge& merge)
{
    QHash<int, Table_Favorite_UserDB> byExercise;
    for (const Table_Favorite_UserDB& favorite : here.favorites)
        byExercise.insert(favorite.ExerciseID, favorite);
    for (const Table_Favorite_UserDB& favorite : file.favorites) {
        const auto mine = byExercise.constFind(favorite.ExerciseID);
        if (mine == byExercise.constEnd())
            ++merge.addedFavorites;
        else if (IsNewer(favorite, *mine, believed))
            ++merge.newerFavorites;
        else
            continue;
        merge.favoriteRows.append(favorite);
    }
}

// Adds the file's passes the learner lacks and returns, by the file's TestRunID, the TestRunID
// each of the file's passes has here.
QHash<int, int> MergeRuns(const UserTables& here, const UserTables& file, ProgressMerge& merge)
{
    QHash<QString, int> byIdentity;
    int lastID = 0;
    for (const Table_TestRun_UserDB& run : here.testRuns) {
        byIdentity.insert(RunIdentity(run), run.TestRunID);
        lastID = std::max(lastID, run.TestRunID);
    }
    QHash<int, int> idHere;
    for (const Table_TestRun_UserDB& run : file.testRuns) {
        const QString identity = RunIdentity(run);
        auto found = byIdentity.constFind(identity);
        if (found == byIdentity.constEnd()) {
            Table_TestRun_UserDB added = run;
            added.TestRunID = ++lastID;
            // It can be taken up only on the device it ran on.
            if (added.TestRunState == Table_TestRun_UserDB::Running)
                added.TestRunState = Table_TestRun_UserDB::Left;
            merge.newRuns.append(added);
            found = byIdentity.insert(identity, added.TestRunID);
        }
        idHere.insert(run.TestRunID, *found);
    }
    return idHere;
}

void MergeAnswers(const UserTables& here, const UserTables& file, const QHash<int, int>& runIDs,
                  const Believed& believed, ProgressMerge& merge)
{
    QSet<QString> known;
    for (const Table_Answer_UserDB& answer : here.answers)
        known.insert(AnswerIdentity(answer));
    QList<Table_Answer_UserDB> added;
    for (const Table_Answer_UserDB& answer : file.answers) {
        if (known.contains(AnswerIdentity(answer)))
            continue;
        known.insert(AnswerIdentity(answer));
        Table_Answer_UserDB row = answer;
        // An answer of no pass the file holds keeps no pass here either.
        row.TestRunID = runIDs.value(answer.TestRunID, 0);
        added.append(row);
    }
    merge.addedAnswers = int(added.size());
    if (added.isEmpty())
        return;
    // Each side keeps its own order; at the same moment the learner's answers come first.
    const auto byMoment = [&believed](const Table_Answer_UserDB& a, const Table_Answer_UserDB& b) {
        return believed.Moment(a.AnswerMoment) < believed.Moment(b.AnswerMoment);
    };
    QList<Table_Answer_UserDB> mine = here.answers;
    std::stable_sort(mine.begin(), mine.end(),
                     [](const auto& a, const auto& b) { return a.AnswerID < b.AnswerID; });
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.AnswerID < b.AnswerID; });
    merge.answers.reserve(mine.size() + added.size());
    std::merge(mine.begin(), mine.end(), added.begin(), added.end(),
               std::back_inserter(merge.answers), byMoment);
    int id = 0;
    for (Table_Answer_UserDB& answer : merge.answers)
        answer.AnswerID = ++id;
}
} // namespace

ProgressMerge ProgressMerge::Plan(const UserTables& here, const UserTables& file,
                                  const QDateTime& now)
{
    ProgressMerge merge;
    const Believed believed(now);
    const QHash<QString, QString> hereMoments = ScoreMoments(here, believed);
    const QHash<QString, QString> fileMoments = ScoreMoments(file, believed);
    merge.examRows =
        MergeScores(here.exams, file.exams, &Table_Exam_UserDB::ExamID, StoredName(TestKind::Topic),
                    hereMoments, fileMoments, merge.addedScores, merge.newerScores);
    merge.mixedRows = MergeScores(here.mixed, file.mixed, &Table_Mixed_UserDB::MixedID,
                                  StoredName(TestKind::Mixed), hereMoments, fileMoments,
                                  merge.addedScores, merge.newerScores);
    MergeFavorites(here, file, believed, merge);
    MergeAnswers(here, file, MergeRuns(here, file, merge), believed, merge);
    return merge;
}
