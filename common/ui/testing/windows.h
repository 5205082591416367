#pragma once

class QAction;
class QWidget;

// Showing screens and clicking their buttons in tests.
namespace zvtest {

// Shows a window and waits until it is active, so focus and keys behave.
bool showActive(QWidget* window);
// Clicks the button a tool bar shows for the action; false (and nothing
// clicked) when no button shows it or the button is disabled.
bool clickAction(QAction* action);

}  // namespace zvtest
