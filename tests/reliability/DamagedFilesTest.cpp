#include "../PracticeFixtures.h"
#include "TestFiles.h"
#include "data/DataService.h"
#include "data/RecordShape.h"
#include "shell/GameController.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// Damaged files in the data folder, each through a real launch: the app starts (or, when the
// package itself is damaged, says which file stops it), keeps every row of the learner's that
// can still be read, keeps the damaged user database aside, and stores the next result.
// Each case prints one "figures" line: started, rows before, rows kept.

using namespace PracticeFixtures;

namespace {
// Why a start stopped, or nothing when it went on.
std::optional<std::string> StartError(AppHarness& app)
{
    try {
        app.Boot();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Resize(const QString& path, qint64 size)
{
    ASSERT_TRUE(QFile::resize(path, size)) << path.toStdString();
}

// The learner's data of every case: exam and mixed results and favorites long enough that each
// table spans pages of its own.
constexpr int kExams = 40, kMixed = 20, kFavorites = 120;
constexpr int kFirstExam = 101, kFirstFavorite = 1001;

void StoreLearnerData(const AppFiles& files)
{
    DataService user(files, DataService::UserDatabase);
    for (int i = 0; i < kExams; ++i)
        user.InsertExam_UserDB(kFirstExam + i, 10, i % 10);
    for (int i = 0; i < kMixed; ++i)
        user.InsertMixed_UserDB(1 + i, 20, i, 1);
    for (int i = 0; i < kFavorites; ++i) {
        Table_Favorite_UserDB favorite;
        favorite.ExerciseID = kFirstFavorite + i;
        favorite.ExerciseQuestion = QStringLiteral("Question %1 ").arg(i).repeated(12);
        favorite.ExerciseOption1 = QStringLiteral("first");
        favorite.ExerciseOption2 = QStringLiteral("second");
        favorite.ExerciseAnswer = 1;
        favorite.ExerciseStatus = true;
        favorite.ExamID = 1;
        favorite.MixedID = 1;
        favorite.TopicID = 1;
        favorite.LevelID = 1;
        favorite.TopicName = QStringLiteral("Topic one");
        favorite.LevelName = QStringLiteral("First level");
        favorite.ExercisePath = QStringLiteral("First level > Topic one");
        favorite.ExerciseDate = QStringLiteral("09:00 - 02/01/2020");
        user.InsertFavorite_UserDB(favorite);
    }
}

template <class Record>
QStringList Columns()
{
    QStringList names;
    ForEachField<Record>([&](const auto& field) { names << QLatin1String(field.name); });
    return names;
}

// The rows of the user table that a lookup by key still finds in the file, as text, with the
// app's columns (null where the file's table lacks one).
template <class Record>
QStringList FoundByKey(const QString& path, int firstKey, int count)
{
    const QStringList columns = Columns<Record>();
    QStringList found;
    try {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
        // Reads what is left of a file shorter than its header says.
        db.exec("PRAGMA writable_schema = ON");
        const QString table = QLatin1String(RecordShape<Record>::table);
        QStringList select;
        for (const QString& column : columns)
            select << (db.execAndGet(QStringLiteral("select count(*) from pragma_table_info('%1') "
                                                    "where name = '%2'")
                                         .arg(table, column)
                                         .toStdString())
                               .getInt()
                           ? column
                           : QStringLiteral("NULL"));
        for (int key = firstKey; key < firstKey + count; ++key) {
            try {
                SQLite::Statement query(db, QStringLiteral("select %1 from %2 where %3 = %4")
                                                .arg(select.join(','), table, columns.first())
                                                .arg(key)
                                                .toStdString());
                if (!query.executeStep())
                    continue;
                QStringList values;
                for (int c = 0; c < query.getColumnCount(); ++c)
                    values << (query.getColumn(c).isNull()
                                   ? QStringLiteral("null")
                                   : QString::fromUtf8(query.getColumn(c).getText()));
                found << values.join('|');
            } catch (const std::exception&) {
                // this row cannot be read
            }
        }
    } catch (const std::exception&) {
        // nothing of the file can be read
    }
    return found;
}

struct Learner
{
    QStringList exams, mixed, favorites;
    int Results() const { return int(exams.size() + mixed.size()); }
};

Learner Found(const QString& path)
{
    return {FoundByKey<Table_Exam_UserDB>(path, kFirstExam, kExams),
            FoundByKey<Table_Mixed_UserDB>(path, 1, kMixed),
            FoundByKey<Table_Favorite_UserDB>(path, kFirstFavorite, kFavorites)};
}

int RowCount(const QString& path, const char* table)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return db.execAndGet(QStringLiteral("select count(*) from %1").arg(table).toStdString())
        .getInt();
}

std::string LevelNames(const AppHarness& app)
{
    QStringList names;
    const View list = app.Find("wrapButtonLevel");
    for (int i = 0; i < list.ChildCount(); ++i)
        if (list.Child(i).IsActive())
            names << list.Child(i).FindChild("txtButtonLevelName").Text();
    return names.join(", ").toStdString();
}

// Takes the first exam of the first topic (three questions, always the first option: two
// right) and comes back with the stored result of that exam.
std::optional<Table_Exam_UserDB> TakeFirstExam(AppHarness& app)
{
    app.Advance(1.5); // past any notice of the start
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    const int examID = app.App().Game().tempExamID;
    for (int i = 0; i < 3; ++i) {
        Answer(app, 0);
        Next(app);
    }
    app.Advance(2.0);
    return DataService(app.App().Files(), DataService::UserDatabase)
        .GetDataExamByExamID_UserDB(examID);
}

// The damaged files kept aside, without their write-ahead logs.
QStringList AsideFiles(const AppHarness& app, const QString& name)
{
    return QDir(app.DataDir())
        .entryList({name + ".damaged-*"}, QDir::Files, QDir::Name)
        .filter(QRegularExpression("^[^-]*-\\d{8}-\\d{6}(-\\d+)?$"));
}

void PrintFigures(const std::string& name, bool started, int before, int kept)
{
    std::printf("figures: %s | started %s | rows before %d | kept %d | lost %d\n", name.c_str(),
                started ? "yes" : "no", before, kept, before - kept);
}

struct UserCase
{
    const char* name;
    std::function<void(const QString& path)> damage;
    // What must survive at least, so that a case that keeps nothing cannot pass by accident.
    int leastResults, leastFavorites;
};

std::vector<UserCase> UserCases()
{
    return {
        {"TruncatedTo100Bytes", [](const QString& path) { Resize(path, 100); }, 0, 0},
        {"TruncatedTo4KiB", [](const QString& path) { Resize(path, 4096); }, 0, 0},
        {"TruncatedToHalf", [](const QString& path) { Resize(path, QFileInfo(path).size() / 2); },
         kExams + kMixed, 0},
        // The favorites, stored last, fill the last pages; one of them is lost in the middle,
        // so the rows after it must be read past it (a page holds about 15).
        {"AFavoritesPageZeroed",
         [](const QString& path) {
             QByteArray bytes = ReadAll(path);
             bytes.replace(bytes.size() - 3 * 4096, 4096, QByteArray(4096, '\0'));
             ASSERT_TRUE(WriteFile(path, bytes));
         },
         kExams + kMixed, kFavorites - 25},
        {"ThirtyTwoBytesFlippedInPage2",
         [](const QString& path) {
             QByteArray bytes = ReadAll(path);
             for (int i = 4096; i < 4096 + 32; ++i)
                 bytes[i] = char(~bytes[i]);
             ASSERT_TRUE(WriteFile(path, bytes));
         },
         kMixed, kFavorites},
        {"FavoritesTableOfOtherColumns",
         [](const QString& path) {
             SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE)
                 .exec("alter table Table_Favorite_UserDB drop column ExercisePath");
         },
         kExams + kMixed, kFavorites},
        {"Garbage",
         [](const QString& path) {
             ASSERT_TRUE(WriteFile(path, QByteArray(int(QFileInfo(path).size()), '\x5a')));
         },
         0, 0},
    };
}

void PrintTo(const UserCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedUserDatabase : public ::testing::TestWithParam<UserCase>
{
};
} // namespace

TEST_P(DamagedUserDatabase, StartsKeepsWhatCanBeReadAndStoresTheNextResult)
{
    const UserCase& c = GetParam();
    AppHarness app;
    app.Boot();
    StoreLearnerData(app.App().Files());
    app.Shutdown();
    const QString path = app.DataFile("UserDB.db");
    c.damage(path);
    const QByteArray damaged = ReadAll(path);

    const std::optional<std::string> stopped = StartError(app);
    const bool started = !stopped;
    EXPECT_TRUE(started) << "did not start: " << stopped.value_or("");
    const Learner kept = started ? Found(path) : Learner{};
    PrintFigures("UserDB.db " + std::string(c.name), started, kExams + kMixed + kFavorites,
                 kept.Results() + int(kept.favorites.size()));
    if (!started)
        return;
    EXPECT_EQ(LevelNames(app), "First level, Second level");

    // The damaged file is kept aside as it was, and the new one holds every row of it that can
    // still be read, and nothing else.
    const QStringList aside = AsideFiles(app, "UserDB.db");
    EXPECT_EQ(aside.size(), 1);
    if (!aside.isEmpty()) {
        EXPECT_TRUE(ReadAll(app.DataFile(aside[0])) == damaged);
        const Learner readable = Found(app.DataFile(aside[0]));
        EXPECT_EQ(kept.exams, readable.exams);
        EXPECT_EQ(kept.mixed, readable.mixed);
        EXPECT_EQ(kept.favorites, readable.favorites);
    }
    EXPECT_EQ(RowCount(path, "Table_Exam_UserDB") + RowCount(path, "Table_Mixed_UserDB"),
              kept.Results());
    EXPECT_EQ(RowCount(path, "Table_Favorite_UserDB"), kept.favorites.size());
    EXPECT_GE(kept.Results(), c.leastResults);
    EXPECT_GE(kept.favorites.size(), c.leastFavorites);

    // The learner is told once, in plain words.
    EXPECT_TRUE(app.IsActive("alertPopup"));
    EXPECT_EQ(app.Text("txtAlertPopup"),
              QStringLiteral("Your saved data was damaged. We kept %1 results and %2 favorites.")
                  .arg(kept.Results())
                  .arg(kept.favorites.size()));

    const std::optional<Table_Exam_UserDB> result = TakeFirstExam(app);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ExamCount, 3);
    EXPECT_EQ(result->ExamScore, 2);

    app.Boot();
    EXPECT_FALSE(app.IsActive("alertPopup"));
    EXPECT_EQ(AsideFiles(app, "UserDB.db").size(), 1);
    EXPECT_EQ(Found(path).favorites, kept.favorites);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedUserDatabase, ::testing::ValuesIn(UserCases()),
                         [](const ::testing::TestParamInfo<UserCase>& info) {
                             return std::string(info.param.name);
                         });

namespace {
// Page 1 of a compiled course holds the whole schema in one leaf: with its cell count at zero
// the file still passes for a database with no table.
void EmptyTheSchema(const QString& path)
{
    QByteArray bytes = ReadAll(path);
    ASSERT_EQ(quint8(bytes[100]), 0x0d) << "the schema is not one leaf page";
    bytes[103] = 0;
    bytes[104] = 0;
    ASSERT_TRUE(WriteFile(path, bytes));
}

// Overwrites the Base64 of the first level's stored name in place: every page stays sound.
void BreakALevelName(const QString& path)
{
    const std::string stored =
        SQLite::Database(path.toStdString())
            .execAndGet("select LevelName from Table_Level order by rowid limit 1")
            .getString();
    QByteArray bytes = ReadAll(path);
    const qsizetype at = bytes.indexOf(QByteArray::fromStdString(stored));
    ASSERT_GE(at, 0);
    ASSERT_EQ(bytes.indexOf(QByteArray::fromStdString(stored), at + 1), -1);
    for (qsizetype i = at + 9; i < at + qsizetype(stored.size()); ++i)
        bytes[i] = '!';
    ASSERT_TRUE(WriteFile(path, bytes));
}

struct ContentCase
{
    const char* name;
    std::function<void(const QString& path)> damage;
};

std::vector<ContentCase> ContentCases()
{
    return {
        {"TruncatedToHalf", [](const QString& path) { Resize(path, QFileInfo(path).size() / 2); }},
        {"EmptiedOfTables", EmptyTheSchema},
        {"ARowThatDoesNotDecode", BreakALevelName},
        {"Garbage",
         [](const QString& path) {
             ASSERT_TRUE(WriteFile(path, QByteArray(int(QFileInfo(path).size()), '\x5a')));
         }},
    };
}

void PrintTo(const ContentCase& c, std::ostream* out)
{
    *out << c.name;
}

class DamagedContentCopy : public ::testing::TestWithParam<ContentCase>
{
};

int LearnerRows(const AppHarness& app)
{
    const QString path = app.DataFile("UserDB.db");
    return RowCount(path, "Table_Exam_UserDB") + RowCount(path, "Table_Mixed_UserDB") +
           RowCount(path, "Table_Favorite_UserDB");
}
} // namespace

TEST_P(DamagedContentCopy, IsCopiedAgainFromThePackageAndTheLearnerLosesNothing)
{
    const ContentCase& c = GetParam();
    std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic");
    AppHarness app(course);
    app.Boot();
    StoreLearnerData(app.App().Files());
    app.Shutdown();
    const int before = LearnerRows(app);
    c.damage(app.DataFile("Data.db"));

    app.ClearLog();
    const std::optional<std::string> stopped = StartError(app);
    const bool started = !stopped;
    EXPECT_TRUE(started) << "did not start: " << stopped.value_or("");
    PrintFigures("Data.db " + std::string(c.name), started, before, LearnerRows(app));
    if (!started)
        return;
    EXPECT_EQ(LevelNames(app), "First level, Second level");
    EXPECT_EQ(app.Log().filter("The copy of Data.db is damaged (").size(), 1)
        << app.Log().join('\n').toStdString();
    EXPECT_TRUE(ReadAll(app.DataFile("Data.db")) == ReadAll(course->DatabasePath()));
    EXPECT_EQ(LearnerRows(app), before);
    EXPECT_FALSE(app.IsActive("alertPopup"));

    const std::optional<Table_Exam_UserDB> result = TakeFirstExam(app);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ExamScore, 2);
    EXPECT_EQ(LearnerRows(app), before + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedContentCopy, ::testing::ValuesIn(ContentCases()),
                         [](const ::testing::TestParamInfo<ContentCase>& info) {
                             return std::string(info.param.name);
                         });

// Swaps two letters of the Base64 of the first level's stored name in place: the name still
// decodes, to other words, and every page stays sound.
void ChangeALevelName(const QString& path)
{
    const QByteArray stored = QByteArray::fromStdString(
        SQLite::Database(path.toStdString())
            .execAndGet("select LevelName from Table_Level order by rowid limit 1")
            .getString());
    QByteArray bytes = ReadAll(path);
    const qsizetype at = bytes.indexOf(stored);
    ASSERT_GE(at, 0);
    ASSERT_NE(stored[0], stored[1]);
    std::swap(bytes[at], bytes[at + 1]);
    ASSERT_TRUE(WriteFile(path, bytes));
}

// A first start trusts the compiler's stamp of the package and checks its rows after the first
// frames: a package changed in place, every page still readable, is found then and stops the
// next start, naming the file, without touching the learner's results. One whose change stops
// the first start already is named by it.
TEST(DamagedPackage, ChangedInPlaceIsFoundAfterTheFirstFramesAndStopsTheNextStart)
{
    const std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic");
    QTemporaryDir dir;
    const QString undecodable = dir.filePath("undecodable.db");
    ASSERT_TRUE(QFile::copy(course->DatabasePath(), undecodable));
    BreakALevelName(undecodable);
    {
        AppHarness app(course);
        app.OverrideAsset("Data.db", undecodable);
        const std::string why = StartError(app).value_or("");
        EXPECT_NE(why.find("Data.db"), std::string::npos) << why;
    }

    const QString package = dir.filePath("Data.db");
    ASSERT_TRUE(QFile::copy(course->DatabasePath(), package));
    ChangeALevelName(package);
    AppHarness app(course);
    app.OverrideAsset("Data.db", package);
    app.Boot();
    const QString found = "The copy of Data.db is damaged (its rows are not the ones it was "
                          "compiled with): it is copied again at the next start";
    app.Advance(1.0);
    EXPECT_TRUE(app.AwaitReal([&] { return app.Log().contains(found); }))
        << app.Log().join('\n').toStdString();
    StoreLearnerData(app.App().Files());
    app.Shutdown();
    const int before = LearnerRows(app);

    const std::string why = StartError(app).value_or("");
    EXPECT_NE(why.find("Data.db"), std::string::npos) << why;
    EXPECT_EQ(LearnerRows(app), before);
}

// Only the package itself stops the start, and the message names the file; nothing of the
// learner's is touched.
TEST(DamagedPackage, StopsTheStartNamingTheFile)
{
    const std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic");
    QTemporaryDir dir;
    const QString truncated = dir.filePath("truncated.db");
    ASSERT_TRUE(WriteFile(truncated, ReadAll(course->DatabasePath()).left(8192)));
    const QString withoutLevels = dir.filePath("without-levels.db");
    ASSERT_TRUE(QFile::copy(course->DatabasePath(), withoutLevels));
    SQLite::Database(withoutLevels.toStdString(), SQLite::OPEN_READWRITE)
        .exec("drop table Table_Level");

    struct Case
    {
        const char* name;
        QString package;
        bool copyFirst; // a launch on the sound course first, then the copy damaged too
    };
    for (const Case& c : {Case{"TruncatedPackageAtFirstLaunch", truncated, false},
                          Case{"PackageWithoutLevelsAtFirstLaunch", withoutLevels, false},
                          Case{"TruncatedPackageAndDamagedCopy", truncated, true}}) {
        AppHarness app(course);
        int before = 0;
        if (c.copyFirst) {
            app.Boot();
            StoreLearnerData(app.App().Files());
            app.Shutdown();
            before = LearnerRows(app);
            Resize(app.DataFile("Data.db"), 4096 * 3);
        }
        app.OverrideAsset("Data.db", c.package);
        const std::string why = StartError(app).value_or("");
        std::printf("figures: %s | started no | says: %s\n", c.name, why.c_str());
        EXPECT_NE(why.find("Data.db"), std::string::npos) << c.name << ": " << why;
        if (c.copyFirst) {
            EXPECT_EQ(LearnerRows(app), before) << c.name;
        }
    }
}
