/*
 * Offers the pack's languages in a dropdown and turns a pick into a change of language and a
 * rebuild of the screens, matching dropdown places to languages through Choices() and their codes.
 */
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
    LanguageController& language = *LanguageController::languageController;
    QStringList names;
    for (const LanguageController::Choice& choice : language.Choices())
        names << choice.name;
    dropdownLanguage.SetOptions(names);
    // Comes before the value handler is registered, so this first selection cannot be taken for a
    // pick.
    ShowChosenLanguage();
    // A language chosen elsewhere (an imported backup) shows here too.
    language.OnLanguageChanged([this] { ShowChosenLanguage(); });
    dropdownLanguage.OnValueChanged([this] { ProcessChooseLanguageItem(); });
}

void LanguageSetting::ShowChosenLanguage()
{
    const LanguageController& language = *LanguageController::languageController;
    const QList<LanguageController::Choice> choices = language.Choices();
    for (int i = 0; i < choices.size(); ++i) {
        // Compares codes because a place in Choices() need not equal languageID.
        if (choices[i].code == language.CurrentCode())
            dropdownLanguage.SetValue(i);
    }
}

void LanguageSetting::ProcessChooseLanguageItem()
{
    LanguageController& language = *LanguageController::languageController;
    const QList<LanguageController::Choice> choices = language.Choices();
    const int index = dropdownLanguage.Value();
    // Stops when the code is already current, so a value set by ShowChosenLanguage does not
    // rebuild the screens.
    if (index < 0 || index >= choices.size() || choices[index].code == language.CurrentCode())
        return;
    if (language.ChooseLanguage(choices[index].code))
        UIScreenController::uIScreenController->RebuildScreens();
}
