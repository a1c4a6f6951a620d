#include "PracticeFixtures.h"
#include "data/DataService.h"
#include "data/LearnerProgress.h"
#include "data/MemoryModel.h"
#include "data/ProgressFile.h"
#include "language/LanguageController.h"
#include "platform/PreferenceStore.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <SQLiteCpp/Database.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace PracticeFixtures;

namespace {
std::shared_ptr<FixtureCourse> TransferCourse()
{
    return FixtureCourse::FromText({{"01.level", Course()}});
}

// Answers the question on screen (position 0 is right in the "Counts" exams, 1 wrong) a few
// seconds after the one before, as a learner does: every answer has a moment of its own.
void AnswerAt(AppHarness& app, int position)
{
    app.Device().now = app.Device().now.addSecs(5);
    Answer(app, position);
    Next(app);
}

// From the last answer of a test: the result screen, then back to the list the test came
// from. (The back key, not the quit button at the end of the result page: a result page left
// scrolled to its end can make its list rebind one row for ever later on.)
void FinishAndLeave(AppHarness& app)
{
    app.Advance(2.0);
    app.PressBack();
    app.Advance(0.2);
}

// From the exam list: takes exam `row` with the first `right` answers right, the rest wrong,
// bookmarking the questions listed, and goes back to the exam list.
void TakeExam(AppHarness& app, int row, int right, const QList<int>& bookmarks = {})
{
    app.Tap(ExamRow(app, row));
    app.Advance(0.2);
    const int count = app.App().Game().tempCountExercise;
    for (int i = 0; i < count; ++i) {
        if (bookmarks.contains(i))
            app.Tap("buttonBookmark_TestScreen");
        AnswerAt(app, i < right ? 0 : 1);
    }
    FinishAndLeave(app);
}

void BackToHome(AppHarness& app)
{
    for (int i = 0; i < 5 && UIScreenController::uIScreenController->TopScreen() !=
                                 QLatin1String(ScreenId::Main);
         ++i) {
        app.PressBack();
        app.Advance(0.2);
    }
}

void OpenSettings(AppHarness& app)
{
    app.Tap("buttonSetting");
    app.Advance(0.2);
}

void CloseSettings(AppHarness& app)
{
    app.Tap("buttonSettingBackdrop");
    app.Advance(0.2);
}

// The notice left open, as "title / content", closed as the learner closes it.
QString CloseNotice(AppHarness& app)
{
    EXPECT_TRUE(app.IsActive("confirmPopup"));
    EXPECT_FALSE(app.IsActive("buttonNo"));
    // Taken note of, not agreed to.
    EXPECT_NE(app.Text("txtYes"), LanguageController::Text("yes").toUpper());
    const QString notice = app.Text("txtConfirmTitle") + " / " + app.Text("txtConfirmContent");
    app.Tap("buttonYes");
    return notice;
}

// Exports to `path` and returns the notice it ends with.
QString Export(AppHarness& app, const QString& path)
{
    app.FileChooser().AnswerWith(path);
    OpenSettings(app);
    app.Tap("buttonExport_Setting");
    app.Frames(1);
    return CloseNotice(app);
}

// The yes of the import question; returns the notice it ends with.
QString Import(AppHarness& app)
{
    app.Tap("buttonYes");
    app.Frames(1);
    return CloseNotice(app);
}

// The file is read on a thread of its own while the frames go on; then the question or the
// notice opens.
void AwaitReading(AppHarness& app)
{
    EXPECT_TRUE(app.AwaitReal([&app] {
        return !app.IsActive("loadingPopup") &&
               (app.IsActive("confirmPopup") || app.IsActive("alertPopup"));
    }));
}

// Picks the file in the settings and leaves the question (or the notice) open.
void StartImport(AppHarness& app, const QString& path)
{
    app.FileChooser().AnswerWith(path);
    OpenSettings(app);
    app.Tap("buttonImport_Setting");
    AwaitReading(app);
}

// What the learner sees of the progress, screen by screen, from the home screen back to it.
QStringList Shown(AppHarness& app)
{
    QStringList shown;
    const auto rows = [&](const char* list, std::initializer_list<const char*> labels) {
        shown << app.Rows(list, [&](const View& row) {
            QStringList cells;
            for (const char* label : labels)
                cells << row.FindChild(QLatin1String(label)).Text();
            return cells.join(QStringLiteral(" / "));
        });
    };
    for (int topic : {1, 2}) {
        OpenTopic(app, topic);
        rows("wrapButtonExam", {"txtButtonExamName", "txtButtonExamScore", "txtButtonExamCountTrue",
                                "txtButtonExamCountFalse"});
        BackToHome(app);
    }
    OpenMixed(app);
    rows("wrapButtonMixed", {"txtButtonMixedName", "txtButtonMixedScore", "txtButtonMixedCountTrue",
                             "txtButtonMixedCountFalse"});
    BackToHome(app);
    app.Tap("buttonFavorites_HomeScreen");
    app.Advance(0.2);
    rows("wrapButtonFavorites",
         {"txtButtonFavoritesName", "txtButtonFavoritesPath", "txtButtonFavoritesTime"});
    BackToHome(app);
    shown << "mastery " + app.Find("wrapButtonLevel").Child(0).FindChild("txtMastery").Text()
          << "mistakes " + app.Text("txtMistakesDescription_HomeScreen");
    app.Tap("buttonMistakes_HomeScreen");
    app.Advance(0.2);
    rows("wrapMistakes", {"txtCategoryName", "txtMistakeQuestion", "txtMistakeAnswer"});
    BackToHome(app);
    app.Tap("buttonProgress_HomeScreen");
    app.Advance(0.2);
    rows("wrapProgressLevels", {"txtLevelProgressName", "txtLevelProgressCounts"});
    shown << "chart " + app.Text("txtChartFirstDay") + " to " + app.Text("txtChartLastDay");
    BackToHome(app);
    OpenSettings(app);
    shown << "sound " + app.Find("buttonSoundIcon").Picture()
          << "quick results " + app.Find("buttonQuickResultIcon").Picture();
    CloseSettings(app);
    return shown;
}

// The user tables as the file format writes them, for comparing two data folders.
QByteArray Tables(AppHarness& app)
{
    ProgressFile file;
    file.tables =
        DataService(app.App().Files(), DataService::UserDatabase).GetDataAllUserTables_UserDB();
    return file.ToJson();
}

// The memory states, one line per exercise: the import makes them again from the answers.
QStringList MemoryStates(AppHarness& app)
{
    QStringList states;
    for (const Table_Memory_UserDB& state :
         DataService(app.App().Files(), DataService::UserDatabase).GetDataAllMemory_UserDB())
        states << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(state.ExerciseID)
                      .arg(state.MemoryStability, 0, 'g', 12)
                      .arg(state.MemoryDifficulty, 0, 'g', 12)
                      .arg(state.MemoryLastReview, state.MemoryDue);
    return states;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The exported file with one change made to its JSON.
QByteArray Edited(const QByteArray& good, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject root = QJsonDocument::fromJson(good).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

void EditFirstRow(QJsonObject& root, const char* table,
                  const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject tables = root.value("tables").toObject();
    QJsonArray rows = tables.value(QLatin1String(table)).toArray();
    QJsonObject row = rows.at(0).toObject();
    edit(row);
    rows[0] = row;
    tables.insert(QLatin1String(table), rows);
    root.insert("tables", tables);
}

// Every count of `progress`, a line each: topics, levels, the course, then each mistake.
std::string Counts(const LearnerProgress& progress, const GameController& game)
{
    QStringList lines;
    const auto line = [&](const QString& what, const LearnerProgress::Count& count) {
        lines << QStringLiteral("%1: %2 seen, %3 mastered of %4")
                     .arg(what)
                     .arg(count.seen)
                     .arg(count.mastered)
                     .arg(count.exercises);
    };
    for (const ButtonTopicItemEntity& topic : game.myListAllTopic)
        line("topic " + topic.topicName, progress.OfTopic(topic.topicId));
    for (const LevelItemEntity& level : game.myListAllLevel)
        line("level " + level.levelName, progress.OfLevel(level.levelId));
    line(QStringLiteral("course"), progress.OfCourse());
    for (int id : progress.MistakenExerciseIDs())
        lines << QStringLiteral("mistake %1 of topic %2, %3 right since")
                     .arg(id)
                     .arg(progress.TopicOf(id))
                     .arg(progress.RightInARowOf(id));
    return lines.join('\n').toStdString();
}

// The counts the app keeps, as a screen reads them.
std::string KeptCounts(AppHarness& app)
{
    GameController& game = app.App().Game();
    EXPECT_TRUE(game.ReadLearnerProgress());
    return Counts(game.learnerProgress, game);
}

// The counts worked out afresh from the answers stored alone.
std::string CountsFromAnswers(AppHarness& app)
{
    {
        SQLite::Database db(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        db.exec("delete from Table_Mastery_UserDB");
    }
    LearnerProgress::CatchUp(app.App().Files(), MemoryModel());
    LearnerProgress fresh(app.App().Files());
    fresh.Read();
    return Counts(fresh, app.App().Game());
}
} // namespace

TEST(ProgressTransfer, ARoundTripBringsTheSameProgressToAnEmptyDataFolder)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString path = files.filePath("progress.json");
    QStringList shown;
    QByteArray tables;
    QStringList memory;
    {
        AppHarness first(course);
        first.Boot();
        OpenTopic(first, 1);
        TakeExam(first, 0, 7, {0});
        TakeExam(first, 1, 4);
        BackToHome(first);
        // The exercise without option B: its favorite keeps that option null.
        OpenTopic(first, 2);
        first.Tap(ExamRow(first, 0));
        first.Advance(0.2);
        first.Tap("buttonBookmark_TestScreen");
        AnswerAt(first, 1);
        AnswerAt(first, 0);
        FinishAndLeave(first);
        BackToHome(first);
        OpenMixed(first);
        first.Tap(first.Find("wrapButtonMixed").Child(0).FindChild("btnMixedItem"));
        first.Advance(0.2);
        for (int i = 0; i < 10; ++i)
            AnswerAt(first, i % 3 == 0 ? 1 : 0);
        FinishAndLeave(first);
        BackToHome(first);
        OpenSettings(first);
        first.Tap("buttonSound_Setting");
        first.Tap("buttonQuickResult_Setting");
        CloseSettings(first);

        EXPECT_EQ(Export(first, path), "Your progress was saved / File: progress.json\nFolder: " +
                                           QDir::toNativeSeparators(files.path()));
        ASSERT_EQ(first.FileChooser().Questions().size(), 1);
        EXPECT_TRUE(first.FileChooser().Questions()[0].save);
        EXPECT_EQ(first.FileChooser().Questions()[0].title, "Export progress");
        EXPECT_EQ(first.FileChooser().Questions()[0].suggestedName,
                  "practice-progress-2026-03-14.json");
        CloseSettings(first);
        shown = Shown(first);
        tables = Tables(first);
        memory = MemoryStates(first);
    }
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(shown.contains("Exam 1 / 70% / 7 / 3")) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains("sound icon:toggle_off")) << shown.join('\n').toStdString();

    AppHarness second(course);
    second.Boot();
    EXPECT_NE(Shown(second), shown);
    StartImport(second, path);
    EXPECT_FALSE(second.FileChooser().Questions()[0].save);
    EXPECT_EQ(second.Text("txtConfirmTitle"), "Import this progress?");
    EXPECT_EQ(second.Text("txtConfirmContent"),
              "Adds 32 answers, 4 scores and 2 favorites. 2 settings are taken from the file.");
    EXPECT_EQ(Import(second),
              "Your progress was imported / File: progress.json\nAdded: 32 answers, "
              "4 scores and 2 favorites.\nSettings taken from the file: 2.");
    CloseSettings(second);
    EXPECT_EQ(Shown(second), shown);
    EXPECT_EQ(Tables(second), tables);
    EXPECT_EQ(MemoryStates(second), memory);
    EXPECT_EQ(memory.size(), 22);
    const auto favorites =
        DataService(second.App().Files(), DataService::UserDatabase).GetDataAllFavorites_UserDB();
    ASSERT_EQ(favorites.size(), 2);
    const auto missingB = std::find_if(favorites.begin(), favorites.end(), [](const auto& f) {
        return f.ExerciseQuestion == "Missing B";
    });
    ASSERT_NE(missingB, favorites.end());
    EXPECT_TRUE(missingB->ExerciseOption2.isNull());
    EXPECT_FALSE(missingB->ExerciseOption3.isNull());

    // Kept for good: the next start shows the same.
    second.Boot();
    EXPECT_EQ(Shown(second), shown);
}

TEST(ProgressTransfer, AFileThatCannotBeImportedIsRefusedAndChangesNothing)
{
    QTemporaryDir files;
    const QString goodPath = files.filePath("good.json");
    AppHarness app(TransferCourse());
    app.Boot();
    OpenTopic(app, 1);
    TakeExam(app, 0, 6, {2});
    BackToHome(app);
    Export(app, goodPath);
    CloseSettings(app);
    const QByteArray good = Bytes(goodPath);

    struct Case
    {
        const char* what;
        QByteArray bytes; // empty: no file at all
        const char* message;
        // Something else picked instead of a file written with `bytes`.
        const char* special = nullptr;
    };
    const auto editedRow = [&good](const char* table, const char* column, int value) {
        return Edited(good, [&](QJsonObject& root) {
            EditFirstRow(root, table, [&](QJsonObject& row) { row.insert(column, value); });
        });
    };
    const char* impossible = "The file holds results that cannot be true. Nothing was changed.";
    const Case cases[] = {
        {"a file cut short", good.left(good.size() / 2),
         "The file is damaged or incomplete. Nothing was changed."},
        {"bytes that are not JSON", QByteArray("\x89PNG\r\n\x1a\n\0\0garbage", 17),
         "The file is damaged or incomplete. Nothing was changed."},
        {"another app's JSON", R"({"format": "notes-backup", "version": 1, "notes": []})",
         "This is not a progress file of this app. Nothing was changed."},
        {"a JSON list", "[1, 2, 3]",
         "This is not a progress file of this app. Nothing was changed."},
        {"a newer version", Edited(good, [](QJsonObject& root) { root.insert("version", 2); }),
         "This file comes from a newer version of the app. Update the app, then import it "
         "again. Nothing was changed."},
        {"a score that is not a number",
         Edited(good,
                [](QJsonObject& root) {
                    EditFirstRow(root, "Table_Exam_UserDB",
                                 [](QJsonObject& row) { row.insert("ExamScore", "9"); });
                }),
         "The file is damaged or incomplete. Nothing was changed."},
        {"an answer without its key",
         Edited(good,
                [](QJsonObject& root) {
                    EditFirstRow(root, "Table_Answer_UserDB",
                                 [](QJsonObject& row) { row.remove("AnswerID"); });
                }),
         "The file is damaged or incomplete. Nothing was changed."},
        {"a setting of the wrong kind",
         Edited(good,
                [](QJsonObject& root) {
                    root.insert("settings", QJsonObject{{"settingSoundOnOff", "off"}});
                }),
         "The file is damaged or incomplete. Nothing was changed."},
        {"a file that is not there", QByteArray(),
         "The file cannot be opened. Nothing was changed."},
        {"a score over its question count", editedRow("Table_Exam_UserDB", "ExamScore", 11),
         impossible},
        {"an exam of no questions", editedRow("Table_Exam_UserDB", "ExamCount", 0), impossible},
        {"a negative question count", editedRow("Table_Exam_UserDB", "ExamCount", -10), impossible},
        {"a pass scoring more than it asked", editedRow("Table_TestRun_UserDB", "TestRunScore", 12),
         impossible},
        {"an unknown state of a pass", editedRow("Table_TestRun_UserDB", "TestRunState", 7),
         impossible},
        {"an option column that is none", editedRow("Table_Answer_UserDB", "AnswerOption", 5),
         impossible},
        {"an option the exercise lacks", editedRow("Table_Answer_UserDB", "AnswerOption", 3),
         impossible},
        {"a favorite whose answer is no option",
         editedRow("Table_Favorite_UserDB", "ExerciseAnswer", 4), impossible},
        // Opening either would wait for ever, or read without end.
        {"a named pipe", QByteArray(), "The file cannot be opened. Nothing was changed.", "pipe"},
        {"a device", QByteArray(), "The file cannot be opened. Nothing was changed.", "/dev/zero"}};

    // Progress the files would change if they were taken: another exam and another setting.
    OpenTopic(app, 1);
    TakeExam(app, 1, 3);
    BackToHome(app);
    app.App().Preferences().SetInt("settingSoundOnOff", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString path = files.filePath(QStringLiteral("case.json"));
        QFile::remove(path);
        if (!c.bytes.isEmpty())
            Write(path, c.bytes);
        if (c.special == QLatin1String("pipe"))
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (c.special)
            path = QLatin1String(c.special);
        const QByteArray database = Bytes(app.DataFile("UserDB.db"));
        const QByteArray log = Bytes(app.DataFile("UserDB.db-wal"));
        const QByteArray settings = Bytes(app.DataFile("preferences.ini"));

        StartImport(app, path);
        EXPECT_TRUE(app.IsActive("confirmPopup"));
        EXPECT_EQ(app.Text("txtConfirmTitle"), "This file cannot be imported");
        EXPECT_EQ(app.Text("txtConfirmContent"), c.message);
        EXPECT_FALSE(app.IsActive("buttonNo"));
        app.Tap("buttonYes");
        EXPECT_FALSE(app.IsActive("confirmPopup"));
        CloseSettings(app);

        EXPECT_EQ(Bytes(app.DataFile("UserDB.db")), database);
        EXPECT_EQ(Bytes(app.DataFile("UserDB.db-wal")), log);
        EXPECT_EQ(Bytes(app.DataFile("preferences.ini")), settings);
        const QString refused = QStringLiteral("The progress file %1 was refused: ").arg(path);
        EXPECT_TRUE(std::any_of(app.Log().begin(), app.Log().end(),
                                [&](const QString& line) { return line.startsWith(refused); }));
        app.ClearLog();
    }
}

TEST(ProgressTransfer, MergingKeepsOneOfEachAndTheNewerWinsBothWays)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString fromA = files.filePath("a.json");
    const QString fromB = files.filePath("b.json");
    AppHarness a(course);
    AppHarness b(course);
    const auto examRows = [](AppHarness& app) {
        OpenTopic(app, 1);
        const QStringList rows = app.Rows("wrapButtonExam", [](const View& row) {
            return row.FindChild("txtButtonExamScore").Text();
        });
        BackToHome(app);
        return rows.join(' ').toStdString();
    };
    const auto favoriteTimes = [](AppHarness& app) {
        app.Tap("buttonFavorites_HomeScreen");
        app.Advance(0.2);
        QStringList rows = app.Rows("wrapButtonFavorites", [](const View& row) {
            return row.FindChild("txtButtonFavoritesName").Text().left(4) + " at " +
                   row.FindChild("txtButtonFavoritesTime").Text();
        });
        BackToHome(app);
        rows.sort();
        return rows.join(", ").toStdString();
    };
    const auto progress = [](AppHarness& app) {
        app.Tap("buttonProgress_HomeScreen");
        app.Advance(0.2);
        const QString counts =
            app.Find("wrapProgressLevels").Child(0).FindChild("txtLevelProgressCounts").Text();
        BackToHome(app);
        return counts.toStdString();
    };
    const auto answerCount = [](AppHarness& app) {
        return DataService(app.App().Files(), DataService::UserDatabase)
            .GetDataAllUserTables_UserDB()
            .answers.size();
    };

    // A on the 14th: exam 1 with 3 right, both of its first questions bookmarked.
    a.Device().now = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    a.Boot();
    OpenTopic(a, 1);
    TakeExam(a, 0, 3, {0, 1});
    BackToHome(a);
    Export(a, fromA);
    a.Shutdown();

    // B bookmarks the second question on the 13th, leaving the test; on the 15th it takes
    // exam 1 with 9 right, bookmarking the first question, and exam 2 with 5.
    b.Device().now = QDateTime(QDate(2026, 3, 13), QTime(8, 0));
    b.Boot();
    OpenTopic(b, 1);
    b.Tap(ExamRow(b, 0));
    b.Advance(0.2);
    AnswerAt(b, 0);
    b.Tap("buttonBookmark_TestScreen");
    b.Tap("buttonBack");
    b.Advance(0.2);
    b.Tap("buttonYes");
    b.Advance(0.2);
    b.Device().now = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
    TakeExam(b, 0, 9, {0});
    TakeExam(b, 1, 5);
    BackToHome(b);
    ASSERT_EQ(examRows(b), "90% 50% ");
    ASSERT_EQ(favoriteTimes(b), "E1 1 at 10:00 - 15/03/2026, E1 2 at 08:00 - 13/03/2026");

    // Into B: A's answers join B's, B's later score stays, A's later bookmark replaces B's.
    StartImport(b, fromA);
    EXPECT_EQ(b.Text("txtConfirmContent"),
              "Adds 10 answers, 0 scores and 0 favorites. 1 favorite is newer in the file and "
              "replaces yours.");
    EXPECT_EQ(Import(b), "Your progress was imported / File: a.json\nAdded: 10 answers, 0 scores "
                         "and 0 favorites.\nReplaced by newer ones from the file: 0 scores and 1 "
                         "favorite.");
    CloseSettings(b);
    EXPECT_EQ(examRows(b), "90% 50% ");
    EXPECT_EQ(favoriteTimes(b), "E1 1 at 10:00 - 15/03/2026, E1 2 at 09:30 - 14/03/2026");
    EXPECT_EQ(answerCount(b), 31);
    // The latest answer of a question is the latest given, wherever it was given: B's of the
    // 15th, after A's of the 14th, though A's came in last. Questions 4 to 9 of exam 1, wrong
    // on the 14th and right once on the 15th, are still to learn again: not mastered.
    EXPECT_EQ(progress(b), "8 mastered · 12 seen · 9 not yet seen");
    EXPECT_EQ(b.Text("txtMistakesDescription_HomeScreen"), "12 questions to learn again");

    // The same file again adds nothing.
    StartImport(b, fromA);
    EXPECT_FALSE(b.IsActive("confirmPopup"));
    EXPECT_EQ(b.Text("txtAlertPopup"), "Everything in this file is already here.");
    CloseSettings(b);
    EXPECT_EQ(answerCount(b), 31);
    Export(b, fromB);
    CloseSettings(b);
    b.Shutdown();

    // Back into A, once B's file exists (a moment after A's clock is not believed): B's later
    // score of exam 1 and its score of exam 2 come in, and its later bookmark; A's own rows,
    // now in B's file too, are not doubled.
    a.Device().now = QDateTime(QDate(2026, 3, 15), QTime(11, 0));
    a.Boot();
    StartImport(a, fromB);
    EXPECT_EQ(a.Text("txtConfirmContent"),
              "Adds 21 answers, 1 score and 0 favorites. 1 score is newer in the file and "
              "replaces yours. 1 favorite is newer in the file and replaces yours.");
    EXPECT_EQ(Import(a), "Your progress was imported / File: b.json\nAdded: 21 answers, 1 score "
                         "and 0 favorites.\nReplaced by newer ones from the file: 1 score and 1 "
                         "favorite.");
    CloseSettings(a);
    EXPECT_EQ(examRows(a), "90% 50% ");
    EXPECT_EQ(favoriteTimes(a), "E1 1 at 10:00 - 15/03/2026, E1 2 at 09:30 - 14/03/2026");
    EXPECT_EQ(answerCount(a), 31);
    EXPECT_EQ(progress(a), "8 mastered · 12 seen · 9 not yet seen");
}

namespace {
// The learner picks `path` in the skin's dialog, or cancels it when empty. The dialog's own
// buttons belong to Qt; what the app hears is its signal, with the file it selected.
void AnswerDialog(QObject* dialog, const QString& path)
{
    if (path.isEmpty()) {
        QMetaObject::invokeMethod(dialog, "reject");
        return;
    }
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(path));
    QMetaObject::invokeMethod(dialog, "accepted");
    QMetaObject::invokeMethod(dialog, "close");
}
} // namespace

TEST(ProgressTransfer, TheSkinsFileDialogAsksAndItsAnswerIsTaken)
{
    QTemporaryDir files;
    const QString path = files.filePath("chosen.json");
    AppHarness app(TransferCourse());
    app.UseSkinFileChooser();
    app.Boot();
    EXPECT_FALSE(app.Find("fileDialogHost").Object()->property("active").toBool())
        << "the dialogs load only when a file is asked for";
    OpenSettings(app);
    app.Tap("buttonExport_Setting");
    auto* host = app.Find("fileDialogHost").Object()->property("item").value<QObject*>();
    ASSERT_NE(host, nullptr);
    QObject* dialog = host->findChild<QObject*>("fileDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("title").toString(), "Export progress");
    EXPECT_EQ(dialog->property("fileMode").toInt(), 2); // FileDialog.SaveFile
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList{"Progress files (*.json)"});
    EXPECT_EQ(dialog->property("defaultSuffix").toString(), "json");
    // An older file of the same name is replaced (the dialog takes only a file that exists).
    Write(path, "old");
    AnswerDialog(dialog, path);
    app.Frames(1);
    EXPECT_TRUE(Bytes(path).startsWith("{"));
    EXPECT_EQ(CloseNotice(app), "Your progress was saved / File: chosen.json\nFolder: " +
                                    QDir::toNativeSeparators(files.path()));

    // Cancelled, the import asks nothing more.
    app.Tap("buttonImport_Setting");
    EXPECT_EQ(dialog->property("title").toString(), "Import progress");
    EXPECT_EQ(dialog->property("fileMode").toInt(), 0); // FileDialog.OpenFile
    AnswerDialog(dialog, QString());
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("confirmPopup"));

    // Picked, the file is read.
    app.Tap("buttonImport_Setting");
    AnswerDialog(dialog, path);
    AwaitReading(app);
    EXPECT_EQ(app.Text("txtAlertPopup"), "Everything in this file is already here.");
}

TEST(ProgressTransfer, AnImportThatCannotWriteChangesNeitherTheTablesNorTheSettings)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString path = files.filePath("progress.json");
    {
        AppHarness from(course);
        from.Boot();
        OpenTopic(from, 1);
        TakeExam(from, 0, 8, {1});
        BackToHome(from);
        from.App().Preferences().SetInt("settingSoundOnOff", 0);
        Export(from, path);
    }
    AppHarness app(course);
    app.Boot();
    const QByteArray tables = Tables(app);
    const QByteArray settings = Bytes(app.DataFile("preferences.ini"));
    StartImport(app, path);
    ASSERT_EQ(app.Text("txtConfirmContent"),
              "Adds 10 answers, 1 score and 1 favorite. 1 setting is taken from the file.");
    {
        // Another writer holds the database while the learner says yes.
        SQLite::Database other(app.DataFile("UserDB.db").toStdString(), SQLite::OPEN_READWRITE);
        other.exec("begin immediate");
        app.Tap("buttonYes");
        app.Frames(1);
        other.exec("rollback");
    }
    EXPECT_EQ(app.Text("txtAlertPopup"),
              "Your progress could not be imported, and nothing was changed. Please try again.");
    EXPECT_EQ(Tables(app), tables);
    EXPECT_EQ(Bytes(app.DataFile("preferences.ini")), settings);

    // Once the database is free, the same file goes in.
    CloseSettings(app);
    StartImport(app, path);
    EXPECT_EQ(Import(app), "Your progress was imported / File: progress.json\nAdded: 10 answers, 1 "
                           "score and 1 favorite.\nSettings taken from the file: 1.");
    EXPECT_EQ(app.App().Preferences().GetInt("settingSoundOnOff", 1), 0);
}

TEST(ProgressTransfer, AMomentPastThisDevicesClockOrNoMomentAtAllNeverWins)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString exported = files.filePath("exported.json");
    // The other device's first exam, all wrong, on the 14th.
    {
        AppHarness other(course);
        other.Device().now = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
        other.Boot();
        OpenTopic(other, 1);
        TakeExam(other, 0, 0);
        BackToHome(other);
        Export(other, exported);
    }
    const QByteArray good = Bytes(exported);
    const auto shown = [](AppHarness& app) {
        OpenTopic(app, 1);
        const QString score = ExamRow(app, 0).FindChild("txtButtonExamScore").Text();
        BackToHome(app);
        app.Tap("buttonProgress_HomeScreen");
        app.Advance(0.2);
        const QString counts =
            app.Find("wrapProgressLevels").Child(0).FindChild("txtLevelProgressCounts").Text();
        BackToHome(app);
        return (score + " / " + counts).toStdString();
    };

    for (const char* moment : {"9999-12-31T23:59:59.999", "2099-01-01T00:00:00.000",
                               "2026-03-17T09:00:00.000", "2026-02-30T09:00:00.000", "yesterday"}) {
        SCOPED_TRACE(moment);
        // The file's pass and answers moved to `moment`.
        const QString path = files.filePath("crafted.json");
        Write(path, Edited(good, [moment](QJsonObject& root) {
                  QJsonObject tables = root.value("tables").toObject();
                  for (const auto& [table, column] :
                       {std::pair{"Table_TestRun_UserDB", "TestRunMoment"},
                        std::pair{"Table_Answer_UserDB", "AnswerMoment"}}) {
                      QJsonArray rows = tables.value(table).toArray();
                      for (qsizetype i = 0; i < rows.size(); ++i) {
                          QJsonObject row = rows.at(i).toObject();
                          row.insert(column, moment);
                          rows[i] = row;
                      }
                      tables.insert(table, rows);
                  }
                  root.insert("tables", tables);
              }));
        // The learner's own exam, twice with 2 right, on the 15th, is the later one: those two
        // stay mastered, however wrong the file's older answers were.
        AppHarness app(course);
        app.Device().now = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        app.Boot();
        for (int pass = 0; pass < 2; ++pass) {
            OpenTopic(app, 1);
            TakeExam(app, 0, 2);
            BackToHome(app);
        }
        const std::string before = shown(app);
        ASSERT_EQ(before, "20% / 2 mastered · 8 seen · 19 not yet seen");

        StartImport(app, path);
        EXPECT_EQ(app.Text("txtConfirmContent"), "Adds 10 answers, 0 scores and 0 favorites.");
        Import(app);
        CloseSettings(app);
        EXPECT_EQ(shown(app), before);
    }
}

TEST(ProgressTransfer, TheLookAndTheLanguageOfTheFileTakeEffectAtOnce)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString path = files.filePath("progress.json");
    {
        AppHarness other(course);
        other.Boot();
        other.App().Preferences().SetInt("settingTheme", 2);
        other.App().Preferences().SetInt("settingTextSize", 150);
        other.App().Preferences().SetString("interfaceLanguage", "de");
        Export(other, path);
    }
    AppHarness app(course);
    app.Boot();
    ASSERT_FALSE(app.App().Theme()->property("dark").toBool());
    StartImport(app, path);
    EXPECT_EQ(app.Text("txtConfirmContent"),
              "Adds 0 answers, 0 scores and 0 favorites. 3 settings are taken from the file.");
    Import(app);

    EXPECT_TRUE(app.App().Theme()->property("dark").toBool());
    EXPECT_DOUBLE_EQ(app.App().Theme()->property("textScale").toDouble(), 1.5);
    EXPECT_EQ(app.Find("iconThemeDark_Setting").Picture(), "icon:radio_button_checked");
    EXPECT_EQ(app.Text("txtTextSizeValue_Setting"), "150%");
    EXPECT_EQ(app.Text("txtSound_Setting"), "Ton");
    const View languages = app.Find("dropdownLanguage_Setting");
    EXPECT_EQ(languages.Options().value(languages.Value()), "Deutsch");

    // And they stay.
    CloseSettings(app);
    app.Boot();
    EXPECT_TRUE(app.App().Theme()->property("dark").toBool());
    EXPECT_EQ(app.Text("txtSound_Setting"), "Ton");
}

TEST(ProgressTransfer, AFileIsReadWhileTheFramesGoOnAndTheLearnerSeesHowFar)
{
    QTemporaryDir files;
    const QString path = files.filePath("long.json");
    AppHarness app(TransferCourse());
    app.Boot();
    // Many answers of another device, all believable, all new here.
    QJsonArray answers;
    for (int i = 1; i <= 20000; ++i)
        answers.append(QJsonObject{
            {"AnswerID", i},
            {"ExerciseID", 1 + i % 10},
            {"TestKind", "randomTest"},
            {"TestID", -1},
            {"TestRunID", 0},
            {"AnswerOption", 1},
            {"AnswerRight", true},
            {"AnswerMoment",
             QDateTime(QDate(2026, 3, 1), QTime(8, 0)).addSecs(i).toString(Qt::ISODateWithMs)}});
    Write(path,
          QJsonDocument(QJsonObject{{"format", "practice-progress"},
                                    {"version", 1},
                                    {"tables", QJsonObject{{"Table_Answer_UserDB", answers}}}})
              .toJson());

    app.FileChooser().AnswerWith(path);
    OpenSettings(app);
    app.Tap("buttonImport_Setting");
    EXPECT_TRUE(app.IsActive("loadingPopup"));
    EXPECT_TRUE(QRegularExpression("^\\d+%$").match(app.Text("txtLoadingProgress")).hasMatch())
        << app.Text("txtLoadingProgress").toStdString();
    AwaitReading(app);
    EXPECT_EQ(app.Text("txtConfirmContent"), "Adds 20000 answers, 0 scores and 0 favorites.");
    EXPECT_EQ(app.Text("txtLoadingProgress"), "");
}

namespace {
// The home folder moved to a folder of the test's own while it lives.
class TemporaryHome
{
public:
    TemporaryHome() : saved_(qgetenv("HOME")) { qputenv("HOME", folder_.path().toUtf8()); }
    ~TemporaryHome() { qputenv("HOME", saved_); }
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};
} // namespace

// The notice after an export stays until it is closed, names the file and its folder as the
// learner finds it, from the home folder on, and a long folder wraps inside the notice.
TEST(ProgressTransfer, TheExportNamesTheFileAndItsFolderAsTheLearnerFindsIt)
{
    const TemporaryHome home;
    QTemporaryDir elsewhere;
    const QString longName = QStringLiteral("progress-kept-for-the-other-device-").repeated(4);
    ASSERT_TRUE(QDir(home.FilePath("")).mkpath("Documents/Backups/" + longName));
    struct Case
    {
        QString path;
        QString folder;
    };
    const Case cases[] = {{home.FilePath("Documents/progress.json"), "Documents"},
                          {home.FilePath("progress.json"), "Home"},
                          {home.FilePath("Documents/Backups/progress.json"), "Documents/Backups"},
                          {elsewhere.filePath("progress.json"), elsewhere.path()},
                          {home.FilePath("Documents/Backups/" + longName + "/progress.json"),
                           "Documents/Backups/" + longName}};
    AppHarness app(TransferCourse());
    app.Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        app.FileChooser().AnswerWith(c.path);
        OpenSettings(app);
        app.Tap("buttonExport_Setting");
        app.Frames(1);
        EXPECT_TRUE(QFile::exists(c.path));
        EXPECT_EQ(app.Text("txtConfirmContent"), "File: progress.json\nFolder: " + c.folder);
        // Wrapped within the notice: as many lines as it takes, none wider than it.
        const auto* content =
            qobject_cast<const QQuickItem*>(app.Find("txtConfirmContent").Object());
        EXPECT_LE(content->property("contentWidth").toReal(), content->width());
        if (c.folder.size() > 60) {
            EXPECT_GT(content->property("lineCount").toInt(), 2);
        }
        EXPECT_EQ(CloseNotice(app), "Your progress was saved / " + app.Text("txtConfirmContent"));
        EXPECT_FALSE(app.IsActive("confirmPopup"));
        CloseSettings(app);
    }
}

// Read from the right, the file's name and folder are still written left to right: their
// slashes and dots stay where they belong.
TEST(ProgressTransfer, InARightToLeftLanguageTheFileAndFolderKeepTheirWriting)
{
    QTemporaryDir files;
    const QString path = files.filePath("progress.json");
    AppHarness app(TransferCourse());
    app.Device().locale = "ar_EG";
    app.Boot();
    const QChar mark(0x200E);
    EXPECT_EQ(Export(app, path), QString::fromUtf8("حُفظ تقدّمك / الملف: ") + mark + "progress.json" +
                                     mark + QString::fromUtf8("\nالمجلد: ") + mark + files.path() +
                                     mark);
}

// The counts the app keeps up to date with each answer agree with those worked out from the
// stored answers: after answers, after an import that merges another learner's, after more
// answers and after a restart.
TEST(ProgressTransfer, TheKeptCountsAgreeWithTheStoredAnswersThroughAnImportAndARestart)
{
    const std::shared_ptr<FixtureCourse> course = TransferCourse();
    QTemporaryDir files;
    const QString fromA = files.filePath("a.json");
    AppHarness a(course);
    a.Device().now = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    a.Boot();
    OpenTopic(a, 1);
    TakeExam(a, 0, 3);
    TakeExam(a, 1, 6);
    BackToHome(a);
    Export(a, fromA);
    a.Shutdown();

    AppHarness b(course);
    b.Device().now = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
    b.Boot();
    OpenTopic(b, 1);
    TakeExam(b, 0, 8);
    TakeExam(b, 1, 2);
    BackToHome(b);
    const std::string afterAnswers = KeptCounts(b);
    EXPECT_NE(afterAnswers.find("mistake"), std::string::npos) << afterAnswers;
    EXPECT_EQ(afterAnswers, CountsFromAnswers(b));

    StartImport(b, fromA);
    Import(b);
    CloseSettings(b);
    const std::string afterImport = KeptCounts(b);
    EXPECT_NE(afterImport, afterAnswers);
    EXPECT_EQ(afterImport, CountsFromAnswers(b));

    OpenTopic(b, 1);
    TakeExam(b, 0, 10);
    BackToHome(b);
    OpenTopic(b, 2);
    TakeExam(b, 0, 1);
    BackToHome(b);
    // Read before the counts from the answers, which write the rows again.
    const std::string beforeRestart = KeptCounts(b);
    EXPECT_EQ(beforeRestart, CountsFromAnswers(b));

    b.Boot();
    b.Frames(1);
    EXPECT_EQ(KeptCounts(b), beforeRestart);
}
