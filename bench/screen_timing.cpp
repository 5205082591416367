/*
 * Shows a window and waits for its first paint, and starts this same executable again so that a
 * whole start-up can be timed. Parent and child agree through the command line, which says what to
 * show, and the word "painted" on stdout, which says it is there. The current child is held in a
 * file-level pointer that launch fills and reap empties, so launch can return at the paint and
 * leave the child's exit to reap.
 */
#include "screen_timing.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Notes the first paint of one window; its children are painted in the
// same pass, before control comes back to the event loop.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~PaintWatch() override { window_.removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    // The filter sees the event before the window does, so painted_ means that the paint has
    // begun, not that it has ended.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint)
            painted_ = true;
        // True would swallow the event and leave the window unpainted.
        return false;
    }

private:
    QWidget& window_;
    bool painted_ = false;
};

const char* const kFlag = "--start-up";
const char* const kEmpty = "empty";
const QByteArray kPainted = QByteArrayLiteral("painted");

std::unique_ptr<QProcess> child;

}  // namespace

void showAndPaint(QWidget& window, bool maximised) {
    // Installed before the window is shown; a paint delivered during show would otherwise be
    // missed and the loop below would run into its time limit.
    PaintWatch watch(window);
    if (maximised)
        window.showMaximized();
    else
        window.show();
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted()) {
        if (waited.elapsed() > 10000)
            throw DbError(QStringLiteral("a janela não foi pintada"));
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The paint pass that began with the window finishes here.
    QApplication::processEvents();
}

namespace StartUpChild {

// The flag must be the first argument. `empty` is written only when the result is true.
bool requested(int argc, char** argv, bool* empty) {
    if (argc < 3 || std::strcmp(argv[1], kFlag) != 0)
        return false;
    *empty = std::strcmp(argv[2], kEmpty) == 0;
    return true;
}

// "--start-up program sqlite <file>" or "--start-up program postgresql
// <database>"; the server and its user come from the environment.
ConnectionSettings settings(const QStringList& arguments) {
    // Three arguments must follow the flag: with it at index 1, a list of five just passes (1 + 3
    // < 5), and index 4 is the file or database.
    const qsizetype at = arguments.indexOf(QString::fromLatin1(kFlag));
    if (at < 0 || at + 3 >= arguments.size())
        throw DbError(QStringLiteral("argumentos de início incompletos"));
    ConnectionSettings s;
    if (arguments.at(at + 2) == QLatin1String("sqlite")) {
        s.engine = Engine::SQLite;
        s.sqliteFile = arguments.at(at + 3);
        return s;
    }
    s.engine = Engine::PostgreSQL;
    s.host = qEnvironmentVariable("ZV_BENCH_PG_HOST", qEnvironmentVariable("ZV_TEST_PG_HOST"));
    const QString port =
        qEnvironmentVariable("ZV_BENCH_PG_PORT", qEnvironmentVariable("ZV_TEST_PG_PORT"));
    if (!port.isEmpty())
        s.port = port.toInt();
    s.user = qEnvironmentVariable("ZV_BENCH_PG_USER", qEnvironmentVariable("ZV_TEST_PG_USER"));
    s.password =
        qEnvironmentVariable("ZV_BENCH_PG_PASSWORD", qEnvironmentVariable("ZV_TEST_PG_PASSWORD"));
    s.database = arguments.at(at + 3);
    return s;
}

int reportPainted() {
    std::fwrite(kPainted.constData(), 1, size_t(kPainted.size()), stdout);
    std::fputc('\n', stdout);
    // Stdout is a pipe here and therefore buffered; without the flush the word would reach the
    // parent only at exit, and the closing down would count as start-up.
    std::fflush(stdout);
    return 0;
}

int showEmpty() {
    QMainWindow window;
    showAndPaint(window, true);
    return reportPainted();
}

void launch(Database& db, bool empty) {
    // A child left by the previous launch is waited for first, so two never run side by side.
    reap(db);
    QStringList args = {QString::fromLatin1(kFlag)};
    if (empty) {
        args << QString::fromLatin1(kEmpty);
    } else {
        const ConnectionSettings& s = db.settings();
        args << QStringLiteral("program");
        if (s.engine == Engine::SQLite)
            args << QStringLiteral("sqlite") << s.sqliteFile;
        else
            args << QStringLiteral("postgresql") << s.database;
    }
    child = std::make_unique<QProcess>();
    // Only stderr is passed through; stdout stays a pipe the parent can read.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), args);
    // Collected across reads because a pipe may deliver the word in pieces, such as "pain" and
    // "ted". The 30 seconds limit each wait, not the whole loop.
    QByteArray said;
    while (!said.contains(kPainted)) {
        if (!child->waitForReadyRead(30000))
            throw DbError(QStringLiteral("o programa não mostrou a janela principal"));
        said += child->readAllStandardOutput();
    }
}

void reap(Database&) {
    if (!child)
        return;
    // A child still running after 30 seconds is killed. The QProcess destructor, called by
    // reset(), returns only once the process has ended.
    if (!child->waitForFinished(30000))
        child->kill();
    child.reset();
}

}  // namespace StartUpChild
