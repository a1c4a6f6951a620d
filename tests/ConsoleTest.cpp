#include "PracticeFixtures.h"
#include "platform/LogFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

// A learner who starts the app from a terminal reads nothing there: the log goes to a file in
// the data folder, and --verbose shows it on the console as well.

using namespace PracticeFixtures;

namespace {
struct AppRun
{
    int exitCode = -1;
    QString console;
};

// The built app, started as from a terminal without a desktop session; both of its output
// streams.
AppRun StartApp(const QString& dataDir, const QStringList& options = {})
{
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.remove("XDG_RUNTIME_DIR");
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(PRACTICE_APP_BINARY, QStringList{"--self-test", "--data-dir", dataDir} + options);
    if (!app.waitForFinished(60000))
        return {};
    return {app.exitCode(), QString::fromUtf8(app.readAll())};
}

QString Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What this process writes to standard error while it lives.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { Restore(); }
    QString Text()
    {
        Restore();
        file_.seek(0);
        return QString::fromUtf8(file_.readAll());
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};
} // namespace

TEST(Console, AStartPrintsNothingAndItsLogIsInTheDataFolderOrWithVerboseOnTheConsole)
{
    QTemporaryDir data;
    const QString log = QDir(data.path()).filePath(LogFile::kFileName);
    // Qt's own warning, the copy of both databases, the reminders and the advert that did not
    // load.
    const QStringList firstStart = {"XDG_RUNTIME_DIR not set", "Database not in Persistent path",
                                    "Reminder in 86400 s: ", "No fill"};
    const AppRun quiet = StartApp(data.path());
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.console.toStdString(), "");
    for (const QString& line : firstStart)
        EXPECT_TRUE(Read(log).contains(line)) << line.toStdString() << "\n"
                                              << Read(log).toStdString();

    // The next start copies nothing; its log takes the file's place, the first one stays beside.
    const AppRun verbose = StartApp(data.path(), {"--verbose"});
    EXPECT_EQ(verbose.exitCode, 0);
    for (const QString& line : {firstStart[0], firstStart[2], firstStart[3]}) {
        EXPECT_TRUE(verbose.console.contains(line)) << line.toStdString();
        EXPECT_TRUE(Read(log).contains(line)) << line.toStdString();
    }
    EXPECT_FALSE(Read(log).contains(firstStart[1]));
    EXPECT_TRUE(Read(log + ".1").contains(firstStart[1]));
}

TEST(Console, AnAnswerPlaysItsSoundWithoutAWordOnTheConsole)
{
    AppHarness app;
    app.UseSystemAudio();
    QTemporaryDir logs;
    LogFile log;
    log.Open(logs.filePath(LogFile::kFileName), false);
    StandardErrorCapture console;
    app.Boot();
    OpenTopic(app, 1);
    app.Tap(ExamRow(app, 0));
    app.Advance(0.4);
    for (int option : {0, 1}) {
        Answer(app, option);
        Next(app);
    }
    EXPECT_EQ(console.Text().toStdString(), "");
}
