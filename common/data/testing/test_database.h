#pragma once

#include "data/database.h"
#include "data/testing/qverify_sql.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh, empty database for one test, on the engine the test run asks for
// (ZV_TEST_ENGINE=sqlite|postgresql). SQLite lives in a temporary folder;
// on PostgreSQL a new database is created on the test server named by
// ZV_TEST_PG_HOST / ZV_TEST_PG_PORT / ZV_TEST_PG_USER and dropped afterwards.
// When PostgreSQL is asked for and the server cannot be reached, open()
// throws: a missing engine fails the run, it is not skipped.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();

    // Opens a new empty database (any earlier one of this object is dropped).
    Database& open();
    Database& db() { return *db_; }
    // Settings for a second, independent connection to the same database
    // (another "workstation").
    ConnectionSettings settings() const { return settings_; }
    // The engine of ZV_TEST_ENGINE ("sqlite" when unset); any other name
    // throws DbError, so a misspelt run never passes on the wrong engine.
    static Engine engineUnderTest();
    static QString engineName();

private:
    void drop();
    void dropServerDatabase();
    std::unique_ptr<Database> db_;
    std::unique_ptr<QTemporaryDir> dir_;
    ConnectionSettings settings_;
    QString pgName_;
};
