// The treasury's benchmarks: builds the large church once per engine and
// times each registered action beside its bare work.
//
//   zelvara_bench [--engine sqlite|postgresql|both] [--filter text] [--check]
//                 [--donors N]
//
// --donors gives the church another number of donors (2,000 by default),
// to see which actions grow with them.
//
// PostgreSQL is reached through ZV_BENCH_PG_HOST / _PORT / _USER / _PASSWORD,
// or the test server's ZV_TEST_PG_* variables; a database of its own is
// created for the run and dropped at the end.

#include "bench_registry.h"
#include "large_church.h"
#include "screen_timing.h"
#include "screens_sweep.h"
#include "startup_child.h"

#include "closing/books_check.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "database/treasury_schema.h"
#include "ui/locale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

// An empty variable counts as unset, and each setting falls back on its own: with only
// ZV_BENCH_PG_HOST given, the port, user and password still come from the ZV_TEST_PG_* set.
QString setting(const char* bench, const char* test) {
    const QString value = qEnvironmentVariable(bench);
    return value.isEmpty() ? qEnvironmentVariable(test) : value;
}

ConnectionSettings postgresServer(const QString& database) {
    ConnectionSettings s;
    s.engine = Engine::PostgreSQL;
    s.host = setting("ZV_BENCH_PG_HOST", "ZV_TEST_PG_HOST");
    const QString port = setting("ZV_BENCH_PG_PORT", "ZV_TEST_PG_PORT");
    // An empty text would convert to port 0, so without a setting the port keeps the value
    // ConnectionSettings starts with.
    if (!port.isEmpty())
        s.port = port.toInt();
    s.user = setting("ZV_BENCH_PG_USER", "ZV_TEST_PG_USER");
    s.password = setting("ZV_BENCH_PG_PASSWORD", "ZV_TEST_PG_PASSWORD");
    s.database = database;
    return s;
}

void generate(const ConnectionSettings& settings, const QString& engineName, bool check,
              const LargeChurchSize& size) {
    QTextStream err(stderr);
    QElapsedTimer timer;
    timer.start();
    Database db;
    db.open(settings);
    migrate(db, treasuryMigrations());
    db.setSchema(&treasurySchema());
    generateLargeChurch(db, size);
    err << "large church on " << engineName << " (" << size.donors
        << " donors): " << timer.elapsed() << " ms\n";
    if (check) {
        const QStringList problems = checkBooks(db);
        err << "books check: "
            << (problems.isEmpty() ? QStringLiteral("ok") : problems.join(QLatin1Char('\n')))
            << '\n';
    }
    err.flush();
}

}  // namespace

int main(int argc, char** argv) {
    // Printing to PDF and showing the screens need a widget application
    // (offscreen).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool emptyWindow = false;
    if (StartUpChild::requested(argc, argv, &emptyWindow))
        return runStartUpChild(argc, argv, emptyWindow);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvara"));
    installPortugueseLocale(app);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption engineOption(QStringLiteral("engine"),
                                          QStringLiteral("sqlite, postgresql or both"),
                                          QStringLiteral("engine"), QStringLiteral("sqlite"));
    const QCommandLineOption filterOption(QStringLiteral("filter"),
                                          QStringLiteral("only the actions whose name holds this"),
                                          QStringLiteral("text"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("check the generated books add up"));
    const QCommandLineOption screensOption(
        QStringLiteral("screens"),
        QStringLiteral("every screen of the menus, timed to first paint, with its memory"));
    const QCommandLineOption donorsOption(QStringLiteral("donors"),
                                          QStringLiteral("the church's donors (2000)"),
                                          QStringLiteral("count"), QStringLiteral("2000"));
    parser.addOptions({engineOption, filterOption, checkOption, screensOption, donorsOption});
    parser.process(app);
    const QString engine = parser.value(engineOption).toLower();
    if (engine != QLatin1String("sqlite") && engine != QLatin1String("postgresql") &&
        engine != QLatin1String("both")) {
        std::fprintf(stderr, "--engine must be sqlite, postgresql or both\n");
        return 2;
    }
    const bool check = parser.isSet(checkOption);
    LargeChurchSize size;
    size.donors = parser.value(donorsOption).toInt();
    if (size.donors < 1) {
        std::fprintf(stderr, "--donors must be a positive number\n");
        return 2;
    }

    std::vector<BenchDatabase> databases;
    QTemporaryDir folder;
    QString pgDatabase;
    int code = 1;
    try {
        if (engine != QLatin1String("postgresql")) {
            ConnectionSettings s;
            s.engine = Engine::SQLite;
            s.sqliteFile = folder.filePath(QStringLiteral("Zelvara-bench.db"));
            generate(s, QStringLiteral("sqlite"), check, size);
            databases.push_back({s, QStringLiteral("sqlite")});
        }
        if (engine != QLatin1String("sqlite")) {
            if (postgresServer(QString()).host.isEmpty())
                throw DbError(
                    QStringLiteral("PostgreSQL asked for, but ZV_BENCH_PG_HOST "
                                   "(or ZV_TEST_PG_HOST) is not set"));
            pgDatabase = QStringLiteral("zv_bench_%1").arg(QCoreApplication::applicationPid());
            {
                Database admin;
                admin.open(postgresServer(QStringLiteral("postgres")));
                admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(pgDatabase));
                admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                               .arg(pgDatabase));
            }
            const ConnectionSettings s = postgresServer(pgDatabase);
            generate(s, QStringLiteral("postgresql"), check, size);
            databases.push_back({s, QStringLiteral("postgresql")});
        }
        if (parser.isSet(screensOption)) {
            code = 0;
            for (const BenchDatabase& d : databases)
                code += sweepTreasuryScreens(d, parser.value(filterOption));
        } else {
            code = runBenchmarks(databases, parser.value(filterOption));
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        code = 1;
    }
    if (!pgDatabase.isEmpty()) {
        try {
            Database admin;
            admin.open(postgresServer(QStringLiteral("postgres")));
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgDatabase));
        } catch (const DbError&) {
        }
    }
    return code;
}
