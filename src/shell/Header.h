#pragma once

#include "Controller.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"

// The bar above every screen. Each screen's loader hides the back, theory and translate buttons
// and shows the ones it needs; share and settings are always there.
class Header : public Controller
{
public:
    static Header* header;
    InstanceSlot<Header> slot_{header, this};

    const char* Name() const override { return "Header"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void HideAllButtonHeader();
    void ButtonBackClick();
    void ButtonTheoryClick();
    void ButtonTranslateClick();
    void ButtonTranslateON_TestScreen();
    void ButtonTranslateOFF_TestScreen();
    void ButtonTranslateON_ViewFavoritesScreen();
    void ButtonTranslateOFF_ViewFavoritesScreen();
    void ButtonShareClick();
    void ButtonSettingClick();

    View buttonBack, buttonTheory, buttonTranslate, buttonTranslateChoose, buttonShare,
        buttonSetting, iconButtonTranslate;
    // The shade around the open settings popup; a tap there closes it.
    View buttonSettingBackdrop;
    bool buttonSettingStatus = false;
};
