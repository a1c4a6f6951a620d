/*
 * Describes each database record once, as a compile-time tuple pairing column names with member
 * pointers. ForEachField walks that tuple, and RecordSql builds its column lists, reads and
 * bindings from the same walk, so the nth column, the nth placeholder and the nth member agree.
 * The first field has a special role: it becomes the primary key when one is asked for, and is the
 * one left out of an insert without a key.
 */
#pragma once

#include "Table_Answer_UserDB.h"
#include "Table_Exam.h"
#include "Table_Exam_UserDB.h"
#include "Table_Exercise.h"
#include "Table_Favorite_UserDB.h"
#include "Table_Level.h"
#include "Table_Mastery_UserDB.h"
#include "Table_Memory_UserDB.h"
#include "Table_Mixed.h"
#include "Table_Mixed_UserDB.h"
#include "Table_Settings.h"
#include "Table_TestRun_UserDB.h"
#include "Table_Topic.h"

#include <QString>
#include <tuple>

// Column name and member of one record field; a record's fields in column order make its shape,
// which reading, inserting and creating a table all walk. The member's type is part of the
// field's type, so every walk is resolved at compile time.
template <class Record, class Value>
struct RecordField
{
    using Type = Value;
    // Used unescaped inside double quotes in the SQL, so it must be a plain identifier. The
    // pointer is not owned; string literals outlive every use.
    const char* name;
    // Applied to a record as record.*member, for reading and writing alike. RecordSql handles
    // QString, bool and double on their own and passes every other type through int, so a wider
    // integer member would be narrowed.
    Value Record::*member;
};

// Left undefined on purpose: using a record that has no specialization fails to compile instead of
// yielding an empty column list.
template <class Record>
struct RecordShape;

// Calls fn(field) for every field of Record, in column order.
template <class Record, class Fn>
constexpr void ForEachField(Fn&& fn)
{
    // The fold over the comma operator calls fn strictly from left to right, which lets callers
    // count columns with a plain index or treat the first call differently. Each call may get a
    // different field type, so fn must be generic.
    std::apply([&](const auto&... field) { (fn(field), ...); }, RecordShape<Record>::fields);
}

// clang-format off
#define PRACTICE_FIELD(R, F) RecordField<R, decltype(R::F)>{#F, &R::F}
// clang-format on

template <>
struct RecordShape<Table_Level>
{
    static constexpr const char* table = "Table_Level";
    // The macro takes the column name from the member: the first entry becomes
    // RecordField<Table_Level, decltype(Table_Level::LevelID)>{"LevelID", &Table_Level::LevelID}.
    // Renaming a member therefore renames its column in the SQL, and tables already on disk keep
    // the old name.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(Table_Level, LevelID), PRACTICE_FIELD(Table_Level, LevelName),
        PRACTICE_FIELD(Table_Level, LevelStatus), PRACTICE_FIELD(Table_Level, LevelDescription),
        PRACTICE_FIELD(Table_Level, LevelMixedName)};
};

template <>
struct RecordShape<Table_Topic>
{
    static constexpr const char* table = "Table_Topic";
    // The topic's own key comes first; LevelID, further down, is an ordinary column here although
    // it is the first field of Table_Level.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(Table_Topic, TopicID),     PRACTICE_FIELD(Table_Topic, TopicName),
        PRACTICE_FIELD(Table_Topic, TopicStatus), PRACTICE_FIELD(Table_Topic, LevelID),
        PRACTICE_FIELD(Table_Topic, LevelName),   PRACTICE_FIELD(Table_Topic, TopicTheory)};
};

template <>
struct RecordShape<Table_Exam>
{
    static constexpr const char* table = "Table_Exam";
    static constexpr std::tuple fields{
        PRACTICE_FIELD(Table_Exam, ExamID), PRACTICE_FIELD(Table_Exam, ExamName),
        PRACTICE_FIELD(Table_Exam, ExamStatus), PRACTICE_FIELD(Table_Exam, TopicID)};
};

template <>
struct RecordShape<Table_Mixed>
{
    static constexpr const char* table = "Table_Mixed";
    static constexpr std::tuple fields{
        PRACTICE_FIELD(Table_Mixed, MixedID), PRACTICE_FIELD(Table_Mixed, MixedName),
        PRACTICE_FIELD(Table_Mixed, MixedStatus), PRACTICE_FIELD(Table_Mixed, LevelID)};
};

template <>
struct RecordShape<Table_Exercise>
{
    static constexpr const char* table = "Table_Exercise";
    // The order is repeated at the start of the favorite's shape below.
    static constexpr std::tuple fields{PRACTICE_FIELD(Table_Exercise, ExerciseID),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseQuestion),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseImage),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseOption1),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseOption2),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseOption3),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseOption4),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseAnswer),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseRequirement),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseExplanation),
                                       PRACTICE_FIELD(Table_Exercise, ExerciseStatus),
                                       PRACTICE_FIELD(Table_Exercise, ExamID),
                                       PRACTICE_FIELD(Table_Exercise, MixedID)};
};

template <>
struct RecordShape<Table_Settings>
{
    static constexpr const char* table = "Table_Settings";
    // As in every shape, a field added here reaches new tables only: "create table if not exists"
    // leaves an existing table as it is.
    static constexpr std::tuple fields{PRACTICE_FIELD(Table_Settings, SettingID),
                                       PRACTICE_FIELD(Table_Settings, SettingA),
                                       PRACTICE_FIELD(Table_Settings, SettingB),
                                       PRACTICE_FIELD(Table_Settings, SettingDescription)};
};

template <>
struct RecordShape<Table_Exam_UserDB>
{
    static constexpr const char* table = "Table_Exam_UserDB";
    // For this shape the select names "ExamID","ExamCount","ExamScore"; an insert without the key
    // names the last two and has two placeholders. Scores merged from a progress file are matched
    // by ExamID, so it has to stay first for a replacing insert to hit the learner's row.
    static constexpr std::tuple fields{PRACTICE_FIELD(Table_Exam_UserDB, ExamID),
                                       PRACTICE_FIELD(Table_Exam_UserDB, ExamCount),
                                       PRACTICE_FIELD(Table_Exam_UserDB, ExamScore)};
};

template <>
struct RecordShape<Table_Mixed_UserDB>
{
    static constexpr const char* table = "Table_Mixed_UserDB";
    // LevelID is stored beside the score and counts when two scores are compared in a merge, so a
    // row differing only there is not the same score.
    static constexpr std::tuple fields{PRACTICE_FIELD(Table_Mixed_UserDB, MixedID),
                                       PRACTICE_FIELD(Table_Mixed_UserDB, MixedCount),
                                       PRACTICE_FIELD(Table_Mixed_UserDB, MixedScore),
                                       PRACTICE_FIELD(Table_Mixed_UserDB, LevelID)};
};

template <>
struct RecordShape<Table_Favorite_UserDB>
{
    using F = Table_Favorite_UserDB;
    static constexpr const char* table = "Table_Favorite_UserDB";
    // A bookmark carries the exercise's thirteen columns, then the names and ids of where it
    // belongs, then its path and date. ExerciseDate is text in the record's DateFormat, which a
    // merge parses to find the later bookmark. The alias passed to the macro as the record does
    // not affect the column names, since only the second argument is turned into text.
    static constexpr std::tuple fields{PRACTICE_FIELD(F, ExerciseID),
                                       PRACTICE_FIELD(F, ExerciseQuestion),
                                       PRACTICE_FIELD(F, ExerciseImage),
                                       PRACTICE_FIELD(F, ExerciseOption1),
                                       PRACTICE_FIELD(F, ExerciseOption2),
                                       PRACTICE_FIELD(F, ExerciseOption3),
                                       PRACTICE_FIELD(F, ExerciseOption4),
                                       PRACTICE_FIELD(F, ExerciseAnswer),
                                       PRACTICE_FIELD(F, ExerciseRequirement),
                                       PRACTICE_FIELD(F, ExerciseExplanation),
                                       PRACTICE_FIELD(F, ExerciseStatus),
                                       PRACTICE_FIELD(F, ExamID),
                                       PRACTICE_FIELD(F, MixedID),
                                       PRACTICE_FIELD(F, TopicID),
                                       PRACTICE_FIELD(F, LevelID),
                                       PRACTICE_FIELD(F, ExamName),
                                       PRACTICE_FIELD(F, MixedName),
                                       PRACTICE_FIELD(F, TopicName),
                                       PRACTICE_FIELD(F, LevelName),
                                       PRACTICE_FIELD(F, ExercisePath),
                                       PRACTICE_FIELD(F, ExerciseDate)};
};

template <>
struct RecordShape<Table_Answer_UserDB>
{
    using A = Table_Answer_UserDB;
    static constexpr const char* table = "Table_Answer_UserDB";
    // AnswerID gives the order of the answers, and a merge renumbers them from 1, so merged rows
    // must be inserted with their key. TestRunID refers to a row of Table_TestRun_UserDB; a merge
    // writes 0 when the answer's pass is not in the file.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(A, AnswerID),    PRACTICE_FIELD(A, ExerciseID),
        PRACTICE_FIELD(A, TestKind),    PRACTICE_FIELD(A, TestID),
        PRACTICE_FIELD(A, TestRunID),   PRACTICE_FIELD(A, AnswerOption),
        PRACTICE_FIELD(A, AnswerRight), PRACTICE_FIELD(A, AnswerMoment)};
};

template <>
struct RecordShape<Table_TestRun_UserDB>
{
    using R = Table_TestRun_UserDB;
    static constexpr const char* table = "Table_TestRun_UserDB";
    // Answers point at TestRunID, so a pass that already has its id must be inserted with the key;
    // otherwise the database would choose another and the answers would lose their pass. TestKind,
    // TestID and TestRunMoment together recognise the same pass on two devices.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(R, TestRunID),    PRACTICE_FIELD(R, TestKind),
        PRACTICE_FIELD(R, TestID),       PRACTICE_FIELD(R, TestExerciseIDs),
        PRACTICE_FIELD(R, TestRunState), PRACTICE_FIELD(R, TestRunMoment),
        PRACTICE_FIELD(R, TestRunCount), PRACTICE_FIELD(R, TestRunScore),
        PRACTICE_FIELD(R, TestRunEnded)};
};

template <>
struct RecordShape<Table_Mastery_UserDB>
{
    using M = Table_Mastery_UserDB;
    static constexpr const char* table = "Table_Mastery_UserDB";
    // The key is the exercise's own id, not one the database hands out, so inserts need to include
    // it.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(M, ExerciseID), PRACTICE_FIELD(M, ExamID), PRACTICE_FIELD(M, AnswerCount),
        PRACTICE_FIELD(M, WrongCount), PRACTICE_FIELD(M, RightInARow)};
};

template <>
struct RecordShape<Table_Memory_UserDB>
{
    using M = Table_Memory_UserDB;
    static constexpr const char* table = "Table_Memory_UserDB";
    // Also keyed by the exercise, with one row for each. The alias is local to its specialization,
    // which is why the shape above can use the same letter for another record.
    static constexpr std::tuple fields{
        PRACTICE_FIELD(M, ExerciseID), PRACTICE_FIELD(M, MemoryStability),
        PRACTICE_FIELD(M, MemoryDifficulty), PRACTICE_FIELD(M, MemoryLastReview),
        PRACTICE_FIELD(M, MemoryDue)};
};

#undef PRACTICE_FIELD
