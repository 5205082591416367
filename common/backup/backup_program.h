#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Database;

// A question the backup screen asks before it overwrites a file. The two
// programs word and dress it differently.
struct BackupQuestion {
    enum class Icon { Information, Question };
    QString text;
    QString title;  // empty: the program's own title
    Icon icon = Icon::Question;
};

// What the backup screen needs to know about the program it serves. The
// screen and its rules know nothing else of either program: each program
// describes itself here (names and table names only) and hands over its
// Database.
struct BackupProgram {
    QString programName;       // "Zelvara", "Orvel": used in messages
    QString caption;           // window title
    QString databaseFileName;  // the name the program gives its SQLite file
    QString settingsTable;     // the church-settings row that remembers the paths
    QString sourceColumn = QStringLiteral("BackupOrig");
    QString destinationColumn = QStringLiteral("BackupDest");
    int pathColumnSize = 150;  // width of both columns
    // Tables every database of this program has; a file without them is not
    // one of ours and is never restored.
    QStringList expectedTables;
    int lowestSchemaVersion = 1;

    // Backup page.
    bool sourceChoosable = false;  // "Localizar" beside "Origem"
    QString sourceFilter;          // its file dialog filter
    QString backupNameFormat;      // QDateTime format with quoted literals
    bool backupNameEditable = false;
    QString backupNameHint;
    bool destinationRequired = false;  // "Defina o Local de Destino do Backup !!!"
    BackupQuestion backupOverwrite;
    bool backupOnce = false;  // "Criar Backup" is disabled after its first use

    // Restore page.
    bool restoreFolderChoosable = false;
    bool restoreSourceRequired = false;  // "Escolha Arquivo de Backup para Restauração "
    BackupQuestion restoreOverwrite;
    bool restoreOnce = false;  // "Restaurar" is disabled once a copy was attempted
    QString backupFilter;      // the backup-file dialog filter

    // Repair ("Reparar"), the secretary's only.
    bool offersRepair = false;
    QString repairFileName;  // the compacted copy beside the database

    bool escapeCloses = true;

    // Runs on the reopened connection after a restore over the program's own
    // database: the program brings an older backup up to its current schema.
    std::function<void(Database&)> afterRestore;
};

BackupProgram treasuryBackupProgram();
BackupProgram secretaryBackupProgram();
