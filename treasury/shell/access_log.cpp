/*
 * Records a session in two steps: start inserts the row and hands back its key, and finish uses
 * that key to read the start time again and store the end and duration.
 */
#include "shell/access_log.h"

#include "data/database.h"

namespace {

// The log keeps whole seconds.
QTime wholeSeconds(const QTime& t) {
    return QTime(t.hour(), t.minute(), t.second());
}

}  // namespace

namespace AccessLog {

int start(Database& db, const QString& user, const QDateTime& now) {
    return db
        .insertReturning(
            QStringLiteral("INSERT INTO Acesso (Usuario, DataIni, HoraIni) VALUES (?, ?, ?)"),
            {user, now.date(), wholeSeconds(now.time())}, QStringLiteral("Cod"))
        .toInt();
}

void finish(Database& db, int cod, const QDateTime& now) {
    // When HoraIni does not yield a valid time, end takes its place below and Tempo becomes 00:00.
    const QTime start =
        Dialect::fromDb(
            db.scalar(QStringLiteral("SELECT HoraIni FROM Acesso WHERE Cod = ?"), {cod}),
            ColType::Time)
            .toTime();
    const QTime end = wholeSeconds(now.time());
    db.exec(QStringLiteral("UPDATE Acesso SET DataFim = ?, HoraFim = ?, Tempo = ? WHERE Cod = ?"),
            {now.date(), end, sessionLength(start.isValid() ? start : end, end), cod});
}

QTime sessionLength(const QTime& start, const QTime& end) {
    // From 22:00 to 01:00 secsTo gives -75600; adding 86400 leaves 10800, which is 03:00.
    int seconds = start.secsTo(end);
    if (seconds < 0)
        seconds += 24 * 60 * 60;
    return QTime(0, 0).addSecs(seconds);
}

}  // namespace AccessLog
