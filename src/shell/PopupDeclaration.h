#pragma once

#include <QString>
#include <functional>
#include <map>

enum class KeyCommand;

// A popup the back key closes, declared by its owner in its creation step. Open popups close
// first, one per press, in the order they were declared; the first open one takes the command
// keys too, so nothing behind it reacts.
//
//     navigator.DeclarePopup({QStringLiteral("theory popup"), [this] { return open_; },
//                             [this] { Close(); }, {{KeyCommand::Find, [this] { OpenSearch();
//                             }}}});
struct PopupDeclaration
{
    // Named in start-up errors.
    QString name = {};
    std::function<bool()> isOpen = {};
    std::function<void()> close = {};
    std::map<KeyCommand, std::function<void()>> keys = {};
};
