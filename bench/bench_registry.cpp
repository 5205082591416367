#include "bench_registry.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <limits>

std::vector<BenchAction>& benchActions() {
    static std::vector<BenchAction> actions;
    return actions;
}

BenchRegistrar::BenchRegistrar(BenchAction action) {
    benchActions().push_back(std::move(action));
}

namespace {

double timeBest(Database& db, const BenchAction& a, const std::function<void(Database&)>& fn) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < a.repetitions; ++i) {
        if (a.prepare)
            a.prepare(db);
        QElapsedTimer t;
        t.start();
        fn(db);
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int runBenchmarks(const std::vector<BenchDatabase>& databases, const QString& filter) {
    QTextStream out(stdout);
    out << "action engine ms bare_ms ratio\n";
    out.flush();
    int failures = 0;
    for (const BenchDatabase& target : databases) {
        for (const BenchAction& a : benchActions()) {
            if (!filter.isEmpty() && !a.name.contains(filter, Qt::CaseInsensitive))
                continue;
            try {
                Database db;
                db.open(target.settings, false);
                const double program = timeBest(db, a, a.program);
                const double bare = timeBest(db, a, a.bare);
                QString name = a.name;
                name.replace(QLatin1Char(' '), QLatin1Char('_'));
                out << name << ' ' << target.engineName << ' ' << QString::number(program, 'f', 1)
                    << ' ' << QString::number(bare, 'f', 1) << ' '
                    << QString::number(bare > 0 ? program / bare : 0.0, 'f', 2) << '\n';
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

BenchPostgresDatabase::BenchPostgresDatabase(const QString& stem)
    : name_(QStringLiteral("%1_%2").arg(stem).arg(QCoreApplication::applicationPid())) {
    if (benchPostgresServer(QString()).host.isEmpty())
        throw DbError(
            QStringLiteral("PostgreSQL asked for, but ZV_BENCH_PG_HOST "
                           "(or ZV_TEST_PG_HOST) is not set"));
    Database admin;
    admin.open(benchPostgresServer(QStringLiteral("postgres")));
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name_));
    admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(name_));
}

BenchPostgresDatabase::~BenchPostgresDatabase() {
    try {
        Database admin;
        admin.open(benchPostgresServer(QStringLiteral("postgres")));
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (const DbError&) {
        // The server went away meanwhile; nothing is left to clean.
    }
}
