/*
 * Fills the level rows from the content database and opens the topic screen once a level is
 * chosen. The load also keeps each level's ID and decoded name in myListAllLevel, which the
 * progress screen and the level headers of the topic search read.
 */
#include "ButtonLevelItem.h"
#include "data/DataService.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

void GameController::LoadListLevelItem()
{
    DataService data(*services_.files, DataService::ContentDatabase);
    const QList<Table_Level> levels = data.GetDataAllLevels();
    // Emptied first, so that loading again does not list the levels twice.
    myListAllLevel.clear();
    for (int i = 0; i < levels.size(); ++i) {
        const Table_Level& level = levels[i];
        ButtonLevelItem& item = wrapButtonLevel.ListItem(i).Attached<ButtonLevelItem>();
        item.buttonLevelID = level.LevelID;
        item.strButtonLevelName = CustomDecode(level.LevelName);
        item.txtButtonLevelName.SetText(item.strButtonLevelName);
        item.strButtonLevelMixedName = CustomDecode(level.LevelMixedName);
        item.txtButtonLevelDescription.SetText(CustomDecode(level.LevelDescription));
        item.buttonLevelStatus = level.LevelStatus;
        myListAllLevel.append(LevelItemEntity(level.LevelID, item.strButtonLevelName));
    }
    // Rows are reused by index: five levels fill rows 0 to 4, and hiding starts at 5.
    wrapButtonLevel.HideItemsFrom(int(levels.size()));
}

void GameController::ConfirmButtonLevelItem(Rebuild rebuild)
{
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Topic, rebuild);
}
