/*
 * Times two small writes to the learner's database, a new favorite and a changed score, through
 * DataService and through a raw SQLite connection. The app is booted on a copy of a learner file,
 * and RawUserDatabase then opens that same copy. The two sides take turns inside one loop, and the
 * inserted rows are deleted again between timings. Both rows reach the table even when an error
 * stops the loop.
 */
#include "AppHarness.h"
#include "Benchmarks.h"
#include "data/DataService.h"

#include <QElapsedTimer>
#include <QHash>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <string>

namespace {
constexpr int kWritesPerRun = 20;

Table_Favorite_UserDB Favorite(int exerciseID)
{
    Table_Favorite_UserDB favorite;
    favorite.ExerciseID = exerciseID;
    favorite.ExerciseQuestion = QStringLiteral("The cat ___ on the mat.");
    favorite.ExerciseOption1 = QStringLiteral("sit");
    favorite.ExerciseOption2 = QStringLiteral("sat");
    favorite.ExerciseAnswer = 2;
    favorite.ExamID = 1;
    favorite.TopicID = 1;
    favorite.LevelID = 1;
    favorite.TopicName = QStringLiteral("Past simple 1");
    favorite.LevelName = QStringLiteral("Level 1");
    favorite.ExercisePath = QStringLiteral("Exam 1/Past simple 1/Level 1");
    favorite.ExerciseDate = QStringLiteral("12:00 - 01/06/2025");
    return favorite;
}

double Timed(const std::function<void()>& write)
{
    QElapsedTimer clock;
    clock.start();
    write();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The same writes on a connection opened once, with the app's journal and sync settings and
// statements prepared once: the floor a write can reach.
class RawUserDatabase
{
public:
    explicit RawUserDatabase(const QString& path)
        : database_(path.toStdString(), SQLite::OPEN_READWRITE),
          insertFavorite_(database_,
                          "insert into Table_Favorite_UserDB(ExerciseID, ExerciseQuestion, "
                          "ExerciseOption1, ExerciseOption2, ExerciseAnswer, ExamID, TopicID, "
                          "LevelID, TopicName, LevelName, ExercisePath, ExerciseDate, "
                          "ExerciseStatus, MixedID) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                          "?, 0, 0)"),
          deleteFavorite_(database_, "delete from Table_Favorite_UserDB where ExerciseID = ?"),
          updateScore_(database_, "update Table_Exam_UserDB set ExamScore = ? where ExamID = ?")
    {
        database_.exec("PRAGMA journal_mode=WAL");
        // SQLite keeps this setting per connection, not in the file, so it has to be set here.
        database_.exec("PRAGMA synchronous=FULL");
    }

    void InsertFavorite(const Table_Favorite_UserDB& f)
    {
        // The binding order must follow the column list: 1 is the exercise, 2 to 4 its texts, 5 to
        // 8 the numbers, 9 to 12 the names, path and date. The last two columns are literal zeros.
        int index = 1;
        insertFavorite_.bind(index++, f.ExerciseID);
        for (const QString* text : {&f.ExerciseQuestion, &f.ExerciseOption1, &f.ExerciseOption2})
            insertFavorite_.bind(index++, text->toStdString());
        for (int value : {f.ExerciseAnswer, f.ExamID, f.TopicID, f.LevelID})
            insertFavorite_.bind(index++, value);
        for (const QString* text : {&f.TopicName, &f.LevelName, &f.ExercisePath, &f.ExerciseDate})
            insertFavorite_.bind(index++, text->toStdString());
        Run(insertFavorite_);
    }
    void DeleteFavorite(int exerciseID)
    {
        deleteFavorite_.bind(1, exerciseID);
        Run(deleteFavorite_);
    }
    void UpdateScore(int examID, int score)
    {
        updateScore_.bind(1, score);
        updateScore_.bind(2, examID);
        Run(updateScore_);
    }

private:
    static void Run(SQLite::Statement& statement)
    {
        statement.exec();
        // SQLite refuses new values on a statement that has been stepped and not reset, so without
        // this the next bind would fail.
        statement.reset();
        statement.clearBindings();
    }

    // Declared before the statements, because members are built in this order and the statements
    // are prepared on the open database; they are also destroyed before it closes.
    SQLite::Database database_;
    SQLite::Statement insertFavorite_;
    SQLite::Statement deleteFavorite_;
    SQLite::Statement updateScore_;
};
} // namespace

void WriteBenchmarks::Run(const BenchContext& context, ResultTable& table)
{
    const QString raw = QStringLiteral("raw SQLite");
    const QString goal = QStringLiteral("≤ 1.2×, ≤ 1.7 ms");
    BenchRow favorite(QStringLiteral("a write: bookmark a favorite (%1 stored) vs raw SQLite on "
                                     "an open connection")
                          .arg(Thousands(context.manyFavorites)),
                      raw, goal);
    BenchRow score(QStringLiteral("a write: store a score that differs from the stored one vs "
                                  "raw SQLite on an open connection"),
                   raw, goal);
    favorite.decimals = score.decimals = 2;
    try {
        AppHarness app(nullptr);
        app.OverrideAsset(QStringLiteral("Data.db"), context.scaleCourse);
        QFile::copy(context.userManyFavorites, app.DataFile(QStringLiteral("UserDB.db")));
        app.Boot();
        RawUserDatabase database(app.DataFile(QStringLiteral("UserDB.db")));
        // The app takes the even IDs and the raw connection the odd ones, 1000000 and 1000001,
        // then 1000002 and 1000003; the counter lives outside Repeat, so the next run goes on with
        // new IDs.
        int next = 1000000;
        // As the learner file was written (BenchCourse::WriteUserDatabase); every write below
        // changes its exam's score, so none is a write of what is already there.
        QHash<int, int> stored;
        const auto changed = [&stored](int exam) {
            // Scores run from 0 to 10 and wrap: exam 13 starts at 13 % 11 = 2, so the app writes 3
            // and the raw connection 4, and after 10 comes 0.
            const int score = (stored.value(exam, exam % 11) + 1) % 11;
            stored.insert(exam, score);
            return score;
        };
        context.Repeat([&] {
            for (int i = 0; i < kWritesPerRun; ++i, next += 2) {
                // In turns, so both see the same file and the same disk.
                favorite.figure.Add(Timed([&] {
                    // Constructed inside the timing, so the figure includes what setting up and
                    // destroying the service costs, while the raw side has its connection open
                    // already.
                    DataService user(app.App().Files(), DataService::UserDatabase);
                    user.InsertFavorite_UserDB(Favorite(next));
                }));
                favorite.baseline.Add(Timed([&] { database.InsertFavorite(Favorite(next + 1)); }));
                // Not timed. Taking both rows out again keeps the table at the same size for the
                // next pair of inserts.
                database.DeleteFavorite(next);
                database.DeleteFavorite(next + 1);
                // IDs start at 1 and go round when there are fewer exams than writes: with 3
                // exams, the fourth pass is on exam 1 again.
                const int exam = i % context.scale.Exams() + 1;
                const int appScore = changed(exam);
                score.figure.Add(Timed([&] {
                    DataService user(app.App().Files(), DataService::UserDatabase);
                    user.UpdateDataExamByExamID_UserDB(exam, appScore);
                }));
                const int rawScore = changed(exam);
                score.baseline.Add(Timed([&] { database.UpdateScore(exam, rawScore); }));
            }
        });
    } catch (const std::exception& error) {
        favorite.failure = score.failure = QString::fromUtf8(error.what());
    }
    table.Add(favorite);
    table.Add(score);
}
