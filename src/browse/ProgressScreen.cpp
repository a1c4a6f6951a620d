#include "ProgressScreen.h"

#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"
#include "shell/UIScreenController.h"

#include <QDate>

ProgressScreen* ProgressScreen::progressScreen = nullptr;

namespace {
// "14 Mar" for "2026-03-14" in English, "14. März" in German.
QString DayLabel(const QString& day)
{
    return LanguageController::languageController->Locale().toString(
        QDate::fromString(day, Qt::ISODate), LanguageController::Text("chartDay"));
}
} // namespace

std::vector<ViewWiring::Binding> ProgressScreen::ViewBindings()
{
    return {{"wrapProgressLevels", &wrapProgressLevels},
            {"chartScores", &chartScores},
            {"txtChartFirstDay", &txtChartFirstDay},
            {"txtChartLastDay", &txtChartLastDay},
            {"txtChartEmpty", &txtChartEmpty}};
}

void ProgressScreen::OnCreate()
{
    // The flag is ignored: the counts and the chart are read again each time.
    ScreenDeclaration progress;
    progress.id = ScreenId::Progress;
    progress.load = [this](Rebuild) { OnLoadProgressScreen(); };
    UIScreenController::uIScreenController->Declare(std::move(progress));
}

void ProgressScreen::OnLoadProgressScreen()
{
    LanguageController::languageController->txtName_Header.SetText(
        LanguageController::Text("progress"));
    if (GameController::gameController->ReadLearnerProgress())
        ShowLevels();
    ShowChart();
}

void ProgressScreen::ShowLevels()
{
    const GameController& game = *GameController::gameController;
    for (int i = 0; i < game.myListAllLevel.size(); ++i) {
        const LevelItemEntity& level = game.myListAllLevel[i];
        const LearnerProgress::Count count = game.learnerProgress.OfLevel(level.levelId);
        View row = wrapProgressLevels.ListItem(i);
        row.SetActive(true);
        row.FindChild(QStringLiteral("txtLevelProgressName")).SetText(level.levelName);
        const float total = float(std::max(1, count.exercises));
        row.FindChild(QStringLiteral("barLevelMastered"))
            .SetFillAmount(float(count.mastered) / total);
        row.FindChild(QStringLiteral("barLevelSeen")).SetFillAmount(float(count.seen) / total);
        row.FindChild(QStringLiteral("txtLevelProgressCounts"))
            .SetText(LanguageController::Text("levelProgressCounts")
                         .arg(count.mastered)
                         .arg(count.seen - count.mastered)
                         .arg(count.exercises - count.seen));
    }
    wrapProgressLevels.HideItemsFrom(int(game.myListAllLevel.size()));
}

void ProgressScreen::ShowChart()
{
    QList<ScoreOfDay> days;
    try {
        days = DataService(GameController::gameController->Files(), DataService::UserDatabase)
                   .GetDataScoresByDay_UserDB();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("The scores could not be read: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
    QList<float> points;
    for (const ScoreOfDay& day : days)
        points.append(float(day.right) / float(day.count));
    chartScores.SetPoints(points);
    chartScores.SetActive(!days.isEmpty());
    txtChartEmpty.SetActive(days.isEmpty());
    txtChartEmpty.SetText(LanguageController::Text("chartEmpty"));
    txtChartFirstDay.SetText(days.isEmpty() ? QString() : DayLabel(days.first().day));
    txtChartLastDay.SetText(days.size() < 2 ? QString() : DayLabel(days.last().day));
}
