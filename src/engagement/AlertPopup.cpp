/*
 * Shows a short text notice that hides itself about a second later, and builds the sentences for
 * failed writes and repaired user data that go into it. GameController switches the popup object
 * on and passes the text to the popup instance, whose delayed routine switches the same object
 * off. A settings failure that comes before alerts are ready is held in pendingAlert_ instead.
 */
#include "AlertPopup.h"

#include "language/LanguageController.h"
#include "platform/AppFiles.h"
#include "platform/Services.h"
#include "shell/GameController.h"

#include <utility>

AlertPopup* AlertPopup::alertPopup = nullptr;

AlertPopup::AlertPopup(FrameLoop& loop) : routines(loop) {}

void AlertPopup::ShowAlertPopup(const QString& textContent)
{
    txtAlertPopup.SetText(textContent);
    routines.StartManaged(
        AfterDelay(1.0, [] { GameController::gameController->alertPopup.SetActive(false); }),
        QStringLiteral("HideAlertPopup"));
}

void GameController::ShowAlertPopup(const QString& textContent)
{
    alertPopup.SetActive(true);
    AlertPopup::alertPopup->ShowAlertPopup(textContent);
}

QString GameController::WriteFailureLine(const char* key, StorageProblem::Kind kind,
                                         const char* otherwiseKey) const
{
    // A null otherwiseKey leaves the line without a reason when the failure is neither a full nor
    // a read-only folder.
    const char* why = kind == StorageProblem::Kind::Full       ? "dataFolderFull"
                      : kind == StorageProblem::Kind::ReadOnly ? "dataFolderReadOnly"
                                                               : otherwiseKey;
    QString line = LanguageController::Text(key);
    if (!why)
        return line;
    const QString folder = services_.files->PersistentDataPath();
    return line + QLatin1Char(' ') +
           LanguageController::Text(why).replace(QLatin1String("%1"), folder);
}

void GameController::ShowSettingFailure(StorageProblem::Kind kind)
{
    const QString line = WriteFailureLine("settingSaveFailed", kind, "tryAgain");
    // One line is held, so a second early failure replaces the first.
    if (alertsReady_)
        ShowAlertPopup(line);
    else
        pendingAlert_ = line;
}

void GameController::ShowUserDataRepaired(int results, int favorites)
{
    ShowAlertPopup(LanguageController::Text("userDataRepaired")
                       .arg(LanguageController::Count(results, "keptResults"),
                            LanguageController::Count(favorites, "keptFavorites")));
}
