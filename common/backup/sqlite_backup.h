#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The SQLite side of backup, restore and repair, on connections of their own
// (never the program's), so that a copy is always a consistent snapshot made
// by the engine and never a raw copy of a file that may be half written.
// Failures throw BackupFailure with the reason in Portuguese.
namespace SqliteBackup {

// Pages copied so far and in all; called now and then during a copy.
using Progress = std::function<void(qint64 done, qint64 total)>;

// Writes a consistent copy of the database `source` to `target`. The copy is
// one self-contained file (no -wal beside it); an existing target is
// replaced only once the copy is whole.
void copyDatabase(const QString& source, const QString& target, const Progress& progress = {});

// Replaces what the database `target` holds with what `source` holds, in one
// write transaction of the engine: workstations that have `target` open see
// either the old data or the new, and a failure leaves the old. `target` is
// created when missing.
void copyInto(const QString& source, const QString& target, const Progress& progress = {});

// Keeps a copy of the live database `source` in the new file `target` before
// a restore writes over it: workstations are held off writing meanwhile and
// the engine copies the pages (never the file's bytes). A workstation in the
// middle of a save makes it fail (after the usual wait) with the reason.
void keepCopy(const QString& source, const QString& target);

// Compacts `source` into the new file `target` (VACUUM INTO).
void vacuumInto(const QString& source, const QString& target);

// What a file holds, read through a read-only connection.
struct Contents {
    QStringList tables;
    int schemaVersion = 0;  // 0 when there is no SchemaVersion table
};
enum class Check { Consistency, None };
// Throws BackupFailure when the file is missing, is not an SQLite database or
// (with Check::Consistency) fails the engine's own consistency check. A file
// just written page for page from a checked one needs no second check.
Contents readContents(const QString& file, Check check = Check::Consistency);

}  // namespace SqliteBackup
