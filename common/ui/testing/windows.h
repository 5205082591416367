#pragma once

#include <QPointer>

#include <functional>

class QAction;
class QTimer;
class QWidget;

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
QPointer<QTimer> whenModal(std::function<void(QWidget*)> action, int intervalMs = 10,
                           int giveUpMs = 5000);

}  // namespace zvtest
