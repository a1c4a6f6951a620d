#pragma once

#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/ScreenId.h"

class AppFiles;

// How far the learner is: a chart of the scores of the finished tests, one point per day, with
// an empty state before the first; then per level, its exercises mastered, seen (answered, not
// mastered yet) and not yet seen.
class ProgressScreen : public Controller
{
public:
    static ProgressScreen* progressScreen;
    InstanceSlot<ProgressScreen> slot_{progressScreen, this};

    const char* Name() const override { return "ProgressScreen"; }
    const char* Part() const override { return ScreenId::Progress; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;

    void OnLoadProgressScreen();
    void ShowLevels();
    void ShowChart();

    View wrapProgressLevels, chartScores, txtChartFirstDay, txtChartLastDay, txtChartEmpty;
};
