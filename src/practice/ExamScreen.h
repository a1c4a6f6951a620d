#pragma once

#include "shell/Controller.h"

// The exams of the chosen topic.
class ExamScreen : public Controller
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
