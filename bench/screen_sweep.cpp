#include "screen_sweep.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <exception>
#include <map>

namespace {

// Notes the widgets painted since the click, so that a screen painted
// before it is known (a modal window painting itself as it opens) counts
// from that paint, not from a later one (a cursor blinking).
class PaintLog : public QObject {
public:
    PaintLog() { qApp->installEventFilter(this); }
    ~PaintLog() override { qApp->removeEventFilter(this); }
    void reset() { painted_.clear(); }
    bool paintedInside(const QWidget* w) const {
        for (const QPointer<QWidget>& p : painted_)
            if (p && (p == w || w->isAncestorOf(p)))
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(object))
                painted_.append(w);
        return false;
    }

private:
    QList<QPointer<QWidget>> painted_;
};

// Runs events until `w` has been painted (at most ten seconds).
bool waitForPaint(PaintLog& log, QWidget* w) {
    QElapsedTimer waited;
    waited.start();
    while (!log.paintedInside(w) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    return log.paintedInside(w);
}

struct Sample {
    double ms = 0;
    double mb = 0;
    bool ok = false;
    bool windowed = false;
};

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Events, and the screens closed before freed (deleteLater waits for a loop
// of its own otherwise, and would be timed and counted in the next screen).
void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Sample openOnce(const SweepScreen& screen, const SweepProgram& program, PaintLog& log) {
    settle();
    const double before = residentMb();
    Sample s;
    QElapsedTimer clock;
    // A modal screen runs its own loop: it is timed and measured from there,
    // then closed (a question on closing is refused).
    QTimer modalWatch;
    modalWatch.setInterval(1);
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        modalWatch.stop();
        s.ok = waitForPaint(log, modal);
        s.ms = clock.nsecsElapsed() / 1e6;
        s.mb = residentMb() - before;
        QTimer::singleShot(50, [] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                question->reject();
        });
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    modalWatch.start();
    log.reset();
    clock.start();
    QWidget* opened = nullptr;
    try {
        opened = screen.open();
    } catch (const std::exception& e) {
        QTextStream(stderr) << screen.name << ": " << e.what() << "\n";
    }
    modalWatch.stop();
    if (opened) {
        s.windowed = true;
        s.ok = waitForPaint(log, opened);
        s.ms = clock.nsecsElapsed() / 1e6;
        s.mb = residentMb() - before;
    }
    program.closeAll();
    settle();
    return s;
}

}  // namespace

double residentMb() {
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int sweepScreens(const QString& engineName, const SweepProgram& program, int rounds) {
    PaintLog log;
    const size_t n = program.screens.size();
    std::vector<std::vector<double>> ms(n), mb(n);
    std::vector<bool> windowed(n, false);
    // A first pass not counted: what every screen loads once (fonts, icons,
    // the data module's shared tables) is not charged to the first screen.
    for (const SweepScreen& screen : program.screens)
        openOnce(screen, program, log);
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < n; ++k) {
            const size_t i = round % 2 == 0 ? k : n - 1 - k;
            const Sample s = openOnce(program.screens[i], program, log);
            if (!s.ok)
                continue;
            windowed[i] = s.windowed;
            ms[i].push_back(s.ms);
            mb[i].push_back(s.mb);
        }
    }
    int failed = 0;
    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(1);
    std::vector<std::pair<double, size_t>> heaviest;
    for (size_t i = 0; i < n; ++i) {
        if (ms[i].empty()) {
            ++failed;
            out << "screen " << engineName << " \"" << program.screens[i].name
                << "\" did not open\n";
            continue;
        }
        const auto [lo, hi] = std::minmax_element(ms[i].begin(), ms[i].end());
        out << "screen " << engineName << " \"" << program.screens[i].name << "\" " << median(ms[i])
            << " " << *lo << " " << *hi << " " << median(mb[i]) << "\n";
        if (windowed[i])
            heaviest.push_back({median(mb[i]), i});
    }
    out.flush();
    // Ten of the heaviest screens that stay open in the main window, at once.
    std::sort(heaviest.rbegin(), heaviest.rend());
    settle();
    const double before = residentMb();
    int held = 0;
    for (const auto& [weight, i] : heaviest) {
        if (held == 10)
            break;
        QWidget* opened = nullptr;
        try {
            opened = program.screens[i].open();
        } catch (const std::exception&) {
        }
        log.reset();
        if (opened && waitForPaint(log, opened))
            ++held;
    }
    if (held == 0)
        return failed;
    out << "ten_screens_open " << engineName << " " << residentMb() << " MB (" << before
        << " MB before, " << held << " screens)\n";
    out.flush();
    program.closeAll();
    QApplication::processEvents();
    return failed;
}
