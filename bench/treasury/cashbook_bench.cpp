// The cash book's heavy actions on the large church: opening the credit
// screen's data for the open month (2,000 waiting credits among 150,000),
// and confirming those 2,000 credits. Each is timed beside the bare SQL
// doing the same work.

#include "bench_registry.h"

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

// Reads every row and column, as a list would hold them.
int readAll(Database& db, const QString& sql, const QVariantList& params) {
    QSqlQuery q = db.exec(sql, params);
    std::vector<QVariantList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows.push_back(std::move(row));
    }
    return int(rows.size());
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
    const OpenPeriod& p = session.period;
    const QVariantList days = {p.first, p.last};
    const QString byName = QStringLiteral(" ORDER BY ") + Dialect::fold(QStringLiteral("Nome")) +
                           QStringLiteral(", Nome");
    readAll(
        db,
        QStringLiteral("SELECT Cod, Nome, CdCongreg, CdMinisterio FROM Doador WHERE Ativo = ?") +
            byName,
        {true});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Oferta WHERE Ativo = ?") + byName, {true});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Depart WHERE Ativo = ?") + byName, {true});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Congreg") + byName, {});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Ministerio") + byName, {});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM FormaPgto") + byName, {});
    const int waiting = readAll(
        db,
        QStringLiteral("SELECT c.*, d.Nome, o.Nome, p.Nome, g.Nome, m.Nome FROM Creditos c "
                       "LEFT JOIN Doador d ON d.Cod = c.CdDoador "
                       "LEFT JOIN Oferta o ON o.Cod = c.CdOferta "
                       "LEFT JOIN Depart p ON p.Cod = c.CdDepart "
                       "LEFT JOIN Congreg g ON g.Cod = c.CdCongreg "
                       "LEFT JOIN Ministerio m ON m.Cod = c.CdMinisterio "
                       "WHERE c.Baixa = ? AND c.Data >= ? AND c.Data <= ? ORDER BY c.Data, c.Cod"),
        QVariantList{false} + days);
    if (waiting != 2000)
        throw DbError(QStringLiteral("a consulta leu %1 créditos aguardando").arg(waiting));
    const QVariant donor = db.scalar(
        QStringLiteral("SELECT CdDoador FROM Creditos WHERE Baixa = ? AND Data >= ? AND Data <= ? "
                       "ORDER BY Data DESC, Cod DESC"),
        QVariantList{false} + days);
    readAll(db,
            QStringLiteral("SELECT * FROM Creditos WHERE Data >= ? AND Data <= ? AND CdDoador = ? "
                           "ORDER BY Data, Cod"),
            days + QVariantList{donor});
    db.scalar(
        QStringLiteral("SELECT SUM(Credito) FROM Creditos WHERE Baixa IN (?, ?) AND Data >= ? "
                       "AND Data <= ?"),
        QVariantList{false, true} + days);
    db.scalar(QStringLiteral("SELECT SUM(Debito) FROM Debitos WHERE Baixa IN (?, ?) AND Data >= ? "
                             "AND Data <= ?"),
              QVariantList{false, true} + days);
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
