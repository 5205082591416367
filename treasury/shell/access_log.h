#pragma once

#include <QDateTime>
#include <QTime>

class Database;

// The access log: one Acesso row per session, begun at login and completed
// when the program ends.
namespace AccessLog {

// Appends the row (Usuario, DataIni, HoraIni) and returns its Cod.
int start(Database& db, const QString& user, const QDateTime& now);
// Writes DataFim, HoraFim and Tempo into row `cod`.
void finish(Database& db, int cod, const QDateTime& now);
// HoraFim − HoraIni as a time of day, one day added when the session
// passed midnight: 23:50 to 00:20 is 00:30.
QTime sessionLength(const QTime& start, const QTime& end);

}  // namespace AccessLog
