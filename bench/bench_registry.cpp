#include "bench_registry.h"

#include "data/database.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <cstdio>
#include <limits>

std::vector<BenchAction>& benchActions() {
    static std::vector<BenchAction> actions;
    return actions;
}

BenchRegistrar::BenchRegistrar(BenchAction action) { benchActions().push_back(std::move(action)); }

namespace {

double timeBest(Database& db, const BenchAction& a, const std::function<void(Database&)>& fn) {
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < a.repetitions; ++i) {
        if (a.prepare) a.prepare(db);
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
            if (!filter.isEmpty() && !a.name.contains(filter, Qt::CaseInsensitive)) continue;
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
