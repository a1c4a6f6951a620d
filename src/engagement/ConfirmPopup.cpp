/*
 * Runs one shared popup that asks different questions, each known by a type string. Owners
 * register their yes and no actions by type, and the start step refuses to go on while a question
 * in the table has no yes action. Opening a question shows the popup, remembers its type and calls
 * the loader from the table, which sets buttons and texts through Fill. A tap then looks up the
 * action by the remembered type, closes the popup and runs the action.
 */
#include "ConfirmPopup.h"

#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <QStringList>
#include <stdexcept>
#include <utility>

ConfirmPopup* ConfirmPopup::confirmPopup = nullptr;

namespace {
// Ties a type string to the member function that fills the popup for it. The loaders have to be
// public, since this table outside the class takes their addresses.
struct Question
{
    const char* type;
    void (ConfirmPopup::*loader)();
};
// A type added here also needs a RegisterYes call before OnStart, or the app stops at start-up.
const Question kQuestions[] = {
    {"ConfirmExitTest", &ConfirmPopup::OnLoadPopupScreen_ConfirmPopup},
    {"ConfirmUpdate", &ConfirmPopup::OnLoadPopupScreen_ConfirmUpdate},
    {"ConfirmDeleteAllFavorites", &ConfirmPopup::OnLoadPopupScreen_ConfirmDeleteAllFavorites},
    {"ConfirmSendEmailFeedback", &ConfirmPopup::OnLoadPopupScreen_ConfirmSendEmailFeedback},
    {"ConfirmMaxFavorites", &ConfirmPopup::OnLoadPopupScreen_ConfirmMaxFavorites},
    {"ConfirmResumeTest", &ConfirmPopup::OnLoadPopupScreen_ConfirmResumeTest},
    {"ConfirmImportProgress", &ConfirmPopup::OnLoadPopupScreen_ConfirmImportProgress},
    {"ConfirmImportRefused", &ConfirmPopup::OnLoadPopupScreen_ConfirmImportRefused},
    {"ConfirmExportFailed", &ConfirmPopup::OnLoadPopupScreen_ConfirmExportFailed},
    {"ConfirmExportDone", &ConfirmPopup::OnLoadPopupScreen_ConfirmExportDone},
    {"ConfirmImportDone", &ConfirmPopup::OnLoadPopupScreen_ConfirmImportDone},
    {"ConfirmMailAddress", &ConfirmPopup::OnLoadPopupScreen_ConfirmMailAddress}};

// Compares exactly, case included. The pointer leads into the static table, so it stays valid for
// the whole run; null means the type is not in it.
const Question* QuestionOf(const QString& type)
{
    for (const Question& question : kQuestions) {
        if (type == QLatin1String(question.type))
            return &question;
    }
    return nullptr;
}
} // namespace

ConfirmPopup::ConfirmPopup()
{
    // A notice with only a yes button: its answer is closing it.
    RegisterYes(QStringLiteral("ConfirmMaxFavorites"), [] {});
}

std::vector<ViewWiring::Binding> ConfirmPopup::ViewBindings()
{
    return {{"txtConfirmTitle", &txtConfirmTitle},
            {"txtConfirmContent", &txtConfirmContent},
            {"txtYes", &txtYes},
            {"txtNo", &txtNo},
            {"txtYesShowAd", &txtYesShowAd},

            {"buttonYes", &buttonYes},
            {"buttonYesShowAd", &buttonYesShowAd},
            {"buttonNo", &buttonNo}};
}

void ConfirmPopup::OnCreate()
{
    // The other controller gets a way to ask whether the popup is open and a way to close it.
    // Closing by this route runs neither the yes nor the no action.
    UIScreenController::uIScreenController->DeclarePopup(
        {QStringLiteral("confirm popup"),
         [] { return GameController::gameController->confirmPopupShowStatus; },
         [this] { ClosePopupScreen(); }});
}

void ConfirmPopup::OnViewsCreated(const char* /*part*/)
{
    // Fill writes txtYes again each time a question opens, because a notice with one button reads
    // "ok" there.
    LanguageController::languageController->KeepFilled(
        {{&txtNo, "no"},
         {&txtYes, "yes", LanguageController::Label::UpperCase},
         {&txtYesShowAd, "yesShowAd"}});
    buttonYes.OnTap([this] { ButtonYES(); });
    buttonNo.OnTap([this] { ButtonNO(); });
    buttonYesShowAd.OnTap([this] { ButtonYESshowAd(); });
}

void ConfirmPopup::OnStart()
{
    // All missing types are collected before throwing, so one failed start names every one of
    // them.
    QStringList missing;
    for (const Question& question : kQuestions) {
        if (!yesActions_.contains(QLatin1String(question.type)))
            missing << QLatin1String(question.type);
    }
    if (!missing.isEmpty())
        throw std::runtime_error(QStringLiteral("No yes action was registered for %1")
                                     .arg(missing.join(QStringLiteral(", ")))
                                     .toStdString());
}

// Registering a type again replaces its earlier action. A misspelt type throws here, at the
// owner's call, and not later when the question is asked.
void ConfirmPopup::RegisterYes(const QString& type, std::function<void()> action)
{
    if (!QuestionOf(type))
        throw std::logic_error(
            QStringLiteral("The confirm popup has no question \"%1\"").arg(type).toStdString());
    yesActions_.insert(type, std::move(action));
}

// Optional, unlike the yes action: OnStart does not look for it, and ButtonNO just closes when
// there is none.
void ConfirmPopup::RegisterNo(const QString& type, std::function<void()> action)
{
    if (!QuestionOf(type))
        throw std::logic_error(
            QStringLiteral("The confirm popup has no question \"%1\"").arg(type).toStdString());
    noActions_.insert(type, std::move(action));
}

void ConfirmPopup::Open(const QString& type)
{
    // Both checks come before any state changes, so a refused type leaves the popup and
    // typeConfirmPopup as they were.
    const Question* question = QuestionOf(type);
    if (!question || !yesActions_.contains(type))
        throw std::logic_error(
            QStringLiteral("The confirm popup cannot ask \"%1\"").arg(type).toStdString());
    GameController& game = *GameController::gameController;
    game.confirmPopup.SetActive(true);
    game.confirmPopupShowStatus = true;
    // ButtonYES and ButtonNO find their action by this value, so it has to match the question on
    // show.
    typeConfirmPopup = type;
    (this->*question->loader)();
}

void ConfirmPopup::Open(const QString& type, const QString& content)
{
    // Opening comes first because the loader writes the type's own content, which would otherwise
    // overwrite this one.
    Open(type);
    txtConfirmContent.SetText(content);
}

// Sets all three buttons and the texts on each call, so nothing remains from the question before.
// With YesOnly, for example, buttonYes shows the "ok" text in capitals while buttonNo and
// buttonYesShowAd are hidden; with Advert only buttonYesShowAd is left.
void ConfirmPopup::Fill(Buttons buttons, const char* titleKey, bool upperTitle,
                        const char* contentKey)
{
    const LanguageController& language = *LanguageController::languageController;
    buttonYes.SetActive(buttons != Buttons::Advert);
    buttonNo.SetActive(buttons != Buttons::YesOnly);
    buttonYesShowAd.SetActive(buttons == Buttons::Advert);
    // An empty key is answered here with an empty text and is never looked up in the language
    // data.
    const auto text = [&](const char* key) {
        return *key ? language.GetText(QString::fromLatin1(key)) : QStringLiteral("");
    };
    // A notice with one button is taken note of, not agreed to.
    txtYes.SetText(text(buttons == Buttons::YesOnly ? "ok" : "yes").toUpper());
    txtConfirmTitle.SetText(upperTitle ? text(titleKey).toUpper() : text(titleKey));
    txtConfirmContent.SetText(text(contentKey));
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmPopup()
{
    Fill(Buttons::YesNo, "confirmTitleExit", true, "confirmContentExit");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmUpdate()
{
    Fill(Buttons::YesNo, "confirmTitleUpdate", true, "confirmContentUpdate");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmDeleteAllFavorites()
{
    // The empty content key clears the label, so text from an earlier question cannot show under
    // this title.
    Fill(Buttons::YesNo, "confirmTitleDeleteAllFavorites", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmSendEmailFeedback()
{
    Fill(Buttons::YesNo, "", false, "confirmSendEmailFeedback");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmMaxFavorites()
{
    Fill(Buttons::YesOnly, "alertMaxFavorites", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmResumeTest()
{
    Fill(Buttons::YesNo, "confirmTitleResume", false, "confirmContentResume");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmImportProgress()
{
    Fill(Buttons::YesNo, "confirmTitleImport", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmImportRefused()
{
    Fill(Buttons::YesOnly, "importRefusedTitle", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmExportFailed()
{
    Fill(Buttons::YesOnly, "exportFailedTitle", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmExportDone()
{
    Fill(Buttons::YesOnly, "exportDoneTitle", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmImportDone()
{
    Fill(Buttons::YesOnly, "importDoneTitle", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmMailAddress()
{
    Fill(Buttons::YesNo, "mailNotOpenedTitle", false, "");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmViewAdToShowExplanation()
{
    Fill(Buttons::Advert, "confirmTitleExplanation", true, "confirmContentExplanation");
}

void ConfirmPopup::OnLoadPopupScreen_ConfirmViewAdToUnlockLevel()
{
    Fill(Buttons::Advert, "confirmTitleUnlock", true, "confirmContentUnlock");
}

void ConfirmPopup::ButtonYES()
{
    const auto found = yesActions_.constFind(typeConfirmPopup);
    if (found == yesActions_.constEnd())
        return; // a question nobody answers stays open
    // A copy, so the function stays alive while it runs even if it registers a new action for the
    // same type.
    const std::function<void()> action = *found;
    // Closing comes before the action because the action may open another question; closing
    // afterwards would hide that one.
    ClosePopupScreen();
    action();
}

void ConfirmPopup::ButtonNO()
{
    // For a type without a no action the lookup gives an empty function, which must not be called;
    // hence the test below.
    const std::function<void()> action = noActions_.value(typeConfirmPopup);
    ClosePopupScreen();
    if (action)
        action();
}

void ConfirmPopup::ButtonYESshowAd()
{
    ClosePopupScreen();
}

// The object and its status flag change together here, as they do in Open. The flag is what the
// declared popup reports as its open state, so changing one alone would make that report wrong.
void ConfirmPopup::ClosePopupScreen()
{
    GameController::gameController->confirmPopup.SetActive(false);
    GameController::gameController->confirmPopupShowStatus = false;
}
