// What the treasurer waits for on the large church: the credit and debit
// screens built, their data read, shown and first painted (offscreen), and
// the start-up of a fresh process to the painted main window. The screens
// are timed beside a plain Qt window with the same controls, filled by the
// bare SQL of their data, shown and painted; the start-up beside a fresh
// process that shows and paints an empty maximised Qt window.

#include "bench_registry.h"
#include "cashbook_bare.h"
#include "screen_timing.h"

#include "cashbook/credit_screen.h"
#include "cashbook/debit_screen.h"
#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"

#include <memory>

namespace {

// The data module on the connection the runner hands over; made again
// when the runner opens another connection.
struct Session {
    QString connection;
    std::unique_ptr<TTab> tab;
    OpenPeriod period;
};
Session session;

void prepare(Database& db) {
    const QString name = db.handle().connectionName();
    if (session.connection == name && session.tab)
        return;
    session.tab.reset();
    session.tab = std::make_unique<TTab>(db);
    session.connection = name;
    const std::optional<OpenPeriod> open = earliestOpenPeriod(db);
    if (!open)
        throw DbError(QStringLiteral("a igreja grande não tem período aberto"));
    session.period = *open;
}

template <class Form>
void showEntryScreen(Database&) {
    Form screen(*session.tab);
    if (!screen.FormCreate())
        throw DbError(QStringLiteral("a tela não abriu o período"));
    showAndPaint(screen);
    screen.hide();
}

void creditBare(Database& db) {
    creditScreenBare(db, session.period, true);
}

void debitBare(Database& db) {
    debitScreenBare(db, session.period, true);
}

// --- start-up ------------------------------------------------------------

void startUp(Database& db) {
    StartUpChild::launch(db, false);
}

void emptyWindow(Database& db) {
    StartUpChild::launch(db, true);
}

const BenchRegistrar credit{{QStringLiteral("credit screen shown (2000 waiting of 150000)"),
                             prepare, showEntryScreen<TFCredito>, creditBare}};
const BenchRegistrar debit{
    {QStringLiteral("debit screen shown"), prepare, showEntryScreen<TFDebito>, debitBare}};
const BenchRegistrar startup{{QStringLiteral("start-up to the main window"), StartUpChild::reap,
                              startUp, emptyWindow, 5, StartUpChild::reap}};

}  // namespace
