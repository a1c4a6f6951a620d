#pragma once

#include "TestListScreen.h"
#include "platform/InstanceSlot.h"

// The mixed tests of the chosen level, taken one after another.
class MixedScreen : public TestListScreen
{
public:
    explicit MixedScreen(FrameLoop& loop);

    static MixedScreen* mixedScreen;
    InstanceSlot<MixedScreen> slot_{mixedScreen, this};

    const char* Name() const override { return "MixedScreen"; }
    void OnCreate() override;

    void OnLoadMixedScreen();
    void OnLoadedMixedScreen();
    void LoadMixedScreen();
};
