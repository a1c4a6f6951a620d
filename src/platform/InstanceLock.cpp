#include "InstanceLock.h"

#include "DebugLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {
// Inside the data folder; it names the process that holds it.
constexpr char kFileName[] = "instance.lock";
constexpr char kRaise[] = "raise\n";
constexpr char kRaised[] = "raised\n";
// A first start still loading its course answers once it reaches its event loop.
constexpr int kAnswerMs = 5000;

// Per user and per folder: the same folder reached by another path is the same name.
QString ServerName(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
    const QString name =
        QStringLiteral("practice-") +
        QString::fromLatin1(
            QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

QString LockError(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::PermissionError:
        return QStringLiteral("no right to create it");
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("it could not be written");
}
} // namespace

InstanceLock::InstanceLock(QString folder) : folder_(std::move(folder)) {}

InstanceLock::~InstanceLock() = default;

InstanceLock::Claim InstanceLock::Take()
{
    QDir().mkpath(folder_);
    serverName_ = ServerName(folder_);
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(QLatin1String(kFileName)));
    // Only a holder that is gone makes the lock stale, however long a session keeps it.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        Listen();
        return Claim::Taken;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        why_ = LockError(lock_->error());
        return Claim::Unlockable;
    }
    if (AskHolderToRaise())
        return Claim::Raised;
    // The holder may have gone while it was asked.
    if (lock_->tryLock(0)) {
        Listen();
        return Claim::Taken;
    }
    return Claim::Unanswered;
}

bool InstanceLock::AskHolderToRaise() const
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kAnswerMs) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (!socket.waitForConnected(int(kAnswerMs - clock.elapsed()))) {
            // Not listening yet: it took the lock a moment ago.
            QThread::msleep(100);
            continue;
        }
        socket.write(kRaise);
        while (!socket.canReadLine() && clock.elapsed() < kAnswerMs &&
               socket.waitForReadyRead(int(kAnswerMs - clock.elapsed()))) {
        }
        return socket.canReadLine() && socket.readLine() == kRaised;
    }
    return false;
}

void InstanceLock::Listen()
{
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a holder that was killed; the lock says none lives.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        DebugLog::Write(QStringLiteral("A later start on %1 cannot reach this one: %2")
                            .arg(folder_, server_->errorString()));
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket,
                             &QLocalSocket::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > qint64(sizeof kRaise))
                        socket->abort(); // no start says this much
                    return;
                }
                if (socket->readLine() == kRaise) {
                    DebugLog::Write(QStringLiteral("Another start on %1: this window comes forward")
                                        .arg(folder_));
                    if (raise_)
                        raise_();
                    socket->write(kRaised);
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

void InstanceLock::OnRaise(std::function<void()> raise)
{
    raise_ = std::move(raise);
}
