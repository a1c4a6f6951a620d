/*
 * Runs DataService on real SQLite files in a temporary folder. Content comes from a compiled
 * fixture course, which is copied from the package into the data folder, checked and refreshed
 * there, while the user database is created in that folder and filled by the tests. The fixture
 * hands each test the files object and captures the debug log, so tests can assert what was
 * written and what was reported. Later tests damage, replace or delete files to pin down how the
 * service recovers.
 */
#include "data/DataService.h"

#include "AppHarness.h"
#include "TestFiles.h"
#include "data/DataError.h"
#include "platform/PackageAppFiles.h"
#include "shell/GameController.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {
// A data folder with the fixture course as the packaged Data.db, and the debug log captured.
class DataFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The package lookup of Data.db is redirected to the compiled course, so a service opened
        // on this folder takes its copy from there.
        files = std::make_unique<PackageAppFiles>(dir.path());
        files->OverrideAsset("Data.db", course->DatabasePath());
        previous = DebugLog::SetSink([this](const QString& line) { log << line; });
    }
    // The sink set in SetUp captures this fixture, so the earlier one has to be back before the
    // fixture is destroyed.
    void TearDown() override { DebugLog::SetSink(previous); }
    QString File(const QString& name) const { return dir.filePath(name); }
    static QStringList Entries(const QString& path)
    {
        // Folders are left out, so a test may make subfolders such as "broken" without changing
        // this list.
        return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic");
    // Declared before files, so it is destroyed after it and the folder outlives the object
    // working in it.
    QTemporaryDir dir;
    std::unique_ptr<PackageAppFiles> files;
    QStringList log;
    DebugLog::Sink previous;
};

// Counts whole reads of the package: what a large course costs at every start.
class CountingFiles : public PackageAppFiles
{
public:
    using PackageAppFiles::PackageAppFiles;
    std::optional<QByteArray> ReadPackageAsset(const QString& name) const override
    {
        // Counts the call and then does the real read, so the behaviour under test stays the same.
        // The method is const, which is why the counter is mutable.
        ++wholeReads;
        return PackageAppFiles::ReadPackageAsset(name);
    }
    mutable int wholeReads = 0;
};

Table_Favorite_UserDB Favorite(int id, const QString& date)
{
    // Options 3 and 4 keep the defaults of the struct; a test that cares about them sets them
    // itself.
    Table_Favorite_UserDB f;
    f.ExerciseID = id;
    f.ExerciseQuestion = QStringLiteral("Question %1").arg(id);
    f.ExerciseOption1 = QStringLiteral("a");
    f.ExerciseOption2 = QStringLiteral("b");
    f.ExerciseAnswer = 1;
    f.ExerciseStatus = true;
    f.ExerciseDate = date;
    return f;
}
} // namespace

TEST_F(DataFolder, CopiesEachDatabaseOnceAndLogsOncePerFile)
{
    {
        DataService content(*files, "Data.db");
        DataService user(*files, "UserDB.db");
        EXPECT_EQ(content.GetDataAllLevels().size(), 2);
    }
    // The count matches whole log lines: one for Data.db and one for UserDB.db. Opening both again
    // below must add none, because the files now exist.
    EXPECT_EQ(log.count("Database not in Persistent path"), 2);
    EXPECT_TRUE(QFile::exists(File("Data.db")));
    EXPECT_TRUE(QFile::exists(File("UserDB.db")));
    log.clear();
    DataService again(*files, "Data.db");
    DataService userAgain(*files, "UserDB.db");
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(DataFolder, UnreadablePackageWritesNothingAndNamesTheFile)
{
    // The path points into a folder that does not exist, so the package read fails. The error must
    // name Data.db, and the data folder must stay empty, without even a partial copy.
    files->OverrideAsset("Data.db", dir.filePath("missing/Data.db"));
    try {
        DataService data(*files, "Data.db");
        FAIL() << "no error";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Data.db"), std::string::npos);
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST_F(DataFolder, TruncatedPackageIsNeverTrusted)
{
    QFile original(course->DatabasePath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString broken = dir.filePath("broken/Data.db");
    QDir().mkpath(dir.filePath("broken"));
    // The first third keeps the start of the file but loses later pages, so a look at the
    // beginning alone would not reveal the damage. After the error neither the copy nor its
    // ".part" file may remain.
    ASSERT_TRUE(WriteFile(broken, original.read(original.size() / 3)));
    files->OverrideAsset("Data.db", broken);
    EXPECT_THROW(DataService(*files, "Data.db"), DataError);
    EXPECT_FALSE(QFile::exists(File("Data.db")));
    EXPECT_FALSE(QFile::exists(File("Data.db.part")));
}

// A first copy is taken on its stamp; only the full check, run to its end, marks it verified.
TEST_F(DataFolder, AFirstCopyIsVerifiedOnlyByItsFullCheck)
{
    DataService(*files, "Data.db");
    ASSERT_EQ(DataService::UnverifiedContentCopy(*files), File("Data.db"));
    // With stop already set the check ends early and still returns an empty string. An empty
    // result therefore does not prove that the copy passed; only UnverifiedContentCopy tells, and
    // it must go on naming the file.
    std::atomic<bool> stop{true};
    EXPECT_EQ(DataService::CheckContentCopy(File("Data.db"), stop), QString());
    EXPECT_EQ(DataService::UnverifiedContentCopy(*files), File("Data.db"));
    stop = false;
    EXPECT_EQ(DataService::CheckContentCopy(File("Data.db"), stop), QString());
    // The completed check leaves nothing to verify, so the answer turns from the path to nullopt.
    EXPECT_EQ(DataService::UnverifiedContentCopy(*files), std::nullopt);
    EXPECT_TRUE(log.filter("damaged").isEmpty()) << log.join("\n").toStdString();
}

TEST_F(DataFolder, StartUpReadsOnlyTheHeaderOfTheSameCompiledCourse)
{
    auto counting = std::make_unique<CountingFiles>(dir.path());
    // The reference stays valid after the move below, since moving the unique_ptr hands over the
    // same object. The asset override from SetUp belonged to the replaced object and has to be set
    // again.
    CountingFiles& package = *counting;
    files = std::move(counting);
    files->OverrideAsset("Data.db", course->DatabasePath());
    DataService(*files, "Data.db");
    package.wholeReads = 0;
    // The first copy has just been made and may have read and logged, so the counter and the log
    // start from zero here. What follows measures the refresh alone.
    log.clear();
    DataService::RefreshContentCopy(*files);
    EXPECT_EQ(package.wholeReads, 0);
    EXPECT_TRUE(log.isEmpty()) << log.join("\n").toStdString();

    // The same course without its stamp: read in full, taken once, then found equal.
    const QString unstamped = dir.filePath("package/Data.db");
    QDir().mkpath(dir.filePath("package"));
    ASSERT_TRUE(QFile::copy(course->DatabasePath(), unstamped));
    // The temporary connection closes at the end of the statement, so the change is in the file
    // before it is offered as the package.
    SQLite::Database(unstamped.toStdString(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA application_id = 0");
    files->OverrideAsset("Data.db", unstamped);
    DataService::RefreshContentCopy(*files);
    DataService::RefreshContentCopy(*files);
    // Without a stamp each refresh reads the whole package: the first finds a different file and
    // replaces the copy, the second finds it equal. That makes two reads but a single log line.
    EXPECT_EQ(package.wholeReads, 2);
    EXPECT_EQ(log, QStringList({"The packaged Data.db is another course: its copy was replaced"}));
}

TEST_F(DataFolder, UserTablesHaveTheirStatementsAndOneUniqueIndexEach)
{
    // The text is compared character for character, spaces and line breaks included, so any change
    // to how statements are built shows up here.
    EXPECT_EQ(DataService::CreateTableStatement<Table_Exam_UserDB>(),
              "create table if not exists \"Table_Exam_UserDB\"(\n"
              "\"ExamID\" integer primary key not null ,\n"
              "\"ExamCount\" integer ,\n"
              "\"ExamScore\" integer )");
    EXPECT_EQ(DataService::CreateIndexStatement<Table_Mixed_UserDB>(),
              "create unique index if not exists \"Table_Mixed_UserDB_MixedID\" on "
              "\"Table_Mixed_UserDB\"(\"MixedID\")");

    {
        DataService user(*files, "UserDB.db");
        user.CreateDB_Exam_UserDB();
        user.CreateDB_Mixed_UserDB();
        user.CreateDB_Favorites_UserDB();
    }
    // A separate connection reads the file once the service is gone, so the checks see what was
    // stored and not what the service believes.
    SQLite::Database db(File("UserDB.db").toStdString());
    SQLite::Statement tables(db,
                             "select name from sqlite_master where type = 'table' order by name");
    QStringList names;
    while (tables.executeStep())
        names << QString::fromStdString(tables.getColumn(0).getString());
    EXPECT_EQ(names,
              QStringList({"Table_Exam_UserDB", "Table_Favorite_UserDB", "Table_Mixed_UserDB"}));
    for (const auto& [table, key] :
         {std::pair{"Table_Exam_UserDB", "ExamID"}, std::pair{"Table_Mixed_UserDB", "MixedID"},
          std::pair{"Table_Favorite_UserDB", "ExerciseID"}}) {
        // Origin 'c' keeps only indexes made by a create index statement, leaving out those SQLite
        // makes for a constraint.
        SQLite::Statement unique(db, std::string("select count(*) from pragma_index_list('") +
                                         table + "') where \"unique\" = 1 and origin = 'c'");
        unique.executeStep();
        EXPECT_EQ(unique.getColumn(0).getInt(), 1) << table;
        // The index name is the table and the key joined by an underscore, as in
        // Table_Exam_UserDB_ExamID. A wrong name gives no row and fails the assertion below.
        SQLite::Statement column(db, std::string("select name from pragma_index_info('") + table +
                                         "_" + key + "')");
        ASSERT_TRUE(column.executeStep()) << table;
        EXPECT_EQ(column.getColumn(0).getString(), key);
    }
    // The stored results of a level are counted by LevelID.
    SQLite::Statement lookup(db,
                             "select name from pragma_index_info('Table_Mixed_UserDB_LevelID')");
    ASSERT_TRUE(lookup.executeStep());
    EXPECT_EQ(lookup.getColumn(0).getString(), "LevelID");
    // WAL mode is recorded in the database file, so this second connection sees the mode the
    // service chose.
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

TEST_F(DataFolder, TheStartUpCheckCreatesOnlyMissingUserTables)
{
    DataService user(*files, "UserDB.db");
    user.CreateDB_Exam_UserDB();
    user.InsertExam_UserDB(1, 10, 7);
    // The first pass has two tables to add and the second has none. The score of 7 must survive
    // both, which shows that the existing table is left alone.
    for (int run = 0; run < 2; ++run) {
        user.CreateMissingTables_UserDB();
        for (const char* table :
             {"Table_Exam_UserDB", "Table_Mixed_UserDB", "Table_Favorite_UserDB"})
            EXPECT_TRUE(user.TableExists(table)) << table;
        EXPECT_EQ(user.GetDataExamByExamID_UserDB(1)->ExamScore, 7);
    }
    EXPECT_TRUE(log.filter("Could not").isEmpty()) << log.join("\n").toStdString();
}

TEST_F(DataFolder, DuplicateKeysFailAndUpdatesTouchOneRow)
{
    DataService user(*files, "UserDB.db");
    user.CreateDB_Exam_UserDB();
    user.CreateDB_Mixed_UserDB();
    user.CreateDB_Favorites_UserDB();
    user.InsertExam_UserDB(7, 10, 3);
    user.InsertExam_UserDB(8, 10, 4);
    // The refused insert must not overwrite anything: exam 7 keeps count 10 and score 3.
    EXPECT_THROW(user.InsertExam_UserDB(7, 12, 9), SQLite::Exception);
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(7)->ExamScore, 3);
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(7)->ExamCount, 10);

    user.UpdateDataExamByExamID_UserDB(7, 5);
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(7)->ExamScore, 5);
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(8)->ExamScore, 4);
    // Updating an unknown id neither throws nor inserts a row.
    user.UpdateDataExamByExamID_UserDB(99, 1);
    EXPECT_FALSE(user.GetDataExamByExamID_UserDB(99));

    // The arguments are id, count, score and level. Ids 3 and 4 belong to level 1 and id 5 to
    // level 2, so the count for level 1 below is 2.
    user.InsertMixed_UserDB(3, 20, 12, 1);
    user.InsertMixed_UserDB(4, 20, 15, 1);
    user.InsertMixed_UserDB(5, 20, 15, 2);
    EXPECT_THROW(user.InsertMixed_UserDB(3, 20, 1, 1), SQLite::Exception);
    user.UpdateDataMixedByMixedID_UserDB(4, 19);
    EXPECT_EQ(user.GetDataMixedByMixedID_UserDB(4)->MixedScore, 19);
    EXPECT_EQ(user.GetDataMixedByMixedID_UserDB(3)->MixedScore, 12);
    EXPECT_EQ(user.CountMixedByLevelID_UserDB(1), 2);

    user.InsertFavorite_UserDB(Favorite(1, "12:00:00 01/01/2020"));
    // Another date does not make it another favorite: the exercise id alone is the key.
    EXPECT_THROW(user.InsertFavorite_UserDB(Favorite(1, "13:00:00 01/01/2020")), SQLite::Exception);
    user.DeleteFavoriteByExerciseID_UserDB(42);
    EXPECT_EQ(user.GetDataAllFavorites_UserDB().size(), 1);
    // Deleting all favorites removes the rows and keeps the table, so new ones can be inserted
    // without creating it again.
    user.DeleteAllFavorite_UserDB();
    EXPECT_TRUE(user.GetDataAllFavorites_UserDB().isEmpty());
    EXPECT_TRUE(user.TableExists("Table_Favorite_UserDB"));
}

TEST_F(DataFolder, FavoritesComeBackNewestMomentFirstWithTheirTextsAsStored)
{
    DataService user(*files, "UserDB.db");
    user.CreateDB_Favorites_UserDB();
    // Stored in this order; the stamp's text is kept, its moment orders the rows.
    const QList<std::pair<int, QString>> stamps = {
        {1, "23:50 - 31/12/2023"}, {2, "00:10 - 01/01/2024"},  {3, "09:05 - 03/03/2024"},
        {4, "not a date"},         {5, "21:40 - 25/12/2023"},  {6, QString()},
        {7, "00:10 - 01/01/2024"}, {8, "12:00:00 01/01/2020"}, {9, "10:00 - 01/01/2024"}};
    for (const auto& [id, stamp] : stamps)
        user.InsertFavorite_UserDB(Favorite(id, stamp));
    // This is the oldest moment in the expected "hh:mm - dd/MM/yyyy" shape, yet it must come
    // before id 8. That stamp says 2020 but has seconds and no dash, so it is placed with the ones
    // that have no moment.
    Table_Favorite_UserDB absent = Favorite(10, "23:59 - 31/12/1999");
    absent.ExerciseOption3 = QString();
    absent.ExerciseOption4 = QStringLiteral("");
    user.InsertFavorite_UserDB(absent);

    // Sorting the stamps as text would put id 1 at 23:50 ahead of id 3 at 09:05, although id 3 is
    // over two months newer.
    QList<int> order;
    QStringList texts;
    const auto all = user.GetDataAllFavorites_UserDB();
    for (const Table_Favorite_UserDB& f : all) {
        order << f.ExerciseID;
        texts << f.ExerciseDate;
    }
    // Equal stamps and stamps of another shape (last) by the higher id first.
    EXPECT_EQ(order, QList<int>({3, 9, 7, 2, 1, 5, 10, 8, 6, 4}));
    EXPECT_EQ(texts[1], "10:00 - 01/01/2024");
    EXPECT_TRUE(texts[8].isNull());
    // Position 6 is id 10. Its option 3 was stored null and its option 4 empty, and the two must
    // come back different.
    const Table_Favorite_UserDB& kept = all[6];
    EXPECT_TRUE(kept.ExerciseOption3.isNull());
    EXPECT_FALSE(kept.ExerciseOption4.isNull());
    EXPECT_TRUE(kept.ExerciseStatus);
}

TEST_F(DataFolder, ContentQueriesReturnRowsInTableOrder)
{
    DataService data(*files, "Data.db");
    const auto topics = data.GetDataAllTopics();
    ASSERT_EQ(topics.size(), 3);
    // Course texts are stored encoded, so they are decoded before comparison, whereas null columns
    // can be tested directly.
    EXPECT_EQ(GameController::CustomDecode(topics[0].TopicName), "Topic one");
    EXPECT_EQ(data.GetDataTheoryByTopicID(1)->TopicTheory,
              data.GetDataTopicByTopicID(1)->TopicTheory);
    EXPECT_TRUE(data.GetDataTopicByTopicID(2)->TopicTheory.isNull());
    EXPECT_EQ(data.CountExamsByTopicID(1), 2);
    EXPECT_EQ(data.CountExercisesByExamID(1), 3);
    EXPECT_FALSE(data.GetDataExamByExamID(99));

    const auto exercises = data.GetDataExerciseByExamID(1);
    ASSERT_EQ(exercises.size(), 3);
    EXPECT_EQ(exercises[0].ExerciseAnswer, 2);
    EXPECT_TRUE(exercises[1].ExerciseOption3.isNull());
    EXPECT_TRUE(exercises[1].ExerciseOption4.isNull());
    EXPECT_TRUE(exercises[1].ExerciseRequirement.isNull());
    // Options may have gaps: this exercise has no option 2 but does have an option 3, so the first
    // null does not end the list.
    EXPECT_TRUE(exercises[2].ExerciseOption2.isNull());
    EXPECT_EQ(GameController::CustomDecode(exercises[2].ExerciseOption3), "stone");

    const auto settings = data.GetDataSettingBySettingID(1);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(GameController::CustomDecode(settings->SettingA).contains("<body>"));
}

TEST(DataService, TheExercisesOfLevelsComeInTableOrder)
{
    // Exercise ids out of order, and levels whose exercises lie between each other's.
    QMap<QString, QString> levels;
    // One inner list for each level. In the table the ids lie as 30, 10, 20, 40, 5, so sorting by
    // id would give a visibly different result.
    const QList<QList<int>> exercisesOf = {{30, 10}, {20}, {40, 5}};
    for (int level = 1; level <= 3; ++level) {
        QString text = QStringLiteral("level: L%1\nid: %1\ntopic: T\nexam:\n").arg(level);
        for (int id : exercisesOf[level - 1])
            text += QStringLiteral("question: Q\nid: %1\nA: a\nB: b\nanswer: A\n").arg(id);
        levels.insert(QStringLiteral("%1.level").arg(level), text);
    }
    const auto course = FixtureCourse::FromText(levels);
    QTemporaryDir dir;
    PackageAppFiles files(dir.path());
    files.OverrideAsset("Data.db", course->DatabasePath());
    DataService data(files, "Data.db");
    ASSERT_EQ(data.GetDataAllExerciseIDs(), QList<int>({30, 10, 20, 40, 5}));
    struct Case
    {
        QList<int> levels, exercises;
    };
    // Asking for levels 3 and 1 still gives 30, 10 before 40, 5: the table decides the order, not
    // the request. An empty request and the unknown level 99 both give an empty list.
    for (const Case& c : {Case{{3, 1}, {30, 10, 40, 5}}, Case{{2}, {20}},
                          Case{{1, 2, 3}, {30, 10, 20, 40, 5}}, Case{{}, {}}, Case{{99}, {}}})
        EXPECT_EQ(data.GetDataExerciseIDsByLevelIDs(c.levels), c.exercises) << c.levels.size();
}

TEST_F(DataFolder, DamagedUserDatabaseIsKeptAside)
{
    // The 37 bytes repeated 200 times make a file of 7400 bytes that does not begin with the
    // SQLite header.
    ASSERT_TRUE(WriteFile(File("UserDB.db"),
                          QByteArray("these are not the pages of a database", 37).repeated(200)));
    // The log has to move along with its database. Left behind, it would lie under the name that
    // belongs to the new file's log.
    ASSERT_TRUE(WriteFile(File("UserDB.db-wal"), QByteArray("stale log")));
    {
        DataService user(*files, "UserDB.db");
        user.CreateDB_Exam_UserDB();
        user.InsertExam_UserDB(1, 10, 10);
    }
    // The pattern expects eight digits, a dash and six digits, and its end anchor keeps the "-wal"
    // companion from counting as a second match.
    const QStringList entries = Entries(dir.path());
    const QStringList aside =
        entries.filter(QRegularExpression("^UserDB\\.db\\.damaged-\\d{8}-\\d{6}$"));
    ASSERT_EQ(aside.size(), 1) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains(aside[0] + "-wal"));
    QFile kept(File(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("these are not"));
    EXPECT_EQ(log.filter("is not a database: kept aside as").size(), 1);
    // Opening again must find the fresh database with its row, not set it aside once more.
    DataService again(*files, "UserDB.db");
    EXPECT_EQ(again.GetDataExamByExamID_UserDB(1)->ExamScore, 10);
}

TEST_F(DataFolder, TableWithRowsIsNeverRecreated)
{
    DataService user(*files, "UserDB.db");
    user.CreateDB_Exam_UserDB();
    user.InsertExam_UserDB(1, 10, 6);
    // Creating a table that holds rows is an error and not a reset, so the stored score stays
    // readable afterwards.
    EXPECT_THROW(user.CreateDB_Exam_UserDB(), DataError);
    EXPECT_EQ(user.GetDataExamByExamID_UserDB(1)->ExamScore, 6);
}

TEST_F(DataFolder, AReplacedOrRemovedFileIsReadThroughANewConnection)
{
    EXPECT_EQ(GameController::CustomDecode(
                  DataService(*files, "Data.db").GetDataAllLevels().first().LevelName)
                  .toStdString(),
              "First level");
    const std::shared_ptr<FixtureCourse> other =
        FixtureCourse::FromText({{"01.level", "level: Other level\ntopic: T\nexam:\n"
                                              "question: Q\nA: a\nB: b\nanswer: A\n"}});
    files->OverrideAsset("Data.db", other->DatabasePath());
    // The override changes only the package. The copy in the data folder follows when it is
    // refreshed, and the next service must then read the new file, not a connection still open on
    // the old one.
    DataService::RefreshContentCopy(*files);
    EXPECT_EQ(GameController::CustomDecode(
                  DataService(*files, "Data.db").GetDataAllLevels().first().LevelName)
                  .toStdString(),
              "Other level");

    {
        DataService user(*files, "UserDB.db");
        user.CreateDB_Exam_UserDB();
        user.InsertExam_UserDB(1, 10, 4);
    }
    // Removed while the app runs: started again, as on first use, not read from the old file.
    for (const char* part : {"", "-wal", "-shm"})
        QFile::remove(File(QStringLiteral("UserDB.db") + part));
    // Opening the service creates no user tables, so a missing table means a new file. A
    // connection kept from before could still show the table, since some platforms keep a deleted
    // file readable while it is open.
    DataService user(*files, "UserDB.db");
    EXPECT_FALSE(user.TableExists("Table_Exam_UserDB"));
}

// Row n of the exercises in table order is found at rowid first + n, as a random draw on the
// whole course reads it; a course's distinct ids are counted up to what is asked.
TEST(DataService, ExerciseRowsAreFoundByTheirPlaceInTheTable)
{
    QString text = QStringLiteral("level: L\nid: 1\ntopic: T\nexam:\n");
    for (int id : {30, 10, 20, 40, 5})
        text += QStringLiteral("question: Q\nid: %1\nA: a\nB: b\nanswer: A\n").arg(id);
    const auto course = FixtureCourse::FromText({{"01.level", text}});
    QTemporaryDir dir;
    PackageAppFiles files(dir.path());
    files.OverrideAsset("Data.db", course->DatabasePath());
    DataService data(files, "Data.db");
    const ExerciseTableShape shape = data.GetDataExerciseTableShape();
    // Finding a row by its place works only when the rowids have no gaps, so this must hold before
    // the loop. For n = 2 the lookup at firstRowID + 2 has to give exercise 20.
    ASSERT_TRUE(shape.Contiguous());
    EXPECT_EQ(shape.rows, 5);
    const QList<int> inTableOrder = data.GetDataAllExerciseIDs();
    for (int n = 0; n < shape.rows; ++n)
        EXPECT_EQ(data.GetDataExerciseIDAtRowID(shape.firstRowID + n), inTableOrder[n]) << n;
    // The argument is a ceiling: of the five ids, a limit of 3 gives 3, while a limit of 20 gives
    // the true 5.
    EXPECT_EQ(data.CountDistinctExerciseIDs(3), 3);
    EXPECT_EQ(data.CountDistinctExerciseIDs(20), 5);
}
