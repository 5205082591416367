#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The books whose changes the history keeps, as the history screen names
// them, and what the screen needs to know of the session.
namespace HistoryBooks {

struct Book {
    QString table;    // "Creditos"
    QString caption;  // "Créditos"
};
const QList<Book>& books();
// The caption of a table of the history; the table's own name when unknown.
QString captionOf(const QString& table);

// The users found in the history, in order.
QStringList users(Database& db);

// Only a master user sees the history.
bool isMaster(Database& db, const QString& user);
QString mastersOnlyText();  // "Somente para usuários Master!"

}  // namespace HistoryBooks
