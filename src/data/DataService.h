#pragma once

#include "ExerciseTableShape.h"
#include "MasteryStamp.h"
#include "MemoryModel.h"
#include "ProgressMerge.h"
#include "RecordShape.h"
#include "ScoreOfDay.h"
#include "UserTables.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class AppFiles;
class DatabaseConnection;

// The one way into the two databases. Every routine that needs a database makes its own
// DataService with the files its controller was handed, and drops it at its end. The object is a
// cheap handle: the connection to each file of the persistent data folder that `files` names is
// opened by the first DataService on it and kept, with its prepared statements, as long as
// `files` lives (a new run opens its own). A file that is replaced or kept aside has its kept
// connection closed first.
//
// On first use a missing file is copied out of the package. The copy is written to a temporary
// file, checked to be a sound database and only then renamed into place, so a crash mid-copy
// never leaves a truncated database behind. Data.db is content the app only reads: start-up
// replaces its copy the same way when the package carries another course or the copy is damaged
// (RefreshContentCopy).
// The package need not carry UserDB.db: without one,
// an empty database is started. A user database that is not a database at all (a damaged file)
// is kept aside under a new name, never deleted, and a new one is started.
//
// Records come back exactly as stored; decoding content text is the caller's job.
//
//     DataService data(files, DataService::ContentDatabase);
//     for (const Table_Level& level : data.GetDataAllLevels()) ...
class DataService
{
public:
    static constexpr QLatin1String ContentDatabase{"Data.db"};
    static constexpr QLatin1String UserDatabase{"UserDB.db"};

    DataService(const AppFiles& files, const QString& DatabaseName);
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    QString Path() const { return path_; }

    // Run once at start-up, before Data.db is opened. The copy in the data folder is checked
    // first (quick_check, the content tables and, for a compiled course, its rows against its
    // stamp), unless nothing has written it since it was last found sound (its size, inode and
    // modification time, kept in "Data.db.verified"): a damaged copy is copied again from the
    // package, with a line saying why; only a
    // package that cannot be read or is damaged itself then raises an error, naming the file.
    // When the packaged course differs from a sound copy, the copy is replaced and one line
    // logged. Compiled courses are told apart by their stamp (ContentStamp), other files by
    // their whole bytes. When the package cannot be read or is no sound database, the sound
    // copy is kept and the reason logged. UserDB.db is never touched.
    // A course copied at this start was checked by its stamp alone (its schema and size); the
    // walk of every page and row that marks it verified is left to these two, which a thread of
    // its own may run (ContentCopyCheck). The path of the copy when it is not marked verified.
    static std::optional<QString> UnverifiedContentCopy(const AppFiles& files);
    // Checks the copy at `path` in full, as RefreshContentCopy does, and marks it verified when
    // it is sound and still the same file. Returns its problem; nothing once `stop` is set.
    // Touches no connection the app keeps and writes no log.
    static QString CheckContentCopy(const QString& path, const std::atomic<bool>& stop);
    static void RefreshContentCopy(const AppFiles& files);
    // Renames the damaged file `name` of the data folder, with its write-ahead log, to a name of
    // its own beside it, never deleting it, and logs the name with `why` ("is not a database").
    // Returns the new name. No connection to the file may be open.
    static QString KeepDamagedAside(const AppFiles& files, const QString& name, const QString& why);

    // Content queries.
    QList<Table_Level> GetDataAllLevels();
    std::optional<Table_Level> GetDataLevelByLevelID(int id);
    QList<Table_Topic> GetDataAllTopics();
    std::optional<Table_Topic> GetDataTheoryByTopicID(int id);
    std::optional<Table_Topic> GetDataTopicByTopicID(int id);
    QList<Table_Exam> GetDataExamByTopicID(int id);
    int CountExamsByTopicID(int id);
    std::optional<Table_Exam> GetDataExamByExamID(int id);
    QList<Table_Mixed> GetDataMixedByLevelID(int id);
    int CountMixedByLevelID(int id);
    std::optional<Table_Mixed> GetDataMixedByMixedID(int id);
    QList<Table_Exercise> GetDataExerciseByExamID(int id);
    int CountExercisesByExamID(int id);
    QList<Table_Exercise> GetDataExerciseByMixedID(int id);
    int CountExercisesByMixedID(int id);
    // One query per list: the number of exercises of each exam of a topic (each mixed test of a
    // level), by ExamID (MixedID). One that holds no exercise is missing.
    QHash<int, int> CountExercisesOfExamsByTopicID(int id);
    QHash<int, int> CountExercisesOfMixedByLevelID(int id);
    QList<Table_Exercise> GetDataAllExercises();
    // The ExerciseID of every row of Table_Exercise in table order, without the other columns.
    QList<int> GetDataAllExerciseIDs();
    ExerciseTableShape GetDataExerciseTableShape();
    // How many distinct ExerciseIDs the course holds, counted up to `enough` at the most.
    int CountDistinctExerciseIDs(int enough);
    // The ExerciseID of the row of Table_Exercise with this rowid.
    int GetDataExerciseIDAtRowID(qint64 rowID);
    // The ExerciseID of every exercise of the exams of these levels, in table order.
    QList<int> GetDataExerciseIDsByLevelIDs(const QList<int>& ids);
    std::optional<Table_Exercise> GetDataExerciseByExerciseID(int id);
    // The exercises of these ids that the course has, by ExerciseID.
    QHash<int, Table_Exercise> GetDataExercisesByExerciseIDs(const QList<int>& ids);
    // Those of `ids` the course holds, without reading their rows.
    QSet<int> GetDataPresentExerciseIDs(const QList<int>& ids);
    // The number of exercises of every exam that has some, by ExamID, from the index alone.
    QHash<int, int> CountExercisesOfEveryExam();
    // The option columns each exercise has, by ExerciseID: bit n - 1 set for option column n.
    QHash<int, int> GetDataOptionColumnsOfEveryExercise();
    // The TopicID of every exam, by ExamID.
    QHash<int, int> GetDataTopicIDOfEveryExam();
    std::optional<Table_Settings> GetDataSettingBySettingID(int id);

    // User-database operations.
    std::optional<Table_Exam_UserDB> TestDataExam_UserDB();
    std::optional<Table_Mixed_UserDB> TestDataMixed_UserDB();
    std::optional<Table_Favorite_UserDB> TestDataFavorite_UserDB();
    std::optional<Table_Answer_UserDB> TestDataAnswer_UserDB();
    std::optional<Table_TestRun_UserDB> TestDataTestRun_UserDB();
    std::optional<Table_Mastery_UserDB> TestDataMastery_UserDB();
    std::optional<Table_Memory_UserDB> TestDataMemory_UserDB();
    // Drop and create empty, with the key's unique index. A table that holds rows is never
    // dropped: that raises an error instead.
    void CreateDB_Exam_UserDB();
    void CreateDB_Mixed_UserDB();
    void CreateDB_Favorites_UserDB();
    void CreateDB_Answer_UserDB();
    void CreateDB_TestRun_UserDB();
    void CreateDB_Mastery_UserDB();
    void CreateDB_Memory_UserDB();
    bool TableExists(const QString& table);
    // The indexes of the columns other than the keys that queries filter by, on the user tables
    // that exist. Files made before an index was added get it here; an existing one is kept.
    void CreateLookupIndexes_UserDB();
    // The start-up check of the user tables: each one missing is created, one that exists
    // is left with its rows, and gets the columns added to its end since an earlier version made
    // it (empty: 0 or null); then the lookup indexes are made.
    void CreateMissingTables_UserDB();

    void InsertExam_UserDB(int examId, int examCount, int examScore);
    std::optional<Table_Exam_UserDB> GetDataExamByExamID_UserDB(int id);
    // The stored results of these exams in one query, by ExamID; an exam without one is missing.
    QHash<int, Table_Exam_UserDB> GetDataExamsByExamIDs_UserDB(const QList<int>& ids);
    void UpdateDataExamByExamID_UserDB(int id, int score);
    void InsertMixed_UserDB(int mixedId, int mixedCount, int mixedScore, int levelId);
    std::optional<Table_Mixed_UserDB> GetDataMixedByMixedID_UserDB(int id);
    void UpdateDataMixedByMixedID_UserDB(int id, int score);
    int CountMixedByLevelID_UserDB(int id);
    QList<Table_Favorite_UserDB> GetDataAllFavorites_UserDB();
    std::optional<Table_Favorite_UserDB> GetDataFavoriteByExerciseID_UserDB(int id);
    void InsertFavorite_UserDB(const Table_Favorite_UserDB& favorite);
    void DeleteFavoriteByExerciseID_UserDB(int exerciseID);
    void DeleteAllFavorite_UserDB();

    // Answers and passes of tests. A pass is started before its first question; each answer is
    // one write; the pass ends finished or left.
    //
    //     const int run = user.StartTestRun_UserDB(pass);       // any pass still running is left
    //     user.InsertAnswer_UserDB(answer);                     // answer.TestRunID = run
    //     user.FinishTestRun_UserDB(run, moment);
    //
    // Stores the pass (its TestRunID is given by the database and returned) in one write that
    // also leaves every pass still running: only one runs at a time.
    int StartTestRun_UserDB(const Table_TestRun_UserDB& run);
    void UpdateTestRunState_UserDB(int testRunID, int state);
    // Marks the pass Finished at `ended`, with the count and score of the answers it holds.
    void FinishTestRun_UserDB(int testRunID, const QString& ended);
    // The latest pass still running, if any.
    std::optional<Table_TestRun_UserDB> GetDataRunningTest_UserDB();
    // Stores one answer (its AnswerID is given by the database) and brings the exercise's
    // mastery row up to date, with the exam `examID` the exercise is in, and its memory state,
    // due as `memory` schedules it, in one transaction. Returns the exercise's mastery row as the
    // answer left it.
    Table_Mastery_UserDB InsertAnswer_UserDB(const Table_Answer_UserDB& answer, int examID,
                                             const MemoryModel& memory = MemoryModel());
    // The answers of one pass, in the order given.
    QList<Table_Answer_UserDB> GetDataAnswersByTestRunID_UserDB(int testRunID);
    // One row per exercise ever answered.
    QList<Table_Mastery_UserDB> GetDataAllMastery_UserDB();
    // The state of the mastery rows now: equal stamps, equal rows.
    MasteryStamp GetMasteryStamp_UserDB();
    // Answers kept without their mastery rows (by a version that had none): the ExerciseIDs
    // answered, none when every answer has its row.
    QList<int> GetDataExercisesWithoutMastery_UserDB();
    // The mastery rows made again from every answer in order, each exercise counted in its exam
    // of `examOfExercise` (0 for one the course lacks), in one transaction.
    void RebuildMastery_UserDB(const QHash<int, int>& examOfExercise);
    // One memory state per exercise ever answered.
    QList<Table_Memory_UserDB> GetDataAllMemory_UserDB();
    // Answers kept without any memory state (by a version that had none).
    bool AnswersWithoutMemory_UserDB();
    // The memory states made again by replaying every answer in order, in one transaction.
    void RebuildMemory_UserDB(const MemoryModel& memory);
    // The finished passes per local day of their end, oldest day first.
    QList<ScoreOfDay> GetDataScoresByDay_UserDB();
    // Runs `writes` in one transaction: all of them are kept or none is, even when the app is
    // killed between two of them (a pass finished and its score).
    void WriteTogether_UserDB(const std::function<void()>& writes);

    // Progress files. Every row of the user tables, in key order, read in one transaction so
    // that the tables agree.
    UserTables GetDataAllUserTables_UserDB();
    // Merges the rows of a progress file (ProgressMerge) in one transaction: the learner's rows
    // are read and the merge worked out inside it, so what is written agrees with them, and when
    // answers come in the mastery rows and memory states are made again from all of them, as
    // RebuildMastery_UserDB and RebuildMemory_UserDB do. On any failure nothing is written.
    // Returns what changed.
    ProgressMerge ImportUserTables_UserDB(const UserTables& file,
                                          const QHash<int, int>& examOfExercise,
                                          const QDateTime& now, const MemoryModel& memory);

    // The statements that create a user table and its key index.
    template <class Record>
    static QString CreateTableStatement();
    template <class Record>
    static QString CreateIndexStatement();

private:
    void ProvideFile(const QString& name);
    void CopyFromPackage(const QString& name);
    void OpenConnection(const QString& name);
    static void CloseConnection(const AppFiles& files, const QString& path);
    void CreateLookupIndexes(const QString& table);
    void EnsureTable(const QString& table, const std::function<void()>& probe,
                     const std::function<void()>& create);

    template <class Record>
    QList<Record> Rows(const char* column, int id, const char* orderBy = nullptr);
    template <class Record>
    std::optional<Record> First(const char* column, int id);
    template <class Record>
    int Count(const char* column, int id);
    template <class Group>
    QHash<int, int> CountExercisesOf(const char* groupColumn, const char* parentColumn, int id);
    template <class Record>
    QHash<int, Record> RowsByKeys(const QList<int>& keys);
    template <class Record>
    void Insert(const Record& record, bool orReplace = false);
    UserTables ReadAllUserTables();
    void RebuildMastery(const QHash<int, int>& examOfExercise);
    void RebuildMemory(const MemoryModel& memory);
    template <class Record>
    void Create();
    template <class Record>
    void AddMissingColumns();
    // The mastery row of the exercise after one more answer.
    Table_Mastery_UserDB UpdateMastery(int exerciseID, bool right, int examID);
    // The memory state of the answer's exercise after it.
    void UpdateMemory(const Table_Answer_UserDB& answer, const MemoryModel& memory);

    const AppFiles& files_;
    QString path_;
    std::shared_ptr<DatabaseConnection> _connection;
};
