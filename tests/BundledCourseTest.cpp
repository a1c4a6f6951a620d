/*
 * Checks the real course data instead of a fixture: the database at PRACTICE_BUNDLED_DB and the
 * course source at PRACTICE_COURSE_DIR. Two tests read every row of the tables they cover and look
 * for texts that fail to decode and answers without an option. Another boots the app, records the
 * SQL that DataService runs and asks SQLite for the plan of each query by id. The last parses the
 * source and requires ids written there.
 */
#include "AppHarness.h"
#include "CourseParser.h"
#include "StatementRecorder.h"
#include "data/DataService.h"
#include "platform/PackageAppFiles.h"
#include "shell/GameController.h"

#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Opened read-only, so a test cannot change the bundled file. Each call gives the caller a
// connection of its own.
SQLite::Database Bundled()
{
    return SQLite::Database(PRACTICE_BUNDLED_DB, SQLite::OPEN_READONLY);
}
} // namespace

TEST(BundledCourse, EveryEncodedColumnDecodes)
{
    SQLite::Database db = Bundled();
    // The columns whose text is stored encoded. A column missing from this list is not checked, so
    // a new encoded column has to be added here.
    const std::pair<const char*, std::vector<const char*>> encoded[] = {
        {"Table_Level", {"LevelName", "LevelDescription", "LevelMixedName"}},
        {"Table_Topic", {"TopicName", "TopicTheory"}},
        {"Table_Exercise",
         {"ExerciseQuestion", "ExerciseImage", "ExerciseOption1", "ExerciseOption2",
          "ExerciseOption3", "ExerciseOption4", "ExerciseRequirement", "ExerciseExplanation"}},
        {"Table_Settings", {"SettingA", "SettingB"}}};
    int decoded = 0;
    for (const auto& [table, columns] : encoded) {
        for (const char* column : columns) {
            // Table and column names are joined into the text because SQL parameters can stand
            // only for values.
            SQLite::Statement query(db, std::string("select \"") + column + "\" from \"" + table +
                                            "\"");
            while (query.executeStep()) {
                // Null means the row has no such text, so there is nothing to decode.
                if (query.getColumn(0).isNull())
                    continue;
                const QString stored = QString::fromStdString(query.getColumn(0).getString());
                // Only a throw counts as a failure. The decoded text itself is not compared with
                // anything.
                EXPECT_NO_THROW(GameController::CustomDecode(stored)) << table << "." << column;
                ++decoded;
            }
        }
    }
    // Without this the test would also pass on empty tables, where nothing was decoded.
    EXPECT_GT(decoded, 0);
}

TEST(BundledCourse, EveryAnswerNamesAPresentOption)
{
    SQLite::Database db = Bundled();
    // The order of the columns matters: the answer is column 1 and the four options follow as
    // columns 2 to 5, which the check below computes with.
    SQLite::Statement query(db,
                            "select ExerciseID, ExerciseAnswer, ExerciseOption1, ExerciseOption2, "
                            "ExerciseOption3, ExerciseOption4 from Table_Exercise");
    while (query.executeStep()) {
        const int answer = query.getColumn(1).getInt();
        // Stops the test at once, because the answer becomes a column index next and 5 would point
        // past the last column.
        ASSERT_TRUE(answer >= 1 && answer <= 4) << query.getColumn(0).getInt();
        // Answer 1 looks at column 2, the first option, and answer 4 at column 5, the last.
        EXPECT_FALSE(query.getColumn(1 + answer).isNull())
            << "exercise " << query.getColumn(0).getInt();
    }
}

namespace {
// A user database as files were made before the lookup indexes: tables and key indexes only.
void WriteOldUserDatabase(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Each table comes before its index, since SQLite cannot index a table that does not exist
    // yet.
    for (const QString& sql : {DataService::CreateTableStatement<Table_Exam_UserDB>(),
                               DataService::CreateIndexStatement<Table_Exam_UserDB>(),
                               DataService::CreateTableStatement<Table_Mixed_UserDB>(),
                               DataService::CreateIndexStatement<Table_Mixed_UserDB>(),
                               DataService::CreateTableStatement<Table_Favorite_UserDB>(),
                               DataService::CreateIndexStatement<Table_Favorite_UserDB>()})
        db.exec(sql.toStdString());
}
} // namespace

// Every query that filters by an id, on the bundled course and on a user database of either
// age, is answered from an index, never by a scan of a table.
TEST(BundledCourse, EveryQueryByIdSearchesAnIndex)
{
    using Operation = std::function<void(DataService&)>;
    // Each entry must run exactly one statement that filters by an id, because the total is
    // compared below. A new query by id in DataService is covered only once it is listed here.
    // Whether id 1 exists does not matter, as only the SQL is of interest.
    const Operation content[] = {[](DataService& d) { d.GetDataLevelByLevelID(1); },
                                 [](DataService& d) { d.GetDataTheoryByTopicID(1); },
                                 [](DataService& d) { d.GetDataTopicByTopicID(1); },
                                 [](DataService& d) { d.GetDataExamByTopicID(1); },
                                 [](DataService& d) { d.CountExamsByTopicID(1); },
                                 [](DataService& d) { d.GetDataExamByExamID(1); },
                                 [](DataService& d) { d.GetDataMixedByLevelID(1); },
                                 [](DataService& d) { d.CountMixedByLevelID(1); },
                                 [](DataService& d) { d.GetDataMixedByMixedID(1); },
                                 [](DataService& d) { d.GetDataExerciseByExamID(1); },
                                 [](DataService& d) { d.CountExercisesByExamID(1); },
                                 [](DataService& d) { d.GetDataExerciseByMixedID(1); },
                                 [](DataService& d) { d.CountExercisesByMixedID(1); },
                                 [](DataService& d) { d.CountExercisesOfExamsByTopicID(1); },
                                 [](DataService& d) { d.CountExercisesOfMixedByLevelID(1); },
                                 [](DataService& d) { d.GetDataExerciseByExerciseID(1); },
                                 [](DataService& d) {
                                     d.GetDataExerciseIDsByLevelIDs({1, 3});
                                 },
                                 [](DataService& d) { d.GetDataSettingBySettingID(1); }};
    // The same for the user database. Updates and deletes belong here too, since they also have to
    // find their rows by id.
    const Operation user[] = {[](DataService& d) { d.GetDataExamByExamID_UserDB(1); },
                              [](DataService& d) {
                                  d.GetDataExamsByExamIDs_UserDB({1, 2});
                              },
                              [](DataService& d) { d.UpdateDataExamByExamID_UserDB(1, 5); },
                              [](DataService& d) { d.GetDataMixedByMixedID_UserDB(1); },
                              [](DataService& d) { d.UpdateDataMixedByMixedID_UserDB(1, 5); },
                              [](DataService& d) { d.CountMixedByLevelID_UserDB(1); },
                              [](DataService& d) { d.GetDataFavoriteByExerciseID_UserDB(1); },
                              [](DataService& d) { d.DeleteFavoriteByExerciseID_UserDB(1); }};
    // Looks at the first condition after "where". It accepts a name ending in ID, quoted or not,
    // followed by = or in, such as `where "ExamID" = ?`, and passes over statements that filter by
    // something else or not at all.
    static const QRegularExpression idFilter(QStringLiteral(R"(\bwhere\s+"?\w*ID"?\s*(=|in\b))"),
                                             QRegularExpression::CaseInsensitiveOption);

    for (const bool oldUserFile : {false, true}) {
        AppHarness app(nullptr);
        // The app starts without a fixture course and gets the bundled database as its Data.db.
        // This and the old user file have to be in place before Boot.
        app.OverrideAsset(QStringLiteral("Data.db"), QStringLiteral(PRACTICE_BUNDLED_DB));
        if (oldUserFile)
            WriteOldUserDatabase(app.DataFile("UserDB.db"));
        app.Boot();
        QList<StatementRecorder::Statement> filtered;
        {
            // Lives only in this block, so the plan queries further down are not recorded. What is
            // needed later is copied into `filtered`.
            StatementRecorder recorder;
            // Files of their own, so the connections open while they are recorded.
            const PackageAppFiles files(app.DataDir());
            DataService data(files, DataService::ContentDatabase);
            DataService userDB(files, DataService::UserDatabase);
            for (const Operation& operation : content)
                operation(data);
            for (const Operation& operation : user)
                operation(userDB);
            for (const StatementRecorder::Statement& statement : recorder.statements) {
                if (idFilter.match(statement.sql).hasMatch())
                    filtered << statement;
            }
        }
        // The 18 content and 8 user operations must give 26 filtered statements. Without this
        // count, a query whose SQL the pattern no longer recognises would drop out of the test
        // unnoticed.
        EXPECT_EQ(filtered.size(), std::size(content) + std::size(user)) << oldUserFile;
        for (const StatementRecorder::Statement& statement : filtered) {
            // The plan is asked for on the very file the statement ran on, so the indexes of that
            // file decide. "explain query plan" does not carry out the statement, which is why a
            // read-only connection is enough even for updates and deletes.
            SQLite::Database db(statement.file.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement plan(db, "explain query plan " + statement.sql.toStdString());
            QStringList steps;
            // Column 3 of SQLite's plan output holds the readable step, such as a SEARCH or SCAN
            // of a table.
            while (plan.executeStep())
                steps << QString::fromStdString(plan.getColumn(3).getString());
            // The ids a query is handed (a JSON array) are scanned; a table never is.
            EXPECT_FALSE(
                steps.filter(QRegularExpression(QStringLiteral("^SCAN (?!json_each )"))).size() > 0)
                << (oldUserFile ? "old user file: " : "") << statement.sql.toStdString() << " -> "
                << steps.join(QStringLiteral("; ")).toStdString();
            // Finding no scan is not enough, as a plan without steps would pass that check too. At
            // least one step must name the index or key it uses.
            EXPECT_TRUE(steps.filter(QStringLiteral("USING")).size() > 0)
                << statement.sql.toStdString();
        }
    }
}

TEST(BundledCourse, EveryItemHasItsIdInTheSource)
{
    // Stored results and favorites name content by id: no id of the bundled course may depend on
    // the place of its item in the files.
    const Course course = CourseParser::ParseDirectory(PRACTICE_COURSE_DIR);
    for (const CourseLevel& level : course.levels) {
        const std::string file = level.file.toStdString();
        // The line where the id is written, with 0 standing for an item that has none. The item's
        // own line goes into the message so that it can be found in the file.
        EXPECT_NE(level.idLine, 0) << file << ":" << level.line;
        // Mixed tests are made from a level's exercises and have no entry of their own, so the
        // level lists their ids. There may be more ids than tests but not fewer.
        EXPECT_GE(level.mixedIdsGiven, level.MixedTestCount()) << file << ": mixed-ids";
        for (const CourseTopic& topic : level.topics) {
            EXPECT_NE(topic.idLine, 0) << file << ":" << topic.line;
            for (const CourseExam& exam : topic.exams) {
                EXPECT_NE(exam.idLine, 0) << file << ":" << exam.line;
                for (const CourseExercise& exercise : exam.exercises)
                    EXPECT_NE(exercise.idLine, 0) << file << ":" << exercise.line;
            }
        }
    }
}
