#include "ButtonFavoritesItem.h"
#include "FavoritesFilterPopup.h"
#include "FavoritesScreen.h"
#include "ItemTopicFilter.h"
#include "data/DataService.h"
#include "engagement/ConfirmPopup.h"
#include "language/LanguageController.h"
#include "platform/DebugLog.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/SearchField.h"
#include "shell/UIScreenController.h"

namespace {
FavoriteEntity Entity(const Table_Favorite_UserDB& row)
{
    // Everything that is read is bookmarked, whatever its stored flag.
    return {row.ExerciseID,
            row.ExerciseQuestion,
            row.ExerciseImage,
            row.ExerciseOption1,
            row.ExerciseOption2,
            row.ExerciseOption3,
            row.ExerciseOption4,
            row.ExerciseAnswer,
            row.ExerciseRequirement,
            row.ExerciseExplanation,
            true,
            row.ExamID,
            row.MixedID,
            row.TopicID,
            row.LevelID,
            row.ExamName,
            row.MixedName,
            row.TopicName,
            row.LevelName,
            row.ExercisePath,
            row.ExerciseDate};
}

// Every list item, in the main list and among the results, of one favorite.
void ForEachItemOf(int exerciseID, const std::function<void(ButtonFavoritesItem&)>& apply)
{
    const GameController& game = *GameController::gameController;
    for (const View& list : {game.wrapButtonFavorites, game.wrapButtonFavoritesSearchFilter}) {
        for (int i = 0; i < list.ChildCount(); ++i) {
            ButtonFavoritesItem& item = list.Child(i).Attached<ButtonFavoritesItem>();
            if (item.buttonFavoritesID == exerciseID)
                apply(item);
        }
    }
}

// The stored list and every item shown of one favorite take its new bookmark state.
void MarkFavorite(QList<FavoriteEntity>& favorites, int exerciseID, bool bookmarked)
{
    for (FavoriteEntity& favorite : favorites) {
        if (favorite.exerciseId == exerciseID)
            favorite.bookmarked = bookmarked;
    }
    ForEachItemOf(exerciseID,
                  [bookmarked](ButtonFavoritesItem& item) { item.ShowBookmarked(bookmarked); });
}
} // namespace

void GameController::LoadAllFavorites()
{
    myListFavorites.clear();
    DataService userDB(*services_.files, DataService::UserDatabase);
    try {
        for (const Table_Favorite_UserDB& row : userDB.GetDataAllFavorites_UserDB())
            myListFavorites.append(Entity(row));
    } catch (const std::exception& error) {
        // An unreadable table is started anew; a table that still holds rows is never dropped.
        DebugLog::Write(QStringLiteral("Could not read the favorites: %1").arg(error.what()));
        if (!userDB.TableExists(QStringLiteral("Table_Favorite_UserDB")))
            userDB.CreateDB_Favorites_UserDB();
    }
}

void GameController::DestroyListFavoritesItem()
{
    wrapButtonFavorites.DestroyChildren();
}

void GameController::DestroyItemTopicFilter()
{
    wrapListTopicFavoritesFilter.DestroyChildren();
}

void GameController::DestroyListSearchFavoritesItem()
{
    wrapButtonFavoritesSearchFilter.DestroyChildren();
}

void GameController::AddFavoritesItem(View list, int number, int favoriteNumb)
{
    const FavoriteEntity& favorite = myListFavorites[favoriteNumb];
    templateItemFavorites.Instantiate(list).Attached<ButtonFavoritesItem>();
    ButtonFavoritesItem& item = *ButtonFavoritesItem::buttonFavoritesItem;
    item.txtButtonFavoritesNumb.SetText(QString::number(number));
    item.buttonFavoritesID = favorite.exerciseId;
    item.buttonFavoritesNumb = favoriteNumb;
    item.txtButtonFavoritesName.SetText(favorite.question);
    item.txtButtonFavoritesPath.SetText(favorite.path);
    item.txtButtonFavoritesTime.SetText(favorite.date);
    item.buttonBookmark.SetActive(true);
    item.ShowBookmarked(favorite.bookmarked);
}

void GameController::AddTopicFilter(int topicID, const QString& topicName, const QString& levelName)
{
    templateItemTopicFilter.Instantiate(wrapListTopicFavoritesFilter).Attached<ItemTopicFilter>();
    ItemTopicFilter& entry = *ItemTopicFilter::itemTopicFilter;
    entry.topicID = topicID;
    entry.topicName = topicName;
    entry.txtTopicName.SetText(topicName);
    if (!levelName.isNull())
        entry.txtLevelName.SetText(levelName);
    entry.ShowSelected(topicID == -1, false);
}

void GameController::SelectTopicFilter(int topicID)
{
    for (int i = 0; i < wrapListTopicFavoritesFilter.ChildCount(); ++i) {
        ItemTopicFilter& entry = wrapListTopicFavoritesFilter.Child(i).Attached<ItemTopicFilter>();
        entry.ShowSelected(false, true);
        if (entry.topicID == topicID) {
            entry.ShowSelected(true, true);
            if (topicID != -1)
                entry.txtLevelName.SetColor(Palette::Current().textOnAccent);
        }
    }
}

void GameController::ShowFavoritesFilter(int topicIDFilter, const QString& topicNameFilter)
{
    FavoritesScreen& screen = *FavoritesScreen::favoritesScreen;
    if (topicIDFilter == -1 && topicNameFilter == QLatin1String("-1")) {
        RebuildFavoritesList();
        return;
    }
    if (topicIDFilter == -1) {
        SelectTopicFilter(-1);
        screen.listSearchFilter.SetActive(false);
        screen.textFilterBox.SetText(LanguageController::Text("allTopic"));
        screen.textCountResults.SetText(
            LanguageController::Count(countAllFavorites, "favoriteCount"));
        return;
    }
    DestroyListSearchFavoritesItem();
    screen.listSearchFilter.SetActive(true);
    int k = 0;
    for (int i = 0; i < myListFavorites.size(); ++i) {
        if (myListFavorites[i].topicId == topicIDFilter)
            AddFavoritesItem(wrapButtonFavoritesSearchFilter, ++k, i);
    }
    const QString topic = QStringLiteral(" <b>") + topicNameFilter + QStringLiteral("</b>");
    screen.textCountResults.SetText(k > 0 ? LanguageController::Count(k, "favoritesItemIn") + topic
                                          : LanguageController::Text("noFavoritesItemIn") + topic);
    SelectTopicFilter(topicIDFilter);
}

void GameController::RebuildFavoritesList()
{
    FavoritesScreen& screen = *FavoritesScreen::favoritesScreen;
    DestroyListFavoritesItem();
    listTopicIDFilter.clear();
    DestroyItemTopicFilter();
    screen.listSearchFilter.SetActive(false);
    screen.textFilterBox.SetText(LanguageController::Text("allTopic"));
    AddTopicFilter(-1, LanguageController::Text("allTopic"), QString());
    for (int i = 0; i < myListFavorites.size(); ++i) {
        AddFavoritesItem(wrapButtonFavorites, i + 1, i);
        const FavoriteEntity& favorite = myListFavorites[i];
        if (!listTopicIDFilter.contains(favorite.topicId)) {
            listTopicIDFilter.append(favorite.topicId);
            AddTopicFilter(favorite.topicId, favorite.topicName, favorite.levelName);
        }
    }
    countAllFavorites = int(myListFavorites.size());
    screen.textCountResults.SetText(
        countAllFavorites > 0 ? LanguageController::Count(countAllFavorites, "favoriteCount")
                              : QStringLiteral(""));
    screen.emptyText.SetActive(countAllFavorites == 0);
}

bool GameController::ProcessRemoveFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumb)
{
    (void)favoritesNumb;
    if (!StoreFavoriteChange([&] {
            DeleteFavorite(favoritesID);
            return true;
        }))
        return false;
    MarkFavorite(myListFavorites, favoritesID, false);
    return true;
}

bool GameController::ProcessInsertFavoriteItem_Favoritescreen(int favoritesID, int favoritesNumb)
{
    if (!StoreFavoriteChange(
            [&] { return InsertFavorite_Favoritescreen(favoritesID, favoritesNumb); }))
        return false;
    MarkFavorite(myListFavorites, favoritesID, true);
    return true;
}

void GameController::ProcessDeleteAllFavorite()
{
    if (myListFavorites.isEmpty()) {
        ShowAlertPopup(LanguageController::Text("emptyFavorites"));
        return;
    }
    ConfirmPopup::confirmPopup->Open(QStringLiteral("ConfirmDeleteAllFavorites"));
}

void GameController::DeleteAllFavorite()
{
    {
        DataService userDB(*services_.files, DataService::UserDatabase);
        userDB.DeleteAllFavorite_UserDB();
    }
    FavoritesScreen::favoritesScreen->Load(Rebuild::Yes);
    ShowAlertPopup(LanguageController::Text("deleteAllFavorites"));
}

void GameController::ProcessFilterButtonClick()
{
    if (myListFavorites.isEmpty()) {
        ShowAlertPopup(LanguageController::Text("emptyFavorites"));
        return;
    }
    favoritesFilterPopup.SetActive(true);
    FavoritesFilterPopup::favoritesFilterPopup->ShowHideFavoritesFilterPopup();
    FavoritesScreen::favoritesScreen->searchInputField.SetText(QStringLiteral(""));
}

void GameController::ProcessItemFilterFavorites(int topicIDFilter, const QString& topicNameFilter)
{
    FavoritesScreen::favoritesScreen->textFilterBox.SetText(topicNameFilter);
    ShowFavoritesFilter(topicIDFilter, topicNameFilter);
    FavoritesFilterPopup::favoritesFilterPopup->ShowHideFavoritesFilterPopup();
}

void GameController::ProcessSearchFavorites(const QString& txtInputSearch)
{
    FavoritesScreen& screen = *FavoritesScreen::favoritesScreen;
    DestroyListSearchFavoritesItem();
    const bool searched = screen.Run(txtInputSearch, [this](const QString& query) {
        int k = 0;
        for (int i = 0; i < myListFavorites.size(); ++i) {
            if (MatchesSearch(query, myListFavorites[i].question))
                AddFavoritesItem(wrapButtonFavoritesSearchFilter, ++k, i);
        }
        return k;
    });
    if (!searched)
        screen.textCountResults.SetText(
            LanguageController::Count(countAllFavorites, "favoriteCount"));
}
