#include "PracticeFixtures.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Export and import ask for a file in the skin's own sheet: in the interface language, with the
// answer the question needs, a dated name to save under, starting in the documents folder.

using namespace PracticeFixtures;

namespace {
// A home folder of its own, with a documents folder holding a subfolder, a progress file and
// a file of another kind.
class FileSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home_.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        ASSERT_TRUE(QDir(home_.path()).mkpath("Documents/Older"));
        ASSERT_TRUE(WriteFile(Documents("notes.txt"), "notes"));
        ASSERT_TRUE(WriteFile(Documents("before.json"), "{}"));
        app.UseSkinFileChooser();
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome_);
        if (savedConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QString Documents(const QString& name = QString()) const
    {
        return QDir(home_.path()).filePath("Documents/" + name);
    }
    void Settings(const char* button)
    {
        if (!app.IsActive("settingPopup")) {
            app.Tap("buttonSetting");
            app.Advance(0.2);
        }
        app.Tap(button);
        app.Frames(2);
    }
    // The rows of the sheet's list as "name" or "name/" for a folder.
    QStringList Entries() const
    {
        QStringList rows;
        for (const View& row : app.MadeItems("entry_FileSheet"))
            rows << row.Label();
        return rows;
    }

    QTemporaryDir home_;
    QByteArray savedHome_, savedConfig_;
    AppHarness app{FixtureCourse::FromText({{"01.level", Course()}})};
};
} // namespace

TEST_F(FileSheet, SavingAsksInTheInterfaceLanguageUnderADatedNameInTheDocumentsFolder)
{
    app.Device().locale = "de_DE";
    app.Boot();
    // The greeting of the day's first start goes by itself.
    app.Advance(8.0);
    Settings("buttonExport_Setting");
    ASSERT_TRUE(app.IsActive("fileDialog"));
    EXPECT_EQ(app.Text("txtTitle_FileSheet"), app.Text("txtExport_Setting"));
    EXPECT_EQ(app.Text("txtAccept_FileSheet"), "Speichern");
    EXPECT_EQ(app.Text("txtCancel_FileSheet"), "Abbrechen");
    EXPECT_EQ(app.Text("txtFolder_FileSheet"), Documents().chopped(1));
    EXPECT_EQ(app.Text("inputFileName_FileSheet"), "practice-progress-2026-03-14.json");
    // Folders first, then the files of the kind asked for.
    EXPECT_EQ(Entries(), QStringList({"Older", "before.json"}));
    EXPECT_FALSE(app.IsActive("txtReplaces_FileSheet"));

    app.SaveScreenshot(QDir::temp().filePath("file-sheet-save.png"));
    app.Tap("buttonAccept_FileSheet");
    app.Frames(2);
    EXPECT_FALSE(app.IsActive("fileDialog"));
    EXPECT_TRUE(QFile::exists(Documents("practice-progress-2026-03-14.json")));

    // The same name again is said to replace the file there.
    Settings("buttonExport_Setting");
    EXPECT_TRUE(app.IsActive("txtReplaces_FileSheet"));
    app.Tap("buttonCancel_FileSheet");
    app.Frames(1);
    EXPECT_FALSE(app.IsActive("fileDialog"));
}

TEST_F(FileSheet, OpeningTakesTheFileTappedAndAFolderIsEnteredAndLeft)
{
    app.Boot();
    Settings("buttonImport_Setting");
    ASSERT_TRUE(app.IsActive("fileDialog"));
    EXPECT_EQ(app.Text("txtAccept_FileSheet"), "Open");
    EXPECT_FALSE(app.IsActive("inputFileName_FileSheet"));
    EXPECT_FALSE(app.Find("buttonAccept_FileSheet").IsInteractable());

    // Into the subfolder, empty of progress files, and back up.
    app.Tap(app.MadeItems("entry_FileSheet").first());
    app.Frames(2);
    EXPECT_EQ(app.Text("txtFolder_FileSheet"), Documents("Older"));
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(app.IsActive("txtEmpty_FileSheet"));
    EXPECT_EQ(app.Text("txtEmpty_FileSheet"), "No progress files in this folder");
    app.Tap("buttonUp_FileSheet");
    app.Frames(2);
    ASSERT_EQ(Entries(), QStringList({"Older", "before.json"}));

    app.Tap(app.MadeItems("entry_FileSheet").last());
    app.Tap("buttonAccept_FileSheet");
    app.Frames(2);
    EXPECT_FALSE(app.IsActive("fileDialog"));
    // The file was read (on a thread of its own): "{}" is not a progress file, and the learner
    // is told so.
    EXPECT_TRUE(app.AwaitReal([this] { return app.IsActive("confirmPopup"); }));
}
