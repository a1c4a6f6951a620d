/*
 * Runs the bar at the top of the app: which buttons a screen shows, and what a tap on each does.
 * The navigator calls back as a screen opens, and the declaration of that screen decides the
 * buttons; the theory and translate taps look up the declaration of the top screen again. The
 * share action comes from outside and must be set before OnStart. The settings popup is opened and
 * closed by one toggle, whose flag the navigator also reads.
 */
#include "Header.h"

#include "GameController.h"
#include "UIScreenController.h"

#include <stdexcept>

Header* Header::header = nullptr;

std::vector<ViewWiring::Binding> Header::ViewBindings()
{
    // The last entry belongs to a part that is made later, so OnCreate cannot attach its tap;
    // OnViewsCreated does.
    return {{"buttonBack", &buttonBack},
            {"buttonTheory", &buttonTheory},
            {"buttonTranslate", &buttonTranslate},
            {"buttonTranslateChoose", &buttonTranslateChoose},
            {"buttonShare", &buttonShare},
            {"buttonSetting", &buttonSetting},
            {"iconButtonTranslate", &iconButtonTranslate},
            {"txtName_Header", &txtName_Header},
            {"txtSubtitle_Header", &txtSubtitle_Header},
            {"buttonSettingBackdrop", &buttonSettingBackdrop, "settingPopup"}};
}

void Header::OnCreate()
{
    // Until a screen opens, only share and settings.
    ShowButtons({false});
    buttonBack.OnTap([this] { ButtonBackClick(); });
    buttonTheory.OnTap([this] { ButtonTheoryClick(); });
    buttonTranslate.OnTap([this] { ButtonTranslateClick(); });
    buttonShare.OnTap([this] { ButtonShareClick(); });
    buttonSetting.OnTap([this] { ButtonSettingClick(); });
    // The navigator must already exist when this runs, as its static slot is dereferenced at once.
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    navigator.OnOpening([this](const ScreenDeclaration& screen) { ShowButtons(screen.header); });
    // The navigator gets a way to ask whether the popup is open and a way to close it. The close
    // action is the plain toggle, so it closes only while the status is true.
    navigator.DeclarePopup({QStringLiteral("settings popup"),
                            [this] { return buttonSettingStatus; },
                            [this] { ButtonSettingClick(); }});
}

// The part's name is not needed: the settings popup is the only part this class binds views from.
void Header::OnViewsCreated(const char* /*part*/)
{
    // The settings popup's backdrop, made with the popup, closes it as the button does.
    buttonSettingBackdrop.OnTap([this] { ButtonSettingClick(); });
}

void Header::OnStart()
{
    // Checked at start so that a forgotten SetShareTarget fails here and not at the first tap,
    // where share_ is called without a test.
    if (!share_)
        throw std::runtime_error("The header was not given the share action");
}

void Header::SetShareTarget(std::function<void()> share)
{
    share_ = std::move(share);
}

std::vector<KeptLabel> Header::Labels()
{
    // The title takes its text from the key; the entries marked ControlName give the buttons their
    // names instead.
    return {{&txtName_Header, "appName"},
            {&buttonBack, "back", KeptLabel::ControlName},
            {&buttonTheory, "theory", KeptLabel::ControlName},
            {&buttonTranslate, "translate", KeptLabel::ControlName},
            {&buttonShare, "share", KeptLabel::ControlName},
            {&buttonSetting, "settings", KeptLabel::ControlName}};
}

void Header::ShowButtons(const ScreenDeclaration::HeaderButtons& buttons)
{
    buttonBack.SetActive(buttons.back);
    // Theory is a question asked at opening time, not a fixed flag; a screen that supplies no
    // function gets no button.
    buttonTheory.SetActive(buttons.theory && buttons.theory());
    buttonTranslate.SetActive(buttons.translate);
    buttonTranslateChoose.SetActive(false);
    // Only a screen that names its context keeps a subtitle: its loader sets it.
    txtSubtitle_Header.SetText(QStringLiteral(""));
}

void Header::ButtonBackClick()
{
    UIScreenController::uIScreenController->ShowBackScreen();
}

void Header::ButtonTheoryClick()
{
    const ScreenDeclaration* top = UIScreenController::uIScreenController->Declaration(
        UIScreenController::uIScreenController->TopScreen());
    // Stays empty when the top screen has no declaration or no theory action of its own; the tap
    // then shows the notes of the topic last stored in tempTopicID.
    const std::function<void()> open = top ? top->header.openTheory : nullptr;
    if (open)
        open();
    else
        GameController::gameController->ShowTheoryTopic(
            GameController::gameController->tempTopicID);
}

void Header::ButtonTranslateClick()
{
    const QString top = UIScreenController::uIScreenController->TopScreen();
    // A screen without a translate target has an empty isOn, and the tap does nothing. Otherwise
    // the mode flips: on becomes off, off becomes on.
    if (const TranslateTarget target = TranslateTargetOfScreen(top); target.isOn)
        SetTranslateMode(top, !target.isOn());
}

Header::TranslateTarget Header::TranslateTargetOfScreen(const QString& screenId) const
{
    const ScreenDeclaration* screen = UIScreenController::uIScreenController->Declaration(screenId);
    // An unknown screen yields a default target, so callers test isOn before using the rest.
    return screen ? screen->header.translateTarget : TranslateTarget();
}

void Header::SetTranslateMode(const QString& screenId, bool on)
{
    TranslateTarget target = TranslateTargetOfScreen(screenId);
    // Unlike a tap, a direct call for a screen without a target is a programming error and raises
    // one.
    if (!target.isOn)
        throw std::logic_error(
            QStringLiteral("No translate target for \"%1\"").arg(screenId).toStdString());
    // A set isOn vouches for the whole target: showButtons and hideButtons are called without a
    // test of their own.
    on ? target.showButtons() : target.hideButtons();
    // Translate mode dims the page behind the question so the translate buttons stand out.
    buttonTranslateChoose.SetActive(on);
    target.background.SetActive(on);
    // While the mode is on, the viewport's white has an alpha of 10 out of 255, about 4 %, which
    // lets the background show through.
    target.viewport.SetColor(on ? Rgba::FromBytes(255, 255, 255, 10)
                                : Rgba::FromBytes(255, 255, 255));
}

void Header::ButtonShareClick()
{
    share_();
}

void Header::ButtonSettingClick()
{
    // Uses the flag before it flips: with false the popup is shown and the flag becomes true, and
    // the next call reverses both. Showing or hiding settingPopup elsewhere would put the two out
    // of step.
    GameController::gameController->settingPopup.SetActive(!buttonSettingStatus);
    buttonSettingStatus = !buttonSettingStatus;
}
