#pragma once

#include <QList>
#include <QString>

class Database;
class Schema;

// The columns a schema step adds to a settings row for the message
// templates ("EmailAssunto" + kind, "EmailTexto" + kind), filled with the
// texts a church starts with.
namespace MailTemplateColumns {

struct Default {
    QString kind;
    QString subject;
    QString body;
};

void add(Database& db, const QString& settingsTable, const QList<Default>& defaults);
void extendSchema(Schema& schema, const QString& settingsTable, const QList<Default>& defaults);

}  // namespace MailTemplateColumns
