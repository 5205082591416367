#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QTimer;

// Showing screens and clicking their buttons in tests.
namespace zvtest {

// Shows a window and waits until it is active, so focus and keys behave.
bool showActive(QWidget* window);
// Clicks the button a tool bar shows for the action; false (and nothing
// clicked) when no button shows it or the button is disabled.
bool clickAction(QAction* action);
// Runs `action` on the next modal window to open (a screen shown with
// exec()) once it is on screen, looking every `intervalMs`; the code that
// opened it then goes on with the window's modal loop running under it.
// Gives up after `giveUpMs`, so that it cannot act on a later window; the
// timer deletes itself (delete it sooner when nothing is to come).
// The visible top-level window of that class (a window a screen opened of
// its own), or nullptr.
template <class Window>
Window* shownWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<Window*>(top); w && w->isVisible())
            return w;
    return nullptr;
}

QPointer<QTimer> whenModal(std::function<void(QWidget*)> action, int intervalMs = 10,
                           int giveUpMs = 5000);

}  // namespace zvtest
