/*
 * Generates course text and learner data from plain counters, so equal shapes give equal rows.
 * Compile writes the level files and runs the course compiler on them. WriteUserDatabase boots the
 * app on a course to get a fresh learner file, then inserts favorites and scores; WriteAnswers
 * needs such a file and adds test runs, answers and the state derived from them. What ties them
 * together is the numbering: ids count from 1 in the order of the exercises, so exam, topic and
 * level are computed from an index instead of being looked up in the course.
 */
#include "BenchCourse.h"

#include "AppHarness.h"
#include "data/MemoryAfterAnswer.h"
#include "data/RecordSql.h"
#include "data/Table_Answer_UserDB.h"
#include "data/Table_Exam_UserDB.h"
#include "data/Table_Favorite_UserDB.h"
#include "data/Table_Mastery_UserDB.h"
#include "data/Table_Mixed_UserDB.h"
#include "data/Table_TestRun_UserDB.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <SQLiteCpp/Transaction.h>
#include <cstdio>
#include <stdexcept>

namespace {
// Several of them start with "p", for the topic search.
const char* const kTopicWords[] = {
    "Present simple", "Past simple",   "Present perfect", "Future forms",  "Modal verbs",
    "Articles",       "Passive voice", "Conditionals",    "Phrasal verbs", "Reported speech"};
// Some hold "cat", for the favorites search.
const char* const kSentences[] = {
    "The cat ___ on the mat.", "A dog ___ at night.",    "Cats ___ mice.",
    "She ___ to school.",      "They ___ football.",     "My car ___ red.",
    "We can ___ the bus.",     "Birds ___ in spring.",   "He ___ a doctor.",
    "It ___ a lot in April.",  "The catalogue ___ new.", "Our team ___ the cup."};

// As long as a real explanation, so the course weighs what a large real one does.
const char* const kExplanation =
    "The subject is plural, so the verb is are. Plural subjects such as we, you and they, and "
    "two or more nouns joined by and, take are in the present and were in the past; singular "
    "subjects such as he, she and it take is and was. Look at the subject, not the noun nearest "
    "to the verb.";

// The words repeat after ten topics and the number keeps the names distinct: topic 12 becomes
// "Present perfect 13".
QString TopicName(int topic)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kTopicWords[topic % 10])).arg(topic + 1);
}

// The number in brackets keeps repeated sentences distinct: exercise 14 takes entry 2 and becomes
// "Cats ___ mice. (14)".
QString Sentence(int exercise)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(kSentences[exercise % 12])).arg(exercise);
}

void WriteLevel(const QString& path, int level, const CourseShape& shape)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QTextStream out(&file);
    out << "level: Level " << level + 1 << "\ndescription: Grammar of level " << level + 1
        << "\nmixed: Level " << level + 1 << " mixed tests\nmixed-size: " << shape.mixedSize
        << "\n";
    // Sentence numbers run on from one level file to the next: with the default shape, level 1
    // starts at 1 * 40 * 50 * 10 = 20000. Favorite builds its question from the same zero-based
    // number, so both must count alike.
    int exercise = level * shape.topicsPerLevel * shape.examsPerTopic * shape.exercisesPerExam;
    for (int t = 0; t < shape.topicsPerLevel; ++t) {
        out << "\ntopic: " << TopicName(level * shape.topicsPerLevel + t)
            << "\ntheory:\n<h3>Notes</h3>\n<p>How the form is used.</p>\nend theory\n";
        for (int e = 0; e < shape.examsPerTopic; ++e) {
            out << "\nexam: Exam " << e + 1 << "\n";
            for (int x = 0; x < shape.exercisesPerExam; ++x, ++exercise)
                out << "question: " << Sentence(exercise)
                    << "\nrequirement: Choose the word that completes the sentence.\n"
                       "A: is\nB: are\nC: was\nD: were\nanswer: B\n"
                       "explanation: "
                    << kExplanation << "\n";
        }
    }
    if (out.status() != QTextStream::Ok)
        throw std::runtime_error("cannot write " + path.toStdString());
}

Table_Favorite_UserDB Favorite(int index, const CourseShape& shape)
{
    // Favorites walk through the topics one by one and start over after the last: with 5 levels of
    // 40 topics, index 205 gives topic 5, so TopicID 6 in level 1.
    const int topic = index % (shape.levels * shape.topicsPerLevel);
    Table_Favorite_UserDB favorite;
    favorite.ExerciseID = index + 1;
    favorite.ExerciseQuestion = Sentence(index);
    favorite.ExerciseOption1 = QStringLiteral("is");
    favorite.ExerciseOption2 = QStringLiteral("are");
    favorite.ExerciseOption3 = QStringLiteral("was");
    favorite.ExerciseOption4 = QStringLiteral("were");
    // Counted from 1, so 2 is "are", the same choice as answer B in the level files.
    favorite.ExerciseAnswer = 2;
    favorite.ExerciseRequirement = QStringLiteral("Choose the word that completes the sentence.");
    favorite.ExerciseExplanation = QStringLiteral("The subject is plural, so the verb is are.");
    favorite.ExamID = index / shape.exercisesPerExam + 1;
    favorite.TopicID = topic + 1;
    favorite.LevelID = topic / shape.topicsPerLevel + 1;
    favorite.ExamName = QStringLiteral("Exam 1");
    favorite.TopicName = TopicName(topic);
    favorite.LevelName = QStringLiteral("Level %1").arg(favorite.LevelID);
    favorite.ExercisePath =
        QStringLiteral("Exam 1/%1/%2").arg(favorite.TopicName, favorite.LevelName);
    // The remainders keep each part in range, and a day of at most 28 exists in every month: index
    // 61 gives "13:01 - 06/02/2024".
    favorite.ExerciseDate = QStringLiteral("%1:%2 - %3/%4/2024")
                                .arg(index % 24, 2, 10, QLatin1Char('0'))
                                .arg(index % 60, 2, 10, QLatin1Char('0'))
                                .arg(index % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(index % 12 + 1, 2, 10, QLatin1Char('0'));
    return favorite;
}
} // namespace

QString BenchCourse::Compile(const QString& coursec, const QString& folder,
                             const CourseShape& shape)
{
    const QString source = folder + QStringLiteral("/source");
    QDir().mkpath(source);
    // Two digits keep the file names in level order when sorted as text, up to 99 levels: level 0
    // goes to 01.level.
    for (int level = 0; level < shape.levels; ++level)
        WriteLevel(
            QStringLiteral("%1/%2.level").arg(source).arg(level + 1, 2, 10, QLatin1Char('0')),
            level, shape);
    const QString database = folder + QStringLiteral("/Data.db");
    QProcess compiler;
    // Its report goes with the bench's progress, off the table.
    compiler.setProcessChannelMode(QProcess::MergedChannels);
    compiler.start(coursec, {source, database});
    // -1 waits without a limit; the default of 30 seconds could cut off a large course.
    const bool finished = compiler.waitForFinished(-1);
    std::fputs(compiler.readAll().constData(), stderr);
    // A compiler that could not start leaves `finished` false, a crash shows in the exit status,
    // and an error it reports itself in the exit code. Its output has already been passed on, so
    // the reason is visible before the throw.
    if (!finished || compiler.exitStatus() != QProcess::NormalExit || compiler.exitCode() != 0)
        throw std::runtime_error("the course compiler failed on the bench course");
    return database;
}

void BenchCourse::WriteUserDatabase(const QString& content, const CourseShape& shape,
                                    const QString& path, const UserFile& file)
{
    {
        // The app makes the file with its tables and indexes on its first start.
        AppHarness app(nullptr);
        // The course is put in place before Boot, so that the first start already runs on it.
        app.OverrideAsset(QStringLiteral("Data.db"), content);
        app.Boot();
        app.Shutdown();
        // QFile::copy refuses to overwrite, so an older file at `path` has to go first. The copy
        // is made while the harness still exists, because the harness supplies the source path.
        QFile::remove(path);
        if (!QFile::copy(app.DataFile(QStringLiteral("UserDB.db")), path))
            throw std::runtime_error("cannot copy the new UserDB.db");
    }
    SQLite::Database user(path.toStdString(), SQLite::OPEN_READWRITE);
    // One transaction for all rows avoids a commit per insert, and an exception before commit()
    // rolls every row back.
    SQLite::Transaction transaction(user);
    for (int i = 0; i < file.favorites; ++i)
        RecordSql::Insert(user, Favorite(i, shape));
    // The last value cycles from 0 to 10: exam 10 gets 10, exam 11 gets 0.
    for (int exam = 1; exam <= file.examScores; ++exam)
        RecordSql::Insert(user, Table_Exam_UserDB{exam, shape.exercisesPerExam, exam % 11});
    for (int mixed = 1; mixed <= file.mixedScores; ++mixed)
        RecordSql::Insert(user, Table_Mixed_UserDB{mixed, shape.mixedSize, mixed % 3, 1});
    transaction.commit();
}

int BenchCourse::WriteAnswers(const QString& path, const CourseShape& shape, int answers,
                              const AnswerSpread& spread)
{
    SQLite::Database user(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(user);
    constexpr int kPerTest = 10;
    // No more exercises than the course has, and at least one, because the count is a divisor
    // below.
    const int exercises = std::max(1, std::min(shape.Exercises(), spread.exercises));
    QHash<int, Table_Mastery_UserDB> mastery;
    // As the app keeps them, so that no start replays the answers.
    QHash<int, Table_Memory_UserDB> memory;
    const MemoryModel model;
    const QDate first(2025, 1, 1);
    // The last test may be short: 25 answers make two tests of ten and one of five.
    for (int test = 0; test * kPerTest < answers; ++test) {
        // Spreads the tests evenly over 365 days: of 10,000 tests, number 5000 falls on day 182,
        // which is 2025-07-02. The max keeps the divisor from being zero when there are fewer than
        // ten answers.
        const QString day =
            first.addDays(test * 365 / std::max(1, answers / kPerTest)).toString(Qt::ISODate);
        Table_TestRun_UserDB run;
        run.TestRunID = test + 1;
        run.TestKind = QStringLiteral("randomTest");
        run.TestID = -1;
        run.TestRunState = Table_TestRun_UserDB::Finished;
        run.TestRunMoment = day + QStringLiteral("T10:00:00.000");
        run.TestRunEnded = day + QStringLiteral("T10:05:00.000");
        for (int i = 0; i < kPerTest && test * kPerTest + i < answers; ++i) {
            const int n = test * kPerTest + i;
            Table_Answer_UserDB answer;
            answer.AnswerID = n + 1;
            // Stepping by a prime scatters neighbouring answers, yet visits every exercise once
            // per round unless the count is a multiple of 7919. With 10,000 exercises, answers 0,
            // 1 and 2 go to ids 1, 7920 and 5839.
            answer.ExerciseID = n * 7919 % exercises + 1;
            answer.TestKind = run.TestKind;
            answer.TestID = -1;
            answer.TestRunID = run.TestRunID;
            // `wrongEvery` must not be zero. With 10,000 exercises and 4, answers n and n + 10,000
            // meet the same exercise and are both right or both wrong, so the mistakes stay on the
            // same quarter of the exercises.
            answer.AnswerRight = n % spread.wrongEvery != 0;
            answer.AnswerOption = answer.AnswerRight ? 1 : 2;
            answer.AnswerMoment = run.TestRunMoment;
            RecordSql::Insert(user, answer);
            // The first answer to an exercise creates its row with operator[]; later ones add to
            // it. A wrong answer sets RightInARow back to 0, so the order of the answers matters.
            Table_Mastery_UserDB& row = mastery[answer.ExerciseID];
            row.ExerciseID = answer.ExerciseID;
            row.ExamID = (answer.ExerciseID - 1) / shape.exercisesPerExam + 1;
            ++row.AnswerCount;
            row.WrongCount += answer.AnswerRight ? 0 : 1;
            row.RightInARow = answer.AnswerRight ? row.RightInARow + 1 : 0;
            // Each state is computed from the one before it, with nullopt for a first answer, so
            // answers must be fed in from oldest to newest.
            const auto state = memory.constFind(answer.ExerciseID);
            memory.insert(answer.ExerciseID,
                          MemoryAfterAnswer(state == memory.cend() ? std::nullopt
                                                                   : std::make_optional(*state),
                                            answer, model));
            ++run.TestRunCount;
            run.TestRunScore += answer.AnswerRight ? 1 : 0;
        }
        // The run is inserted after its answers because its count and score are complete only now.
        RecordSql::Insert(user, run);
    }
    int open = 0;
    // One row per answered exercise, written once with its final totals rather than updated on
    // each answer.
    for (const Table_Mastery_UserDB& row : mastery) {
        RecordSql::Insert(user, row);
        open += row.Mistaken() ? 1 : 0;
    }
    for (const Table_Memory_UserDB& state : std::as_const(memory))
        RecordSql::Insert(user, state);
    transaction.commit();
    return open;
}
