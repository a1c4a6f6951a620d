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
    buttonTheoryItem = this;
}

ButtonTheoryItem::~ButtonTheoryItem()
{
    if (buttonTheoryItem == this)
        buttonTheoryItem = nullptr;
}

void ButtonTheoryItem::ClickButtonTheoryItem()
{
    GameController::gameController->ShowTheoryTopic(buttonTheoryID);
}
