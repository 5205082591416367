#include "backup/backup_rules.h"

#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "backup/postgres_backup.h"
#include "backup/sqlite_backup.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace BackupRules {

namespace {

const QString kNothingChanged = QStringLiteral("Nada foi alterado.");

// A copy being written is touched at every step; one left alone this long
// belongs to a backup that was killed.
constexpr qint64 kLeftoverAgeSeconds = 5 * 60;

BackupError backupFailed(const QString& reason) {
    return BackupError(QStringLiteral("Não foi possível criar o backup: %1.").arg(reason));
}

// Used once the restore has begun and the old data is in place again, hence the closing sentence
// that nothing changed. Both texts go into one arg() call, so a "%1" or "%2" inside a reason, such
// as a file name, is not replaced in turn.
BackupError restoreFailed(const QString& reason) {
    return BackupError(
        QStringLiteral("Não foi possível restaurar o backup: %1. %2").arg(reason, kNothingChanged));
}

// Same wording as restoreFailed but another type: the screen catches BackupRefused separately and
// leaves "Restaurar" enabled for another file.
BackupRefused restoreRefused(const QString& reason) {
    return BackupRefused(
        QStringLiteral("Não foi possível restaurar o backup: %1. %2").arg(reason, kNothingChanged));
}

BackupError repairFailed(const QString& reason) {
    return BackupError(
        QStringLiteral("Não foi possível reparar o banco de dados: %1.").arg(reason));
}

bool isSqlite(const Database& db) {
    return db.engine() == Engine::SQLite;
}

// Why the tables and version of a file do not make a database of this
// program; empty when they do.
QString refusalReason(const BackupProgram& program, const QStringList& tables, int version) {
    // SchemaVersion is required on top of the program's own list, because the version compared
    // below belongs to that table. Names are compared without regard to case.
    QStringList missing;
    QStringList wanted = program.expectedTables;
    wanted << QStringLiteral("SchemaVersion");
    for (const QString& table : wanted)
        if (!tables.contains(table, Qt::CaseInsensitive))
            missing << table;
    if (missing.size() == 1)
        return QStringLiteral("falta a tabela %1").arg(missing.first());
    if (!missing.isEmpty())
        return QStringLiteral("faltam as tabelas %1").arg(missing.join(QStringLiteral(", ")));
    // This is only a lower bound. With lowestSchemaVersion 1, a file at version 0 is refused,
    // while any version from 1 up passes and is left to afterRestore to bring up to date.
    if (version < program.lowestSchemaVersion)
        return QStringLiteral("a versão do banco de dados (%1) é anterior à mínima aceita (%2)")
            .arg(version)
            .arg(program.lowestSchemaVersion);
    return QString();
}

// The program's connection goes back as it was: same settings, same
// read-only state. createIfMissing stays off: a file that vanished is an
// error to show, never an empty database to start afresh.
void reopen(Database& db, const ConnectionSettings& settings, bool readOnly) {
    db.open(settings, false);
    if (readOnly)
        db.setReadOnly(true);
}

// Table and column names cannot be bound as SQL parameters, so they are written into the
// statement. They must come from the BackupProgram description, never from user input.
QString storedText(Database& db, const BackupProgram& program, const QString& column) {
    return db.scalar(QStringLiteral("SELECT %1 FROM %2").arg(column, program.settingsTable))
        .toString();
}

}  // namespace

QString successText() {
    return QStringLiteral("Copia Realizada com Sucesso!");
}

QString restoredText() {
    return QStringLiteral("Banco de Dados Restaurado com Sucesso!");
}

QString repairedText() {
    return QStringLiteral("Arquivo Reparado com Sucesso!");
}

QString repairedText(Engine engine) {
    if (engine == Engine::SQLite)
        return repairedText();
    return QStringLiteral(
        "Banco de Dados Reparado com Sucesso! As tabelas do banco de dados foram compactadas e "
        "reorganizadas no servidor.");
}

QString updatedText() {
    return QStringLiteral("O Banco de Dados foi Atualizado!");
}

QString noDestinationText() {
    return QStringLiteral("Defina o Local de Destino do Backup !!!");
}

QString noRestoreSourceText() {
    return QStringLiteral("Escolha Arquivo de Backup para Restauração ");
}

QString destinationCaption() {
    return QStringLiteral("Selecione a pasta de Destino");
}

BackupPaths readPaths(Database& db, const BackupProgram& program) {
    BackupPaths paths;
    paths.source = storedText(db, program, program.sourceColumn);
    paths.destination = storedText(db, program, program.destinationColumn);
    return paths;
}

void storePaths(Database& db, const BackupProgram& program, const BackupPaths& paths) {
    // The stored values are read first because they are the fallback for a path that does not fit
    // or, on PostgreSQL, for the source.
    const BackupPaths stored = readPaths(db, program);
    // With the default width of 150, a path of 150 characters is stored and one of 151 leaves the
    // old value in place. Nothing is cut, since a shortened path would point somewhere else.
    const auto fits = [&](const QString& value, const QString& old) {
        return value.size() <= program.pathColumnSize ? value : old;
    };
    const QString source = isSqlite(db) ? fits(paths.source, stored.source) : stored.source;
    const QString destination = fits(paths.destination, stored.destination);
    // Both columns are written even when one keeps its old value. There is no WHERE clause, so the
    // settings table is expected to hold a single row.
    db.exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?")
                .arg(program.settingsTable, program.sourceColumn, program.destinationColumn),
            {source, destination});
}

QString initialSource(Database& db, const BackupProgram& program, const BackupPaths& paths) {
    if (!isSqlite(db))
        return db.settings().describe();
    // A remembered source counts only where the user can choose one; otherwise the field follows
    // the file the connection uses.
    if (program.sourceChoosable && !paths.source.trimmed().isEmpty())
        return paths.source;
    return QDir::toNativeSeparators(QFileInfo(db.settings().sqliteFile).absoluteFilePath());
}

QString backupTarget(const QString& folder, const QString& name) {
    if (folder.trimmed().isEmpty())
        throw backupFailed(QStringLiteral("a pasta de destino não foi definida"));
    // The name must stay a plain file name inside the chosen folder, so separators, a colon and
    // the two dot entries are refused. " igreja.db " is accepted and becomes "igreja.db";
    // "..\igreja.db" is refused.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..") ||
        trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) ||
        trimmed.contains(QLatin1Char(':')))
        throw backupFailed(
            QStringLiteral("\"%1\" não é um nome de arquivo válido para o backup").arg(name));
    return BackupNames::joinPath(folder, trimmed);
}

void createBackup(Database& db, const QString& source, const QString& target,
                  const Progress& progress) {
    try {
        if (isSqlite(db)) {
            // An empty source means the file of the current connection. The PostgreSQL branch
            // ignores source, which there holds only the server description shown on screen.
            const QString file = source.isEmpty() ? db.settings().sqliteFile : source;
            SqliteBackup::copyDatabase(QDir::fromNativeSeparators(file),
                                       QDir::fromNativeSeparators(target), progress);
        } else {
            PostgresBackup::dump(db.settings(), QDir::fromNativeSeparators(target), progress);
        }
    } catch (const BackupFailure& failure) {
        throw backupFailed(failure.reason());
    }
}

int removeLeftovers(const BackupProgram& program, const QString& folder) {
    if (folder.trimmed().isEmpty())
        return 0;
    const QDir dir(QDir::fromNativeSeparators(folder));
    const QDateTime recent = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    const QString partial = BackupNames::partialFileName(QString());
    int removed = 0;
    const QFileInfoList files = dir.entryInfoList(
        {program.programName + QStringLiteral("_*") + partial + QLatin1Char('*')}, QDir::Files);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        const QString rest = name.mid(name.lastIndexOf(partial) + partial.size());
        const bool ours = rest.isEmpty() || rest == QLatin1String("-journal") ||
                          rest == QLatin1String("-wal") || rest == QLatin1String("-shm");
        if (ours && file.lastModified() < recent && QFile::remove(file.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

QString serverRestoreQuestion(Database& db, const QString& backupFile) {
    const int others =
        db.scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                 "current_database() AND pid <> pg_backend_pid()"))
            .toInt();
    QString connections;
    if (others == 0)
        connections = QStringLiteral("Nenhuma outra estação está conectada ao banco de dados.");
    else if (others == 1)
        connections = QStringLiteral(
            "Há 1 outra conexão aberta com o banco de dados (outra estação ou programa).");
    else
        connections = QStringLiteral(
                          "Há %1 outras conexões abertas com o banco de dados (outras "
                          "estações ou programas).")
                          .arg(others);
    const QDateTime made = PostgresBackup::createdAt(QDir::fromNativeSeparators(backupFile));
    const QString when =
        made.isValid() ? QStringLiteral("depois de %1, data do backup,")
                             .arg(made.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")))
                       : QStringLiteral("depois da data do backup");
    return QStringLiteral(
               "%1\nTudo o que foi lançado no banco de dados \"%2\" %3 será perdido, também o "
               "que as outras estações lançaram.\n\nTem certeza que deseja restaurar este "
               "backup?")
        .arg(connections, db.settings().database, when);
}

void checkBackup(const BackupProgram& program, Engine engine, const QString& file,
                 const Progress& progress) {
    if (file.trimmed().isEmpty())
        throw restoreRefused(QStringLiteral("nenhum arquivo de backup foi escolhido"));
    const QString path = QDir::fromNativeSeparators(file);
    // isFile() also turns down a folder, which a plain existence test would let through.
    if (!QFileInfo(path).isFile())
        throw restoreRefused(QStringLiteral("o arquivo \"%1\" não existe").arg(file));
    // A file that cannot be read and a file that lacks the right tables end in the same refusal;
    // only the reason in brackets differs.
    QString reason;
    try {
        if (engine == Engine::SQLite) {
            const SqliteBackup::Contents c = SqliteBackup::readContents(path);
            reason = refusalReason(program, c.tables, c.schemaVersion);
        } else {
            const PostgresBackup::Contents c = PostgresBackup::readContents(path, progress);
            reason = refusalReason(program, c.tables, c.schemaVersion);
        }
    } catch (const BackupFailure& failure) {
        reason = failure.reason();
    }
    if (!reason.isEmpty())
        throw restoreRefused(
            QStringLiteral("o arquivo \"%1\" não é um backup do banco de dados do %2 (%3)")
                .arg(file, program.programName, reason));
}

// On PostgreSQL this is a database name, not a path, so callers must test the engine before
// treating it as a file.
QString restoreTarget(Database& db, const QString& folder) {
    const ConnectionSettings& settings = db.settings();
    if (!isSqlite(db))
        return settings.database;
    const QString base =
        folder.trimmed().isEmpty() ? BackupNames::databaseFolder(settings) : folder;
    return BackupNames::joinPath(base, BackupNames::databaseName(settings));
}

bool restoreTargetExists(Database& db, const QString& folder) {
    if (!isSqlite(db))
        return true;
    return QFileInfo::exists(QDir::fromNativeSeparators(restoreTarget(db, folder)));
}

RestoreOutcome restoreBackup(const BackupProgram& program, Database& db, const QString& backupFile,
                             const QString& folder, const Progress& progress) {
    const ConnectionSettings settings = db.settings();
    const bool readOnly = db.isReadOnly();
    const bool wasOpen = db.isOpen();
    RestoreOutcome outcome;

    if (!isSqlite(db)) {
        if (readOnly)
            throw BackupRefused(Database::readOnlyMessage());
        checkBackup(program, Engine::PostgreSQL, backupFile, progress);
        outcome.programDatabase = true;
        db.close();
        try {
            PostgresBackup::restore(settings, QDir::fromNativeSeparators(backupFile), progress);
        } catch (const BackupFailure& failure) {
            try {
                if (wasOpen)
                    reopen(db, settings, readOnly);
            } catch (const DbError&) {
            }
            throw restoreFailed(failure.reason());
        }
        try {
            reopen(db, settings, readOnly);
            if (program.afterRestore)
                program.afterRestore(db);
        } catch (const DbError& e) {
            throw BackupError(
                QStringLiteral("O backup foi restaurado, mas o banco de dados não pôde ser "
                               "aberto ou atualizado: %1")
                    .arg(e.text()));
        }
        return outcome;
    }

    const QString target = QDir::fromNativeSeparators(restoreTarget(db, folder));
    const bool live = BackupNames::sameFile(target, settings.sqliteFile);
    if (live && readOnly)
        throw BackupRefused(Database::readOnlyMessage());
    checkBackup(program, Engine::SQLite, backupFile, progress);
    const QString source = QDir::fromNativeSeparators(backupFile);
    if (BackupNames::sameFile(source, target))
        throw restoreRefused(QStringLiteral("o backup escolhido é o próprio banco de dados"));

    // The database being replaced is kept beside it, whole, before anything
    // is written over it.
    const bool existed = QFileInfo::exists(target);
    // The data folder holds the database and its companions only: the
    // replaced one goes to the backups' folder when the program has one.
    QString keptFolder;
    if (const AppSettings* current = AppSettings::current()) {
        keptFolder = current->backupFolder();
        if (!QDir().mkpath(keptFolder))
            keptFolder.clear();
    }
    const QString kept = BackupNames::keptFileName(target, keptFolder);
    if (existed) {
        try {
            SqliteBackup::keepCopy(target, kept);
        } catch (const BackupFailure& failure) {
            throw restoreRefused(
                QStringLiteral("o banco de dados atual não pôde ser guardado em \"%1\" (%2)")
                    .arg(QDir::toNativeSeparators(kept), failure.reason()));
        }
        outcome.keptFile = QDir::toNativeSeparators(kept);
    }
    outcome.programDatabase = live;

    const auto reopenQuietly = [&] {
        try {
            if (live && wasOpen)
                reopen(db, settings, readOnly);
        } catch (const DbError&) {
        }
    };

    if (live)
        db.close();
    try {
        SqliteBackup::copyInto(source, target, progress);
    } catch (const BackupFailure& failure) {
        if (!existed)
            QFile::remove(target);
        reopenQuietly();
        throw restoreFailed(failure.reason());
    }

    // The file in place must be what was checked, and the program must be able
    // to work on it; otherwise the old data goes back. The copy went page for
    // page from the checked backup, so its consistency is not checked again.
    QString problem;
    try {
        const SqliteBackup::Contents c =
            SqliteBackup::readContents(target, SqliteBackup::Check::None);
        problem = refusalReason(program, c.tables, c.schemaVersion);
        if (problem.isEmpty() && live) {
            reopen(db, settings, readOnly);
            if (program.afterRestore)
                program.afterRestore(db);
        }
    } catch (const BackupFailure& failure) {
        problem = failure.reason();
    } catch (const DbError& e) {
        problem = e.text();
    }
    if (problem.isEmpty())
        return outcome;

    if (live)
        db.close();
    QString putBack;
    try {
        if (existed)
            SqliteBackup::copyInto(kept, target);
        else
            QFile::remove(target);
    } catch (const BackupFailure& failure) {
        putBack = failure.reason();
    }
    reopenQuietly();
    if (!putBack.isEmpty())
        throw BackupError(
            QStringLiteral("Não foi possível restaurar o backup: %1. O banco de dados anterior "
                           "está guardado em \"%2\" (%3).")
                .arg(problem, QDir::toNativeSeparators(kept), putBack));
    throw restoreFailed(problem);
}

void compactDatabase(const BackupProgram& program, Database& db) {
    if (db.isReadOnly())
        throw BackupRefused(Database::readOnlyMessage());
    const ConnectionSettings& settings = db.settings();
    try {
        if (!isSqlite(db)) {
            PostgresBackup::vacuumFull(settings);
            return;
        }
        const QString repair =
            QDir::fromNativeSeparators(BackupNames::repairFile(program, settings));
        // The compacted data goes to a separate file, so the database itself is not replaced in
        // this half.
        SqliteBackup::vacuumInto(settings.sqliteFile, repair);
        const SqliteBackup::Contents c = SqliteBackup::readContents(repair);
        const QString problem = refusalReason(program, c.tables, c.schemaVersion);
        // A copy that fails the check is deleted so that replaceWithCompacted finds nothing to put
        // in place. The exception is caught just below and reworded as a repair failure.
        if (!problem.isEmpty()) {
            QFile::remove(repair);
            throw BackupFailure(problem);
        }
    } catch (const BackupFailure& failure) {
        throw repairFailed(failure.reason());
    }
}

bool replaceWithCompacted(const BackupProgram& program, Database& db, const Progress& progress) {
    if (!isSqlite(db))
        return true;  // VACUUM FULL compacted in place
    const ConnectionSettings settings = db.settings();
    const QString repair = QDir::fromNativeSeparators(BackupNames::repairFile(program, settings));
    if (!QFileInfo::exists(repair))
        return false;
    const bool readOnly = db.isReadOnly();
    db.close();
    // A failed copy is noted, not thrown at once, because the connection has to be reopened in
    // either case. The first problem is the one reported; a reopen error shows only when the copy
    // went well.
    QString problem;
    try {
        SqliteBackup::copyInto(repair, settings.sqliteFile, progress);
    } catch (const BackupFailure& failure) {
        problem = failure.reason();
    }
    QFile::remove(repair);
    try {
        reopen(db, settings, readOnly);
    } catch (const DbError& e) {
        if (problem.isEmpty())
            problem = e.text();
    }
    if (!problem.isEmpty())
        throw repairFailed(problem);
    return true;
}

}  // namespace BackupRules
