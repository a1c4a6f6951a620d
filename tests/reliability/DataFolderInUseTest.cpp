#include "AppProcess.h"
#include "FixtureCourse.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>

// Two starts of the built app on one data folder: the second must not answer into the first's
// test nor write over its settings, so it leaves the folder to the first.

namespace {
// Every file of the folder with its bytes, as a fingerprint of what a start wrote there; the
// log is the running start's own.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.fileName().startsWith(QLatin1String("practice.log")))
            continue;
        QFile read(file.filePath());
        if (read.open(QIODevice::ReadOnly))
            contents.insert(file.fileName(),
                            QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256));
    }
    return contents;
}

// Reads a running process's output until it holds `text`.
bool AwaitOutput(QProcess& process, QProcess::ProcessChannel channel, const QString& text,
                 QString& seen, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    process.setReadChannel(channel);
    while (!seen.contains(text) && clock.elapsed() < ms &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        seen += QString::fromLocal8Bit(process.readAll());
    }
    seen += QString::fromLocal8Bit(process.readAll());
    return seen.contains(text);
}

class DataFolderInUse : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (QProcess* process : {&first, &second}) {
            if (process->state() != QProcess::NotRunning) {
                ::kill(pid_t(process->processId()), SIGCONT);
                process->kill();
                process->waitForFinished(10000);
            }
        }
    }
    QStringList Arguments() const
    {
        return {"--data-dir", folder.path(), "--content", course->DatabasePath()};
    }
    // The first start, once its window is drawn and the start's own writes are done.
    void StartFirst()
    {
        // --verbose: what the first start logs is read on its console.
        StartAppProcess(first, Arguments() + QStringList{"--verbose"});
        QString output;
        ASSERT_TRUE(AwaitOutput(first, QProcess::StandardOutput, "first frame", output))
            << first.readAllStandardError().toStdString();
        first.waitForFinished(1000);
        ASSERT_EQ(first.state(), QProcess::Running);
    }
    // The second start, to its end.
    QString RunSecond(const QStringList& more = {})
    {
        StartAppProcess(second, Arguments() + more);
        EXPECT_TRUE(second.waitForFinished(30000));
        return QString::fromLocal8Bit(second.readAllStandardError());
    }

    std::shared_ptr<FixtureCourse> course = FixtureCourse::FromFixture("basic");
    QTemporaryDir folder;
    QProcess first, second;
};
} // namespace

TEST_F(DataFolderInUse, ASecondStartBringsTheFirstWindowForwardAndTouchesNothing)
{
    StartFirst();
    const QMap<QString, QByteArray> before = Contents(folder.path());
    ASSERT_TRUE(before.contains("UserDB.db") && before.contains("preferences.ini"));

    const QString error = RunSecond();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << error.toStdString();
    EXPECT_TRUE(
        error.contains(QStringLiteral("practice already runs on %1: its window was brought forward")
                           .arg(folder.path())))
        << error.toStdString();
    QString firstError;
    EXPECT_TRUE(AwaitOutput(
        first, QProcess::StandardError,
        QStringLiteral("Another start on %1: this window comes forward").arg(folder.path()),
        firstError, 5000))
        << firstError.toStdString();
    EXPECT_EQ(Contents(folder.path()), before);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(DataFolderInUse, AFirstStartThatDoesNotAnswerIsSaidToHoldTheFolder)
{
    StartFirst();
    const QMap<QString, QByteArray> before = Contents(folder.path());
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGSTOP), 0);

    const QString error = RunSecond({"--self-test"});
    EXPECT_EQ(second.exitCode(), 1) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("practice could not start: The data folder %1 is in "
                                              "use by another window of the app that does not "
                                              "answer. Close the other window")
                                   .arg(folder.path())))
        << error.toStdString();
    EXPECT_EQ(Contents(folder.path()), before);
}

TEST_F(DataFolderInUse, AStartThatWasKilledLeavesTheFolderToTheNext)
{
    StartFirst();
    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));

    StartAppProcess(second, Arguments());
    QString output;
    EXPECT_TRUE(AwaitOutput(second, QProcess::StandardOutput, "first frame", output))
        << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.state(), QProcess::Running);
    // And it holds the folder in turn.
    StartAppProcess(first, Arguments());
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(first.readAllStandardError())
                    .contains("its window was brought forward"));
}
