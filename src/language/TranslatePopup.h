#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// Translates a text of the question on screen into a chosen language.
class TranslatePopup : public Controller
{
public:
    TranslatePopup() { translatePopup = this; }
    ~TranslatePopup() override
    {
        if (translatePopup == this)
            translatePopup = nullptr;
    }

    static TranslatePopup* translatePopup;

    const char* Name() const override { return "TranslatePopup"; }
    void ShowHideTranslatePopup();
};
