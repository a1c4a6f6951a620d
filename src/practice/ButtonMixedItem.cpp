/*
 * Connects one row of the mixed test progression to its views and starts its test when tapped. It
 * works like the exam row, with its fields lent out as a TestRow and the choice handed to
 * GameController, but it has extra views for the connecting line, the lock text and the
 * highlighted background. Those are coloured and switched from outside, by the code that builds
 * the list.
 */
#include "ButtonMixedItem.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ButtonMixedItem* ButtonMixedItem::buttonMixedItem = nullptr;

ButtonMixedItem::ButtonMixedItem(View item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonMixedItem"),
                     {{"btnMixedItem", &btnMixedItem},
                      {"objectScoreItem", &objectScoreItem},
                      {"imageIconPercent", &imageIconPercent},
                      {"imageLine", &imageLine},
                      {"backgroundDoneMixedItem", &backgroundDoneMixedItem},
                      {"txtButtonMixedNumb", &txtButtonMixedNumber},
                      {"txtButtonMixedName", &txtButtonMixedName},
                      {"txtButtonMixedScore", &txtButtonMixedScore},
                      {"txtButtonMixedCount", &txtButtonMixedCount},
                      {"txtButtonMixedLocked", &txtButtonMixedLocked},
                      {"txtButtonMixedCountTrue", &txtButtonMixedCountTrue},
                      {"txtButtonMixedCountFalse", &txtButtonMixedCountFalse},
                      {"imageIconMixed", &imageIconMixed},
                      {"imageIconBook", &imageIconBook},
                      {"backgroundWhiteMixedItem", &backgroundWhiteMixedItem}});
    // Taps are taken on the bound button, not on the whole row, so the binding must come first.
    // The list builder makes this same button non-interactable for tests that are not open yet.
    btnMixedItem.OnTap([this] { ClickButtonMixedItem(); });
}

void ButtonMixedItem::ClickButtonMixedItem()
{
    ButtonMixedItemFree();
}

void ButtonMixedItem::ButtonMixedItemFree()
{
    GameController& game = *GameController::gameController;
    Row().Choose(game.tempMixedID, game.tempMixedNumber, game.tempMixedName);
    // False marks the choice as a mixed test; the exam row sets true here.
    game.tempExerciseTopicOrMixed = false;
    game.ConfirmButtonMixedItem();
}

TestRow ButtonMixedItem::Row()
{
    return {txtButtonMixedNumber,    txtButtonMixedName,       txtButtonMixedCount,
            objectScoreItem,         imageIconPercent,         txtButtonMixedScore,
            txtButtonMixedCountTrue, txtButtonMixedCountFalse, buttonMixedName,
            buttonMixedID,           buttonMixedNumber,        buttonMixedStatus};
}
