/*
 * Builds the running app in two stages and ties its parts together. The constructor makes what
 * needs no skin. Load then loads the skin, fills services_, creates the controllers, wires their
 * views and runs every OnCreate before the first OnStart. Changes of language or look come back
 * through callbacks registered in Load, which pass them to the bridge, the file chooser and the
 * skin's Theme. From then on Tick runs the frames, and the destructor takes the controllers down
 * in reverse order.
 */
#include "Application.h"

#include "AppBridge.h"
#include "SkinParts.h"
#include "browse/MainScreen.h"
#include "browse/ProgressScreen.h"
#include "browse/TopicScreen.h"
#include "data/DataService.h"
#include "engagement/AdsController.h"
#include "engagement/AlertPopup.h"
#include "engagement/ConfirmPopup.h"
#include "engagement/GameServices.h"
#include "engagement/PopupServices.h"
#include "engagement/ProgressTransfer.h"
#include "engagement/RatePopup.h"
#include "engagement/SettingPopup.h"
#include "engagement/SoundController.h"
#include "engagement/WelcomePopup.h"
#include "favorites/FavoritesFilterPopup.h"
#include "favorites/FavoritesList.h"
#include "favorites/FavoritesScreen.h"
#include "favorites/ViewFavoritesScreen.h"
#include "language/LanguageController.h"
#include "language/LanguageSetting.h"
#include "language/TranslatePopup.h"
#include "platform/AppConfig.h"
#include "platform/BuiltInAdvertNetwork.h"
#include "platform/DebugLog.h"
#include "platform/DesktopLauncher.h"
#include "platform/FrameLoop.h"
#include "platform/ItemAccessibility.h"
#include "platform/ListRows.h"
#include "platform/LoggingNotifier.h"
#include "platform/NetworkHttpClient.h"
#include "platform/PackageAppFiles.h"
#include "platform/Services.h"
#include "platform/SettingsPreferenceStore.h"
#include "platform/SkinFileChooser.h"
#include "platform/SkinInAppBrowser.h"
#include "platform/SoundEffectPlayer.h"
#include "platform/SystemDevice.h"
#include "platform/ViewContract.h"
#include "practice/ExamScreen.h"
#include "practice/MistakesScreen.h"
#include "practice/MixedScreen.h"
#include "practice/RandomLevelsPopup.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/Palette.h"
#include "shell/UIScreenController.h"
#include "theory/TheoryPopup.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <stdexcept>

// Generated with the skin's own module: registers its C++ types.
void qml_register_types_Practice();

// Each built-in service is made only when the options bring no replacement. Replacements are plain
// pointers that are not owned here, so the caller keeps them alive longer than the application.
Application::Application(ApplicationOptions options) : options_(std::move(options))
{
    // The default is written back into the options, so both stores below and DataDir() work with
    // the same folder.
    if (options_.dataDir.isEmpty())
        options_.dataDir = PackageAppFiles::DefaultDataPath();
    loop_ = std::make_unique<FrameLoop>();
    files_ = std::make_unique<PackageAppFiles>(options_.dataDir);
    preferences_ = std::make_unique<SettingsPreferenceStore>(PreferencesPath(options_.dataDir));
    if (!options_.device)
        systemDevice_ = std::make_unique<SystemDevice>();
    if (!options_.http)
        networkHttp_ = std::make_unique<NetworkHttpClient>();
    if (!options_.audio)
        soundPlayer_ = std::make_unique<SoundEffectPlayer>();
    if (!options_.launcher)
        desktopLauncher_ = std::make_unique<DesktopLauncher>();
    if (!options_.notifier)
        loggingNotifier_ = std::make_unique<LoggingNotifier>();
    // Has to exist before LoadSkin, which hands it to the window as an initial property.
    bridge_ = std::make_unique<AppBridge>(*loop_);
}

QString Application::PreferencesPath(const QString& dataDir)
{
    return dataDir + QStringLiteral("/preferences.ini");
}

// The loop is needed because a vector promises no order in which it destroys its elements.
Application::~Application()
{
    // Last created, first gone: later controllers may reach earlier ones while they go. Each
    // stops its own routines as it goes.
    while (!controllers_.empty())
        controllers_.pop_back();
    // Reset by hand, the engine goes before parts_ and favorites_, which as later members would
    // otherwise be destroyed first. The bridge and the loop are still alive at this point.
    engine_.reset();
}

void Application::Load()
{
    if (!options_.contentPath.isEmpty()) {
        if (!QFile::exists(options_.contentPath))
            throw std::runtime_error(QStringLiteral("No content database at %1")
                                         .arg(options_.contentPath)
                                         .toStdString());
        files_->OverrideAsset(DataService::ContentDatabase, options_.contentPath);
    }
    // Overrides are in place before the configuration is loaded and language.xml is read, since
    // both go through files_.
    for (auto it = options_.assetOverrides.begin(); it != options_.assetOverrides.end(); ++it)
        files_->OverrideAsset(it.key(), it.value());
    LoadSkin();
    // What is built from Root() must wait for LoadSkin: until then there is no window and Root()
    // is an empty View.
    parts_ = std::make_unique<SkinParts>(Root());
    browser_ = std::make_unique<SkinInAppBrowser>(Root());
    if (!options_.fileChooser)
        skinFileChooser_ = std::make_unique<SkinFileChooser>(Root());
    config_ = std::make_unique<AppConfig>(AppConfig::Load(*files_));
    // Only the value 1 passes true: 2 gives false just as 0 does, and 0 is also the fallback
    // handed in for the setting.
    if (!options_.adverts)
        builtInAdverts_ = std::make_unique<BuiltInAdvertNetwork>(
            *loop_, config_->Int(QStringLiteral("builtInAdvertFill"), 0) == 1);
    // Filled by position, so the order here must follow the fields of Services. For each
    // replaceable service the built-in one exists exactly when the option is null, so none of
    // these choices ends up null. This must precede CreateControllers, which dereferences the
    // device and the audio player.
    services_ = {loop_.get(),
                 preferences_.get(),
                 files_.get(),
                 options_.device ? options_.device : systemDevice_.get(),
                 options_.http ? options_.http : networkHttp_.get(),
                 options_.audio ? options_.audio : soundPlayer_.get(),
                 browser_.get(),
                 config_.get(),
                 options_.launcher ? options_.launcher : desktopLauncher_.get(),
                 options_.notifier ? options_.notifier : loggingNotifier_.get(),
                 options_.adverts ? options_.adverts : builtInAdverts_.get(),
                 options_.fileChooser ? options_.fileChooser : skinFileChooser_.get()};

    CreateControllers();
    parts_->Wire(controllers_);
    // ShowLook is reached only through this callback; Load never calls it directly. Registering
    // before the OnCreate pass means a look announced during that pass is shown too. The static
    // pointer is used only after CreateControllers has made the popup.
    SettingPopup::settingPopup->OnLookChanged([this] { ShowLook(); });
    for (const auto& controller : controllers_)
        controller->OnCreate();
    LanguageController& language = *LanguageController::languageController;
    language.KeepFilled(header_->Labels());
    // Called once directly and then registered, so the bridge is right both now and after a
    // change; the name and the file texts below follow the same pattern. Capturing the local
    // reference is sound, because the capture refers to the controller itself, which outlives this
    // function.
    const auto followDirection = [this, &language] {
        bridge_->SetRightToLeft(language.IsRightToLeft());
    };
    followDirection();
    language.OnLanguageChanged(followDirection);
    // One name: the window, and the task bar that shows the application's name beside it, say
    // what the header says, in the interface language.
    const auto followName = [this, &language] {
        const QString name = language.GetText(QStringLiteral("appName"));
        QGuiApplication::setApplicationDisplayName(name);
        bridge_->SetTitle(name);
    };
    followName();
    language.OnLanguageChanged(followName);
    // Null when the options brought their own file chooser, which then gets no texts from here.
    if (skinFileChooser_) {
        const auto followFileTexts = [this] {
            const auto text = [](const char* key) { return LanguageController::Text(key); };
            skinFileChooser_->SetTexts({text("fileSave"), text("fileOpen"), text("fileCancel"),
                                        text("fileName"), text("fileUp"), text("fileNone"),
                                        text("fileReplaces")});
        };
        followFileTexts();
        language.OnLanguageChanged(followFileTexts);
    }
    // A separate pass, so that a controller's OnStart finds all the others created and the
    // direction, title and file texts already set.
    for (const auto& controller : controllers_)
        controller->OnStart();
}

void Application::CreateControllers()
{
    // Launch order: the application controller first, the texts before any screen. Each gets the
    // services and the frame loop it uses. The back key closes open popups in the order their
    // owners come here (the browser, then settings, confirm, theory, translate, the favorites
    // filter, the random levels, rating).
    FrameLoop& loop = *loop_;
    // Kept outside controllers_ because several controllers hold a reference to it.
    favorites_ = std::make_unique<FavoritesList>(*files_);
    auto game = std::make_unique<GameController>(services_, *favorites_);
    // The plain pointer is taken before the move empties the local one. Ownership lies with
    // controllers_, and game_ serves the constructors below.
    game_ = game.get();
    controllers_.push_back(std::move(game));
    const std::optional<QByteArray> pack = files_->ReadPackageAsset(QStringLiteral("language.xml"));
    if (!pack)
        DebugLog::Write(QStringLiteral("Language pack error: the package has no language.xml"));
    // A missing pack does not stop the start: it is logged above, and the controller is built from
    // an empty text.
    controllers_.push_back(std::make_unique<LanguageController>(
        QString::fromUtf8(pack.value_or("")), preferences_.get(), services_.device));
    controllers_.push_back(std::make_unique<UIScreenController>(services_));
    auto header = std::make_unique<Header>();
    header_ = header.get();
    controllers_.push_back(std::move(header));
    controllers_.push_back(std::make_unique<MainScreen>(loop));
    controllers_.push_back(std::make_unique<TopicScreen>(loop));
    controllers_.push_back(std::make_unique<ExamScreen>(loop));
    controllers_.push_back(std::make_unique<MixedScreen>(loop));
    controllers_.push_back(std::make_unique<TestScreen>(services_));
    // The filter and the viewer are made ahead of FavoritesScreen, which takes references to both.
    // Moving the unique_ptr later does not move the object, so the references stay valid. The
    // filter joins the list only after the translate popup, which gives it its place in the back
    // key's order.
    auto favoritesFilter = std::make_unique<FavoritesFilterPopup>(*game_, loop);
    auto favoriteViewer =
        std::make_unique<ViewFavoritesScreen>(*game_, *favorites_, *config_, loop);
    controllers_.push_back(std::make_unique<FavoritesScreen>(*game_, *favorites_, *favoritesFilter,
                                                             *favoriteViewer, loop));
    controllers_.push_back(std::move(favoriteViewer));
    controllers_.push_back(std::make_unique<MistakesScreen>());
    controllers_.push_back(std::make_unique<ProgressScreen>(*services_.device));
    controllers_.push_back(std::make_unique<ConfirmPopup>());
    controllers_.push_back(std::make_unique<AlertPopup>(loop));
    controllers_.push_back(std::make_unique<WelcomePopup>(loop));
    controllers_.push_back(std::make_unique<SettingPopup>(*preferences_, *services_.device));
    controllers_.push_back(std::make_unique<LanguageSetting>());
    controllers_.push_back(std::make_unique<ProgressTransfer>(services_));
    controllers_.push_back(std::make_unique<SoundController>(*services_.audio, *preferences_));
    auto theory = std::make_unique<TheoryPopup>(*game_, loop);
    // The game controller is built long before the theory panel, so it receives the panel
    // afterwards, and before the move leaves the local pointer null.
    game_->UseTheoryPanel(*theory);
    controllers_.push_back(std::move(theory));
    controllers_.push_back(std::make_unique<TranslatePopup>(services_));
    controllers_.push_back(std::move(favoritesFilter));
    controllers_.push_back(std::make_unique<RandomLevelsPopup>(loop));
    controllers_.push_back(std::make_unique<RatePopup>(services_));
    controllers_.push_back(std::make_unique<AdsController>(services_));
    controllers_.push_back(std::make_unique<GameServices>(services_));
    controllers_.push_back(std::make_unique<PopupServices>(services_));
}

void Application::LoadSkin()
{
    ItemAccessibility::Install();
    // The system may list the icon font as WOFF2 too, which is inflated on every start: the plain
    // TrueType file, registered after the system's fonts are listed, is the one the family
    // opens. Without it the system's serves.
    if (QFile::exists(QStringLiteral(PRACTICE_ICON_FONT))) {
        QFontDatabase::families();
        QFontDatabase::addApplicationFont(QStringLiteral(PRACTICE_ICON_FONT));
    }
    engine_ = std::make_unique<QQmlApplicationEngine>();
    QStringList warnings;
    // The lambda writes into the local list, so the connection must be cut before this function
    // returns; a later warning would otherwise write to a list that is gone.
    const QMetaObject::Connection collecting = QObject::connect(
        engine_.get(), &QQmlEngine::warnings, [&warnings](const QList<QQmlError>& list) {
            for (const QQmlError& error : list)
                warnings << error.toString();
        });
    // Naming the registration keeps it in the link; the engine runs it when the skin imports it.
    volatile auto registration = &qml_register_types_Practice;
    Q_UNUSED(registration);
    engine_->addImportPath(QStringLiteral(PRACTICE_QML_IMPORT_PATH));
    // Must come before load(), because the window declares the bridge as a required property.
    engine_->setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(bridge_.get())}});
    engine_->load(QUrl(QStringLiteral(PRACTICE_QML_IMPORT_PATH "/Practice/Main.qml")));
    QObject::disconnect(collecting);
    // Window() is also null when the root object is not a QQuickWindow. The collected warnings
    // become the message, as they tell why the QML failed.
    if (engine_->rootObjects().isEmpty() || !Window())
        throw std::runtime_error(
            QStringLiteral("The skin did not load:\n%1").arg(warnings.join('\n')).toStdString());
}

// Evaluates the name in the window's own QML context, where the skin's imports resolve it. Null
// without a window or when the name yields no object.
QObject* Application::Theme() const
{
    QQuickWindow* window = Window();
    if (!window)
        return nullptr;
    QQmlExpression theme(qmlContext(window), window, QStringLiteral("Theme"));
    return theme.evaluate().value<QObject*>();
}

void Application::ShowLook()
{
    QObject* theme = Theme();
    if (!theme)
        throw std::runtime_error("The skin has no Theme");
    const Palette& palette = Palette::Current();
    QHash<QString, QColor> colours;
    for (const auto& [role, colour] : palette.Roles()) {
        colours.insert(role, QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a));
        // The role's name doubles as the property's name. Theme must declare it, since setProperty
        // on an undeclared name only adds a dynamic property that no QML binding follows.
        theme->setProperty(role.toLatin1().constData(), colours.value(role));
    }
    // Compares addresses, so this is true only while Current() returns the Dark() object itself;
    // an equal copy would count as not dark.
    theme->setProperty("dark", &palette == &Palette::Dark());
    theme->setProperty("textScale", SettingPopup::settingPopup->TextScale());
    theme->setProperty("keyboard", SettingPopup::settingPopup->KeyboardHints());
    // What the logic coloured by role takes the role's new colour: items, and the records of
    // list rows with their items on screen.
    const std::function<void(QQuickItem*)> follow = [&](QQuickItem* item) {
        // An item without the property yields an empty string and keeps its colour.
        const QString role = item->property(ViewContract::ColorRole).toString();
        if (!role.isEmpty())
            item->setProperty(ViewContract::Color, colours.value(role));
        if (auto* rows =
                qobject_cast<ListRows*>(item->property(ViewContract::RowModel).value<QObject*>()))
            rows->FollowRoles([&colours](const QString& role) { return colours.value(role); });
        // Goes down the whole visual tree, but reaches only items that exist now.
        for (QQuickItem* child : item->childItems())
            follow(child);
    };
    follow(Window()->contentItem());
}

void Application::Tick(double deltaSeconds)
{
    // An exception abandons the rest of this frame's work, and the next call starts a new frame.
    // Only types derived from std::exception are caught.
    try {
        loop_->Tick(deltaSeconds);
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("Error: %1").arg(QString::fromUtf8(error.what())));
    }
}

const AppFiles& Application::Files() const
{
    return *files_;
}

InAppBrowser& Application::Browser() const
{
    return *browser_;
}

// Null until the engine has loaded a root object, so callers from before or during a failed load
// must check it.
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
