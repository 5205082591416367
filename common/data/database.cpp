#include "data/database.h"

#include "data/text_fold.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

QAtomicInt connectionCounter;

void sqliteFold(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray folded = foldText(QString::fromUtf8(text)).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// The SQL twin of foldText(): the same letter table, so both engines fold alike.
QString postgresFoldFunction() {
    QString from = QString::fromUtf16(kFoldFrom);
    QString to = QString::fromUtf16(kFoldTo);
    for (char c = 'A'; c <= 'Z'; ++c) {
        from.append(QLatin1Char(c));
        to.append(QLatin1Char(char(c + 32)));
    }
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zv_fold(text) RETURNS text AS "
               "$$ SELECT translate($1, '%1', '%2') $$ LANGUAGE sql IMMUTABLE STRICT")
        .arg(from, to);
}

bool looksReadOnlyRefusal(const QString& text) {
    const QString t = text.toLower();
    return t.contains(QLatin1String("readonly")) || t.contains(QLatin1String("read-only")) ||
           t.contains(QLatin1String("read only"));
}

}  // namespace

Database::Database()
    : connectionName_(
          QStringLiteral("zv_connection_%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {}

Database::~Database() {
    close();
}

QSqlDatabase Database::handle() const {
    return QSqlDatabase::database(connectionName_, false);
}

bool Database::isOpen() const {
    return QSqlDatabase::contains(connectionName_) && handle().isOpen();
}

void Database::open(const ConnectionSettings& settings, bool createIfMissing) {
    close();
    settings_ = settings;
    dialect_ = Dialect(settings.engine);
    createdNow_ = false;
    depth_ = 0;
    readOnly_ = false;
    const auto failOpen = [&](const QString& reason) {
        close();
        throw DbError(QStringLiteral("Não foi possível abrir o banco de dados: %1.\n%2")
                          .arg(settings_.describe(), reason));
    };

    if (settings.engine == Engine::SQLite) {
        const QFileInfo file(settings.sqliteFile);
        if (!file.exists()) {
            if (!createIfMissing)
                failOpen(QStringLiteral("O arquivo não existe."));
            if (!file.absoluteDir().exists())
                failOpen(QStringLiteral("A pasta \"%1\" não existe.").arg(file.absolutePath()));
            if (!QFileInfo(file.absolutePath()).isWritable())
                failOpen(QStringLiteral("Sem permissão de escrita na pasta \"%1\".")
                             .arg(file.absolutePath()));
            createdNow_ = true;
        }
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
            db.setDatabaseName(settings.sqliteFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!db.open())
                error = db.lastError().text();
        }
        if (!error.isEmpty())
            failOpen(error);
        try {
            configureSqlite();
        } catch (const DbError& e) {
            const bool created = createdNow_;
            close();
            if (created)
                QFile::remove(settings.sqliteFile);
            throw DbError(QStringLiteral("Não foi possível abrir o banco de dados: %1.\n%2")
                              .arg(settings_.describe(), e.text()));
        }
    } else {
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName_);
            db.setHostName(settings.host);
            db.setPort(settings.port);
            db.setDatabaseName(settings.database);
            db.setUserName(settings.user);
            db.setPassword(settings.password);
            db.setConnectOptions(QStringLiteral("connect_timeout=10"));
            if (!db.open())
                error = db.lastError().text();
            if (error.isEmpty() && !db.isOpen())
                error = QStringLiteral("conexão recusada");
        }
        if (!error.isEmpty())
            failOpen(error);
        try {
            configurePostgres();
        } catch (const DbError& e) {
            failOpen(e.text());
        }
    }
}

void Database::configureSqlite() {
    // Reading the schema proves the file is a database before anything is written.
    exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    const QVariant h = handle().driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
        sqlite3* raw = *static_cast<sqlite3* const*>(h.data());
        if (raw)
            sqlite3_create_function(raw, "zv_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    &sqliteFold, nullptr, nullptr);
    }
}

void Database::configurePostgres() {
    exec(QStringLiteral("SET client_min_messages TO WARNING"));
    const QVariant has =
        scalar(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname = 'zv_fold'"));
    if (has.toInt() == 0)
        exec(postgresFoldFunction());
}

void Database::close() {
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    depth_ = 0;
}

void Database::fail(const QSqlQuery& query, const QString& sql) {
    const QString text = query.lastError().text();
    if (readOnly_ && looksReadOnlyRefusal(text))
        throw DbError(readOnlyMessage());
    Q_UNUSED(sql);
    throw DbError(text.isEmpty() ? QStringLiteral("Erro desconhecido do banco de dados.") : text);
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& params) {
    if (!isOpen())
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        if (!q.exec(sql))
            fail(q, sql);
        return q;
    }
    if (!q.prepare(sql))
        fail(q, sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, dialect_.toDb(params.at(i)));
    if (!q.exec())
        fail(q, sql);
    return q;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    if (q.next())
        return q.value(0);
    return QVariant();
}

int Database::execAffected(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    return q.numRowsAffected();
}

QVariant Database::insertReturning(const QString& sql, const QVariantList& params,
                                   const QString& keyColumn) {
    QSqlQuery q = exec(sql + QStringLiteral(" RETURNING ") + keyColumn, params);
    if (q.next())
        return q.value(0);
    return QVariant();
}

bool Database::tableExists(const QString& table) {
    if (engine() == Engine::SQLite)
        return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                                     "AND lower(name) = lower(?)"),
                      {table})
                   .toInt() > 0;
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                 "table_schema = current_schema() AND table_name = lower(?)"),
                  {table})
               .toInt() > 0;
}

void Database::begin() {
    if (depth_ == 0) {
        failedInside_ = false;
        exec(engine() == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                        : QStringLiteral("BEGIN"));
    }
    ++depth_;
}

void Database::commit() {
    if (depth_ <= 0) {
        if (failedInside_) {
            failedInside_ = false;
            throw DbError(QStringLiteral("A operação foi desfeita por um erro anterior."));
        }
        return;
    }
    if (--depth_ == 0) {
        try {
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
            throw;
        }
    }
}

void Database::rollback() {
    if (depth_ <= 0)
        return;
    depth_ = 0;
    failedInside_ = true;
    if (!isOpen())
        return;
    QSqlQuery q(handle());
    q.exec(QStringLiteral("ROLLBACK"));
}

void Database::setReadOnly(bool readOnly) {
    if (engine() == Engine::SQLite)
        exec(readOnly ? QStringLiteral("PRAGMA query_only = 1")
                      : QStringLiteral("PRAGMA query_only = 0"));
    else
        exec(readOnly ? QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")
                      : QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"));
    readOnly_ = readOnly;
}

QString Database::readOnlyMessage() {
    return QStringLiteral(
        "Este usuário não tem permissão para salvar: a sessão é somente de leitura e nada foi "
        "alterado.");
}

Transaction::~Transaction() {
    if (!done_)
        db_.rollback();
}

void Transaction::commit() {
    done_ = true;
    db_.commit();
}

void openAndStart(Database& db, const ConnectionSettings& settings,
                  const std::function<void()>& start) {
    db.open(settings);
    try {
        start();
    } catch (...) {
        const bool created = db.createdNow();
        db.close();
        if (created && settings.engine == Engine::SQLite) {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(settings.sqliteFile + QLatin1String(suffix));
        }
        throw;
    }
}
