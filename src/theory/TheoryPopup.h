#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The popup listing the theory notes of all topics, with a search.
class TheoryPopup : public Controller
{
public:
    TheoryPopup() { theoryPopup = this; }
    ~TheoryPopup() override
    {
        if (theoryPopup == this)
            theoryPopup = nullptr;
    }

    static TheoryPopup* theoryPopup;

    const char* Name() const override { return "TheoryPopup"; }
    void ButtonCloseTheoryPopup();
};
