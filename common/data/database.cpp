#include "data/database.h"

#include "data/live_database_files.h"
#include "data/owner_only_files.h"
#include "data/sqlite_fold.h"
#include "data/text_fold.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcSql, "zv.sql")

namespace {

// Qt keeps connections in a registry by name, so each Database takes its own number and two
// objects never share or close each other's connection.
QAtomicInt connectionCounter;

// Serialises the schema work of workstations that start at the same moment
// (PostgreSQL advisory lock; any number, the same in every copy of the programs).
constexpr qint64 kSchemaLockKey = 0x5A56'0001;

QString notThisProgramsDatabase() {
    return QStringLiteral(
        "o arquivo não é um banco de dados deste programa. Confira o arquivo indicado nas "
        "configurações ou restaure uma cópia de segurança; o arquivo foi deixado como está.");
}

// A file of no bytes is either left over (not a database) or being created
// right now by a workstation that started a moment earlier, which writes
// its first page within milliseconds.
bool growsFromEmpty(const QString& path) {
    // The file is looked up afresh every 20 ms, for about 2 seconds. As soon as it has any bytes
    // the wait ends with true; whether they form a database is checked later, in open().
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(path).size() == 0) {
        if (waited.elapsed() > 2000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QString engineReason(const QString& text) {
    return QStringLiteral("\nMensagem do banco de dados: %1").arg(text);
}

// The SQL twin of foldText(), with the same rule so both engines fold alike:
// decompose, drop the marks, spell the letters without a decomposition,
// lower-case. A server that does not keep its texts in UTF-8 cannot
// decompose: it takes the marks off the letters of Latin-1 by a table.
QString postgresFoldBody(bool utf8) {
    if (!utf8) {
        const QString from =
            QStringLiteral("ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ");
        const QString to = QStringLiteral("aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooouuuuuuuuccnnyyy");
        return QStringLiteral(" SELECT lower(translate($1, '%1', '%2')) ").arg(from, to);
    }
    QString marks;
    for (const FoldMarkRange& r : foldMarkRanges())
        marks += QStringLiteral("\\u%1-\\u%2")
                     .arg(uint(r.first), 4, 16, QLatin1Char('0'))
                     .arg(uint(r.last), 4, 16, QLatin1Char('0'));
    QString expr =
        QStringLiteral("regexp_replace(normalize($1, NFKD), '[%1]', '', 'g')").arg(marks);
    QString from, to;
    for (const FoldLetter& l : foldLetters()) {
        if (l.plain.size() == 1) {
            from += l.letter;
            to += l.plain;
        }
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        from.append(QLatin1Char(c));
        to.append(QLatin1Char(char(c + 32)));
    }
    expr = QStringLiteral("translate(%1, '%2', '%3')").arg(expr, from, to);
    for (const FoldLetter& l : foldLetters())
        if (l.plain.size() > 1)
            expr = QStringLiteral("replace(%1, '%2', '%3')").arg(expr, l.letter, l.plain);
    return QStringLiteral(" SELECT lower(%1) ").arg(expr);
}

// It reads nothing but its argument, so IMMUTABLE: expression indexes may
// use it.
QString postgresFoldFunction(const QString& body) {
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zv_fold(text) RETURNS text AS $$%1$$ "
               "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE")
        .arg(body);
}

bool looksReadOnlyRefusal(const QString& text) {
    // The refusal is recognised by its wording, which differs between engines: SQLite writes
    // "readonly" and PostgreSQL "read-only".
    const QString t = text.toLower();
    return t.contains(QLatin1String("readonly")) || t.contains(QLatin1String("read-only")) ||
           t.contains(QLatin1String("read only"));
}

// What went wrong, from the engine's own code: SQLite's extended result
// code, PostgreSQL's SQLSTATE. Screens answer unique keys and required
// fields in their own words; the rest tells the user what to do.
DbFailure failureOf(const QSqlError& error, Engine engine) {
    const QString code = error.nativeErrorCode();
    if (engine == Engine::PostgreSQL) {
        if (code == QLatin1String("23505"))
            return DbFailure::UniqueKey;
        if (code == QLatin1String("23502"))
            return DbFailure::RequiredField;
        if (code == QLatin1String("53100"))
            return DbFailure::DiskFull;
        if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
            code == QLatin1String("40001") || code == QLatin1String("57014"))
            return DbFailure::Busy;
        return DbFailure::Other;
    }
    bool ok = false;
    const int rc = code.toInt(&ok);
    if (!ok)
        return DbFailure::Other;
    switch (rc) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return DbFailure::UniqueKey;
        case SQLITE_CONSTRAINT_NOTNULL:
            return DbFailure::RequiredField;
        case SQLITE_READONLY_DIRECTORY:
        case SQLITE_READONLY_CANTINIT:
        case SQLITE_READONLY_CANTLOCK:
        case SQLITE_CANTOPEN:
            return DbFailure::ReadOnlyFolder;
        default:
            break;
    }
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return DbFailure::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return DbFailure::Busy;
        case SQLITE_READONLY:
            return DbFailure::ReadOnlyFolder;
        default:
            return DbFailure::Other;
    }
}

// The words for a failure the user can act on; empty for the others.
QString failureAdvice(DbFailure failure) {
    switch (failure) {
        case DbFailure::DiskFull:
            return QStringLiteral("o disco está cheio. Libere espaço no disco e tente de novo.");
        case DbFailure::ReadOnlyFolder:
            return QStringLiteral(
                "a pasta do banco de dados não permite gravação. Peça a quem administra o "
                "computador a permissão de gravar nela.");
        case DbFailure::Busy:
            return QStringLiteral(
                "o banco de dados está em uso por outra estação. Tente de novo em alguns "
                "instantes.");
        default:
            return QString();
    }
}

// The program's SQLite connection reports extended result codes, which tell
// a unique key from a required field and a read-only folder from a file.
void useExtendedCodes(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        if (sqlite3* raw = *static_cast<sqlite3* const*>(h.data()))
            sqlite3_extended_result_codes(raw, 1);
}

}  // namespace

Database::Database()
    : connectionName_(
          QStringLiteral("zv_connection_%1").arg(connectionCounter.fetchAndAddRelaxed(1))) {}

Database::~Database() {
    close();
}

QSqlDatabase Database::handle() const {
    // The `false` keeps Qt from opening a closed connection by itself, so isOpen() reports the
    // real state.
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
    doomedDepth_ = 0;
    readOnly_ = false;
    // `reason` says what went wrong and what to do; the engine's own text,
    // when there is one, follows on a line of its own.
    const auto failOpen = [&](const QString& reason, const QString& engineText = QString(),
                              DbFailure failure = DbFailure::Other) {
        close();
        throw DbError(QStringLiteral("O banco de dados %1 não pôde ser aberto: %2%3")
                          .arg(settings_.location(), reason,
                               engineText.isEmpty() ? QString() : engineReason(engineText)),
                      engineText, failure);
    };

    if (settings.engine == Engine::SQLite) {
        // A new file, and the companions the engine makes beside it with
        // the file's own mode, are for the user alone.
        const OwnerOnlyFiles ownerOnly;
        const QFileInfo file(settings.sqliteFile);
        if (!file.exists()) {
            if (!createIfMissing)
                failOpen(
                    QStringLiteral("o arquivo não existe. Confira o arquivo indicado nas "
                                   "configurações."));
            if (!file.absoluteDir().exists())
                failOpen(QStringLiteral("a pasta \"%1\" não existe. Crie a pasta ou corrija o "
                                        "arquivo indicado nas configurações.")
                             .arg(file.absolutePath()));
            if (!QFileInfo(file.absolutePath()).isWritable())
                failOpen(QStringLiteral("sem permissão de escrita na pasta \"%1\". Peça a quem "
                                        "administra o computador a permissão de gravar nela.")
                             .arg(file.absolutePath()));
            createdNow_ = true;
        } else if (file.isDir() || !growsFromEmpty(settings.sqliteFile)) {
            // SQLite would take an empty file for a new database and build
            // the schema into it; only a missing file starts the first run.
            failOpen(notThisProgramsDatabase());
        }
        QString error;
        DbFailure failure = DbFailure::Other;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
            db.setDatabaseName(settings.sqliteFile);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            if (!db.open()) {
                error = db.lastError().text();
                failure = failureOf(db.lastError(), Engine::SQLite);
            } else {
                useExtendedCodes(db);
                liveFile_ = settings.sqliteFile;
                livedatabase::add(liveFile_);
            }
        }
        if (!error.isEmpty())
            failOpen(failure == DbFailure::Other
                         ? QStringLiteral("o arquivo não pôde ser lido. Confira se ele existe e se "
                                          "este usuário pode gravar nele.")
                         : failureAdvice(failure),
                     error, failure);
        // Reading the schema proves the file is a database before anything
        // is written; a damaged or foreign file is left as it is.
        {
            QSqlQuery q(handle());
            if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                const QString text = q.lastError().text();
                const QString lower = text.toLower();
                const bool notDatabase = lower.contains(QLatin1String("not a database")) ||
                                         lower.contains(QLatin1String("malformed")) ||
                                         lower.contains(QLatin1String("encrypted"));
                failure = failureOf(q.lastError(), Engine::SQLite);
                const QString advice = failureAdvice(failure);
                failOpen(notDatabase ? notThisProgramsDatabase()
                         : advice.isEmpty()
                             ? QStringLiteral("o arquivo não pôde ser lido. Confira se ele existe "
                                              "e se este usuário pode gravar nele.")
                             : advice,
                         text, notDatabase ? DbFailure::Other : failure);
            }
        }
        try {
            configureSqlite();
        } catch (const DbError& e) {
            const bool created = createdNow_;
            close();
            if (created)
                QFile::remove(settings.sqliteFile);
            const QString advice = failureAdvice(e.failure());
            failOpen(advice.isEmpty()
                         ? QStringLiteral("o arquivo não pôde ser preparado para o uso. Confira se "
                                          "este usuário pode gravar nele e na sua pasta.")
                         : advice,
                     e.detail().section(QLatin1Char('\n'), 1), e.failure());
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
            db.setConnectOptions(
                QStringLiteral("connect_timeout=%1").arg(qMax(1, settings.connectTimeout)));
            if (!db.open())
                error = db.lastError().text();
            if (error.isEmpty() && !db.isOpen())
                error = QStringLiteral("conexão recusada");
        }
        if (!error.isEmpty())
            failOpen(QStringLiteral("o servidor não aceitou a conexão ou não respondeu a tempo. "
                                    "Confira se o servidor está ligado e se o endereço, o "
                                    "usuário e a senha das configurações estão certos."),
                     error);
        try {
            configurePostgres();
        } catch (const DbError& e) {
            failOpen(QStringLiteral("o servidor recusou a preparação da conexão."),
                     e.detail().isEmpty() ? e.text() : e.detail());
        }
    }
}

void Database::configureSqlite() {
    // WAL is kept in the file, so only its first opening changes the mode;
    // a workstation opening the file at that moment waits for it.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSqlQuery q(handle());
        if (q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            break;
        const QString text = q.lastError().text().toLower();
        const bool busy =
            text.contains(QLatin1String("locked")) || text.contains(QLatin1String("busy"));
        if (!busy || waited.elapsed() > 5000)
            fail(q, QStringLiteral("PRAGMA journal_mode=WAL"));
        QThread::msleep(50);
    }
    exec(QStringLiteral("PRAGMA busy_timeout=5000"));
    exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    const QVariant h = handle().driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
        sqlite3* raw = *static_cast<sqlite3* const*>(h.data());
        if (raw)
            addSqliteFold(raw);
    }
}

void Database::configurePostgres() {
    exec(QStringLiteral("SET client_min_messages TO WARNING"));
    const QString wanted = postgresFoldBody(
        scalar(QStringLiteral("SHOW server_encoding")).toString() == QLatin1String("UTF8"));
    const QString readBody =
        QStringLiteral("SELECT prosrc FROM pg_proc WHERE oid = to_regprocedure('zv_fold(text)')");
    if (scalar(readBody).toString() == wanted)
        return;
    // Several workstations may start on a new database at once: the function
    // is made by one of them at a time, and the others find it made.
    Transaction t(*this);
    lockSchema();
    if (scalar(readBody).toString() != wanted)
        exec(postgresFoldFunction(wanted));
    t.commit();
}

void Database::lockSchema() {
    // The lock lasts until the transaction ends, so the caller must already be inside one;
    // outside, it would be released as soon as this statement finished.
    if (engine() == Engine::PostgreSQL)
        exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kSchemaLockKey});
    // SQLite: the transaction already holds the write lock (BEGIN IMMEDIATE).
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
    livedatabase::remove(liveFile_);
    liveFile_.clear();
    depth_ = 0;
    doomedDepth_ = 0;
}

void Database::fail(const QSqlQuery& query, const QString& sql) {
    QString text = query.lastError().text();
    if (text.isEmpty())
        text = QStringLiteral("erro desconhecido");
    // A failed statement spoils the transaction it ran in: it can only be
    // undone (its own savepoint, or the whole), never committed.
    if (depth_ > 0 && (doomedDepth_ == 0 || depth_ < doomedDepth_))
        doomedDepth_ = depth_;
    // The statement's text only: its parameters may hold passwords.
    const QString detail = QStringLiteral("%1\n%2").arg(sql, text);
    qCWarning(lcSql).noquote() << "failed:" << sql << "--" << text;
    const DbFailure failure = failureOf(query.lastError(), engine());
    if (readOnly_ && looksReadOnlyRefusal(text))
        throw DbError(readOnlyMessage(), detail, failure);
    const QString advice = failureAdvice(failure);
    if (!advice.isEmpty())
        throw DbError(QStringLiteral("A operação não foi concluída e nada dela foi salvo: %1%2")
                          .arg(advice, engineReason(text)),
                      detail, failure);
    throw DbError(QStringLiteral("O banco de dados recusou a operação, que não foi concluída. "
                                 "Tente de novo; se o erro continuar, informe o suporte com a "
                                 "mensagem abaixo.%1")
                      .arg(engineReason(text)),
                  detail, failure);
}

// PostgreSQL rejects statements after an error inside a transaction, but SQLite may accept them.
// This check makes both engines behave alike.
void Database::refuseWhenDoomed() {
    if (doomedDepth_ > 0)
        throw DbError(
            QStringLiteral("A operação foi desfeita por um erro anterior; nada dela "
                           "foi salvo. Tente de novo."));
}

QSqlQuery Database::exec(const QString& sql, const QVariantList& params) {
    if (!isOpen())
        throw DbError(QStringLiteral("O banco de dados não está aberto."));
    refuseWhenDoomed();
    QSqlQuery q(handle());
    // Rows are read once, from first to last, which spares Qt from caching the whole result.
    q.setForwardOnly(true);
    if (params.isEmpty()) {
        if (!q.exec(sql))
            fail(q, sql);
        return q;
    }
    if (!q.prepare(sql))
        fail(q, sql);
    // Values are matched to the question marks by position, after the dialect has converted them
    // for the engine.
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
    // An invalid QVariant means that no row came back; its toInt() is 0 and its toString() is
    // empty.
    return QVariant();
}

int Database::execAffected(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    // Qt gives -1 when the driver cannot tell the number, so a result below zero is not a count.
    return q.numRowsAffected();
}

QVariant Database::insertReturning(const QString& sql, const QVariantList& params,
                                   const QString& keyColumn) {
    // `keyColumn` becomes part of the statement itself, so it must be a column name from the
    // program and not typed text.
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
    // PostgreSQL stores unquoted names in lower case, so only the parameter is lowered. Just the
    // current schema is searched; a table of the same name in another one does not count.
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE "
                                 "table_schema = current_schema() AND table_name = lower(?)"),
                  {table})
               .toInt() > 0;
}

QString Database::savepointName(int level) {
    // The number is the depth the savepoint opens: begin() at depth 1 makes zv_sp_2 and raises the
    // depth to 2, where commit() and rollback() build the same name from it.
    return QStringLiteral("zv_sp_%1").arg(level);
}

void Database::begin() {
    if (depth_ == 0) {
        // Cleared before the BEGIN, which exec() would otherwise refuse. BEGIN IMMEDIATE takes
        // SQLite's write lock at once, so waiting for another workstation happens here and not
        // halfway through the work.
        doomedDepth_ = 0;
        exec(engine() == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                        : QStringLiteral("BEGIN"));
    } else {
        // An inner transaction is a savepoint: its failure undoes its own
        // writes and leaves the outer transaction usable.
        exec(QStringLiteral("SAVEPOINT ") + savepointName(depth_ + 1));
    }
    // Counted only after the statement succeeded; a failed begin leaves no level to close.
    ++depth_;
}

void Database::commit() {
    if (depth_ <= 0)
        return;
    // A spoiled level is undone and reported, so a caller that swallowed the earlier error still
    // learns that nothing was saved.
    if (doomedDepth_ > 0) {
        rollback();
        throw DbError(
            QStringLiteral("A operação foi desfeita por um erro anterior; nada dela "
                           "foi salvo. Tente de novo."));
    }
    if (depth_ > 1) {
        try {
            exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(depth_));
        } catch (...) {
            rollback();  // the level ends, undone, whatever happens
            throw;
        }
        --depth_;
        return;
    }
    try {
        exec(QStringLiteral("COMMIT"));
        depth_ = 0;
    } catch (...) {
        // A failed COMMIT can leave the transaction open in SQLite, so it is rolled back. The
        // plain query ignores its own failure, and the caller receives the original error.
        depth_ = 0;
        doomedDepth_ = 0;
        if (isOpen()) {
            QSqlQuery q(handle());
            q.exec(QStringLiteral("ROLLBACK"));
        }
        throw;
    }
}

void Database::rollback() {
    if (depth_ <= 0)
        return;
    // `level` is the one being ended, and `depth_` already names the one outside it. A mark at
    // this level or deeper goes away with it; a mark further out stays.
    const int level = depth_--;
    if (doomedDepth_ >= level)
        doomedDepth_ = 0;
    if (!isOpen())
        return;
    // exec() is avoided because it refuses work at a spoiled level and may throw, and this also
    // runs from the Transaction destructor.
    QSqlQuery q(handle());
    if (level == 1) {
        doomedDepth_ = 0;
        q.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    // Rolling back to a savepoint undoes its writes but keeps the savepoint itself, so it is
    // released as well.
    const QString name = savepointName(level);
    if (!q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name) ||
        !q.exec(QStringLiteral("RELEASE SAVEPOINT ") + name)) {
        // The savepoint could not be reached: the outer work cannot end whole.
        if (doomedDepth_ == 0 || doomedDepth_ > depth_)
            doomedDepth_ = depth_;
    }
}

// In PostgreSQL the setting applies to transactions begun afterwards, so a change made inside one
// does not affect that one.
void Database::setReadOnly(bool readOnly) {
    if (engine() == Engine::SQLite)
        exec(readOnly ? QStringLiteral("PRAGMA query_only = 1")
                      : QStringLiteral("PRAGMA query_only = 0"));
    else
        exec(readOnly ? QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")
                      : QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"));
    // Recorded only after the engine accepted the change; fail() uses it to choose the message
    // about missing permission.
    readOnly_ = readOnly;
}

QString Database::readOnlyMessage() {
    return QStringLiteral(
        "Este usuário não tem permissão para salvar: a sessão é somente de leitura e nada foi "
        "alterado.");
}

Transaction::~Transaction() {
    // Leaving the scope without commit(), by an early return or an exception, undoes this level.
    if (!done_)
        db_.rollback();
}

void Transaction::commit() {
    // Set before the call because Database::commit() ends its level even when it throws. Otherwise
    // the destructor would roll back a second time and take the outer level with it.
    done_ = true;
    db_.commit();
}

void openAndStart(Database& db, const ConnectionSettings& settings,
                  const std::function<void()>& start) {
    // Kept outside the try block: open() closes its own failed connection, so only errors from
    // start() are handled below.
    db.open(settings);
    try {
        start();
    } catch (...) {
        const bool created = db.createdNow();
        db.close();
        if (created && settings.engine == Engine::SQLite) {
            // In WAL mode SQLite keeps two companion files beside the database. They are removed
            // with it, so that the next attempt begins from a missing file.
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(settings.sqliteFile + QLatin1String(suffix));
        }
        throw;
    }
}
