/*
 * Shows and changes the sound, quick-result, theme and text-size settings, and passes the other
 * rows on to GameServices. The preference store holds the truth: a tap writes there, and the marks
 * are then drawn again from what is stored. Theme and size changes go through ApplyLook, which
 * sets the palette, tells the look listeners and ends in ShowLook. ApplyLook also runs before the
 * popup's views exist, so ShowLook has to cope with that.
 */
#include "SettingPopup.h"

#include "GameServices.h"
#include "SoundController.h"
#include "data/Settings.h"
#include "language/LanguageController.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "shell/Palette.h"

#include <algorithm>
#include <iterator>

SettingPopup* SettingPopup::settingPopup = nullptr;

SettingPopup::SettingPopup(PreferenceStore& preferences, const Device& device)
    : preferences_(preferences), device_(device)
{
}

std::vector<ViewWiring::Binding> SettingPopup::ViewBindings()
{
    return {{"txtRateUs", &txtRateUs},
            {"txtShare", &txtShare},
            {"txtMore", &txtMore},
            {"txtAboutTitle", &txtAboutTitle},
            {"txtAboutText", &txtAboutText},
            {"txtSendFeedback", &txtSendFeedback},
            {"buttonSettingBackdrop", &backdrop},
            {"buttonSoundIcon", &buttonSoundIcon},
            {"buttonQuickResultIcon", &buttonQuickResultIcon},
            {"iconToggleON", &iconToggleON, ViewWiring::InFrame},
            {"iconToggleOFF", &iconToggleOFF, ViewWiring::InFrame},
            {"buttonSound_Setting", &buttonSound},
            {"buttonQuickResult_Setting", &buttonQuickResult},
            {"buttonMore_Setting", &buttonMore},
            {"buttonRate_Setting", &buttonRate},
            {"buttonShare_Setting", &buttonShare},
            {"buttonFeedback_Setting", &buttonFeedback},
            {"txtSound_Setting", &soundLabel},
            {"txtQuickResult_Setting", &quickResultLabel},
            {"txtTheme_Setting", &themeLabel},
            {"buttonThemeLight_Setting", &themeChoices[0].button},
            {"iconThemeLight_Setting", &themeChoices[0].icon},
            {"txtThemeLight_Setting", &themeChoices[0].label},
            {"buttonThemeDark_Setting", &themeChoices[1].button},
            {"iconThemeDark_Setting", &themeChoices[1].icon},
            {"txtThemeDark_Setting", &themeChoices[1].label},
            {"buttonThemeSystem_Setting", &themeChoices[2].button},
            {"iconThemeSystem_Setting", &themeChoices[2].icon},
            {"txtThemeSystem_Setting", &themeChoices[2].label},
            {"iconRadioON", &iconRadioOn, ViewWiring::InFrame},
            {"iconRadioOFF", &iconRadioOff, ViewWiring::InFrame},
            {"txtTextSize_Setting", &textSizeLabel},
            {"txtTextSizeValue_Setting", &textSizeValue},
            {"buttonTextSmaller_Setting", &buttonTextSmaller},
            {"buttonTextLarger_Setting", &buttonTextLarger}};
}

void SettingPopup::OnCreate()
{
    // Sets the palette from the stored theme at start-up, without waiting for the settings popup
    // to be made.
    ApplyLook();
}

void SettingPopup::OnViewsCreated(const char* /*part*/)
{
    using Label = LanguageController::Label;
    LanguageController& language = *LanguageController::languageController;
    // The spoken names of the theme and switch rows are put together from the text of these
    // labels, so the labels are registered before ShowLook runs.
    language.KeepFilled({{&soundLabel, "soundSetting"},
                         {&quickResultLabel, "quickResultSetting"},
                         {&themeLabel, "themeSetting"},
                         {&themeChoices[0].label, "themeLight"},
                         {&themeChoices[1].label, "themeDark"},
                         {&themeChoices[2].label, "themeSystem"},
                         {&textSizeLabel, "textSizeSetting"},
                         {&txtRateUs, "rateUs"},
                         {&txtShare, "share"},
                         {&txtMore, "more"},
                         {&txtAboutTitle, "about", Label::UpperCase},
                         {&txtAboutText, "info"},
                         {&txtSendFeedback, "sendFeedback"},
                         {&backdrop, "close", Label::ControlName},
                         {&buttonTextSmaller, "textSmaller", Label::ControlName},
                         {&buttonTextLarger, "textLarger", Label::ControlName}});
    // Those combined names and the words for on, off and selected are not among the labels kept
    // filled above, so they are composed again after a language change.
    language.OnLanguageChanged([this] { ShowLook(); });
    UpdateSoundButton_Setting();
    UpdateQuickResultButton_Setting();
    ShowLook();
    // The theme is copied into the handler, so each button keeps its own choice after the loop has
    // moved on.
    for (ThemeChoice& choice : themeChoices)
        choice.button.OnTap([this, theme = choice.theme] { ThemeButton_Setting(theme); });
    buttonTextSmaller.OnTap([this] { TextSizeButton_Setting(-1); });
    buttonTextLarger.OnTap([this] { TextSizeButton_Setting(+1); });
    buttonSound.OnTap([this] { SoundButton_Setting(); });
    buttonQuickResult.OnTap([this] { QuickResultButton_Setting(); });
    buttonMore.OnTap([this] { MoreGameButton_Setting(); });
    buttonRate.OnTap([this] { RateGameButton_Setting(); });
    buttonShare.OnTap([this] { ShareGameButton_Setting(); });
    buttonFeedback.OnTap([this] { FeedbackGameButton_Setting(); });
}

void SettingPopup::OnQuickResultChanged(std::function<void()> listener)
{
    quickResultListeners_.push_back(std::move(listener));
}

// The listener is not called on registration, only at the next ApplyLook, so a caller that needs
// the present look must read it itself.
void SettingPopup::OnLookChanged(std::function<void()> listener)
{
    lookListeners_.push_back(std::move(listener));
}

// Only the stored numbers for Light and Dark are taken at their word; anything else, including an
// unknown number, reads as System.
SettingPopup::Theme SettingPopup::ChosenTheme() const
{
    const int stored = preferences_.Get(Settings::Theme);
    return stored == int(Theme::Light) || stored == int(Theme::Dark) ? Theme(stored)
                                                                     : Theme::System;
}

int SettingPopup::TextSizePercent() const
{
    // A stored size that is not a step (an edited file) reads as the nearest step.
    const int stored = preferences_.Get(Settings::TextSize);
    // On a tie min_element keeps the earlier entry: were the steps 100 and 120, a stored 110 would
    // read as whichever is listed first.
    return *std::min_element(std::begin(kTextSizes), std::end(kTextSizes), [stored](int a, int b) {
        return std::abs(a - stored) < std::abs(b - stored);
    });
}

bool SettingPopup::KeyboardHints() const
{
    return device_.HasKeyboard();
}

void SettingPopup::ThemeButton_Setting(Theme theme)
{
    preferences_.Set(Settings::Theme, int(theme));
    ApplyLook();
}

// The search cannot miss, because TextSizePercent returns an entry of the same table even when the
// stored number is not one. Clamping keeps the index inside the table: -1 at the first step stays
// at 0, and +1 at the last stays there.
void SettingPopup::TextSizeButton_Setting(int step)
{
    const int* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), TextSizePercent());
    const int index =
        std::clamp(int(at - std::begin(kTextSizes)) + step, 0, int(std::size(kTextSizes)) - 1);
    preferences_.Set(Settings::TextSize, kTextSizes[index]);
    ApplyLook();
}

void SettingPopup::ApplyLook()
{
    const Theme theme = ChosenTheme();
    // The device's preference counts only under System; an explicit Light or Dark overrides it.
    const bool dark = theme == Theme::Dark || (theme == Theme::System && device_.PrefersDarkLook());
    // The palette is switched before the listeners run, so that any colours they read are already
    // the new ones. The popup's own marks come last.
    Palette::SetCurrent(dark ? Palette::Dark() : Palette::Light());
    for (const auto& listener : lookListeners_)
        listener();
    ShowLook();
}

// The popup's own marks of the look; nothing to show before the popup is made.
void SettingPopup::ShowLook()
{
    if (textSizeValue.IsDeferred())
        return;
    for (ThemeChoice& choice : themeChoices) {
        const bool chosen = choice.theme == ChosenTheme();
        // iconRadioOn and iconRadioOff serve as patterns: their picture and colour are copied to
        // each choice, so exactly the chosen one carries the "on" mark.
        const View& mark = chosen ? iconRadioOn : iconRadioOff;
        choice.icon.SetPicture(mark.Picture());
        choice.icon.SetColor(mark.Color());
        // The row's spoken name is built anew from the label each time, so ", selected" neither
        // piles up nor stays on a choice that has been left.
        choice.button.SetLabel(chosen ? choice.label.Text() + QStringLiteral(", ") +
                                            LanguageController::Text("choiceSelected")
                                      : choice.label.Text());
    }
    const int percent = TextSizePercent();
    textSizeValue.SetText(QStringLiteral("%1%").arg(percent));
    // Each button is disabled at its own end of the table, which relies on kTextSizes rising from
    // first to last.
    buttonTextSmaller.SetInteractable(percent > kTextSizes[0]);
    buttonTextLarger.SetInteractable(percent < kTextSizes[std::size(kTextSizes) - 1]);
    // The switches are redrawn too, which keeps them right after a language change or after an
    // import has written new values straight to the store.
    UpdateSoundButton_Setting();
    UpdateQuickResultButton_Setting();
}

void SettingPopup::ShowSwitch(View& button, View& icon, const View& label,
                              const IntSetting& setting)
{
    // Only 1 means on; any other stored number shows as off. QuickResultButton_Setting follows the
    // same rule, so a stray value turns into 1 at the next tap.
    const bool on = preferences_.Get(setting) == 1;
    icon.SetPicture(on ? iconToggleON.Picture() : iconToggleOFF.Picture());
    icon.SetColor(on ? iconToggleON.Color() : iconToggleOFF.Color());
    // The toggle's picture tells no screen reader the state: the row says it in words.
    button.SetLabel(label.Text() + QStringLiteral(", ") +
                    LanguageController::Text(on ? "switchOn" : "switchOff"));
}

void SettingPopup::UpdateSoundButton_Setting()
{
    ShowSwitch(buttonSound, buttonSoundIcon, soundLabel, Settings::Sound);
}

void SettingPopup::UpdateQuickResultButton_Setting()
{
    ShowSwitch(buttonQuickResult, buttonQuickResultIcon, quickResultLabel, Settings::QuickResult);
}

void SettingPopup::SoundButton_Setting()
{
    // The sound state is changed by SoundController, not here, so the row is redrawn from the
    // store only after that call.
    SoundController::soundcontroller->ChangeStatusSound();
    // Heard only when sound has just been switched on.
    SoundController::soundcontroller->PlaySoundButton();
    UpdateSoundButton_Setting();
}

void SettingPopup::QuickResultButton_Setting()
{
    preferences_.Set(Settings::QuickResult, preferences_.Get(Settings::QuickResult) == 1 ? 0 : 1);
    UpdateQuickResultButton_Setting();
    // The listeners run after the new value is stored, so one that reads the setting gets the new
    // state.
    for (const auto& listener : quickResultListeners_)
        listener();
}

void SettingPopup::MoreGameButton_Setting()
{
    GameServices::gameServices->MoreGameButton();
}

void SettingPopup::RateGameButton_Setting()
{
    GameServices::gameServices->RateGameButton();
}

void SettingPopup::ShareGameButton_Setting()
{
    GameServices::gameServices->ShareGameButton();
}

void SettingPopup::FeedbackGameButton_Setting()
{
    GameServices::gameServices->SendEmailFeedbackApp();
}
