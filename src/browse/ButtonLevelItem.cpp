/*
 * Binds one level row to its views and turns a tap into the choice of that level. The tap copies
 * the row's ID and names into GameController's temp fields, from which the topic screen takes its
 * title, its rows and its mixed test. ConfirmChoice then gets ConfirmButtonLevelItem as the step
 * that opens that screen.
 */
#include "ButtonLevelItem.h"

#include "platform/FrameLoop.h"
#include "platform/Services.h"
#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ButtonLevelItem::ButtonLevelItem(View item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonLevelItem"),
                     {{"txtButtonLevelName", &txtButtonLevelName},
                      {"txtButtonLevelDescription", &txtButtonLevelDescription},
                      {"wrapMastery", &wrapMastery},
                      {"barMastery", &barMastery},
                      {"txtMastery", &txtMastery}});
    item.OnTap([this] { ClickButtonLevelItem(); });
}

void ButtonLevelItem::ClickButtonLevelItem()
{
    ButtonLevelItemFree();
}

void ButtonLevelItem::ButtonLevelItemFree()
{
    GameController& game = *GameController::gameController;
    game.tempLevelName = strButtonLevelName;
    game.tempLevelID = buttonLevelID;
    // TopicScreen::ButtonMixed reads this copy to find the level's mixed exercises.
    game.tempLevelMixedID = buttonLevelID;
    game.tempLevelMixedName = strButtonLevelMixedName;
    // A level's topics are a few dozen rows at most.
    game.ConfirmChoice(game.tempLevelID, game.topicListLevelID, 0, 0.01,
                       &GameController::ConfirmButtonLevelItem, "DelayConfirmButtonLevelItem");
}
