#include "ButtonTheoryItem.h"

#include "platform/ViewWiring.h"

ButtonTheoryItem::ButtonTheoryItem(View item) : btnTheoryItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonTheoryItem"),
                     {{"txtButtonTheoryNumb", &txtButtonTheoryNumber},
                      {"txtButtonTheoryName", &txtButtonTheoryName}});
    item.OnTap([this] { ClickButtonTheoryItem(); });
}

void ButtonTheoryItem::ClickButtonTheoryItem()
{
    open(buttonTheoryID);
}
