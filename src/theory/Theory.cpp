#include "shell/GameController.h"

void GameController::ShowHideTheoryPopup()
{
    theoryPopupShowStatus = !theoryPopupShowStatus;
    theoryPopup.SetActive(theoryPopupShowStatus);
}

void GameController::ShowTheoryTopic(int topicID)
{
    (void)topicID;
}

bool GameController::CheckTheoryTopic(int topicID) const
{
    for (const ButtonTopicItemEntity& topic : myListAllTopic) {
        if (topic._TopicID == topicID)
            return !topic._TopicTheory.isNull();
    }
    return false;
}

void GameController::CheckButtonTheory(int topicID, View buttonTheory)
{
    buttonTheory.SetActive(CheckTheoryTopic(topicID));
}

void GameController::CheckButtonTheory(View buttonTheory)
{
    buttonTheory.SetActive(exitsTopicTheory);
}
