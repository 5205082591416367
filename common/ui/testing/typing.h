#pragma once

#include <Qt>

class QString;
class QWidget;

// Typing into screens as a user does: key by key, through the focused
// control, so masks, completers and Enter-moves-on react as they would.
namespace zvtest {

// Types text into the focused widget, accented letters included
// (QTest::keyClicks refuses anything outside ASCII).
void typeText(const QString& text);
// Puts the focus on the widget, then types.
void typeInto(QWidget* target, const QString& text);
// Presses a key on the focused widget and lets the screen react.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The widget that has the focus once pending events are handled.
QWidget* focused();

}  // namespace zvtest
