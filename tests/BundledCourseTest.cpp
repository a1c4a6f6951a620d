#include "CourseParser.h"
#include "data/DataService.h"
#include "data/RecordSql.h"
#include "shell/GameController.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {
SQLite::Database Bundled()
{
    return SQLite::Database(PRACTICE_BUNDLED_DB, SQLite::OPEN_READONLY);
}
} // namespace

TEST(BundledCourse, EveryEncodedColumnDecodes)
{
    SQLite::Database db = Bundled();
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
            SQLite::Statement query(db, std::string("select \"") + column + "\" from \"" + table +
                                            "\"");
            while (query.executeStep()) {
                if (query.getColumn(0).isNull())
                    continue;
                const QString stored = QString::fromStdString(query.getColumn(0).getString());
                EXPECT_NO_THROW(GameController::CustomDecode(stored)) << table << "." << column;
                ++decoded;
            }
        }
    }
    EXPECT_GT(decoded, 0);
}

TEST(BundledCourse, EveryAnswerNamesAPresentOption)
{
    SQLite::Database db = Bundled();
    SQLite::Statement query(db,
                            "select ExerciseID, ExerciseAnswer, ExerciseOption1, ExerciseOption2, "
                            "ExerciseOption3, ExerciseOption4 from Table_Exercise");
    while (query.executeStep()) {
        const int answer = query.getColumn(1).getInt();
        ASSERT_TRUE(answer >= 1 && answer <= 4) << query.getColumn(0).getInt();
        EXPECT_FALSE(query.getColumn(1 + answer).isNull())
            << "exercise " << query.getColumn(0).getInt();
    }
}

TEST(BundledCourse, EveryQueryByIdSearchesAnIndex)
{
    SQLite::Database db = Bundled();
    const QString queries[] = {RecordSql::Select<Table_Level>("LevelID"),
                               RecordSql::Select<Table_Topic>("TopicID"),
                               RecordSql::Select<Table_Exam>("TopicID"),
                               RecordSql::Select<Table_Exam>("ExamID"),
                               RecordSql::Select<Table_Mixed>("LevelID"),
                               RecordSql::Select<Table_Mixed>("MixedID"),
                               RecordSql::Select<Table_Exercise>("ExamID"),
                               RecordSql::Select<Table_Exercise>("MixedID"),
                               RecordSql::Select<Table_Exercise>("ExerciseID"),
                               RecordSql::Select<Table_Settings>("SettingID"),
                               "select count(*) from \"Table_Exam\" where \"TopicID\" = ?",
                               "select count(*) from \"Table_Mixed\" where \"LevelID\" = ?",
                               "select count(*) from \"Table_Exercise\" where \"ExamID\" = ?",
                               "select count(*) from \"Table_Exercise\" where \"MixedID\" = ?"};
    for (const QString& sql : queries) {
        SQLite::Statement plan(db, "explain query plan " + sql.toStdString());
        plan.bind(1, 1);
        QString detail;
        while (plan.executeStep())
            detail += QString::fromStdString(plan.getColumn(3).getString()) + "; ";
        EXPECT_TRUE(detail.contains("USING INDEX") || detail.contains("USING COVERING INDEX"))
            << sql.toStdString() << " -> " << detail.toStdString();
        EXPECT_FALSE(detail.startsWith("SCAN")) << sql.toStdString();
    }
}

TEST(BundledCourse, EveryItemHasItsIdInTheSource)
{
    // Stored results and favorites name content by id: no id of the bundled course may depend on
    // the place of its item in the files.
    const Course course = CourseParser::ParseDirectory(PRACTICE_COURSE_DIR);
    for (const CourseLevel& level : course.levels) {
        const std::string file = level.file.toStdString();
        EXPECT_NE(level.idLine, 0) << file << ":" << level.line;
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
