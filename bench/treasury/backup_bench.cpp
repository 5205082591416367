// Backing up and restoring the large church, each timed beside the bare
// work that moves the same rows:
//
// * back up: SQLite's online backup of the database (the program) against a
//   plain copy of the checkpointed file (bare); on PostgreSQL pg_dump in its
//   custom format against psql copying every table out with COPY.
// * restore: the program's whole restore (the backup checked first, the old
//   database kept aside, the copy put in place in one transaction, the
//   connection opened again and the schema brought up to date) against the
//   least a safe restore does: on SQLite one consistency check of the backup
//   and the engine's online backup into the live file; on PostgreSQL
//   pg_restore --single-transaction of the same dump.
//
// The restores go into a database of their own, a copy of the large church,
// so that the other benchmarks keep running on data that was never replaced.

#include "bench_registry.h"

#include "backup/backup_error.h"
#include "backup/backup_program.h"
#include "backup/backup_rules.h"
#include "backup/postgres_backup.h"
#include "backup/sqlite_backup.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "database/treasury_schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString path(const QString& engine, const QString& name) {
    return folder().filePath(engine + QLatin1Char('_') + name);
}

QString engineOf(const Database& db) {
    return db.engine() == Engine::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql");
}

void removeFile(const QString& file) {
    if (QFile::exists(file) && !QFile::remove(file))
        throw DbError(QStringLiteral("não foi possível apagar %1").arg(file));
}

// --- psql and COPY, the bare side on PostgreSQL ------------------------------

QStringList tables() {
    QStringList names;
    for (const TableDef& t : treasurySchema().tables())
        names << t.name.toLower();
    names << QStringLiteral("schemaversion");
    return names;
}

// One run of a PostgreSQL tool on `s`, the password through the environment only.
void runTool(const QString& tool, const ConnectionSettings& s, QStringList args) {
    args << QStringLiteral("--no-password") << QStringLiteral("--port=") + QString::number(s.port)
         << QStringLiteral("--dbname=") + s.database;
    if (!s.host.isEmpty())
        args << QStringLiteral("--host=") + s.host;
    if (!s.user.isEmpty())
        args << QStringLiteral("--username=") + s.user;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!s.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), s.password);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(PostgresBackup::toolPath(tool), args);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw DbError(tool + QStringLiteral(" falhou: ") +
                      QString::fromLocal8Bit(process.readAllStandardError()));
}

// One psql run of `script` in one transaction.
void runPsql(const ConnectionSettings& s, const QString& script) {
    const QString file = folder().filePath(QStringLiteral("copy.sql"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(script.toUtf8()) < 0)
        throw DbError(QStringLiteral("não foi possível escrever %1").arg(file));
    out.close();
    runTool(QStringLiteral("psql"), s,
            {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"),
             QStringLiteral("--single-transaction"), QStringLiteral("--set=ON_ERROR_STOP=1"),
             QStringLiteral("--file=") + file});
}

// The file of one table's rows; our own temporary folder, so no quote in it.
QString copyFile(const QString& table) {
    const QString file = path(QStringLiteral("postgresql"), table + QStringLiteral(".copy"));
    if (file.contains(QLatin1Char('\'')))
        throw DbError(QStringLiteral("pasta temporária com aspas: %1").arg(file));
    return file;
}

void copyOut(const ConnectionSettings& s) {
    QString script;
    for (const QString& table : tables())
        script += QStringLiteral("\\copy %1 TO '%2'\n").arg(table, copyFile(table));
    runPsql(s, script);
}

// --- back up -------------------------------------------------------------------

void prepareBackup(Database& db) {
    const QString engine = engineOf(db);
    removeFile(path(engine, QStringLiteral("Zelvara.bkp")));
    removeFile(path(engine, QStringLiteral("copia.db")));
    // The bare copy is a true copy only of a file with nothing left in its
    // write-ahead log.
    if (db.engine() == Engine::SQLite)
        db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

void backupByProgram(Database& db) {
    try {
        BackupRules::createBackup(db, QString(), path(engineOf(db), QStringLiteral("Zelvara.bkp")));
    } catch (const BackupError& e) {
        throw DbError(e.message());
    }
}

void backupBare(Database& db) {
    if (db.engine() == Engine::SQLite) {
        if (!QFile::copy(db.settings().sqliteFile, path(engineOf(db), QStringLiteral("copia.db"))))
            throw DbError(QStringLiteral("a cópia do arquivo falhou"));
        return;
    }
    copyOut(db.settings());
}

// --- restore -------------------------------------------------------------------

BackupProgram program() {
    BackupProgram p = treasuryBackupProgram();
    p.afterRestore = [](Database& db) { migrate(db, treasuryMigrations()); };
    return p;
}

// The database the restores go into, one per engine, and what it is
// restored from, made once.
struct RestoreTarget {
    Database db;
    QString backup;
    QString serverDatabase;  // PostgreSQL: dropped when the program ends
    ConnectionSettings admin;
};
std::map<QString, std::unique_ptr<RestoreTarget>> targets;

void dropServerDatabases() {
    for (auto& [engine, target] : targets) {
        target->db.close();
        if (target->serverDatabase.isEmpty())
            continue;
        try {
            Database admin;
            admin.open(target->admin, false);
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                           .arg(target->serverDatabase));
        } catch (const DbError&) {
        }
    }
    targets.clear();
}

RestoreTarget& targetFor(Database& db) {
    const QString engine = engineOf(db);
    std::unique_ptr<RestoreTarget>& t = targets[engine];
    if (t)
        return *t;
    static const bool cleanUpAtExit = [] {
        qAddPostRoutine(dropServerDatabases);
        return true;
    }();
    Q_UNUSED(cleanUpAtExit);
    t = std::make_unique<RestoreTarget>();
    t->backup = path(engine, QStringLiteral("restaurar.bkp"));
    try {
        BackupRules::createBackup(db, QString(), t->backup);
    } catch (const BackupError& e) {
        throw DbError(e.message());
    }
    ConnectionSettings s = db.settings();
    if (db.engine() == Engine::SQLite) {
        // A copy of the church in a folder of its own, named as the program
        // names its database.
        const QString dir = path(engine, QStringLiteral("restauracao"));
        QDir().mkpath(dir);
        s.sqliteFile = dir + QStringLiteral("/Zelvara-dados.db");
        if (!QFile::copy(t->backup, s.sqliteFile))
            throw DbError(QStringLiteral("a cópia do arquivo falhou"));
        t->db.open(s, false);
    } else {
        t->admin = s;
        t->admin.database = QStringLiteral("postgres");
        t->serverDatabase = s.database + QStringLiteral("_restauracao");
        Database admin;
        admin.open(t->admin, false);
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(t->serverDatabase));
        admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                       .arg(t->serverDatabase));
        s.database = t->serverDatabase;
        t->db.open(s, false);
        migrate(t->db, treasuryMigrations());
    }
    return *t;
}

void prepareRestore(Database& db) {
    RestoreTarget& t = targetFor(db);
    if (!t.db.isOpen())
        throw DbError(QStringLiteral("a base da restauração não está aberta"));
}

void restoreByProgram(Database& db) {
    RestoreTarget& t = targetFor(db);
    try {
        BackupRules::restoreBackup(program(), t.db, t.backup, QString());
    } catch (const BackupError& e) {
        throw DbError(e.message());
    }
}

void restoreBare(Database& db) {
    RestoreTarget& t = targetFor(db);
    if (db.engine() == Engine::SQLite) {
        try {
            SqliteBackup::readContents(t.backup);
            SqliteBackup::copyInto(t.backup, t.db.settings().sqliteFile);
        } catch (const BackupFailure& failure) {
            throw DbError(failure.reason());
        }
        return;
    }
    runTool(QStringLiteral("pg_restore"), t.db.settings(),
            {QStringLiteral("--single-transaction"), QStringLiteral("--clean"),
             QStringLiteral("--if-exists"), QStringLiteral("--no-owner"), t.backup});
}

const BenchRegistrar backingUp{
    {QStringLiteral("back up"), prepareBackup, backupByProgram, backupBare}};
const BenchRegistrar restoring{
    {QStringLiteral("restore"), prepareRestore, restoreByProgram, restoreBare}};

}  // namespace
