/*
 * Reads the learner's progress and draws it as a bar and a percentage on the level and topic rows.
 * ReadLearnerProgress refreshes the shared learnerProgress, and the two Show methods only look up
 * counts in it, so the read has to come first.
 */
#include "ButtonLevelItem.h"
#include "ButtonTopicItem.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"

// The learner's progress on the level and topic rows.

bool GameController::ReadLearnerProgress()
{
    // A failed read is logged and returned as false instead of thrown, so screens can skip their
    // progress and still open.
    try {
        learnerProgress.Read();
        return true;
    } catch (const std::exception& error) {
        DebugLog::Write(QStringLiteral("The progress could not be read: %1")
                            .arg(QString::fromUtf8(error.what())));
        return false;
    }
}

void GameController::ShowMastery(View wrap, View bar, View label,
                                 const LearnerProgress::Count& count)
{
    const float share = count.MasteredShare();
    // A level or topic without exercises hides its whole mastery block, since a share of nothing
    // would say nothing.
    wrap.SetActive(count.exercises > 0);
    bar.SetFillAmount(share);
    // Truncates, so a share of 0.996 reads 99 rather than 100.
    label.SetText(LanguageController::Text("masteredShare").arg(int(share * 100.0f)));
}

void GameController::ShowLevelMastery()
{
    for (int i = 0; i < myListAllLevel.size(); ++i) {
        ButtonLevelItem& item = wrapButtonLevel.ListItem(i).Attached<ButtonLevelItem>();
        ShowMastery(item.wrapMastery, item.barMastery, item.txtMastery,
                    learnerProgress.OfLevel(item.buttonLevelID));
    }
}

void GameController::ShowTopicMastery()
{
    // Child 0 is the mixed-test entry; topic rows start at child 1.
    for (int n = 1; n < wrapButtonTopic.ChildCount(); ++n) {
        const View row = wrapButtonTopic.ListItem(n);
        // The first inactive row ends the walk, so the visible topic rows must be contiguous from
        // child 1.
        if (!row.IsActive())
            break;
        ButtonTopicItem& item = row.Attached<ButtonTopicItem>();
        ShowMastery(item.wrapMastery, item.barMastery, item.txtMastery,
                    learnerProgress.OfTopic(item.buttonTopicID));
    }
}
