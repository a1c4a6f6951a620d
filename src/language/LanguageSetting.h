#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"

// The interface language in the settings: the pack's languages by their own names. A pick
// switches at once: every label takes the new language and the screen shown is built again.
class LanguageSetting : public Controller
{
public:
    LanguageSetting() = default;

    static LanguageSetting* languageSetting;
    InstanceSlot<LanguageSetting> slot_{languageSetting, this};

    const char* Name() const override { return "LanguageSetting"; }
    const char* Part() const override { return "settingPopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnViewsCreated(const char* part) override;

    void ProcessChooseLanguageItem();
    void ShowChosenLanguage();

    View dropdownLanguage;
};
