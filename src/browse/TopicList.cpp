#include "data/DataService.h"
#include "shell/GameController.h"

void GameController::LoadAllTopicItem()
{
    DataService data(QString::fromLatin1(DataService::ContentDatabase));
    myListAllTopic.clear();
    for (const Table_Topic& topic : data.GetDataAllTopics()) {
        const std::optional<Table_Level> level = data.GetDataLevelByLevelID(topic.LevelID);
        const QString theory = CustomDecode(topic.TopicTheory);
        myListAllTopic.append(
            ButtonTopicItemEntity(topic.TopicID, CustomDecode(topic.TopicName), topic.LevelID,
                                  theory, level ? CustomDecode(level->LevelName) : QString()));
        if (!theory.isNull())
            exitsTopicTheory = true;
    }
}
