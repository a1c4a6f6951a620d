/*
 * Builds the progression of mixed tests for a level and opens tests from it. The number of tests
 * stored in the user database, currentMixedNumber, drives everything: rows before it show their
 * results, the row at it is next, and later rows are locked. ProcessLoadMixedItem makes the rows,
 * marks the next and locked ones, then sizes and scrolls the list. Each state is a Look given to
 * Apply, so a row's appearance is set as a whole.
 */
#include "ButtonMixedItem.h"
#include "data/DataService.h"
#include "language/LanguageController.h"
#include "platform/Services.h"
#include "shell/GameController.h"
#include "shell/Palette.h"
#include "shell/ScreenId.h"
#include "shell/UIScreenController.h"

namespace {
// Row height of the progression at the normal text size; the list's height and scroll position
// are counted in rows, as tall as the skin makes them for the text size.
constexpr int kRowHeight = 225;
// How many rows past the next test the list shows.
constexpr int kRowsAhead = 20;

// Filled by position in the methods below, so the order of the members matters: five colours, then
// three switches. Moving two colours would compile and mix up the rows.
struct Look
{
    Rgba status, number, name, count, background;
    bool score, interactable, highlight;
};

// Sets every part that differs between the states, so a row can go from one look to another
// without traces of the first. That is how the next test replaces the default look it was built
// with.
void Apply(ButtonMixedItem& row, const Look& look)
{
    row.imageLine.SetActive(true);
    row.imageIconMixed.SetColor(look.status);
    row.imageLine.SetColor(look.status);
    row.imageIconPercent.SetActive(look.score);
    row.objectScoreItem.SetActive(look.score);
    // Only cleared here; the text of a taken test is filled by ShowScore.
    if (!look.score)
        row.txtButtonMixedScore.SetText(QStringLiteral(""));
    row.txtButtonMixedNumber.SetColor(look.number);
    row.txtButtonMixedName.SetColor(look.name);
    row.txtButtonMixedCount.SetColor(look.count);
    row.imageIconBook.SetColor(look.count);
    row.btnMixedItem.SetInteractable(look.interactable);
    row.backgroundDoneMixedItem.SetActive(look.highlight);
    row.backgroundWhiteMixedItem.SetColor(look.background);
}
} // namespace

void GameController::LoadMixedItem()
{
    DestroyAllMixedItem();
    ProcessLoadMixedItem();
}

void GameController::DestroyAllMixedItem()
{
    wrapButtonMixed.DestroyChildren();
}

void GameController::ProcessLoadMixedItem()
{
    DataService data(*services_.files, DataService::ContentDatabase);
    DataService userDB(*services_.files, DataService::UserDatabase);
    const QList<Table_Mixed> mixed = data.GetDataMixedByLevelID(tempLevelID);
    const int count = data.CountMixedByLevelID(tempLevelID);
    try {
        // Tests open one after another, so the count of stored ones is also the position of the
        // next: with 7 stored, positions 0 to 6 are taken and 7 is next.
        currentMixedNumber = userDB.CountMixedByLevelID_UserDB(tempLevelID);
    } catch (const std::exception&) {
        // If the count cannot be read, the level shows as not begun, with its first test next.
        currentMixedNumber = 0;
    }
    // With 7 tests taken at most 27 rows are made, however long the level is.
    BuildTestRows(
        mixed.mid(0, currentMixedNumber + kRowsAhead), [](const Table_Mixed&) { return QString(); },
        &Table_Mixed::MixedID, &Table_Mixed::MixedStatus,
        data.CountExercisesOfMixedByLevelID(tempLevelID), listMixedID,
        [this, count](int p) {
            templateItemMixed.Instantiate(wrapButtonMixed).Attached<ButtonMixedItem>();
            // The progression's line ends at the last mixed test of the level.
            if (p + 1 == count && p > 0)
                wrapButtonMixed.Child(p - 1).Attached<ButtonMixedItem>().imageLine.SetActive(false);
            return ButtonMixedItem::buttonMixedItem->Row();
        },
        [this, &userDB](int p, int mixedID) {
            // Results are fetched one row at a time, and a row without one falls to the default
            // look through the false returned below.
            const std::optional<Table_Mixed_UserDB> stored =
                userDB.GetDataMixedByMixedID_UserDB(mixedID);
            if (stored)
                UpdateMixedItem(p, mixedID, stored->MixedCount, stored->MixedScore);
            return stored.has_value();
        },
        [this](int p) { DefaultMixedItem(wrapButtonMixed.Child(p)); });
    // When every test of the level is taken there is no row at this position, so nothing is marked
    // next or locked.
    if (currentMixedNumber < wrapButtonMixed.ChildCount()) {
        UpdateMixedItemForNext(currentMixedNumber);
        ShowMixedItemsLocked(currentMixedNumber);
    }
    // A real row is measured when there is one, because its height follows the text size; the
    // constant serves an empty list.
    const float rowHeight =
        wrapButtonMixed.ChildCount() > 0 ? wrapButtonMixed.Child(0).Height() : float(kRowHeight);
    // The height covers the taken tests and 10 rows more, or 3 near the end of the level. With 7
    // of 50 taken and rows of 225 that is 17 rows, or 3825; with 46 taken it is 49 rows.
    wrapButtonMixed.SetHeight(float(currentMixedNumber) * rowHeight +
                              float(currentMixedNumber < count - 5 ? 10 : 3) * rowHeight);
    const int n = currentMixedNumber;
    // Position 1 is the top, where the next test is still close to the start.
    if (n <= 5) {
        ListScrollView_MixedScreen.SetNormalizedPosition(0, 1);
    } else {
        // Further down, the list scrolls in proportion to the progress, with a small shift that
        // grows with it. For n = 8 the position is 1 - 8/18, about 0.56; for n = 40 it is 1 -
        // 43/50 = 0.14. The shift stays below 10, so the position never falls under 0.
        const int e = n <= 10 ? 0 : n <= 160 ? 3 : 5;
        ListScrollView_MixedScreen.SetNormalizedPosition(0, 1.0f - float(n + e) / float(n + 10));
    }
}

// The row must already exist, as its position is not checked here. A negative score leaves the
// look unchanged.
void GameController::UpdateMixedItem(int mixedNumber, int mixedID, int mixedCount, int mixedScore)
{
    (void)mixedID;
    if (mixedScore < 0)
        return;
    ButtonMixedItem& row = wrapButtonMixed.Child(mixedNumber).Attached<ButtonMixedItem>();
    const Palette& palette = Palette::Current();
    Apply(row, {PassColour(Passed(mixedCount, mixedScore)), palette.textOnAccent, palette.textDark,
                palette.textMuted, palette.surface, true, true, false});
    row.Row().ShowScore(mixedCount, mixedScore);
}

void GameController::UpdateMixedItemForNext(int mixedNumber)
{
    Apply(wrapButtonMixed.Child(mixedNumber).Attached<ButtonMixedItem>(),
          {Palette::Current().divider, Palette::Current().textMuted,
           Palette::Current().textOnAccent, Palette::Current().textOnAccent,
           Palette::Current().accent, false, true, true});
}

void GameController::DefaultMixedItem(View tempObj)
{
    Apply(tempObj.Attached<ButtonMixedItem>(),
          {Palette::Current().divider, Palette::Current().textMuted, Palette::Current().textMuted,
           Palette::Current().textMuted, Palette::Current().surface, false, false, false});
}

// Must run after the rows are filled, since the reason names the next test from its row. That row
// has to exist, which the caller checks. The next test itself is skipped and keeps its own icon.
void GameController::ShowMixedItemsLocked(int nextNumber)
{
    // Taking the next test, whatever its score, opens the one after it.
    const QString reason =
        LanguageController::Text("mixedLocked")
            .arg(wrapButtonMixed.Child(nextNumber).Attached<ButtonMixedItem>().buttonMixedName);
    for (int p = nextNumber + 1; p < wrapButtonMixed.ChildCount(); ++p) {
        ButtonMixedItem& row = wrapButtonMixed.Child(p).Attached<ButtonMixedItem>();
        row.imageIconBook.SetPicture(QStringLiteral("icon:lock"));
        row.txtButtonMixedLocked.SetText(reason);
    }
}

void GameController::ConfirmButtonLevelMixed(Rebuild rebuild)
{
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Mixed, rebuild);
}

void GameController::ConfirmButtonMixedItem()
{
    // The kind is set first, as opening the screen starts loading the test.
    testKind = TestKind::Mixed;
    UIScreenController::uIScreenController->OpenScreen(ScreenId::Test, Rebuild::Yes);
}

bool GameController::CheckNextExamInMixed()
{
    return NextTestID(listMixedID, tempMixedNumber, tempMixedNextID);
}

bool GameController::MixedTestIsOpen(int mixedNumber) const
{
    try {
        // The count is read again instead of using currentMixedNumber, so a test stored since the
        // list was built counts too. With 7 stored, number 7 is open and 8 is not.
        return mixedNumber <= DataService(*services_.files, DataService::UserDatabase)
                                  .CountMixedByLevelID_UserDB(tempLevelID);
    } catch (const std::exception&) {
        // When progress cannot be read the test counts as closed.
        return false;
    }
}
