#pragma once

#include "TestListScreen.h"
#include "platform/InstanceSlot.h"
#include "shell/Rebuild.h"

// The mixed tests of the chosen level, taken one after another.
class MixedScreen : public TestListScreen
{
public:
    explicit MixedScreen(FrameLoop& loop);

    static MixedScreen* mixedScreen;
    InstanceSlot<MixedScreen> slot_{mixedScreen, this};

    const char* Name() const override { return "MixedScreen"; }
    void OnCreate() override;

    void Load(Rebuild rebuild);
};
