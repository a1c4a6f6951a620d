#include "AppHarness.h"
#include "data/DataService.h"
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace {
// Rounds of writes killed at a random point; PRACTICE_KILL_ROUNDS asks for more.
int Rounds()
{
    const int asked = qEnvironmentVariableIntValue("PRACTICE_KILL_ROUNDS");
    return asked > 0 ? asked : 4;
}
constexpr int kWritesPerRound = 60;

struct Killed
{
    int done = -1; // the last write told done before the kill
};

// Starts the writer on `folder` and kills it with SIGKILL once `after` writes are done, a
// moment into the next one.
Killed WriteAndKill(const QString& folder, int round, int after)
{
    QProcess writer;
    writer.start(QStringLiteral(PRACTICE_KILL_WRITER),
                 {folder, QString::number(round), QString::number(kWritesPerRound)});
    EXPECT_TRUE(writer.waitForStarted(5000));
    Killed killed;
    QByteArray pending;
    while (killed.done < after && writer.state() == QProcess::Running) {
        writer.waitForReadyRead(100);
        pending += writer.readAllStandardOutput();
        while (pending.contains('\n')) {
            const int end = int(pending.indexOf('\n'));
            killed.done = pending.left(end).mid(5).toInt();
            pending.remove(0, end + 1);
        }
    }
    QThread::usleep(QRandomGenerator::global()->bounded(1500));
    writer.kill();
    writer.waitForFinished(5000);
    // Lines written before the kill that were not read yet count too.
    pending += writer.readAllStandardOutput();
    for (const QByteArray& line : pending.split('\n'))
        if (line.startsWith("done "))
            killed.done = line.mid(5).toInt();
    return killed;
}

QString QuickCheck(const QString& path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    return QString::fromStdString(db.execAndGet("PRAGMA quick_check").getString());
}
} // namespace

TEST(KillDuringWrite, EveryWriteThatReturnedIsThereAndTheAppStarts)
{
    AppHarness app;
    const int rounds = Rounds();
    int writes = 0;
    for (int round = 1; round <= rounds; ++round) {
        const int after = QRandomGenerator::global()->bounded(5, kWritesPerRound - 1);
        const Killed killed = WriteAndKill(app.DataDir(), round, after);
        ASSERT_GE(killed.done, after) << "round " << round;
        writes += killed.done + 2;

        ASSERT_NO_THROW(app.Boot()) << "round " << round;
        EXPECT_TRUE(app.IsActive("mainScreen"));
        EXPECT_TRUE(QDir(app.DataDir()).entryList({"*damaged*"}).isEmpty()) << "round " << round;
        EXPECT_EQ(QuickCheck(app.DataFile("UserDB.db")), "ok");
        DataService user(app.App().Files(), "UserDB.db");
        for (int n = 0; n <= killed.done; ++n) {
            const int id = round * 1000 + n;
            if (n % 3 == 0) {
                EXPECT_TRUE(user.GetDataExamByExamID_UserDB(id)) << "score " << id;
            } else if (n % 3 == 1) {
                EXPECT_TRUE(user.GetDataFavoriteByExerciseID_UserDB(id)) << "favorite " << id;
            }
        }
        // The setting is the last one told done, or the one the kill cut short.
        const int lastSetting = killed.done - (killed.done + 1) % 3;
        const QString stored = app.App().Preferences().GetString("killWriterCheck", QString());
        const int next = lastSetting + 3;
        EXPECT_TRUE(stored == QStringLiteral("write %1").arg(round * 1000 + lastSetting) ||
                    (next == killed.done + 1 &&
                     stored == QStringLiteral("write %1").arg(round * 1000 + next)))
            << stored.toStdString() << " after " << killed.done;
        app.Shutdown();
    }
    RecordProperty("writes", writes);
}
