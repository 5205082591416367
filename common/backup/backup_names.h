#pragma once

#include "backup/backup_program.h"
#include "data/connection_settings.h"

#include <QDateTime>
#include <QString>

// Names and paths of the backup screen.
namespace BackupNames {

// "Zelvara_20240131_0915.bkp", "Orvel_2024-01-31.bkp".
QString backupFileName(const BackupProgram& program, const QDateTime& when);

// The folder that holds the program's SQLite file (the restore target by
// default); empty on PostgreSQL.
QString databaseFolder(const ConnectionSettings& settings);
// The file name shown as "Arquivo Atualizado": the SQLite file's name, or
// the PostgreSQL database's name.
QString databaseName(const ConnectionSettings& settings);

// folder + "/" + name, in the platform's own separators for display.
QString joinPath(const QString& folder, const QString& name);

// Where a restore keeps the file it replaces: in `folder` (the backups'),
// or beside the file when no folder is given.
QString keptFileName(const QString& databaseFile, const QString& folder = QString());
// A copy being written, renamed onto its final name once whole.
QString partialFileName(const QString& target);

// The compacted copy that "Reparar" writes beside the database.
QString repairFile(const BackupProgram& program, const ConnectionSettings& settings);

// True when both names lead to the same file.
bool sameFile(const QString& a, const QString& b);

}  // namespace BackupNames
