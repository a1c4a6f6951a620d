#include "ButtonTheoryItem.h"

#include "platform/ViewWiring.h"

ButtonTheoryItem::ButtonTheoryItem(View item) : btnTheoryItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonTheoryItem"),
                     {{"txtButtonTheoryNumb", &txtButtonTheoryNumb},
                      {"txtButtonTheoryName", &txtButtonTheoryName}});
    item.OnTap([this] { ClickButtonTheoryItem(); });
}

void ButtonTheoryItem::ClickButtonTheoryItem()
{
    open(buttonTheoryID);
}
