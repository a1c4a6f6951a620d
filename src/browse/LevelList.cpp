#include "data/DataService.h"
#include "shell/GameController.h"

void GameController::LoadListLevelItem()
{
    DataService data(QString::fromLatin1(DataService::ContentDatabase));
    myListAllLevel.clear();
    for (const Table_Level& level : data.GetDataAllLevels())
        myListAllLevel.append(LevelItemEntity(level.LevelID, CustomDecode(level.LevelName)));
}
