/*
 * Lets the learner choose the levels of the random test and keeps the card on the main screen in
 * step with that choice. Opening the sheet copies the saved level ids into listLevelIDChecked, and
 * taps on the rows change only this working list. Starting saves the list, refreshes the card,
 * closes the sheet and begins the test. The card always shows the saved ids, not the working list.
 */
#include "RandomLevelsPopup.h"

#include "browse/MainScreen.h"
#include "language/LanguageController.h"
#include "shell/GameController.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

RandomLevelsPopup* RandomLevelsPopup::randomLevelsPopup = nullptr;

namespace {
// The sheet waits below the screen and slides up.
constexpr float kPanelHidden = 1800.0f;

QString Text(const char* key)
{
    return LanguageController::languageController->GetText(QString::fromLatin1(key));
}
} // namespace

RandomLevelsPopup::RandomLevelsPopup(FrameLoop& loop) : routines(loop) {}

// OnCreate touches only views marked InFrame; the sheet's own texts and buttons are first used in
// OnViewsCreated.
std::vector<ViewWiring::Binding> RandomLevelsPopup::ViewBindings()
{
    return {{"txtRandomTestDescription_HomeScreen", &txtRandomTestDescription, ViewWiring::InFrame},
            {"randomLevelsPopup", &randomLevelsPopupView, ViewWiring::InFrame},
            {"buttonRandomLevels_HomeScreen", &buttonRandomLevels, ViewWiring::InFrame},
            {"txtRandomLevels_HomeScreen", &txtRandomLevels, ViewWiring::InFrame},
            {"wrapRandomLevelsContent", &wrapRandomLevelsContent},
            {"backgroundTransfarent_RandomLevels", &dimmedBackground},
            {"buttonBackdrop_RandomLevels", &backdrop},
            {"txtTitle_RandomLevels", &txtTitle},
            {"txtHint_RandomLevels", &txtHint},
            {"wrapListLevel_RandomLevels", &wrapListLevel},
            {"templateItemRandomLevel", &templateItemRandomLevel},
            {"buttonStart_RandomLevels", &buttonStart},
            {"txtStart_RandomLevels", &txtStart},
            {"iconChecked_RandomLevels", &iconChecked},
            {"iconUnchecked_RandomLevels", &iconUnchecked}};
}

void RandomLevelsPopup::OnCreate()
{
    LanguageController::languageController->KeepFilled(
        {{&txtRandomTestDescription, "testRandomDescription"}});
    buttonRandomLevels.OnTap([this] { ShowRandomLevelsPopup(); });
    UIScreenController& navigator = *UIScreenController::uIScreenController;
    // The navigator gets two callbacks: one tells whether the sheet is open, the other closes it.
    // The flag is the same one SlidingPanel receives by pointer in Sliding.
    navigator.DeclarePopup({QStringLiteral("random levels popup"),
                            [this] { return randomLevelsPopupShowStatus; },
                            [this] { HideRandomLevelsPopup(); }});
    navigator.AddShowHook(ScreenId::Main, UIScreenController::HookAt::AfterLoader,
                          QStringLiteral("show the levels of the random test"),
                          [this] { UpdateRandomLevelsButton(); });
}

void RandomLevelsPopup::OnViewsCreated(const char* /*part*/)
{
    LanguageController::languageController->KeepFilled(
        {{&txtTitle, "randomLevelsTitle"},
         {&txtHint, "randomLevelsHint"},
         {&txtStart, "randomLevelsStart"},
         {&backdrop, "close", LanguageController::Label::ControlName}});
    backdrop.OnTap([this] { HideRandomLevelsPopup(); });
    buttonStart.OnTap([this] { ButtonStartRandomLevels(); });
}

void RandomLevelsPopup::UpdateRandomLevelsButton()
{
    const GameController& game = *GameController::gameController;
    const QList<int> chosen = game.RandomTestLevelIDs();
    View& description = txtRandomTestDescription;
    // An empty saved list stands for all levels; ShowRandomLevelsPopup reads it the same way and
    // ticks every row.
    if (chosen.isEmpty()) {
        txtRandomLevels.SetText(Text("randomLevelsButton").arg(Text("randomLevelsAll")));
        description.SetText(Text("testRandomDescription"));
        return;
    }
    // The button is small: it counts the levels, and the description names them.
    QStringList names;
    // Going through the level list rather than the saved ids puts the names in the list's order,
    // whatever order they were ticked in.
    for (const LevelItemEntity& level : game.myListAllLevel) {
        if (chosen.contains(level.levelId))
            names << level.levelName;
    }
    // Each arg call fills the lowest placeholder left. With 2 of 6 levels chosen, the inner text
    // takes 2 and then 6, and the finished phrase goes into the button's caption.
    txtRandomLevels.SetText(
        Text("randomLevelsButton")
            .arg(Text("randomLevelsSome").arg(chosen.size()).arg(game.myListAllLevel.size())));
    description.SetText(Text("testRandomDescriptionLevels").arg(names.join(QLatin1String(", "))));
}

void RandomLevelsPopup::ShowRandomLevelsPopup()
{
    // Without this, a second call while the sheet is open would replace the ticks made so far with
    // the saved ones.
    if (randomLevelsPopupShowStatus)
        return;
    const GameController& game = *GameController::gameController;
    listLevelIDChecked = game.RandomTestLevelIDs();
    if (listLevelIDChecked.isEmpty()) {
        for (const LevelItemEntity& level : game.myListAllLevel)
            listLevelIDChecked.append(level.levelId);
    }
    // Comes after the list is filled, since each row takes its tick from listLevelIDChecked.
    BuildRows();
    const SlidingPanel sliding = Sliding();
    sliding.Show();
    sliding.SlideIn();
}

void RandomLevelsPopup::HideRandomLevelsPopup()
{
    Sliding().SlideOut();
}

// Builds a fresh panel for each call. Showing and hiding can use different ones because what they
// share, the routines and the open flag, lives in this object.
SlidingPanel RandomLevelsPopup::Sliding()
{
    return {routines,
            randomLevelsPopupView,
            wrapRandomLevelsContent,
            dimmedBackground,
            false,
            kPanelHidden,
            &randomLevelsPopupShowStatus,
            "DelayHideRandomLevelsPopup"};
}

void RandomLevelsPopup::BuildRows()
{
    // The children and rows_ go together, because rows_ holds views of the very rows destroyed
    // here.
    wrapListLevel.DestroyChildren();
    rows_.clear();
    for (const LevelItemEntity& level : GameController::gameController->myListAllLevel) {
        View row = templateItemRandomLevel.Instantiate(wrapListLevel);
        row.FindChild(QStringLiteral("txtRandomLevelName")).SetText(level.levelName);
        ShowCheck(row, listLevelIDChecked.contains(level.levelId));
        // The id is captured by value, so a later tap doesn't depend on the level entry still
        // being in the list.
        row.OnTap([this, id = level.levelId] { ClickRandomLevelItem(id); });
        rows_.append({level.levelId, row});
    }
}

// Copies both picture and colour from one of two sample icons, so a row can switch either way
// without keeping part of its former look.
void RandomLevelsPopup::ShowCheck(const View& row, bool checked)
{
    View icon = row.FindChild(QStringLiteral("iconRandomLevelCheck"));
    const View& shown = checked ? iconChecked : iconUnchecked;
    icon.SetPicture(shown.Picture());
    icon.SetColor(shown.Color());
}

// Toggles one level. With 3 and 5 ticked, tapping 5 leaves only 3; tapping 3 then shows the alert
// and returns before the list or the row changes.
void RandomLevelsPopup::ClickRandomLevelItem(int levelID)
{
    GameController& game = *GameController::gameController;
    if (listLevelIDChecked.contains(levelID)) {
        // A random test needs a level to draw from.
        if (listLevelIDChecked.size() == 1) {
            game.ShowAlertPopup(Text("randomLevelsKeepOne"));
            return;
        }
        listLevelIDChecked.removeAll(levelID);
    } else {
        listLevelIDChecked.append(levelID);
    }
    // Runs after the list has changed and redraws just the tapped row from its new state.
    for (const auto& [id, row] : rows_) {
        if (id == levelID)
            ShowCheck(row, listLevelIDChecked.contains(id));
    }
}

void RandomLevelsPopup::ButtonStartRandomLevels()
{
    // Saved first, because UpdateRandomLevelsButton reads the ids back from GameController and
    // would otherwise show the former choice.
    GameController::gameController->SaveRandomTestLevelIDs(listLevelIDChecked);
    UpdateRandomLevelsButton();
    HideRandomLevelsPopup();
    MainScreen::mainScreen->ButtonTestRandom();
}
