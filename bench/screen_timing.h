#pragma once

#include "data/connection_settings.h"

#include <QStringList>

class Database;
class QWidget;

// Shows `window` (maximised when asked) and returns once it has been
// exposed and painted on the offscreen screen, as the user first sees it.
// Throws DbError when it is never painted.
void showAndPaint(QWidget& window, bool maximised = false);

// Start-up is timed in a fresh process, as the user starts the program:
// the benchmark starts itself again with "--start-up" and the child shows
// either the program's main window on the benchmark's database or an empty
// maximised Qt window, and says "painted" once it is painted.
namespace StartUpChild {

// True when this process is such a child; `empty` says which window it shows.
bool requested(int argc, char** argv, bool* empty);
// The database the child opens, from its arguments.
ConnectionSettings settings(const QStringList& arguments);
// Shows an empty maximised main window and says so; the child's exit code.
int showEmpty();
// Says that the program's window is painted; the child's exit code.
int reportPainted();

// Parent side: starts a child for `db`'s database (or an empty window) and
// returns once it says "painted"; the child is then left to end by itself.
void launch(Database& db, bool empty);
// Waits for the last child to end (not timed).
void reap(Database& db);

}  // namespace StartUpChild
