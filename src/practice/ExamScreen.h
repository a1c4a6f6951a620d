#pragma once

#include "TestListScreen.h"
#include "platform/InstanceSlot.h"
#include "shell/Rebuild.h"

// The exams of the chosen topic.
class ExamScreen : public TestListScreen
{
public:
    explicit ExamScreen(FrameLoop& loop);

    static ExamScreen* examScreen;
    InstanceSlot<ExamScreen> slot_{examScreen, this};

    const char* Name() const override { return "ExamScreen"; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void Load(Rebuild rebuild);
    // Shown while the topic holds questions the learner got wrong.
    void ShowRetryMistakes();

    View wrapRetryMistakes, buttonRetryMistakes;
    View txtRetryMistakes;
};
