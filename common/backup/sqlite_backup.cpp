#include "backup/sqlite_backup.h"

#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "data/owner_only_files.h"
#include "data/sqlite_fold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <filesystem>
#include <system_error>

namespace SqliteBackup {

namespace {

constexpr int kPagesPerStep = 1024;
constexpr int kBusyTimeoutMs = 5000;
// How long a copy waits for another workstation's write to finish.
constexpr int kBusyRetries = 1;

// One connection of our own, closed on every way out.
class Connection {
public:
    Connection(const QString& file, int flags) {
        const QByteArray name = QFile::encodeName(file);
        int rc = SQLITE_OK;
        {
            // A file made here (a backup, a kept copy) is for the user alone;
            // its journal takes the same mode from it.
            OwnerOnlyFiles ownerOnly;
            rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
        }
        if (rc != SQLITE_OK) {
            QString reason = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                                 : QString::fromUtf8(sqlite3_errstr(rc));
            const QString folder = QFileInfo(file).absolutePath();
            if ((flags & SQLITE_OPEN_CREATE) && !QFileInfo::exists(file) &&
                !QFileInfo(folder).isWritable())
                reason = QStringLiteral("a pasta não permite gravação");
            sqlite3_close(db_);
            db_ = nullptr;
            throw BackupFailure(
                QStringLiteral("o arquivo \"%1\" não pôde ser aberto (%2)").arg(file, reason));
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // Checking an index of a kept folded name computes it again.
        addSqliteFold(db_);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* raw() const { return db_; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }

    // Closes now, so that a failure to finish writing is seen.
    void close() {
        if (sqlite3_close(db_) != SQLITE_OK)
            throw BackupFailure(error());
        db_ = nullptr;
    }

    void exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const QString reason = message ? QString::fromUtf8(message) : error();
            sqlite3_free(message);
            throw BackupFailure(reason);
        }
    }

    // Every row of a one-column query, as text.
    QStringList column(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw BackupFailure(error());
        QStringList values;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            values << QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw BackupFailure(error());
        return values;
    }

private:
    sqlite3* db_ = nullptr;
};

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

QString describeFailure(int rc, const Connection& destination) {
    if (isBusy(rc))
        return QStringLiteral(
            "o banco de dados está em uso por outra estação; tente de novo em alguns instantes");
    if ((rc & 0xff) == SQLITE_NOTADB)
        return QStringLiteral("o arquivo não é um banco de dados");
    if ((rc & 0xff) == SQLITE_FULL)
        return QStringLiteral("o disco está cheio");
    if (rc == SQLITE_READONLY_DIRECTORY || rc == SQLITE_CANTOPEN)
        return QStringLiteral("a pasta não permite gravação");
    if (rc == SQLITE_READONLY)
        return QStringLiteral("o backup tem um tamanho de página diferente do banco de dados (%1)")
            .arg(destination.error());
    const QString reason = destination.error();
    return reason.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : reason;
}

// Copies every page of `from` into `to` through the engine's online backup.
// A live source that another connection changes between steps makes the
// engine start over; after a few such restarts the rest goes in one step,
// which holds the source's read snapshot throughout.
void runBackup(Connection& from, Connection& to, const Progress& progress) {
    sqlite3_backup* backup = sqlite3_backup_init(to.raw(), "main", from.raw(), "main");
    if (!backup)
        throw BackupFailure(to.error());
    int rc = SQLITE_OK;
    int restarts = 0;
    int busyRetries = 0;
    int lastRemaining = -1;
    while (true) {
        const int pages = restarts >= 3 ? -1 : kPagesPerStep;
        rc = sqlite3_backup_step(backup, pages);
        if (rc == SQLITE_DONE)
            break;
        if (isBusy(rc) && busyRetries < kBusyRetries) {
            ++busyRetries;
            sqlite3_sleep(250);
            continue;
        }
        if (rc != SQLITE_OK)
            break;
        const int remaining = sqlite3_backup_remaining(backup);
        const int total = sqlite3_backup_pagecount(backup);
        if (lastRemaining >= 0 && remaining > lastRemaining)
            ++restarts;
        lastRemaining = remaining;
        if (progress)
            progress(total - remaining, total);
    }
    const int total = sqlite3_backup_pagecount(backup);
    const int finish = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE)
        throw BackupFailure(describeFailure(rc, to));
    if (finish != SQLITE_OK)
        throw BackupFailure(describeFailure(finish, to));
    if (progress)
        progress(total, total);
}

std::filesystem::path fsPath(const QString& file) {
    return QFileInfo(file).filesystemAbsoluteFilePath();
}

void removeQuietly(const QString& file) {
    std::error_code ignored;
    std::filesystem::remove(fsPath(file), ignored);
}

// Removes a file's journal companions: once the file itself is replaced
// they belong to nothing, and a stale -wal would be replayed onto the new one.
void removeCompanions(const QString& file) {
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        removeQuietly(file + QLatin1String(suffix));
}

void requireFile(const QString& file) {
    if (file.isEmpty())
        throw BackupFailure(QStringLiteral("nenhum arquivo foi informado"));
    const QFileInfo info(file);
    if (!info.exists())
        throw BackupFailure(QStringLiteral("o arquivo \"%1\" não existe").arg(file));
    if (!info.isFile())
        throw BackupFailure(QStringLiteral("\"%1\" não é um arquivo").arg(file));
}

void requireFolderOf(const QString& target) {
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        throw BackupFailure(QStringLiteral("a pasta \"%1\" não existe").arg(info.absolutePath()));
}

// Reading the schema proves the file is a database before anything else.
void proveDatabase(Connection& connection) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(connection.raw(), "SELECT count(*) FROM sqlite_master", -1, &stmt,
                                nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW)
        return;
    if ((rc & 0xff) == SQLITE_NOTADB)
        throw BackupFailure(QStringLiteral("o arquivo não é um banco de dados"));
    throw BackupFailure(describeFailure(rc, connection));
}

}  // namespace

void copyDatabase(const QString& source, const QString& target, const Progress& progress) {
    requireFile(source);
    requireFolderOf(target);
    if (BackupNames::sameFile(source, target))
        throw BackupFailure(QStringLiteral("o backup não pode ser gravado sobre o próprio banco"));
    const QString partial = BackupNames::partialFileName(target);
    removeQuietly(partial);
    removeCompanions(partial);
    try {
        Connection from(source, SQLITE_OPEN_READONLY);
        proveDatabase(from);
        Connection to(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        runBackup(from, to, progress);
        // A backup is a single file: a copy of a WAL database would otherwise
        // need a -wal beside it to be opened.
        to.exec("PRAGMA journal_mode=DELETE");
        to.close();
    } catch (...) {
        removeQuietly(partial);
        removeCompanions(partial);
        throw;
    }
    removeCompanions(target);
    std::error_code ec;
    std::filesystem::rename(fsPath(partial), fsPath(target), ec);
    if (ec) {
        removeQuietly(partial);
        throw BackupFailure(QStringLiteral("o arquivo \"%1\" não pôde ser gravado (%2)")
                                .arg(target, QString::fromLocal8Bit(ec.message())));
    }
}

void copyInto(const QString& source, const QString& target, const Progress& progress) {
    requireFile(source);
    requireFolderOf(target);
    if (BackupNames::sameFile(source, target))
        throw BackupFailure(QStringLiteral("o backup escolhido é o próprio banco de dados"));
    Connection from(source, SQLITE_OPEN_READONLY);
    proveDatabase(from);
    Connection to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (QFileInfo(target).size() > 0)
        proveDatabase(to);
    runBackup(from, to, progress);
    // The whole database went through the -wal; fold it back so the file
    // itself holds the data and takes its new size. A workstation reading at
    // this moment keeps the -wal alive: the engine folds it in later.
    sqlite3_busy_timeout(to.raw(), 0);
    if (sqlite3_wal_checkpoint_v2(to.raw(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                  nullptr) != SQLITE_OK)
        sqlite3_wal_checkpoint_v2(to.raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    to.close();
}

void keepCopy(const QString& source, const QString& target) {
    requireFile(source);
    requireFolderOf(target);
    if (BackupNames::sameFile(source, target))
        throw BackupFailure(QStringLiteral("a cópia não pode ser gravada sobre o próprio banco"));
    // Nobody commits while the copy is made; readers go on reading. The copy
    // itself goes through the engine: a byte copy would open the live file
    // outside it, and on POSIX closing that descriptor drops every lock this
    // program holds on the database.
    Connection writer(source, SQLITE_OPEN_READWRITE);
    proveDatabase(writer);
    const int rc = sqlite3_exec(writer.raw(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw BackupFailure(describeFailure(rc, writer));
    try {
        copyDatabase(source, target);
    } catch (...) {
        sqlite3_exec(writer.raw(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_exec(writer.raw(), "ROLLBACK", nullptr, nullptr, nullptr);
    writer.close();
}

void vacuumInto(const QString& source, const QString& target) {
    requireFile(source);
    requireFolderOf(target);
    removeQuietly(target);
    removeCompanions(target);
    try {
        Connection from(source, SQLITE_OPEN_READONLY);
        proveDatabase(from);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(from.raw(), "VACUUM INTO ?", -1, &stmt, nullptr) != SQLITE_OK)
            throw BackupFailure(from.error());
        const QByteArray name = QFileInfo(target).absoluteFilePath().toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        OwnerOnlyFiles ownerOnly;
        int rc = sqlite3_step(stmt);
        for (int retry = 0; isBusy(rc) && retry < kBusyRetries; ++retry) {
            sqlite3_sleep(250);
            sqlite3_reset(stmt);
            rc = sqlite3_step(stmt);
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw BackupFailure(describeFailure(rc, from));
    } catch (...) {
        removeQuietly(target);
        throw;
    }
}

Contents readContents(const QString& file, Check check) {
    requireFile(file);
    Connection connection(file, SQLITE_OPEN_READONLY);
    proveDatabase(connection);
    Contents contents;
    contents.tables = connection.column("SELECT name FROM sqlite_master WHERE type = 'table'");
    bool hasVersion = false;
    for (const QString& table : contents.tables)
        hasVersion =
            hasVersion || table.compare(QLatin1String("SchemaVersion"), Qt::CaseInsensitive) == 0;
    if (hasVersion) {
        const QStringList version = connection.column("SELECT max(Version) FROM SchemaVersion");
        contents.schemaVersion = version.isEmpty() ? 0 : version.first().toInt();
    }
    if (check == Check::None)
        return contents;
    const QStringList problems = connection.column("PRAGMA quick_check");
    if (problems != QStringList{QStringLiteral("ok")})
        throw BackupFailure(QStringLiteral("o arquivo está danificado (%1)")
                                .arg(problems.mid(0, 3).join(QStringLiteral("; "))));
    return contents;
}

}  // namespace SqliteBackup
