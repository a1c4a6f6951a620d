/*
 * Binds one topic row to its views and acts on a tap by the row's kind. A row typed "theory" opens
 * the topic's notes; another row stores its topic in GameController's temp fields and goes through
 * ConfirmChoice to the exam list. The code that makes a row must fill in its ID and name, which
 * are read at the tap.
 */
#include "ButtonTopicItem.h"

#include "data/DataService.h"
#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ButtonTopicItem* ButtonTopicItem::buttonTopicItem = nullptr;

ButtonTopicItem::ButtonTopicItem(View item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonTopicItem"),
                     {{"txtButtonTopicNumb", &txtButtonTopicNumber},
                      {"txtButtonTopicName", &txtButtonTopicName},
                      {"txtButtonTopicInfoExam", &txtButtonTopicInfoExam},
                      {"imageIconTopic", &imageIconTopic},
                      {"IconTheory", &IconTheory},
                      {"iconArrow", &iconArrow},
                      {"wrapMastery", &wrapMastery},
                      {"barMastery", &barMastery},
                      {"txtMastery", &txtMastery}});
    item.OnTap([this] { ClickButtonTopicItem(); });
}

void ButtonTopicItem::ClickButtonTopicItem()
{
    ButtonTopicItemFree();
}

void ButtonTopicItem::ButtonTopicItemFree()
{
    GameController& game = *GameController::gameController;
    // Only the extra row of a search hit sets this type. Returning early leaves the topic chosen
    // last in the temp fields.
    if (typeButtonTopic == QLatin1String("theory")) {
        game.ShowTheoryTopic(buttonTopicID);
        return;
    }
    game.tempTopicID = buttonTopicID;
    game.tempTopicName = buttonTopicName;
    game.ConfirmChoice(game.tempTopicID, game.examListTopicID,
                       DataService(game.Files(), DataService::ContentDatabase)
                           .CountExamsByTopicID(game.tempTopicID),
                       0.001, &GameController::ConfirmButtonTopicItem,
                       "DelayConfirmButtonTopicItem");
}
