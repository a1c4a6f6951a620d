#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <functional>
#include <vector>
class Device;
class PreferenceStore;
struct IntSetting;

// The settings: sound and quick results as switches, the look (light, dark or the system's
// theme, and the text size), and the ways out to rating, sharing, more apps and feedback. The
// look is applied before any screen is filled, and again at once when the learner changes it.
class SettingPopup : public Controller
{
public:
    // The theme the learner picks, as the Theme setting stores it.
    enum class Theme
    {
        System = 0,
        Light = 1,
        Dark = 2
    };
    // The text sizes the learner steps through, in percent of the normal size.
    static constexpr int kTextSizes[] = {85, 100, 115, 130, 150};

    SettingPopup(PreferenceStore& preferences, const Device& device);

    static SettingPopup* settingPopup;
    InstanceSlot<SettingPopup> slot_{settingPopup, this};

    const char* Name() const override { return "SettingPopup"; }
    const char* Part() const override { return "settingPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    // Runs each time the learner switches quick results on or off.
    void OnQuickResultChanged(std::function<void()> listener);
    // Runs when the look is applied: at creation and each time the learner changes it. The
    // palette is Palette::Current() by then.
    void OnLookChanged(std::function<void()> listener);

    Theme ChosenTheme() const;
    // The text size in percent (one of kTextSizes) and as a factor.
    int TextSizePercent() const;
    double TextScale() const { return TextSizePercent() / 100.0; }
    // Keys choose options and each option shows its key: on a device with a keyboard.
    bool KeyboardHints() const;

    // Applies the look the preferences hold, and the sheet shows it with the switches: after
    // a pick, and after an import brought another.
    void ApplyLook();
    void UpdateSoundButton_Setting();
    void UpdateQuickResultButton_Setting();
    void SoundButton_Setting();
    void QuickResultButton_Setting();
    void MoreGameButton_Setting();
    void RateGameButton_Setting();
    void ShareGameButton_Setting();
    void FeedbackGameButton_Setting();
    void ThemeButton_Setting(Theme theme);
    // Steps the text size one size up (+1) or down (-1), within kTextSizes.
    void TextSizeButton_Setting(int step);

    View buttonSoundIcon, buttonQuickResultIcon, iconToggleON, iconToggleOFF;
    View buttonSound, buttonQuickResult, buttonMore, buttonRate, buttonShare, buttonFeedback;
    View soundLabel, quickResultLabel;
    View txtRateUs, txtShare, txtMore, txtAboutTitle, txtAboutText, txtSendFeedback, backdrop;
    View themeLabel, textSizeLabel, textSizeValue, buttonTextSmaller, buttonTextLarger;
    View iconRadioOn, iconRadioOff;
    struct ThemeChoice
    {
        Theme theme;
        View button, icon, label;
    };
    ThemeChoice themeChoices[3] = {
        {Theme::Light, {}, {}, {}}, {Theme::Dark, {}, {}, {}}, {Theme::System, {}, {}, {}}};

private:
    void ShowSwitch(View& button, View& icon, const View& label, const IntSetting& setting);
    void ShowLook();

    std::vector<std::function<void()>> quickResultListeners_;
    std::vector<std::function<void()>> lookListeners_;
    PreferenceStore& preferences_;
    const Device& device_;
};
