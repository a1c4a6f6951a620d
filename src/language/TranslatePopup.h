#pragma once

#include "platform/Routine.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SlidingPanel.h"

#include <QList>
#include <QPair>

// Shows a text and its translation into the learner's chosen language.
class TranslatePopup : public Controller
{
public:
    TranslatePopup();
    ~TranslatePopup() override;

    static TranslatePopup* translatePopup;

    const char* Name() const override { return "TranslatePopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadTranslatePopup();
    void ProcessChooseLanguageItem();
    bool SaveChooseLanguage(const QString& languageName);
    void ProcessTranslate();
    void PrintTranslate(const QString& strResult);
    void ShowErrorTranslate();
    void ShowHideTranslatePopup();
    // Opens the popup for a text of the screen shown.
    void Open(const QString& sourceText);

    View textTitlePopupTranslate, textTranslateChooseLanguage, textButtonTranslate, textTranslateIn,
        textTranslateOut, iconLoadingTransform, iconLoadingObject, WrapTranslateContent,
        backgroundTransfarent, dropdownListLanguage;
    View buttonClose, buttonTranslate, backdrop;
    // Display name and language code, in the drop-down's order.
    QList<QPair<QString, QString>> listLanguageCodes;
    // The request under way; a newer one replaces it, so only the latest answer is shown.
    RoutineHandle routineTranslate;

private:
    void Store(int index);
    SlidingPanel Sliding();
};
