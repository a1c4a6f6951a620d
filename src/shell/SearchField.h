#pragma once

#include "platform/RoutineOwner.h"
#include "platform/View.h"

#include <QString>
#include <functional>

class GameController;

// The search box of a list, as the topic screen, the favorites screen and the theory popup have
// it. The field's text is searched once typing pauses for kTypingPause; the box's button empties
// a typed field, which brings the full list back at once. While a query is searched the button
// shows the close picture and the result panel, with its count line, covers the list. An owner
// inherits the box's views and entries, names its panel, count line and search, and wires the box
// when it is created:
//
//     TopicScreen::TopicScreen(FrameLoop& loop)
//         : SearchField(loop, &GameController::ProcessSearchTopic, listSearchResult,
//                       textSearchResults)
//     ...
//     void TopicScreen::OnCreate() { WireSearchField(); ... }
//
// or hands its own search, `[this](const QString& text) { Search(text); }`, and its search
// routine fills the results through Run. The search after the typing pause is the
// box's own routine: it stops with the box.
class SearchField
{
public:
    using ProcessSearch = std::function<void(const QString& txtInputSearch)>;
    using GameSearch = void (GameController::*)(const QString& txtInputSearch);

    // `listSearchResult` and `textSearchResults` are the owner's views, wired with it.
    SearchField(FrameLoop& loop, ProcessSearch processSearch, View& listSearchResult,
                View& textSearchResults);
    // A search that is still the application controller's.
    SearchField(FrameLoop& loop, GameSearch processSearch, View& listSearchResult,
                View& textSearchResults);
    SearchField(const SearchField&) = delete;
    SearchField& operator=(const SearchField&) = delete;

    // How long typing pauses before the text is searched, so a word typed is searched once.
    static constexpr double kTypingPause = 0.15;

    // Searches the field's text once typing pauses.
    void InputTextToSearch();
    // A typed field is emptied and searched empty; an empty one is left as it is.
    void ButtonClearSearch();
    // One search of `txtInputSearch`, lower-cased and trimmed. An empty query hides the panel,
    // brings the search picture back and returns false. Otherwise `fill` makes the results of the
    // query and returns how many there are, for the count line.
    bool Run(const QString& txtInputSearch, const std::function<int(const QString& query)>& fill);

    View searchInputField, iconButtonSearch, iconLoadingObject, iconLoadingTransform, buttonSearch;

protected:
    ~SearchField() = default;
    // Edits of the field search; a tap on the button clears.
    void WireSearchField();
    // Ctrl+F: the field takes the keyboard's focus.
    void OpenSearch();

private:
    ProcessSearch processSearch_;
    RoutineOwner routines_;
    RoutineHandle pendingSearch_;
    View& listSearchResult_;
    View& textSearchResults_;
};
