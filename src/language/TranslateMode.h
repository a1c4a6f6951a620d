#pragma once

#include "LanguageController.h"
#include "TranslatePopup.h"
#include "shell/GameController.h"

#include <QStringList>
#include <vector>

// Translate mode on the two screens that show a question: the small translate buttons beside
// each text, and what their taps send. Both screens carry the same button fields.
namespace TranslateMode {
// `texts` are the question, the requirement, the four options and the explanation on screen.
template <class Screen>
void ShowButtons(Screen& screen, const QString& requirement, const QString& explanation)
{
    GameController& game = *GameController::gameController;
    screen.buttonTranslateRequirement.SetActive(game.CheckLengthNull(requirement));
    screen.buttonTranslateQuestion.SetActive(true);
    for (View* option : {&screen.buttonTranslateOption1, &screen.buttonTranslateOption2,
                         &screen.buttonTranslateOption3, &screen.buttonTranslateOption4})
        option->SetActive(true);
    screen.buttonTranslateExplanation.SetActive(game.CheckLengthNull(explanation));
    screen.buttonTranslateStatus = true;
}

template <class Screen>
void HideButtons(Screen& screen)
{
    for (View* button : {&screen.buttonTranslateQuestion, &screen.buttonTranslateRequirement,
                         &screen.buttonTranslateOption1, &screen.buttonTranslateOption2,
                         &screen.buttonTranslateOption3, &screen.buttonTranslateOption4,
                         &screen.buttonTranslateExplanation})
        button->SetActive(false);
    screen.buttonTranslateStatus = false;
}

// Each button is named for a screen reader in the interface language and sends its text;
// `text(i)` gives the text of button i in the order above.
template <class Screen, class TextOf>
void WireButtons(Screen& screen, TextOf text)
{
    View* buttons[] = {&screen.buttonTranslateQuestion,   &screen.buttonTranslateRequirement,
                       &screen.buttonTranslateOption1,    &screen.buttonTranslateOption2,
                       &screen.buttonTranslateOption3,    &screen.buttonTranslateOption4,
                       &screen.buttonTranslateExplanation};
    std::vector<LanguageController::Label> names;
    for (int i = 0; i < 7; ++i) {
        names.push_back({buttons[i], "translate", LanguageController::Label::ControlName});
        buttons[i]->OnTap([&screen, text, i] {
            if (screen.buttonTranslateStatus)
                TranslatePopup::translatePopup->Open(text(i));
        });
    }
    LanguageController::languageController->KeepFilled(std::move(names));
}
} // namespace TranslateMode
