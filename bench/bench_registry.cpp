/*
 * Times registered actions against their bare counterparts on the databases it is given, prints
 * one line of medians per action, and supplies the PostgreSQL settings and throwaway database such
 * runs can use. Actions enter a shared list through static registrar objects before main begins,
 * and the runner then walks that list once per database. An action gets a connection of its own,
 * and an exception in it is counted and written to stderr while the remaining actions still run.
 */
#include "bench_registry.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <exception>

// The list lives inside the function because registrars in other source files run during static
// initialisation, in an order the language leaves open. Whichever comes first constructs it.
std::vector<BenchAction>& benchActions() {
    static std::vector<BenchAction> actions;
    return actions;
}

BenchRegistrar::BenchRegistrar(BenchAction action) {
    benchActions().push_back(std::move(action));
}

namespace {

constexpr int kMinimumRepetitions = 5;

// The preparation runs before the clock starts and so stays out of the result, which is in
// milliseconds: 2,500,000 ns gives 2.5.
double timeOnce(Database& db, const BenchAction& a, const std::function<void(Database&)>& fn) {
    if (a.prepare)
        a.prepare(db);
    QElapsedTimer t;
    t.start();
    fn(db);
    return t.nsecsElapsed() / 1e6;
}

// Sorts its own copy, so the caller's order stays. Needs at least one value, which the floor of
// five repetitions guarantees: five give values[2], six the mean of values[2] and values[3].
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString ms(double value) {
    return QString::number(value, 'f', 1);
}

}  // namespace

int runBenchmarks(const std::vector<BenchDatabase>& databases, const QString& filter) {
    QTextStream out(stdout);
    out << "action engine ms bare_ms ratio min max\n";
    out.flush();
    int failures = 0;
    for (const BenchDatabase& target : databases) {
        for (const BenchAction& a : benchActions()) {
            if (!filter.isEmpty() && !a.name.contains(filter, Qt::CaseInsensitive))
                continue;
            try {
                Database db;
                db.open(target.settings, false);
                std::vector<double> program, bare;
                const int repetitions = std::max(a.repetitions, kMinimumRepetitions);
                // Held back so that finish runs after a failed timing too; otherwise rows already
                // committed would stay for the next action. If finish throws as well, its
                // exception is the one reported.
                std::exception_ptr failure;
                try {
                    for (int i = 0; i < repetitions; ++i) {
                        // With five repetitions the program goes first in rounds 0, 2 and 4, the
                        // bare side in 1 and 3.
                        if (i % 2 == 0) {
                            program.push_back(timeOnce(db, a, a.program));
                            bare.push_back(timeOnce(db, a, a.bare));
                        } else {
                            bare.push_back(timeOnce(db, a, a.bare));
                            program.push_back(timeOnce(db, a, a.program));
                        }
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
                if (a.finish)
                    a.finish(db);
                if (failure)
                    std::rethrow_exception(failure);
                const double p = median(program);
                const double b = median(bare);
                QString name = a.name;
                // Spaces separate the report's columns, so the name has to be one word.
                name.replace(QLatin1Char(' '), QLatin1Char('_'));
                // Medians of 30.0 and 15.0 give a ratio of 2.00; a bare median of zero prints 0.00
                // instead of dividing by it.
                out << name << ' ' << target.engineName << ' ' << ms(p) << ' ' << ms(b) << ' '
                    << QString::number(b > 0 ? p / b : 0.0, 'f', 2) << ' '
                    << ms(*std::min_element(program.begin(), program.end())) << ' '
                    << ms(*std::max_element(program.begin(), program.end())) << '\n';
                out.flush();
            } catch (const std::exception& e) {
                ++failures;
                std::fprintf(stderr, "%s on %s failed: %s\n", qPrintable(a.name),
                             qPrintable(target.engineName), e.what());
            }
        }
    }
    return failures == 0 ? 0 : 1;
}

namespace {

// A variable that is set but empty counts as unset here and falls back to the test server's.
QString benchSetting(const char* bench, const char* test) {
    const QString value = qEnvironmentVariable(bench);
    return value.isEmpty() ? qEnvironmentVariable(test) : value;
}

}  // namespace

ConnectionSettings benchPostgresServer(const QString& database) {
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    s.host = benchSetting("ZV_BENCH_PG_HOST", "ZV_TEST_PG_HOST");
    const QString port = benchSetting("ZV_BENCH_PG_PORT", "ZV_TEST_PG_PORT");
    if (!port.isEmpty())
        s.port = port.toInt();
    s.user = benchSetting("ZV_BENCH_PG_USER", "ZV_TEST_PG_USER");
    s.password = benchSetting("ZV_BENCH_PG_PASSWORD", "ZV_TEST_PG_PASSWORD");
    s.database = database;
    return s;
}

// The process id in the name keeps two runs on one server apart.
BenchPostgresDatabase::BenchPostgresDatabase(const QString& stem)
    : name_(QStringLiteral("%1_%2").arg(stem).arg(QCoreApplication::applicationPid())) {
    if (benchPostgresServer(QString()).host.isEmpty())
        throw DbError(
            QStringLiteral("PostgreSQL asked for, but ZV_BENCH_PG_HOST "
                           "(or ZV_TEST_PG_HOST) is not set"));
    Database admin;
    // PostgreSQL cannot drop the database a session is connected to, so the work is done from
    // "postgres".
    admin.open(benchPostgresServer(QStringLiteral("postgres")));
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
    // PostgreSQL accepts an encoding that differs from the template's only when copying template0.
    admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name_));
}

BenchPostgresDatabase::~BenchPostgresDatabase() {
    try {
        Database admin;
        admin.open(benchPostgresServer(QStringLiteral("postgres")));
        // FORCE ends sessions still connected to the database, which would otherwise make the drop
        // fail.
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const DbError&) {
        // The server went away meanwhile; nothing is left to clean.
    }
}
