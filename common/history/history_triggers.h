#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The history of changes (`HistAlteracao`) and the triggers that write it.
//
// The engine writes the history itself, in the same transaction as the
// change, so no path of the program can change a tracked table without a
// trace: one row per insert or removal (the values it had, as "Coluna=valor"
// lines) and one row per changed column of an update (the old and the new
// value). Rows of the history are never changed or removed: the engine
// refuses it.
namespace HistoryTriggers {

inline const QString kTable = QStringLiteral("HistAlteracao");

// What is recorded of one table. A column list of {"*"} stands for every
// column of the table but the key, as the database has them when the
// triggers are made; an empty list records the change without values (who,
// when, which row).
struct Tracked {
    QString table;
    QString key = QStringLiteral("Cod");
    bool inserts = true;
    bool updates = true;
    bool deletes = true;
    QStringList insertColumns = {QStringLiteral("*")};
    QStringList updateColumns = {QStringLiteral("*")};
    QStringList deleteColumns = {QStringLiteral("*")};
};

// Operations as the history names them.
QString insertText();  // "Inclusão"
QString updateText();  // "Alteração"
QString deleteText();  // "Remoção"
// What the engine answers when a history row is to be changed or removed.
QString refusalText();

TableDef historyTable();
// Creates the history table with its refusals.
void createHistory(Database& db);
// (Re)makes the triggers of each table; a schema step that changes the
// columns of a tracked table calls it again for that table. `spelling`, the
// program's schema, gives the column names as the program writes them.
void track(Database& db, const QList<Tracked>& tables, const Schema* spelling);

}  // namespace HistoryTriggers
