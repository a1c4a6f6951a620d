/*
 * Turns edits of a search box into searches of its owner's list. An edit restarts a short delay,
 * after which the field's text goes to the owner's search; that search calls Run(), which shows or
 * hides the result panel and has the owner fill it. Clearing skips the delay. WireSearchField()
 * has to run before edits and taps have any effect.
 */
#include "SearchField.h"

#include "GameController.h"

#include <utility>

SearchField::SearchField(FrameLoop& loop, ProcessSearch processSearch, View& listSearchResult,
                         View& textSearchResults)
    : processSearch_(std::move(processSearch)), routines_(loop),
      listSearchResult_(listSearchResult), textSearchResults_(textSearchResults)
{
}

// The controller is looked up when a search runs, not here, so the box may be constructed before
// it exists.
SearchField::SearchField(FrameLoop& loop, GameSearch processSearch, View& listSearchResult,
                         View& textSearchResults)
    : SearchField(
          loop,
          [processSearch](const QString& text) {
              (GameController::gameController->*processSearch)(text);
          },
          listSearchResult, textSearchResults)
{
}

void SearchField::InputTextToSearch()
{
    // Dropping the earlier delay makes quick typing end in one search, of the text as it stands
    // when the delay runs out.
    routines_.Stop(pendingSearch_);
    pendingSearch_ = routines_.Start(
        AfterDelay(kTypingPause, [this] { processSearch_(searchInputField.Text()); }),
        QStringLiteral("SearchAfterTypingPause"));
}

void SearchField::ButtonClearSearch()
{
    // Stopped first, or a search still waiting would run again after the clearing.
    routines_.Stop(std::exchange(pendingSearch_, {}));
    // A field whose screen was never made holds no search.
    if (searchInputField.IsDeferred() || searchInputField.Text().isEmpty())
        return;
    searchInputField.SetText(QStringLiteral(""));
    processSearch_(QStringLiteral(""));
}

bool SearchField::Run(const QString& txtInputSearch,
                      const std::function<int(const QString& query)>& fill)
{
    GameController& game = *GameController::gameController;
    // "  Stop Sign " is searched as "stop sign"; spaces alone count as an empty query.
    const QString query = txtInputSearch.trimmed().toLower();
    if (query.isEmpty()) {
        listSearchResult_.SetActive(false);
        iconButtonSearch.SetPicture(game.iconSearch.Picture());
        return false;
    }
    // Filtering the rows takes less than a frame: no loading mark.
    listSearchResult_.SetActive(true);
    iconButtonSearch.SetPicture(game.iconClose.Picture());
    textSearchResults_.SetText(GameController::SearchResultLine(fill(query), query));
    return true;
}

void SearchField::OpenSearch()
{
    searchInputField.TakeFocus();
}

void SearchField::WireSearchField()
{
    searchInputField.OnEdited([this] { InputTextToSearch(); });
    buttonSearch.OnTap([this] { ButtonClearSearch(); });
}
