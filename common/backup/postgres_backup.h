#pragma once

#include "data/connection_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// The PostgreSQL side of backup, restore and repair: pg_dump and pg_restore
// in their custom format (and psql to run a restore), started with an argument list (never through
// a shell) and given the password through the environment only. Failures throw BackupFailure with
// the reason in Portuguese.
namespace PostgresBackup {

// Called while a tool runs (done and total are 0: the tools tell no progress).
using Progress = std::function<void(qint64 done, qint64 total)>;

// pg_dump -Fc of the configured database into `target`, replaced only once
// the dump is whole.
void dump(const ConnectionSettings& settings, const QString& target, const Progress& progress = {});

// What a dump file holds, read without touching any database: its table of
// contents (pg_restore --list) and the rows of its SchemaVersion table.
struct Contents {
    QStringList tables;
    int schemaVersion = 0;
};
Contents readContents(const QString& file, const Progress& progress = {});

// When the dump was made, as its header says (the file's time when it says
// nothing readable); invalid when the file cannot be read as a dump.
QDateTime createdAt(const QString& file);

// Puts a dump in place of the configured database's tables (pg_restore
// --clean --if-exists --no-owner, run by psql in one transaction): the
// database holds either its old data or the whole dump, and no table of the
// old one is left over. Waits at most a few seconds for a workstation that
// holds a table, then gives up with nothing changed.
void restore(const ConnectionSettings& settings, const QString& file,
             const Progress& progress = {});

// VACUUM (FULL, ANALYZE) on a connection of its own.
void vacuumFull(const ConnectionSettings& settings);

// Where a PostgreSQL client program is ("pg_dump", "pg_restore").
QString toolPath(const QString& name);

}  // namespace PostgresBackup
