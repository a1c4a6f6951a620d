#pragma once

#include "platform/View.h"
#include "shell/Controller.h"

// The adverts: a bottom banner and a full-screen advert when a test starts.
class AdsController : public Controller
{
public:
    AdsController() { adsController = this; }
    ~AdsController() override
    {
        if (adsController == this)
            adsController = nullptr;
    }

    static AdsController* adsController;

    const char* Name() const override { return "AdsController"; }
    // Whether a full-screen advert is due is decided here; none is shown yet.
    void ShowAdFullScreen() {}
};
