/*
 * Draws one row of the topic filter and passes a tap on to choose, which the code that makes the
 * row must set before the row can be tapped.
 */
#include "ItemTopicFilter.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"
#include "shell/Palette.h"

ItemTopicFilter::ItemTopicFilter(View item)
{
    ViewWiring::Bind(item, QStringLiteral("ItemTopicFilter"),
                     {{"txtTopicName", &txtTopicName},
                      {"txtLevelName", &txtLevelName},
                      {"backgroundButton", &backgroundButton}});
    // The tap handler and the bindings point at this object, so it must not move.
    item.OnTap([this] { ClickItemFilter(); });
}

void ItemTopicFilter::ClickItemFilter()
{
    choose(topicID, topicName);
}

void ItemTopicFilter::ShowSelected(bool selected, bool resetLevel)
{
    const GameController& game = *GameController::gameController;
    backgroundButton.SetPicture(selected ? game.bgButtonChoice_Choose.Picture()
                                         : game.bgButtonChoice.Picture());
    const Palette& palette = Palette::Current();
    backgroundButton.SetColor(selected ? palette.selection : palette.surface);
    txtTopicName.SetColor(selected ? palette.textOnAccent : palette.filterText);
    // The level colour of a selected row is left to the caller.
    if (resetLevel && !selected)
        txtLevelName.SetColor(palette.textMuted);
}
