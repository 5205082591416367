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
