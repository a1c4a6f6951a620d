/*
 * Makes the app's start fail by putting a folder where a database file belongs, then reads what
 * the learner is told. FolderInPlaceOf prepares the data folder, and ShowFailure boots the app,
 * turns the exception into a StartFailure and builds a StartProblemWindow from it. The texts come
 * back in a Shown for the tests to compare, by file name and by language. The last test runs the
 * app as a separate process and checks its exit code and standard error instead.
 */
#include "AppHarness.h"
#include "AppProcess.h"
#include "TestFiles.h"
#include "app/StartFailure.h"
#include "app/StartProblemWindow.h"
#include "platform/PackageAppFiles.h"
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// A start that cannot go on shows a small window in place of the app: what is wrong, in which
// folder, and what to do, in the learner's language.

namespace {
// Puts a folder where the app keeps the file `name` of the data folder.
std::function<void(const QString&)> FolderInPlaceOf(const QString& name)
{
    // The name is captured by value, so the returned function stays valid after the caller's
    // string is gone.
    return [name](const QString& folder) {
        QDir dir(folder);
        // The empty suffix removes the database itself, since no folder can be made while a file
        // has that name. The other two are SQLite's write-ahead log and its shared memory file.
        for (const QString& part : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            dir.remove(name + part);
        // The inner folder gives the test something to look for afterwards. A failed assertion
        // here leaves this function only, not the test that called it.
        ASSERT_TRUE(dir.mkpath(name + QStringLiteral("/inside")));
    };
}

// The window's texts as read from its views; mirrored is true when the title is in effect aligned
// to the right.
struct Shown
{
    QString title, reason, advice, close;
    bool mirrored = false;
};

// What the window shows for the failure of a start on the harness's folder.
Shown ShowFailure(AppHarness& app, const QString& languagePack = {})
{
    // Stays empty if Boot succeeds, which is how an unexpected start is noticed below.
    std::optional<StartFailure> failure;
    try {
        app.Boot();
    } catch (const std::exception& error) {
        // The conversion happens inside the handler, while the exception still exists.
        failure = StartFailure::Of(error, app.DataDir());
    }
    // The app is shut down before the window is built, so the window works from its own file
    // access on the same folder.
    app.Shutdown();
    if (!failure) {
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty Shown returned.
        ADD_FAILURE() << "the app started";
        return {};
    }
    PackageAppFiles files(app.DataDir());
    // The pack is replaced before the window is constructed, so the window's texts come from the
    // replacement. An empty path keeps the packaged one.
    if (!languagePack.isEmpty())
        files.OverrideAsset("language.xml", languagePack);
    const StartProblemWindow window(*failure, files, app.Device());
    const View root = window.Root();
    if (!root) {
        ADD_FAILURE() << "the window did not load";
        return {};
    }
    // Text can be read from a hidden view too, so being visible is checked separately from the
    // words.
    for (const char* name : {"txtTitle_StartProblem", "txtReason_StartProblem",
                             "txtAdvice_StartProblem", "buttonClose_StartProblem"})
        EXPECT_TRUE(root.FindChild(name).IsShownOnScreen()) << name;
    // The values follow the order of Shown's fields. The effective alignment is read because Qt
    // Quick leaves the plain alignment property unchanged when a layout is mirrored.
    return {root.FindChild("txtTitle_StartProblem").Text(),
            root.FindChild("txtReason_StartProblem").Text(),
            root.FindChild("txtAdvice_StartProblem").Text(),
            root.FindChild("txtClose_StartProblem").Text(),
            root.FindChild("txtTitle_StartProblem")
                    .Object()
                    ->property("effectiveHorizontalAlignment")
                    .toInt() == Qt::AlignRight};
}
} // namespace

TEST(StartProblem, AFolderInPlaceOfADatabaseIsNamedWithWhatToDo)
{
    for (const QString& name : {QStringLiteral("UserDB.db"), QStringLiteral("Data.db")}) {
        AppHarness app;
        // A normal start comes first, so the folder takes the place of a file in a data folder
        // that was already in use.
        app.Boot();
        app.Shutdown();
        FolderInPlaceOf(name)(app.DataDir());
        const Shown shown = ShowFailure(app);
        EXPECT_EQ(shown.title, "The app cannot start") << name.toStdString();
        EXPECT_EQ(shown.reason, QStringLiteral("The data folder %1 holds a folder named %2, where "
                                               "the app keeps a file of that name.")
                                    .arg(app.DataDir(), name));
        EXPECT_EQ(shown.advice, "Move or rename that folder, then start the app again. You can "
                                "also start the app on another folder with the option --data-dir.");
        EXPECT_EQ(shown.close, "Close");
        // Nothing was moved or replaced: the learner decides what the folder is.
        EXPECT_TRUE(QFileInfo::exists(app.DataFile(name + "/inside"))) << name.toStdString();
    }
}

TEST(StartProblem, TheWindowSpeaksTheLearnersLanguageAndEnglishWithoutAPack)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("language.xml");
    // The text stops in the middle of an attribute, so no XML parser can accept it as a document.
    ASSERT_TRUE(WriteFile(broken, "<pack><language code="));
    // An empty chosen language means that no preference is stored and the device's locale decides;
    // an empty pack means the packaged one.
    struct Case
    {
        const char* chosen;
        const char* deviceLocale;
        QString pack;
        const char* title;
        const char* close;
        bool mirrored;
    };
    // In order: a chosen language wins over the device's, the device's counts when none is chosen,
    // Arabic mirrors the window, and a broken pack gives English even though the choice and the
    // device both say German.
    const Case cases[] = {
        {"de", "en_US", {}, "Die App kann nicht starten", "Schließen", false},
        {"", "ja_JP", {}, "アプリを起動できません", "閉じる", false},
        {"ar", "en_US", {}, "لا يمكن تشغيل التطبيق", "إغلاق", true},
        {"de", "de_DE", broken, "The app cannot start", "Close", false},
    };
    for (const Case& c : cases) {
        AppHarness app;
        app.Device().locale = c.deviceLocale;
        app.Boot();
        // The choice is stored while the app still runs, because the failing start that follows
        // has to find it already saved.
        if (*c.chosen)
            app.App().Preferences().SetString("interfaceLanguage", c.chosen);
        app.Shutdown();
        FolderInPlaceOf("UserDB.db")(app.DataDir());
        const Shown shown = ShowFailure(app, c.pack);
        EXPECT_EQ(shown.title, c.title) << c.chosen << c.deviceLocale;
        EXPECT_EQ(shown.close, c.close) << c.chosen << c.deviceLocale;
        EXPECT_EQ(shown.mirrored, c.mirrored) << c.chosen << c.deviceLocale;
        EXPECT_TRUE(shown.reason.contains(app.DataDir())) << shown.reason.toStdString();
    }
}

// The built app on such a folder: the same words on standard error, and the window shown (its
// exit code says so) until it is closed.
TEST(StartProblem, TheAppItselfShowsTheWindowAndSaysWhyOnStandardError)
{
    QTemporaryDir folder;
    // Unlike the tests above, no start has used this folder before: the misplaced folder is its
    // sole content.
    ASSERT_TRUE(QDir(folder.path()).mkpath("UserDB.db/inside"));
    QProcess app;
    StartAppProcess(app, {"--self-test", "--data-dir", folder.path()});
    // The wait is limited to 60 seconds, so a window that stayed open would fail the test instead
    // of hanging it.
    ASSERT_TRUE(app.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(app.readAllStandardError());
    EXPECT_EQ(app.exitCode(), 1) << error.toStdString();
    EXPECT_TRUE(error.contains(
        QStringLiteral("practice could not start: The data folder %1 holds a folder named "
                       "UserDB.db, where the app keeps a file of that name. Move or rename that "
                       "folder, then start the app again.")
            .arg(folder.path())))
        << error.toStdString();
}
