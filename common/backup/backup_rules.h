#pragma once

#include "backup/backup_program.h"
#include "data/dialect.h"

#include <QString>
#include <QStringList>

#include <functional>

class Database;

// What the backup screen does, on either engine: copy the database to a
// backup file, put a backup back, compact the database. Each action either
// goes through or throws BackupError with the whole message for the user
// ("Não foi possível …"); nothing is left half done.
namespace BackupRules {

// Work done so far and in all; both 0 while the amount is unknown.
using Progress = std::function<void(qint64 done, qint64 total)>;

QString successText();   // "Copia Realizada com Sucesso!"
QString restoredText();  // "Banco de Dados Restaurado com Sucesso!"
QString repairedText();  // "Arquivo Reparado com Sucesso!"
// What "Reparar" says it did: the file on SQLite, the server's tables on
// PostgreSQL.
QString repairedText(Engine engine);
QString updatedText();        // "O Banco de Dados foi Atualizado!"
QString noDestinationText();  // "Defina o Local de Destino do Backup !!!"
QString noRestoreSourceText();
QString destinationCaption();  // "Selecione a pasta de Destino"

// The two paths the church-settings row remembers between runs.
struct BackupPaths {
    QString source;       // BackupOrig
    QString destination;  // BackupDest
};
BackupPaths readPaths(Database& db, const BackupProgram& program);
// Stores both paths; on PostgreSQL the source is the configured server and
// is not stored. A path wider than its column keeps the stored one.
void storePaths(Database& db, const BackupProgram& program, const BackupPaths& paths);

// What "Origem" shows when the screen opens: the database file (the
// secretary's last chosen source, when it has one); on PostgreSQL the server.
QString initialSource(Database& db, const BackupProgram& program, const BackupPaths& paths);

// The backup file the screen proposes; refused names give BackupError.
QString backupTarget(const QString& folder, const QString& name);

// Copies the database (on SQLite the file `source`, on PostgreSQL the
// configured database) to `target`. The copy is consistent even while other
// workstations write.
void createBackup(Database& db, const QString& source, const QString& target,
                  const Progress& progress = {});

// Removes what backups of this program killed midway left in `folder`
// (copies being written, "<name>.parcial" and its journal files), unless
// one was written to in the last minutes (another workstation may be
// making it now). Returns how many files went.
int removeLeftovers(const BackupProgram& program, const QString& folder);

// The question asked before a backup is restored over the server's
// database: how many other connections are open and that everything entered
// after the backup was made will be lost.
QString serverRestoreQuestion(Database& db, const QString& backupFile);

// Refuses (BackupRefused), before anything is replaced, a file that is not a
// backup of this program's database on this engine: not a database, tables
// missing, a schema older than the program accepts, or damaged.
void checkBackup(const BackupProgram& program, Engine engine, const QString& file,
                 const Progress& progress = {});

// Where a restore writes: the SQLite file of that name in `folder` (the
// program's folder when empty), or the configured PostgreSQL database.
QString restoreTarget(Database& db, const QString& folder);
// True when the restore target already holds data (the screen then asks).
bool restoreTargetExists(Database& db, const QString& folder);

struct RestoreOutcome {
    bool programDatabase = false;  // the program's own database was replaced and reopened
    QString keptFile;              // SQLite: the replaced file, kept beside it
};
// Checks `backupFile` (BackupRefused: nothing was touched), then puts it in
// place of the target. On SQLite the
// replaced database is kept as "<name>.antes-da-restauracao" in the
// settings' backup folder (beside the file without settings). When the
// target is the program's own database, the connection is closed for the
// copy and opened again, and program.afterRestore runs on it; if that fails
// the old data is put back.
RestoreOutcome restoreBackup(const BackupProgram& program, Database& db, const QString& backupFile,
                             const QString& folder, const Progress& progress = {});

// "Reparar", first half: writes the compacted copy (SQLite, "bd_Orvel2.db"
// beside the database) or compacts in place (PostgreSQL: VACUUM FULL).
void compactDatabase(const BackupProgram& program, Database& db);
// Second half: puts the compacted copy in place of the database and reopens
// the connection. False when there was no copy to put in place.
bool replaceWithCompacted(const BackupProgram& program, Database& db,
                          const Progress& progress = {});

}  // namespace BackupRules
