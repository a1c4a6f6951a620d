#include "LanguageSetting.h"

#include "LanguageController.h"
#include "shell/UIScreenController.h"

LanguageSetting* LanguageSetting::languageSetting = nullptr;

std::vector<ViewWiring::Binding> LanguageSetting::ViewBindings()
{
    return {{"dropdownLanguage_Setting", &dropdownLanguage}};
}

void LanguageSetting::OnViewsCreated(const char* /*part*/)
{
    const LanguageController& language = *LanguageController::languageController;
    QStringList names;
    int current = 0;
    for (const LanguageController::Choice& choice : language.Choices()) {
        if (choice.code == language.CurrentCode())
            current = int(names.size());
        names << choice.name;
    }
    dropdownLanguage.SetOptions(names);
    dropdownLanguage.SetValue(current);
    dropdownLanguage.OnValueChanged([this] { ProcessChooseLanguageItem(); });
}

void LanguageSetting::ProcessChooseLanguageItem()
{
    LanguageController& language = *LanguageController::languageController;
    const QList<LanguageController::Choice> choices = language.Choices();
    const int index = dropdownLanguage.Value();
    if (index < 0 || index >= choices.size() || choices[index].code == language.CurrentCode())
        return;
    if (language.ChooseLanguage(choices[index].code))
        UIScreenController::uIScreenController->RebuildScreens();
}
