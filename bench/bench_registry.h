#pragma once

#include "data/connection_settings.h"

#include <QString>
#include <functional>
#include <vector>

class Database;

// One heavy action of the program and the bare work that does the same job.
// Both run on the same data in the same run, in turns whose order changes
// every repetition (so neither side always finds the caches warmed by the
// other); the report prints "action engine ms bare_ms ratio min max" per
// action: the medians, their ratio, and the program's fastest and slowest.
struct BenchAction {
    QString name;
    // Prepares the data (not timed). Called before every timing, so each
    // starts from the same state.
    std::function<void(Database&)> prepare;
    std::function<void(Database&)> program;  // the program's own code path
    std::function<void(Database&)> bare;     // the bare work doing the same job
    int repetitions = 5;                     // of each side; never fewer than 5
    // Called once after the last timing (not timed): undoes what the timed
    // writes committed, so the next action finds the data as generated.
    std::function<void(Database&)> finish = {};
};

std::vector<BenchAction>& benchActions();

// Registers an action at start-up: `static BenchRegistrar r{{...}};` in a
// *_bench.cpp file of bench/treasury or bench/secretary.
struct BenchRegistrar {
    explicit BenchRegistrar(BenchAction action);
};

// The large-church database each suite's benchmarks run on: generated once
// per engine and run (a seeded generator), handed to each action.
struct BenchDatabase {
    ConnectionSettings settings;
    QString engineName;
};

// Runs every registered action whose name contains `filter` on each
// database and prints one line each. Returns the process exit code.
int runBenchmarks(const std::vector<BenchDatabase>& databases, const QString& filter);

// The PostgreSQL server the benchmarks use: ZV_BENCH_PG_HOST / _PORT / _USER /
// _PASSWORD, or the test server's ZV_TEST_PG_* when those are not set; the
// host is empty when neither names one.
ConnectionSettings benchPostgresServer(const QString& database);

// A database of its own on that server for one run: created empty (UTF-8)
// when made, dropped when it goes. Throws DbError when the server cannot
// be reached or no server is named.
class BenchPostgresDatabase {
public:
    explicit BenchPostgresDatabase(const QString& stem);
    ~BenchPostgresDatabase();
    BenchPostgresDatabase(const BenchPostgresDatabase&) = delete;
    BenchPostgresDatabase& operator=(const BenchPostgresDatabase&) = delete;
    ConnectionSettings settings() const { return benchPostgresServer(name_); }

private:
    QString name_;
};
