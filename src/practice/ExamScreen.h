#pragma once

#include "TestListScreen.h"
#include "platform/InstanceSlot.h"

// The exams of the chosen topic.
class ExamScreen : public TestListScreen
{
public:
    explicit ExamScreen(FrameLoop& loop);

    static ExamScreen* examScreen;
    InstanceSlot<ExamScreen> slot_{examScreen, this};

    const char* Name() const override { return "ExamScreen"; }
    void OnCreate() override;

    void OnLoadExamScreen();
    void OnLoadedExamScreen();
    void LoadExamScreen();
};
