#pragma once

#include "support/view/Journey.h"

// What the journeys of the word being composed share: the actions of the screens that read a text, and the
// way in which each takes the word that the keyboard is composing.
namespace composing {

using Kind = ComposingKeyboard::Kind;

// An action of a screen that reads a text: how the user comes to the screen and fills the rest of its form,
// the input in which they then write, the button that they tap, and the request that carries the text.
struct Action
{
    std::function<void(Journey &)> open;
    QString input;
    QString button;
    QString operation;
    QString parameter;
    // What the keyboard has committed, and the word that it still composes. An address or a code is its own.
    QString written = "안녕 한";
    QString word = "글";
};

// By name.
const QMap<QString, Action> &actions();

// Each row of `rows` on each kind of keyboard, named "KIND: ROW".
void addRowsOnEachKeyboard(const QStringList &rows, const QList<Kind> &only = {});

// Whatever the keyboard still had to send has come, however late, and the screen is at rest.
void letTheKeyboardFinish(Journey &journey);
// The word being composed in the focused input.
QString composingText();
// The text and the word being composed in the focused input.
QString focusedText();

// Fills the action's input, composes its word on that kind of keyboard, and acts by `act`: the word goes out
// once, and nothing of it is left behind.
void takesTheWordOnce(Kind kind, const Action &action, const std::function<void(Journey &)> &act);
// The same for the row's action and kind, acting by a tap on the action's button.
void anActionTakesTheWordBeingComposed();

} // namespace composing
