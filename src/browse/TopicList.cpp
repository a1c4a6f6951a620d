/*
 * Reads all topics into memory and fills the topic rows of the chosen level from them.
 * LoadAllTopicItem must run before LoadListTopicItem, which filters myListAllTopic by the
 * tempLevelID that a tap on a level stored. The topic search works on the same list.
 */
#include "ButtonTopicItem.h"
#include "TopicScreen.h"
#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

void GameController::LoadAllTopicItem()
{
    myListAllTopic.clear();
    DataService data(*services_.files, DataService::ContentDatabase);
    for (const Table_Topic& topic : data.GetDataAllTopics()) {
        const std::optional<Table_Level> level = data.GetDataLevelByLevelID(topic.LevelID);
        // Each entry carries its level's name for the search rows, so a topic without a level
        // stops the load with an exception.
        if (!level)
            throw std::runtime_error(
                QStringLiteral("topic %1 names no level").arg(topic.TopicID).toStdString());
        myListAllTopic.append(ButtonTopicItemEntity(topic.TopicID, CustomDecode(topic.TopicName),
                                                    topic.LevelID, CustomDecode(topic.TopicTheory),
                                                    CustomDecode(level->LevelName)));
        // A null text means no theory; an empty text that is not null still counts as theory.
        if (!topic.TopicTheory.isNull())
            anyTopicHasTheory = true;
    }
}

void GameController::LoadListTopicItem()
{
    DataService data(*services_.files, DataService::ContentDatabase);
    TopicScreen& screen = *TopicScreen::topicScreen;
    screen.txtButtonMixedName.SetText(tempLevelMixedName);
    screen.txtButtonMixedInfo.SetText(
        LanguageController::Count(data.CountMixedByLevelID(tempLevelID), "exercises"));
    // Child 0 is the mixed-test entry; topic rows start at child 1.
    int n = 0;
    for (const ButtonTopicItemEntity& topic : myListAllTopic) {
        if (topic.levelId != tempLevelID)
            continue;
        // Counts only this level's topics and serves as both child index and shown number, so the
        // first topic is child 1 and reads "1".
        ++n;
        View row = wrapButtonTopic.ListItem(n);
        row.SetActive(true);
        ButtonTopicItem& item = row.Attached<ButtonTopicItem>();
        item.txtButtonTopicNumber.SetText(QString::number(n));
        item.buttonTopicID = topic.topicId;
        item.txtButtonTopicName.SetText(topic.topicName);
        item.buttonTopicName = topic.topicName;
        item.buttonTopicCountExam = data.CountExamsByTopicID(topic.topicId);
        item.txtButtonTopicInfoExam.SetText(
            LanguageController::Count(item.buttonTopicCountExam, "exercises"));
    }
    // Three topics fill children 1 to 3 and hiding starts at 4. Without topics it starts at 1,
    // which keeps the mixed-test entry.
    wrapButtonTopic.HideItemsFrom(n + 1);
}

void GameController::ConfirmButtonTopicItem(Rebuild rebuild)
{
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Exam, rebuild);
}
