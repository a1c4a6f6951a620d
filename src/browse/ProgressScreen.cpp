/*
 * Shows the learner's scores by day as a chart and the progress within each level as bars. Each
 * load reads two sources: the learner's progress through GameController for ShowLevels, and the
 * daily scores from the user database for ShowChart. WeekLine sums up the same daily scores for
 * the last seven days. The level rows follow myListAllLevel, so the levels have to be loaded
 * before this screen is.
 */
#include "ProgressScreen.h"

#include "data/DataService.h"
#include "data/PassMark.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "platform/Device.h"
#include "shell/GameController.h"
#include "shell/Header.h"
#include "shell/UIScreenController.h"

#include <QDate>
#include <QStringList>

ProgressScreen* ProgressScreen::progressScreen = nullptr;

namespace {
// "14 Mar" for "2026-03-14" in English, "14. März" in German.
QString DayLabel(const QString& day)
{
    // The order of day and month comes from the "chartDay" text, the month's name from the locale.
    return LanguageController::languageController->Locale().toString(
        QDate::fromString(day, Qt::ISODate), LanguageController::Text("chartDay"));
}

// "80%" for 8 right of 10 in English, "80 %" in German; cut down to a whole percent as the
// scores of the exam lists are, so that a share below the pass mark never reads as the mark.
QString Percent(int right, int count)
{
    // Multiplying before the integer division keeps the digits: 2 of 3 gives 200 / 3 = 66, while 2
    // / 3 first would give 0. A count of zero reads as 0 percent.
    return LanguageController::Text("chartPercent").arg(count > 0 ? right * 100 / count : 0);
}
} // namespace

ProgressScreen::ProgressScreen(const Device& device) : device_(device) {}

std::vector<ViewWiring::Binding> ProgressScreen::ViewBindings()
{
    return {{"txtChartTitle", &txtChartTitle},
            {"txtLevelsTitle", &txtLevelsTitle},
            {"wrapProgressLevels", &wrapProgressLevels},
            {"chartScores", &chartScores},
            {"txtChartWeek", &txtChartWeek},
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

void ProgressScreen::OnViewsCreated(const char* /*part*/)
{
    // Views are first touched here; OnCreate only declares the screen.
    LanguageController::languageController->KeepFilled(
        {{&txtChartTitle, "chartTitle"}, {&txtLevelsTitle, "levelsTitle"}});
}

void ProgressScreen::OnLoadProgressScreen()
{
    Header::header->txtName_Header.SetText(LanguageController::Text("progress"));
    // A failed read leaves the level rows as they were. The chart is drawn either way, as it reads
    // the user database itself.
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
        // At least 1, so a level without exercises gets empty bars instead of a division by zero.
        // The seen count includes the mastered ones: with 20 exercises, 12 seen and 5 mastered,
        // the bars fill to 0.25 and 0.6, and the text gives 5 mastered, 7 seen and 8 not yet seen.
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
    // If reading throws, the error is logged and days stays empty, so the screen shows its empty
    // state instead of failing.
    try {
        days = DataService(GameController::gameController->Files(), DataService::UserDatabase)
                   .GetDataScoresByDay_UserDB();
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("The scores could not be read: %1")
                            .arg(QString::fromUtf8(error.what())));
    }
    QList<float> points;
    QStringList values, labels, spoken;
    for (const ScoreOfDay& day : days) {
        // The point keeps the exact share while its text is cut down: 2 of 3 is drawn at about
        // 0.667 and reads 66 percent.
        points.append(float(day.right) / float(day.count));
        values.append(Percent(day.right, day.count));
        labels.append(DayLabel(day.day));
        spoken.append(labels.last() + QLatin1Char(' ') + values.last());
    }
    chartScores.SetPoints(points);
    chartScores.SetPointTexts(values, labels);
    // The scale texts read 0, 50 and 100 percent. The goal is given as a fraction, like the
    // points, and the float divisor keeps its decimals.
    chartScores.SetScale({Percent(0, 1), Percent(1, 2), Percent(1, 1)}, kPassMarkPercent / 100.0f,
                         LanguageController::Text("chartGoal").arg(Percent(kPassMarkPercent, 100)));
    // The label puts the whole chart into words, with each day followed by its percentage.
    chartScores.SetLabel(LanguageController::Text("chartSummary")
                             .arg(spoken.join(LanguageController::Text("listSeparator"))));
    // The chart and the week line show together, the empty text only without them.
    chartScores.SetActive(!days.isEmpty());
    txtChartWeek.SetActive(!days.isEmpty());
    txtChartWeek.SetText(WeekLine(days));
    txtChartEmpty.SetActive(days.isEmpty());
    txtChartEmpty.SetText(LanguageController::Text("chartEmpty"));
}

QString ProgressScreen::WeekLine(const QList<ScoreOfDay>& days) const
{
    // The days are "yyyy-MM-dd", so they compare as the dates they are.
    const QString weekStart = device_.LocalNow().date().addDays(-6).toString(Qt::ISODate);
    int count = 0;
    int right = 0;
    for (const ScoreOfDay& day : days) {
        // The start is six days before today, so today is the seventh day: on 2026-03-14 it is
        // 2026-03-08.
        if (day.day >= weekStart) {
            // Answers are added up before the percentage is taken, so days weigh by their size: 1
            // of 1 and 1 of 9 give 2 of 10, 20 percent, not the average of the two days.
            count += day.count;
            right += day.right;
        }
    }
    // A week without answers gets its own sentence, since Percent would report it as 0.
    if (count == 0)
        return LanguageController::Text("chartWeekNone");
    return LanguageController::Text("chartWeek")
        .arg(Percent(right, count), Percent(kPassMarkPercent, 100));
}
