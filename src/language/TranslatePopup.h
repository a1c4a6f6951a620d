#pragma once

#include "Translate.h"
#include "platform/InstanceSlot.h"
#include "platform/RoutineOwner.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/SlidingPanel.h"

#include <QList>
#include <QPair>

// Shows a text and its translation into the learner's chosen language.
class TranslatePopup : public Controller
{
public:
    explicit TranslatePopup(Services& services);

    static TranslatePopup* translatePopup;
    InstanceSlot<TranslatePopup> slot_{translatePopup, this};

    const char* Name() const override { return "TranslatePopup"; }
    const char* Part() const override { return "translatePopup"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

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
        dimmedBackground, dropdownListLanguage;
    View buttonClose, buttonTranslate, backdrop, boxTranslateOut, iconTranslateError;
    View txtTranslate;
    // Display name and language code, in the drop-down's order.
    QList<QPair<QString, QString>> listLanguageCodes;
    // The request under way; a newer one replaces it, so only the latest answer is shown.
    RoutineHandle routineTranslate;
    RoutineOwner routines;

private:
    void Store(int index);
    // The output box in the colours of a translation, or of a failure with its warning sign.
    void ShowOutcome(bool failed);
    // The target of a learner who has chosen none: the interface language when the list has
    // it and it is not English, else (`withDevice`) the device's language; -1 when neither is
    // listed.
    int DefaultTarget(bool withDevice = true) const;
    // The code of the default target; English when none is listed.
    QString DefaultCode() const;
    void StoreDefaultTarget();
    // A target never stored, or stored as the default and not picked since, is the default of
    // now: it follows the interface language, within a run and from one start to the next.
    void FollowDefaultTarget(bool atStart);
    SlidingPanel Sliding();

    Services& services_;
    Translate translate_;
};
