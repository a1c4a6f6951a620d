#pragma once

class FrameLoop;
class PreferenceStore;
class AppFiles;
class Device;
class HttpClient;
class AudioPlayer;
class InAppBrowser;
class AppConfig;
class Launcher;
class Notifier;
class AdvertNetwork;
class FileChooser;

// The platform services the logic runs on, and the frame loop. app/ builds one set and hands it
// to each controller that needs it through its constructor; the test harness has the app build
// it with fakes in place of the services a test must fix.
struct Services
{
    FrameLoop* loop = nullptr;
    PreferenceStore* preferences = nullptr;
    AppFiles* files = nullptr;
    Device* device = nullptr;
    HttpClient* http = nullptr;
    AudioPlayer* audio = nullptr;
    InAppBrowser* browser = nullptr;
    const AppConfig* config = nullptr;
    Launcher* launcher = nullptr;
    Notifier* notifier = nullptr;
    AdvertNetwork* adverts = nullptr;
    FileChooser* fileChooser = nullptr;
};
