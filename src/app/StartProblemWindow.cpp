/*
 * Words a failure and shows it in a QML window, all within the constructor. The language
 * controller lives only until the constructor ends, as QML is handed finished strings. The engine
 * stays as a member because it owns the loaded window, which goes when this object does.
 */
#include "StartProblemWindow.h"

#include "Application.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/AppFiles.h"
#include "platform/ItemAccessibility.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

namespace {
// Read without the preference store, which tidies the folder as it opens it.
QString ChosenLanguage(const QString& dataPath)
{
    // A missing file or key gives an empty string here.
    const QSettings settings(Application::PreferencesPath(dataPath), QSettings::IniFormat);
    return settings.value(Settings::InterfaceLanguage.Name()).toString();
}
} // namespace

StartProblemWindow::StartProblemWindow(const StartFailure& failure, const AppFiles& files,
                                       const Device& device)
{
    const std::optional<QByteArray> pack = files.ReadPackageAsset(QStringLiteral("language.xml"));
    LanguageController texts(QString::fromUtf8(pack.value_or(QByteArray())), nullptr, &device);
    // Without a pack SetLanguage is not called, and the stored choice is applied only once it has
    // succeeded.
    const bool read = pack && texts.SetLanguage();
    if (read)
        texts.ChooseLanguage(ChosenLanguage(files.PersistentDataPath()));
    const StartFailure::Words words = failure.WordsIn(read ? &texts : nullptr);

    ItemAccessibility::Install();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral(PRACTICE_QML_IMPORT_PATH));
    // Set before load(), which creates the root object with these values.
    engine_->setInitialProperties({{QStringLiteral("heading"), words.title},
                                   {QStringLiteral("reason"), words.reason},
                                   {QStringLiteral("advice"), words.advice},
                                   {QStringLiteral("closeCaption"), words.close},
                                   {QStringLiteral("rightToLeft"), read && texts.IsRightToLeft()}});
    engine_->load(
        QUrl(QStringLiteral(PRACTICE_QML_IMPORT_PATH "/Practice/StartProblemWindow.qml")));
}

// Defined here, where the engine's type is complete, as unique_ptr needs to delete it.
StartProblemWindow::~StartProblemWindow() = default;

QQuickWindow* StartProblemWindow::Window() const
{
    // A QML file that fails to load leaves no root object.
    if (engine_->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
}

View StartProblemWindow::Root() const
{
    // The search starts at the content item, since a window is not itself an item.
    QQuickWindow* window = Window();
    return window ? View(window->contentItem()).FindChild(QStringLiteral("startProblem")) : View();
}
