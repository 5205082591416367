// The peak memory of Zelvara showing the credit screen on the large church.
//
//   zelvara_memory_probe [--engine sqlite|postgresql|both]
//
// Builds the large church (the benchmarks' generator) in a database of its
// own, then starts itself again in a fresh process that does what the
// program does when the treasurer opens "Caixa" / "Créditos": the data
// module on that database, the credit screen opened, shown (offscreen) and
// painted. That process reports its peak resident memory (VmHWM); one line
// is printed per engine:
//
//   credit_screen_peak_memory sqlite 39.7 MB (target under 200 MB)
//
// PostgreSQL is reached as zelvara_bench reaches it (ZV_BENCH_PG_* or the
// test server's ZV_TEST_PG_* variables); the password goes to the child
// through its environment only.

#include "bench_registry.h"
#include "large_church.h"

#include "cashbook/credit_screen.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "database/tab.h"
#include "database/treasury_schema.h"
#include "ui/locale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

constexpr double kTargetMb = 200;

// Peak resident memory of this process in kB, from the kernel.
qint64 peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s+(\\d+) kB"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// --- the child: the credit screen on the large church --------------------------

int showCreditScreen(int argc, char** argv, const ConnectionSettings& settings) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvara"));
    installPortugueseLocale(app);
    try {
        Database db;
        db.open(settings, false);
        TTab tab(db);
        TFCredito screen(tab);
        if (!screen.FormCreate()) {
            std::fprintf(stderr, "a tela de créditos não abriu\n");
            return 1;
        }
        screen.show();
        QApplication::processEvents();
        screen.grab();  // every control and the visible grid rows painted
        QApplication::processEvents();
        std::printf("VmHWM %lld\n", static_cast<long long>(peakKb()));
        screen.close();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}

// The child's connection, from its command line (the password from its
// environment).
ConnectionSettings childConnection(int argc, char** argv) {
    ConnectionSettings s;
    for (int j = 1; j + 1 < argc; ++j) {
        const QString option = QString::fromLocal8Bit(argv[j]);
        const QString value = QString::fromLocal8Bit(argv[j + 1]);
        if (option == QLatin1String("--file")) {
            s.engine = Engine::SQLite;
            s.sqliteFile = value;
        } else if (option == QLatin1String("--host")) {
            s.engine = Engine::PostgreSQL;
            s.host = value;
        } else if (option == QLatin1String("--port")) {
            s.port = value.toInt();
        } else if (option == QLatin1String("--user")) {
            s.user = value;
        } else if (option == QLatin1String("--name")) {
            s.database = value;
        }
    }
    s.password = qEnvironmentVariable("ZV_PROBE_PASSWORD");
    return s;
}

// --- the parent: the data, then the child --------------------------------------

void generate(const ConnectionSettings& settings) {
    Database db;
    db.open(settings);
    migrate(db, treasuryMigrations());
    db.setSchema(&treasurySchema());
    generateLargeChurch(db);
}

std::optional<double> measure(const QString& self, const ConnectionSettings& s) {
    QStringList args = {QStringLiteral("--show")};
    if (s.engine == Engine::SQLite) {
        args << QStringLiteral("--file") << s.sqliteFile;
    } else {
        args << QStringLiteral("--host") << s.host << QStringLiteral("--port")
             << QString::number(s.port) << QStringLiteral("--user") << s.user
             << QStringLiteral("--name") << s.database;
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!s.password.isEmpty())
        env.insert(QStringLiteral("ZV_PROBE_PASSWORD"), s.password);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, args);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("VmHWM (\\d+)"))
            .match(QString::fromLatin1(child.readAllStandardOutput()));
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toDouble() / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    // The child is told apart before any application object exists: it makes
    // its own QApplication.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--show") == 0)
            return showCreditScreen(argc, argv, childConnection(argc, argv));

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption engineOption(QStringLiteral("engine"),
                                          QStringLiteral("sqlite, postgresql or both"),
                                          QStringLiteral("engine"), QStringLiteral("sqlite"));
    parser.addOption(engineOption);
    parser.process(app);
    const QString engine = parser.value(engineOption).toLower();
    if (engine != QLatin1String("sqlite") && engine != QLatin1String("postgresql") &&
        engine != QLatin1String("both")) {
        std::fprintf(stderr, "--engine must be sqlite, postgresql or both\n");
        return 2;
    }

    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir folder;
    int failures = 0;
    const auto report = [&](const QString& name, const ConnectionSettings& s) {
        generate(s);
        const std::optional<double> mb = measure(self, s);
        if (!mb) {
            ++failures;
            std::fprintf(stderr, "credit screen on %s: the probe failed\n", qPrintable(name));
            return;
        }
        std::printf("credit_screen_peak_memory %s %.1f MB (target under %.0f MB)\n",
                    qPrintable(name), *mb, kTargetMb);
        std::fflush(stdout);
        if (*mb >= kTargetMb)
            ++failures;
    };
    try {
        if (engine != QLatin1String("postgresql")) {
            ConnectionSettings s;
            s.sqliteFile = folder.filePath(QStringLiteral("Zelvara-dados.db"));
            report(QStringLiteral("sqlite"), s);
        }
        if (engine != QLatin1String("sqlite")) {
            const BenchPostgresDatabase server(QStringLiteral("zv_probe"));
            report(QStringLiteral("postgresql"), server.settings());
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
