// The cash book's heavy actions on the large church: opening the credit
// screen's data for the open month (2,000 waiting credits among 150,000),
// and confirming those 2,000 credits. Each is timed beside the bare SQL
// doing the same work.

#include "bench_registry.h"
#include "cashbook_bare.h"

#include "cashbook/confirmation.h"
#include "cashbook/credit_data.h"
#include "cashbook/entry_book.h"
#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "database/tab.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <memory>
#include <vector>

namespace {

// The data module and the screen's data on the connection the runner hands
// over; made again when the runner opens another connection.
struct Session {
    QString connection;
    std::unique_ptr<CreditData> screen;
    std::unique_ptr<TTab> tab;
    OpenPeriod period;
};
Session session;

TTab& tabFor(Database& db) {
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        session.screen.reset();
        session.tab.reset();
        session.tab = std::make_unique<TTab>(db);
        session.connection = name;
        const std::optional<OpenPeriod> open = earliestOpenPeriod(db);
        if (!open)
            throw DbError(QStringLiteral("a igreja grande não tem período aberto"));
        session.period = *open;
    }
    return *session.tab;
}

// --- opening the credit screen -------------------------------------------

void prepareOpening(Database& db) {
    tabFor(db);
    if (session.screen) {
        session.screen->close();
        session.screen.reset();
    }
}

void openByProgram(Database&) {
    session.screen = std::make_unique<CreditData>(*session.tab);
    if (!session.screen->open())
        throw DbError(QStringLiteral("o período aberto não foi encontrado"));
    session.screen->summary();
    if (session.screen->QryCred->recordCount() != 2000)
        throw DbError(QStringLiteral("a tela leu %1 créditos aguardando")
                          .arg(session.screen->QryCred->recordCount()));
}

void openBare(Database& db) {
    creditScreenBare(db, session.period);
}

// --- confirming the waiting credits --------------------------------------

// The 2,000 credits of the open month wait again and the month's balances
// hold nothing, as the generator left them.
void prepareConfirmation(Database& db) {
    tabFor(db);
    const OpenPeriod& p = session.period;
    Transaction t(db);
    db.exec(
        QStringLiteral("UPDATE Creditos SET Baixa = ? WHERE Baixa = ? AND Data >= ? AND Data <= ?"),
        {false, true, p.first, p.last});
    db.exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = 0 WHERE CdPeriodo = ?"), {p.periodo});
    t.commit();
}

void confirmByProgram(Database& db) {
    const ConfirmationResult r = confirmation::confirm(db, creditBook(), session.period);
    if (r.confirmed != 2000)
        throw DbError(QStringLiteral("a confirmação levou %1 créditos").arg(r.confirmed));
}

void confirmBare(Database& db) {
    const OpenPeriod& p = session.period;
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = COALESCE(DepartSaldo.Entradas, 0) + "
                           "s.Total FROM (SELECT CdDepart, SUM(Credito) AS Total FROM Creditos "
                           "WHERE Baixa = ? AND Data >= ? AND Data <= ? GROUP BY CdDepart) s "
                           "WHERE DepartSaldo.CdPeriodo = ? AND DepartSaldo.CdDepart = s.CdDepart"),
            {false, p.first, p.last, p.periodo});
    db.exec(
        QStringLiteral("UPDATE Creditos SET Baixa = ? WHERE Baixa = ? AND Data >= ? AND Data <= ?"),
        {true, false, p.first, p.last});
    t.commit();
}

const BenchRegistrar opening{{QStringLiteral("credit screen open (2000 waiting of 150000)"),
                              prepareOpening, openByProgram, openBare}};
const BenchRegistrar confirming{{QStringLiteral("confirm 2000 waiting credits"),
                                 prepareConfirmation, confirmByProgram, confirmBare}};

}  // namespace
