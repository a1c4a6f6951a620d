#pragma once

#include "TestListScreen.h"

// The mixed tests of the chosen level, taken one after another.
class MixedScreen : public TestListScreen
{
public:
    MixedScreen();
    ~MixedScreen() override;

    static MixedScreen* mixedScreen;

    const char* Name() const override { return "MixedScreen"; }
    void OnCreate() override;

    void OnLoadMixedScreen();
    void OnLoadedMixedScreen();
    void LoadMixedScreen();
};
