/*
 * Connects one favorite's row to the actions behind it. A tap on the row goes to the `open`
 * callback with the row's list number, while a tap on the bookmark button goes to GameController,
 * which writes the change by exercise id.
 */
#include "ButtonFavoritesItem.h"

#include "platform/ViewWiring.h"
#include "shell/GameController.h"

ButtonFavoritesItem::ButtonFavoritesItem(View item) : btnFavoritesItem(item)
{
    ViewWiring::Bind(item, QStringLiteral("ButtonFavoritesItem"),
                     {{"buttonBookmark", &buttonBookmark},
                      {"txtButtonFavoritesNumb", &txtButtonFavoritesNumber},
                      {"txtButtonFavoritesName", &txtButtonFavoritesName},
                      {"txtButtonFavoritesPath", &txtButtonFavoritesPath},
                      {"txtButtonFavoritesTime", &txtButtonFavoritesTime},
                      {"imageButtonBookmark", &imageButtonBookmark}});
    // Both handlers capture this, so the object must stay alive at the same address for as long as
    // the views can be tapped.
    item.OnTap([this] { ClickButtonFavoritesItem(); });
    buttonBookmark.OnTap([this] { ClickButtonBookmark(); });
}

void ButtonFavoritesItem::ShowBookmarked(bool bookmarked)
{
    const GameController& game = *GameController::gameController;
    // ClickButtonBookmark chooses between remove and add by this flag, so it must always change
    // along with the picture and label.
    buttonBookmarkStatus = bookmarked;
    imageButtonBookmark.SetPicture(bookmarked ? game.iconTrash.Picture()
                                              : game.iconNotBookmark.Picture());
    buttonBookmark.SetLabel(GameController::BookmarkLabel(bookmarked));
}

void ButtonFavoritesItem::ClickButtonFavoritesItem()
{
    // `open` must be set before the first tap: calling an empty std::function throws.
    open(buttonFavoritesNumber);
}

void ButtonFavoritesItem::ClickButtonBookmark()
{
    GameController& game = *GameController::gameController;
    const bool stored = buttonBookmarkStatus
                            ? game.ProcessRemoveFavoriteItem_Favoritescreen(buttonFavoritesID,
                                                                            buttonFavoritesNumber)
                            : game.ProcessInsertFavoriteItem_Favoritescreen(buttonFavoritesID,
                                                                            buttonFavoritesNumber);
    // After a failed write nothing is marked, and the row keeps its state for another try.
    if (stored)
        game.Favorites().MarkForReload();
}
