// The secretary's benchmarks: builds the large membership once per engine
// and times each registered action beside its bare SQL.
//
//   orvel_bench [--engine sqlite|postgresql|both] [--filter text] [--screens]
//
// --screens opens every screen of the menus instead (screen_sweep.h).
//
// PostgreSQL is reached through ZV_BENCH_PG_HOST / _PORT / _USER / _PASSWORD,
// or the test server's ZV_TEST_PG_* variables; a database of its own is
// created for the run and dropped at the end. The screens and reports that
// some actions time are drawn offscreen.

#include "bench_registry.h"
#include "large_membership.h"
#include "screen_timing.h"
#include "screens_sweep.h"
#include "startup_child.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "database/membership_schema.h"
#include "ui/locale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

void generate(const ConnectionSettings& settings, const QString& engineName) {
    QElapsedTimer timer;
    timer.start();
    Database db;
    db.open(settings);
    migrate(db, membershipMigrations());
    db.setSchema(&membershipSchema());
    const LargeMembership church = generateLargeMembership(db);
    // The engine's statistics, as a database in use for years would have them.
    db.exec(QStringLiteral("ANALYZE"));
    QTextStream err(stderr);
    err << "large membership on " << engineName << ": " << church.members << " members ("
        << church.archived << " archived, " << church.freeRecords << " free), " << church.rollCalls
        << " roll-call rows, " << timer.elapsed() << " ms\n";
    err.flush();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool emptyWindow = false;
    if (StartUpChild::requested(argc, argv, &emptyWindow))
        return runStartUpChild(argc, argv, emptyWindow);
    QApplication app(argc, argv);
    installPortugueseLocale(app);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption engineOption(QStringLiteral("engine"),
                                          QStringLiteral("sqlite, postgresql or both"),
                                          QStringLiteral("engine"), QStringLiteral("sqlite"));
    const QCommandLineOption filterOption(QStringLiteral("filter"),
                                          QStringLiteral("only the actions whose name holds this"),
                                          QStringLiteral("text"));
    const QCommandLineOption screensOption(
        QStringLiteral("screens"),
        QStringLiteral("every screen of the menus, timed to first paint, with its memory"));
    parser.addOptions({engineOption, filterOption, screensOption});
    parser.process(app);
    const QString engine = parser.value(engineOption).toLower();
    if (engine != QLatin1String("sqlite") && engine != QLatin1String("postgresql") &&
        engine != QLatin1String("both")) {
        std::fprintf(stderr, "--engine must be sqlite, postgresql or both\n");
        return 2;
    }

    std::vector<BenchDatabase> databases;
    QTemporaryDir folder;
    std::unique_ptr<BenchPostgresDatabase> server;
    int code = 1;
    try {
        if (engine != QLatin1String("postgresql")) {
            ConnectionSettings s;
            s.engine = Engine::SQLite;
            s.sqliteFile = folder.filePath(QStringLiteral("bd_Orvel-bench.db"));
            generate(s, QStringLiteral("sqlite"));
            databases.push_back({s, QStringLiteral("sqlite")});
        }
        if (engine != QLatin1String("sqlite")) {
            server = std::make_unique<BenchPostgresDatabase>(QStringLiteral("orvel_bench"));
            generate(server->settings(), QStringLiteral("postgresql"));
            databases.push_back({server->settings(), QStringLiteral("postgresql")});
        }
        if (parser.isSet(screensOption)) {
            code = 0;
            for (const BenchDatabase& d : databases)
                code += sweepSecretaryScreens(d, parser.value(filterOption));
        } else {
            code = runBenchmarks(databases, parser.value(filterOption));
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        code = 1;
    }
    return code;
}
