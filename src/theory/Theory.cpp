#include "ButtonTheoryItem.h"
#include "data/DataService.h"
#include "data/ItemCategoryNameSearch.h"
#include "language/LanguageController.h"
#include "platform/InAppBrowser.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/SearchField.h"
#include "shell/TheoryPanel.h"

void GameController::ShowTheoryTopic(int topicID, bool offerTest)
{
    DataService data(*services_.files, DataService::ContentDatabase);
    const std::optional<Table_Topic> topic = data.GetDataTheoryByTopicID(topicID);
    const std::optional<Table_Settings> frame = data.GetDataSettingBySettingID(1);
    if (!topic || !frame)
        throw std::runtime_error(
            QStringLiteral("no theory page for topic %1").arg(topicID).toStdString());
    const QString page = Palette::Current().StylePage(CustomDecode(frame->SettingA) +
                                                      CustomDecode(topic->TopicTheory) +
                                                      CustomDecode(frame->SettingB));
    std::function<void()> startTest;
    if (offerTest)
        startTest = [this, topicID] { StartTopicTest(topicID); };
    services_.browser->Open(
        page, CustomDecode(topic->TopicName),
        LanguageController::languageController->GetText(QStringLiteral("close")),
        std::move(startTest));
}

void GameController::ShowHideTheoryPopup()
{
    theoryPanel_->ShowOrHide();
}

void GameController::DestroyListTheoryItem()
{
    wrapButtonTheory.DestroyChildren();
}

void GameController::DestroyListSearchTheoryItem()
{
    wrapButtonTheorySearch.DestroyChildren();
}

void GameController::AddLevelHeader(View list, const QString& levelName)
{
    templateItemCategoryNameSearch.Instantiate(list).Attached<ItemCategoryNameSearch>();
    ItemCategoryNameSearch::itemCategoryNameSearch->txtCategoryName.SetText(levelName);
}

void GameController::AddTheoryEntry(View list, int number, const ButtonTopicItemEntity& topic)
{
    ButtonTheoryItem& entry = templateItemTheory.Instantiate(list).Attached<ButtonTheoryItem>();
    entry.open = [this](int topicID) { ShowTheoryTopic(topicID); };
    entry.txtButtonTheoryNumber.SetText(QString::number(number));
    entry.txtButtonTheoryName.SetText(topic.topicName);
    entry.buttonTheoryName = topic.topicName;
    entry.buttonTheoryID = topic.topicId;
}

void GameController::LoadListTheoryItem()
{
    DestroyListTheoryItem();
    int n = 0;
    for (const LevelItemEntity& level : myListAllLevel) {
        AddLevelHeader(wrapButtonTheory, level.levelName);
        for (const ButtonTopicItemEntity& topic : myListAllTopic) {
            if (topic.levelId == level.levelId && !topic.theory.isNull())
                AddTheoryEntry(wrapButtonTheory, ++n, topic);
        }
    }
}

void GameController::ProcessSearchTheory(const QString& txtInputSearch)
{
    DestroyListSearchTheoryItem();
    int k = 0;
    SearchTopicsByLevel(theoryPanel_->Search(), txtInputSearch, wrapButtonTheorySearch, true,
                        [&](const ButtonTopicItemEntity& topic) {
                            AddTheoryEntry(wrapButtonTheorySearch, ++k, topic);
                        });
}

bool GameController::CheckTheoryTopic(int topicID) const
{
    for (const ButtonTopicItemEntity& topic : myListAllTopic) {
        if (topic.topicId == topicID)
            return !topic.theory.isNull();
    }
    return false;
}

void GameController::CheckButtonTheory(int topicID, View buttonTheory)
{
    buttonTheory.SetActive(CheckTheoryTopic(topicID));
}
