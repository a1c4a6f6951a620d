#pragma once

#include "platform/Services.h"
#include "platform/View.h"

#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class QQmlApplicationEngine;
class QQuickWindow;
class AppBridge;
class Device;
class FrameLoop;
class AudioPlayer;
class Controller;
class Header;
class SoundEffectPlayer;
class SkinInAppBrowser;
class AppConfig;
class AppFiles;
class InAppBrowser;
class AdvertNetwork;
class BuiltInAdvertNetwork;
class DesktopLauncher;
class FileChooser;
class SkinFileChooser;
class Launcher;
class LoggingNotifier;
class Notifier;
class FavoritesList;
class GameController;
class HttpClient;
class NetworkHttpClient;
class PackageAppFiles;
class PreferenceStore;
class SystemDevice;
class SkinParts;

struct ApplicationOptions
{
    // The persistent data folder; the platform's own when empty.
    QString dataDir;
    // Another content database to run on instead of the packaged one.
    QString contentPath;
    // Replacements that tests hand in; the real services are used when null.
    Device* device = nullptr;
    HttpClient* http = nullptr;
    AudioPlayer* audio = nullptr;
    Launcher* launcher = nullptr;
    Notifier* notifier = nullptr;
    AdvertNetwork* adverts = nullptr;
    FileChooser* fileChooser = nullptr;
    // Package assets read from other files, by asset name (e.g. "language.xml").
    QMap<QString, QString> assetOverrides;
};

// The object graph of the running app: services, skin, controllers. Load() loads the frame of the
// skin, creates the controllers in launch order, wires their views (those of screens and popups
// not shown yet as those are made), then runs their start steps; after that the owner drives
// frames with Tick().
class Application
{
public:
    explicit Application(ApplicationOptions options);
    ~Application();

    // Throws with a message for the learner or developer when start-up cannot complete.
    void Load();
    // One frame. An error escaping a tap handler or a timed step is logged; the app goes on.
    void Tick(double deltaSeconds);

    QQuickWindow* Window() const;
    View Root() const;
    FrameLoop& Loop() { return *loop_; }
    PreferenceStore& Preferences() { return *preferences_; }
    const AppFiles& Files() const;
    InAppBrowser& Browser() const;
    GameController& Game() { return *game_; }
    FavoritesList& Favorites() { return *favorites_; }
    // The screens and popups made when first needed.
    SkinParts& Parts() { return *parts_; }
    QString DataDir() const { return options_.dataDir; }
    // The preference file of the data folder `dataDir`.
    static QString PreferencesPath(const QString& dataDir);

    // The skin's Theme singleton: the palette, text size and keyboard hints it shows.
    QObject* Theme() const;

private:
    void LoadSkin();
    void CreateControllers();
    // Shows the look the settings chose: writes it into the Theme.
    void ShowLook();

    ApplicationOptions options_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<PackageAppFiles> files_;
    std::unique_ptr<SystemDevice> systemDevice_;
    std::unique_ptr<NetworkHttpClient> networkHttp_;
    std::unique_ptr<SoundEffectPlayer> soundPlayer_;
    std::unique_ptr<SkinInAppBrowser> browser_;
    std::unique_ptr<SkinFileChooser> skinFileChooser_;
    std::unique_ptr<AppConfig> config_;
    std::unique_ptr<DesktopLauncher> desktopLauncher_;
    std::unique_ptr<LoggingNotifier> loggingNotifier_;
    std::unique_ptr<BuiltInAdvertNetwork> builtInAdverts_;
    std::unique_ptr<AppBridge> bridge_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    // Outlives the controllers: their views of parts not made yet make them on first use.
    std::unique_ptr<SkinParts> parts_;
    // What the controllers are handed; filled once the skin and configuration are loaded.
    Services services_;
    // Outlives the controllers that are handed it.
    std::unique_ptr<FavoritesList> favorites_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    GameController* game_ = nullptr;
    Header* header_ = nullptr;
};
