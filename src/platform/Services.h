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

// The platform services the logic runs on. app/ (or the test harness) builds one set, installs
// it, and then creates the controllers; a test replaces only the services it must fix.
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

    static Services& Current();
    static void Install(const Services& services);
};
