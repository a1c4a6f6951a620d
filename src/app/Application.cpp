#include "Application.h"

#include "AppBridge.h"
#include "data/DataService.h"
#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "platform/NetworkHttpClient.h"
#include "platform/PackageAppFiles.h"
#include "platform/Services.h"
#include "platform/SettingsPreferenceStore.h"
#include "platform/SystemDevice.h"
#include "shell/GameController.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <stdexcept>

namespace {
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result();
}
} // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options))
{
    if (options_.dataDir.isEmpty())
        options_.dataDir = PackageAppFiles::DefaultDataPath();
    loop_ = std::make_unique<FrameLoop>();
    files_ = std::make_unique<PackageAppFiles>(options_.dataDir);
    preferences_ = std::make_unique<SettingsPreferenceStore>(options_.dataDir +
                                                             QStringLiteral("/preferences.ini"));
    if (!options_.device)
        systemDevice_ = std::make_unique<SystemDevice>();
    if (!options_.http)
        networkHttp_ = std::make_unique<NetworkHttpClient>();
    bridge_ = std::make_unique<AppBridge>(*loop_);
}

Application::~Application()
{
    loop_->StopAll();
    game_.reset();
    engine_.reset();
}

void Application::Load()
{
    if (!options_.contentPath.isEmpty()) {
        if (!QFile::exists(options_.contentPath))
            throw std::runtime_error(QStringLiteral("No content database at %1")
                                         .arg(options_.contentPath)
                                         .toStdString());
        files_->OverrideAsset(QString::fromLatin1(DataService::ContentDatabase),
                              options_.contentPath);
        RefreshContentCopy();
    }
    Services::Install({loop_.get(), preferences_.get(), files_.get(),
                       options_.device ? options_.device : systemDevice_.get(),
                       options_.http ? options_.http : networkHttp_.get()});
    LoadSkin();

    game_ = std::make_unique<GameController>(Services::Current());

    ViewWiring::Bind(Root(), QStringLiteral("GameController"), game_->ViewBindings());

    game_->Start();
}

void Application::RefreshContentCopy()
{
    // The content database is only read, so a copy made from other content is simply replaced.
    const QString copy =
        options_.dataDir + QLatin1Char('/') + QString::fromLatin1(DataService::ContentDatabase);
    if (QFile::exists(copy) && FileHash(copy) != FileHash(options_.contentPath)) {
        DebugLog::Write(QStringLiteral("Content changed: %1 is copied again").arg(copy));
        QFile::remove(copy);
    }
}

void Application::LoadSkin()
{
    engine_ = std::make_unique<QQmlApplicationEngine>();
    QStringList warnings;
    const QMetaObject::Connection collecting = QObject::connect(
        engine_.get(), &QQmlEngine::warnings, [&warnings](const QList<QQmlError>& list) {
            for (const QQmlError& error : list)
                warnings << error.toString();
        });
    engine_->rootContext()->setContextProperty(QStringLiteral("app"), bridge_.get());
    engine_->load(QUrl(QStringLiteral("qrc:/qml/Main.qml")));
    QObject::disconnect(collecting);
    if (engine_->rootObjects().isEmpty() || !Window())
        throw std::runtime_error(
            QStringLiteral("The skin did not load:\n%1").arg(warnings.join('\n')).toStdString());
}

void Application::Tick(double deltaSeconds)
{
    try {
        loop_->Tick(deltaSeconds);
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Error: %1").arg(QString::fromUtf8(error.what())));
    }
}

QQuickWindow* Application::Window() const
{
    if (!engine_ || engine_->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
}

View Application::Root() const
{
    QQuickWindow* window = Window();
    return window ? View(window->contentItem()).FindChild(QStringLiteral("canvas")) : View();
}
