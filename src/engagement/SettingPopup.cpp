#include "SettingPopup.h"

#include "GameServices.h"
#include "SoundController.h"
#include "language/LanguageController.h"
#include "platform/PreferenceStore.h"

SettingPopup* SettingPopup::settingPopup = nullptr;

namespace {
const char* const kSoundKey = "settingSoundOnOff";
const char* const kQuickResultKey = "settingQuickResultOnOff";
} // namespace

SettingPopup::SettingPopup(PreferenceStore& preferences) : preferences_(preferences) {}

std::vector<ViewWiring::Binding> SettingPopup::ViewBindings()
{
    return {{"buttonSoundIcon", &buttonSoundIcon},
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
            {"txtQuickResult_Setting", &quickResultLabel}};
}

void SettingPopup::OnViewsCreated(const char* /*part*/)
{
    FillLabels();
    LanguageController::languageController->OnLanguageChanged([this] { FillLabels(); });
    UpdateSoundButton_Setting();
    UpdateQuickResultButton_Setting();
    buttonSound.OnTap([this] { SoundButton_Setting(); });
    buttonQuickResult.OnTap([this] { QuickResultButton_Setting(); });
    buttonMore.OnTap([this] { MoreGameButton_Setting(); });
    buttonRate.OnTap([this] { RateGameButton_Setting(); });
    buttonShare.OnTap([this] { ShareGameButton_Setting(); });
    buttonFeedback.OnTap([this] { FeedbackGameButton_Setting(); });
}

void SettingPopup::FillLabels()
{
    soundLabel.SetText(LanguageController::Text("soundSetting"));
    quickResultLabel.SetText(LanguageController::Text("quickResultSetting"));
}

void SettingPopup::OnQuickResultChanged(std::function<void()> listener)
{
    quickResultListeners_.push_back(std::move(listener));
}

void SettingPopup::ShowSwitch(View& icon, const char* key)
{
    const bool on = preferences_.GetInt(QString::fromLatin1(key), 1) == 1;
    icon.SetPicture(on ? iconToggleON.Picture() : iconToggleOFF.Picture());
    icon.SetColor(on ? iconToggleON.Color() : iconToggleOFF.Color());
}

void SettingPopup::UpdateSoundButton_Setting()
{
    ShowSwitch(buttonSoundIcon, kSoundKey);
}

void SettingPopup::UpdateQuickResultButton_Setting()
{
    ShowSwitch(buttonQuickResultIcon, kQuickResultKey);
}

void SettingPopup::SoundButton_Setting()
{
    SoundController::soundcontroller->ChangeStatusSound();
    // Heard only when sound has just been switched on.
    SoundController::soundcontroller->PlaySoundButton();
    UpdateSoundButton_Setting();
}

void SettingPopup::QuickResultButton_Setting()
{
    const QString key = QString::fromLatin1(kQuickResultKey);
    preferences_.SetInt(key, preferences_.GetInt(key, 1) == 1 ? 0 : 1);
    UpdateQuickResultButton_Setting();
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
