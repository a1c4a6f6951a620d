/*
 * Ties one row of the theory list to its number and name texts and turns a tap on it into a
 * request to GameController for the topic's page.
 */
#include "ButtonTheoryItem.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ButtonTheoryItem* ButtonTheoryItem::buttonTheoryItem = nullptr;

ButtonTheoryItem::ButtonTheoryItem(View item) : btnTheoryItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonTheoryItem"),
                     {{"txtButtonTheoryNumb", &txtButtonTheoryNumb},
                      {"txtButtonTheoryName", &txtButtonTheoryName}});
    item.OnTap([this] { ClickButtonTheoryItem(); });
}

void ButtonTheoryItem::ClickButtonTheoryItem()
{
    // The id is read when the tap comes, so it can be set after construction, as AddTheoryEntry
    // does.
    GameController::gameController->ShowTheoryTopic(buttonTheoryID);
}
