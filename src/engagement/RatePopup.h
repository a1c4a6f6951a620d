#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// Asks the learner for a rating.
class RatePopup : public Controller
{
public:
    RatePopup() { ratePopup = this; }
    ~RatePopup() override
    {
        if (ratePopup == this)
            ratePopup = nullptr;
    }

    static RatePopup* ratePopup;

    const char* Name() const override { return "RatePopup"; }
    void ButtonNotNow();
};
