#include "data/DataService.h"
#include "practice/TestScreen.h"
#include "shell/GameController.h"

bool GameController::CheckFavoriteID(int exerciseID)
{
    DataService userDB(QString::fromLatin1(DataService::UserDatabase));
    return userDB.GetDataFavoriteByExerciseID_UserDB(exerciseID).has_value();
}

void GameController::ButtonBookmarkTestScreen_SetOn()
{
    TestScreen::testScreen->buttonBookmarkStatus = true;
    TestScreen::testScreen->buttonBookmarkIcon.SetPicture(iconBookmark.Picture());
}

void GameController::ButtonBookmarkTestScreen_SetOff()
{
    TestScreen::testScreen->buttonBookmarkStatus = false;
    TestScreen::testScreen->buttonBookmarkIcon.SetPicture(iconNotBookmark.Picture());
}

void GameController::ProcessButtonBookmark_ResultScreen(int numb)
{
    (void)numb;
}

void GameController::DeleteAllFavorite()
{
    DataService userDB(QString::fromLatin1(DataService::UserDatabase));
    userDB.DeleteAllFavorite_UserDB();
    favoritesReLoadStatus = true;
}
