/*
 * Keeps the learner's favorites in memory: reads them from the user database into entries and
 * carries a changed bookmark into both the loaded data and the rows on screen. Rows and viewer
 * address a favorite by its position in entries, so a position is good only until the next Load.
 */
#include "FavoritesList.h"

#include "ButtonFavoritesItem.h"
#include "data/DataService.h"
#include "platform/DebugLog.h"
#include "shell/GameController.h"

namespace {
// Values go in by position, so their order must follow the fields of FavoriteEntity.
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
            // The search goes on after a match, since one favorite can have a row in both lists.
            if (item.buttonFavoritesID == exerciseID)
                apply(item);
        }
    }
}
} // namespace

FavoritesList::FavoritesList(AppFiles& files) : files_(files) {}

void FavoritesList::MarkBookmarked(int exerciseID, bool bookmarked)
{
    // An unbookmarked favorite stays in the list, so the positions held by the rows and by the
    // viewer do not shift.
    for (FavoriteEntity& favorite : entries) {
        if (favorite.exerciseId == exerciseID)
            favorite.bookmarked = bookmarked;
    }
    ForEachItemOf(exerciseID,
                  [bookmarked](ButtonFavoritesItem& item) { item.ShowBookmarked(bookmarked); });
}

void FavoritesList::Load()
{
    // Emptied before the read, so a read that throws leaves no old favorites behind. needsReload
    // is left as it is.
    entries.clear();
    DataService userDB(files_, DataService::UserDatabase);
    try {
        for (const Table_Favorite_UserDB& row : userDB.GetDataAllFavorites_UserDB())
            entries.append(Entity(row));
    } catch (const std::exception& error) {
        // An unreadable table is started anew; a table that still holds rows is never dropped.
        DebugLog::Write(QStringLiteral("Could not read the favorites: %1").arg(error.what()));
        if (!userDB.TableExists(QStringLiteral("Table_Favorite_UserDB")))
            userDB.CreateDB_Favorites_UserDB();
    }
}
