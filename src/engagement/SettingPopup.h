#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

#include <functional>
#include <vector>
class PreferenceStore;

// The settings: sound and quick results as switches, and the ways out to rating, sharing,
// more apps and feedback.
class SettingPopup : public Controller
{
public:
    explicit SettingPopup(PreferenceStore& preferences);

    static SettingPopup* settingPopup;
    InstanceSlot<SettingPopup> slot_{settingPopup, this};

    const char* Name() const override { return "SettingPopup"; }
    const char* Part() const override { return "settingPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnViewsCreated(const char* part) override;

    // Runs each time the learner switches quick results on or off.
    void OnQuickResultChanged(std::function<void()> listener);

    void UpdateSoundButton_Setting();
    void UpdateQuickResultButton_Setting();
    void SoundButton_Setting();
    void QuickResultButton_Setting();
    void MoreGameButton_Setting();
    void RateGameButton_Setting();
    void ShareGameButton_Setting();
    void FeedbackGameButton_Setting();

    View buttonSoundIcon, buttonQuickResultIcon, iconToggleON, iconToggleOFF;
    View buttonSound, buttonQuickResult, buttonMore, buttonRate, buttonShare, buttonFeedback;
    View soundLabel, quickResultLabel;

private:
    void FillLabels();
    void ShowSwitch(View& icon, const char* key);

    std::vector<std::function<void()>> quickResultListeners_;
    PreferenceStore& preferences_;
};
