#pragma once

#include "data/ScoreOfDay.h"
#include "platform/InstanceSlot.h"
#include "platform/View.h"
#include "shell/Controller.h"
#include "shell/ScreenId.h"

#include <QList>

class Device;

// How far the learner is: a chart of the share of right answers in the finished tests, one
// point per day, each reading its percentage over the goal line of the pass mark, the last seven
// days' share beside the goal, and an empty state before the first test; then per level, its
// exercises mastered, seen (answered, not mastered yet) and not yet seen.
class ProgressScreen : public Controller
{
public:
    explicit ProgressScreen(const Device& device);

    static ProgressScreen* progressScreen;
    InstanceSlot<ProgressScreen> slot_{progressScreen, this};

    const char* Name() const override { return "ProgressScreen"; }
    const char* Part() const override { return ScreenId::Progress; }
    std::vector<ViewWiring::Binding> ViewBindings() override;
    void OnCreate() override;
    void OnViewsCreated(const char* part) override;

    void OnLoadProgressScreen();
    void ShowLevels();
    void ShowChart();

    View wrapProgressLevels, chartScores, txtChartWeek, txtChartEmpty;
    View txtChartTitle, txtLevelsTitle;

private:
    // The share of right answers of the days in the seven up to today, in words.
    QString WeekLine(const QList<ScoreOfDay>& days) const;

    const Device& device_;
};
