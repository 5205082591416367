#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <functional>

class Database;

// One numbered step of a program's schema. Steps run in order, each in its
// own transaction, and the table SchemaVersion keeps the last one applied, so
// an existing database is upgraded on start-up and never recreated.
struct Migration {
    int version = 0;
    QString description;
    std::function<void(Database&)> apply;
};

// Applies every step above the database's version. Throws DbError (and
// leaves the database at the last whole step) when a step fails.
void migrate(Database& db, const QList<Migration>& steps);
int schemaVersion(Database& db);

// Helpers for steps.
void createTable(Database& db, const TableDef& table);

// Brings every currency column of `schema` that still holds doubles (REAL /
// DOUBLE PRECISION, as databases written before amounts were kept exact
// have them) to its exact form, each amount rounded half to even to four
// decimals. Columns already exact and tables not yet created are left
// alone, so the step is the same on an old database and a new one. On
// SQLite the table is rebuilt (its key sequence and indexes kept). Returns
// how many columns were converted.
int convertCurrencyColumns(Database& db, const Schema& schema);
