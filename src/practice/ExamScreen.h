#pragma once

#include "TestListScreen.h"

// The exams of the chosen topic.
class ExamScreen : public TestListScreen
{
public:
    ExamScreen();
    ~ExamScreen() override;

    static ExamScreen* examScreen;

    const char* Name() const override { return "ExamScreen"; }
    void OnCreate() override;

    void OnLoadExamScreen();
    void OnLoadedExamScreen();
    void LoadExamScreen();
};
