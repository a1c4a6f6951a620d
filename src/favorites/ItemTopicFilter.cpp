#include "ItemTopicFilter.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ItemTopicFilter* ItemTopicFilter::itemTopicFilter = nullptr;

ItemTopicFilter::ItemTopicFilter(View item)
{
    ViewWiring::Bind(item, QStringLiteral("ItemTopicFilter"),
                     {{"txtTopicName", &txtTopicName},
                      {"txtLevelName", &txtLevelName},
                      {"backgroundButton", &backgroundButton}});
    item.OnTap([this] { ClickItemFilter(); });
}

void ItemTopicFilter::ClickItemFilter()
{
    GameController::gameController->ProcessItemFilterFavorites(topicID, topicName);
}

void ItemTopicFilter::ShowSelected(bool selected, bool resetLevel)
{
    const GameController& game = *GameController::gameController;
    backgroundButton.SetPicture(selected ? game.bgButtonChoice_Choose.Picture()
                                         : game.bgButtonChoice.Picture());
    backgroundButton.SetColor(selected ? Rgba::FromBytes(0, 174, 239)
                                       : Rgba::FromBytes(255, 255, 255));
    txtTopicName.SetColor(selected ? Rgba::FromBytes(255, 255, 255) : Rgba::FromBytes(88, 88, 88));
    if (resetLevel && !selected)
        txtLevelName.SetColor(Rgba::FromBytes(166, 166, 166));
}
