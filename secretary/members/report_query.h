#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Database;

// What a printed list reads: the rows of one query, each as a map under the
// names the report binds to. The names are ours, not the engine's, so that
// they read the same on both engines (PostgreSQL hands column names back in
// lower case).
namespace reportquery {

struct Column {
    QString expression;  // "m.Nome", "b.Nome"
    QString name;        // the field the report prints: "Nome", "Bairro"
    bool date = false;   // stored as text on SQLite; arrives as a date
};

// "Select <columns> " + `rest` (From, Where, Order by), with `params` bound.
QList<QVariantMap> rows(Database& db, const QList<Column>& columns, const QString& rest,
                        const QVariantList& params = {});

}  // namespace reportquery
