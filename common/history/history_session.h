#pragma once

#include <QString>

class Database;

// Who works on this run, as the history triggers read it: the user of the
// login and the workstation's name.
//
// The program sets them once after the login; they then reach every
// connection it opens, also one opened again after a restore. On SQLite the
// triggers call the functions zv_hist_usuario() and zv_hist_estacao(), which
// every connection of the process has from its opening on (empty values
// before a login); on PostgreSQL they read the connection's settings
// zelvara.usuario and zelvara.estacao, given to every new connection at its
// start and set at once on the open one.
namespace HistorySession {

// The machine's name, as the history shows the workstation.
QString thisWorkstation();

// Never throws: a connection that refuses the settings records changes
// without the user's name, and the work goes on.
void start(Database& db, const QString& user, const QString& workstation = thisWorkstation());
QString user();
QString workstation();

// Gives the functions or settings to a connection opened by other means
// than the program's own (tests, tools); start() does this for its own.
void applyTo(Database& db);

}  // namespace HistorySession
