/*
 * Gives each test case an empty database on the engine chosen by the environment. On SQLite, open
 * makes a new file in a temporary folder; on PostgreSQL, it creates one database per fixture and
 * empties it on later calls. drop closes the connection but keeps the server database for reuse,
 * and the destructor removes that too.
 */
#include "data/testing/test_database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>

namespace {
// Tells apart the fixtures of one process, while the process id in the name tells apart test
// programs running side by side.
QAtomicInt counter;

ConnectionSettings serverSettings(const QString& database) {
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    s.host = qEnvironmentVariable("ZV_TEST_PG_HOST");
    // An unset or non-numeric port reads as 0.
    s.port = qEnvironmentVariableIntValue("ZV_TEST_PG_PORT");
    s.user = qEnvironmentVariable("ZV_TEST_PG_USER", QStringLiteral("postgres"));
    s.database = database;
    return s;
}
}  // namespace

TestDatabase::TestDatabase() = default;

TestDatabase::~TestDatabase() {
    dropServerDatabase();
}

Engine TestDatabase::engineUnderTest() {
    const QString e = qEnvironmentVariable("ZV_TEST_ENGINE").trimmed().toLower();
    if (e.isEmpty() || e == QLatin1String("sqlite"))
        return Engine::SQLite;
    if (e == QLatin1String("postgresql"))
        return Engine::PostgreSQL;
    // An unknown name stops the run, so a typing mistake cannot quietly test SQLite instead.
    throw DbError(
        QStringLiteral("ZV_TEST_ENGINE=%1 is not an engine: use sqlite or postgresql").arg(e));
}

QString TestDatabase::engineName() {
    return engineUnderTest() == Engine::PostgreSQL ? QStringLiteral("postgresql")
                                                   : QStringLiteral("sqlite");
}

Database& TestDatabase::open() {
    // Closes the connection of the previous test case first, so it neither holds the old file nor
    // blocks the reset of the server database.
    drop();
    db_ = std::make_unique<Database>();
    if (engineUnderTest() == Engine::SQLite) {
        dir_ = std::make_unique<QTemporaryDir>();
        settings_.engine = Engine::SQLite;
        settings_.sqliteFile = dir_->filePath(QStringLiteral("test.db"));
        db_->open(settings_);
        return *db_;
    }
    if (qEnvironmentVariable("ZV_TEST_PG_HOST").isEmpty())
        throw DbError(
            QStringLiteral("PostgreSQL test run without a server: ZV_TEST_PG_HOST is not set "
                           "(run the tests through scripts/test.sh)"));
    // One database per fixture, emptied between test cases: creating and
    // dropping a database each time makes the server checkpoint and, with
    // many tests at once, keeps new connections waiting.
    if (pgName_.isEmpty()) {
        // In process 4321 the first fixture gets "zvt_4321_0" and the next "zvt_4321_1".
        pgName_ = QStringLiteral("zvt_%1_%2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(counter.fetchAndAddRelaxed(1));
        // PostgreSQL cannot drop the database a session is connected to, so this work goes through
        // the "postgres" database.
        Database admin;
        admin.open(serverSettings(QStringLiteral("postgres")));
        // Process ids are reused, so an earlier run may have left a database of this name.
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(pgName_));
        admin.exec(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(pgName_));
    } else {
        Database admin;
        admin.open(serverSettings(QStringLiteral("postgres")));
        // A second "workstation" a test left open must not hold the reset up.
        admin.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                  "WHERE datname = ? AND pid <> pg_backend_pid()"),
                   {pgName_});
        Database target;
        target.open(serverSettings(pgName_));
        // CASCADE takes the tables and everything else in the schema with it; the empty schema
        // made next is where new tables go by default.
        target.exec(QStringLiteral("DROP SCHEMA public CASCADE"));
        target.exec(QStringLiteral("CREATE SCHEMA public"));
    }
    settings_ = serverSettings(pgName_);
    db_->open(settings_);
    return *db_;
}

void TestDatabase::drop() {
    if (db_)
        db_->close();
    // The connection goes before the folder, so the SQLite file is no longer open when it is
    // deleted.
    db_.reset();
    dir_.reset();
}

void TestDatabase::dropServerDatabase() {
    drop();
    if (!pgName_.isEmpty()) {
        // Called from the destructor, where an escaping exception would end the program.
        try {
            Database admin;
            admin.open(serverSettings(QStringLiteral("postgres")));
            // FORCE ends sessions still connected, which would otherwise make the drop fail.
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
        } catch (const DbError&) {
            // The server is going away with the test run anyway.
        }
        // With the name cleared, a later open creates a database again instead of trying to empty
        // one that is gone.
        pgName_.clear();
    }
}
