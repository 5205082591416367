#pragma once

#include "data/connection_settings.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/table_def.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

// The program's one connection to its database. Every statement goes through
// exec() with bound parameters; failures raise DbError with the engine's text.
//
// SQLite runs in WAL mode with a 5 s busy timeout, so several workstations can
// share one file; PostgreSQL is the server for larger installations. Both get
// the function zv_fold(text) used for Portuguese order and accent-blind search.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the database. A missing SQLite file is created only when
    // `createIfMissing` is set (the caller then migrates it); a file that is not
    // a database is refused, never overwritten. Throws DbError with a message
    // naming the file or server and the engine's reason.
    void open(const ConnectionSettings& settings, bool createIfMissing = true);
    void close();
    bool isOpen() const;
    // True when open() created the SQLite file just now.
    bool createdNow() const { return createdNow_; }

    Engine engine() const { return settings_.engine; }
    const Dialect& dialect() const { return dialect_; }
    const ConnectionSettings& settings() const { return settings_; }
    QSqlDatabase handle() const;

    // Table definitions used to type values and to know sizes and required
    // columns. The program's schema is installed once after opening.
    void setSchema(const Schema* schema) { schema_ = schema; }
    const Schema* schema() const { return schema_; }

    // Runs one statement with positional '?' parameters. Returns the active
    // query (for SELECT) positioned before the first row.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});
    // First column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Rows affected by an UPDATE/DELETE.
    int execAffected(const QString& sql, const QVariantList& params = {});
    // INSERT with "RETURNING <key>" added; returns the new key.
    QVariant insertReturning(const QString& sql, const QVariantList& params,
                             const QString& keyColumn);
    bool tableExists(const QString& table);

    // Transactions nest: the outermost is the engine's transaction, each inner
    // one a savepoint. Rolling an inner one back undoes its writes only; the
    // outer one goes on and ends whole or not at all. A statement that fails
    // spoils the level it ran in: until that level is rolled back every
    // further statement and commit() throws. On SQLite the write lock is
    // taken at begin (BEGIN IMMEDIATE), so two workstations never both read
    // and then both write.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    int transactionDepth() const { return depth_; }

    // Inside a transaction: waits until no other workstation changes the
    // schema (PostgreSQL advisory lock; SQLite's BEGIN IMMEDIATE already
    // holds the write lock). Released at the end of the transaction.
    void lockSchema();

    // A session without the right to save: the engine itself refuses writes
    // (SQLite query_only, PostgreSQL default_transaction_read_only).
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // The message shown when a read-only session tries to write.
    static QString readOnlyMessage();

private:
    void configureSqlite();
    void configurePostgres();
    [[noreturn]] void fail(const QSqlQuery& query, const QString& sql);
    void refuseWhenDoomed();
    static QString savepointName(int level);

    QString connectionName_;
    ConnectionSettings settings_;
    QString liveFile_;  // the SQLite file while the connection is open
    Dialect dialect_{Engine::SQLite};
    const Schema* schema_ = nullptr;
    int depth_ = 0;
    int doomedDepth_ = 0;  // the outermost level spoilt by a failed statement; 0: none
    bool readOnly_ = false;
    bool createdNow_ = false;
};

// Opens the database and runs `start` (migrations, first tables). When
// `start` fails on a SQLite file that open() created just now, the file is
// removed: a half-built file would pass for a database at the next start.
void openAndStart(Database& db, const ConnectionSettings& settings,
                  const std::function<void()>& start);

// Runs a block of writes as one transaction: commit() makes it stick; leaving
// the scope without commit() (an exception, an early return) rolls it back.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.begin(); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};
