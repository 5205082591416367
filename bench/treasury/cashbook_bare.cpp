/*
 * Runs the reads a cash book screen needs as plain statements on the caller's connection, one
 * after another, and drops nearly everything they return. Both functions take the open month's
 * first and last day as a bound pair that is appended to each query's other values, so the date
 * placeholders must keep that order. The credit side also checks its row count and feeds one
 * result, a donor code, into a later query. Both finish with the same two sums.
 */
#include "cashbook_bare.h"
#include "bench_sql.h"

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <vector>

namespace {

using bench::readAll;

// Sorts on the folded name first and on the raw name second, so names that fold alike still come
// in a settled order. The leading space matters because callers append this straight to their SQL.
QString byName() {
    return QStringLiteral(" ORDER BY ") + Dialect::fold(QStringLiteral("Nome")) +
           QStringLiteral(", Nome");
}

// Baixa is matched against both of its values, so waiting and confirmed entries both count. The
// two flags are bound before the days, as the placeholders stand.
void monthSums(Database& db, const QVariantList& days) {
    db.scalar(
        QStringLiteral("SELECT SUM(Credito) FROM Creditos WHERE Baixa IN (?, ?) AND Data >= ? "
                       "AND Data <= ?"),
        QVariantList{false, true} + days);
    db.scalar(QStringLiteral("SELECT SUM(Debito) FROM Debitos WHERE Baixa IN (?, ?) AND Data >= ? "
                             "AND Data <= ?"),
              QVariantList{false, true} + days);
}

}  // namespace

void creditScreenBare(Database& db, const OpenPeriod& p) {
    const QVariantList days = {p.first, p.last};
    // The local variable hides the function of the same name, hence the leading colons.
    const QString byName = ::byName();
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
    // The left joins keep a credit even when one of its codes matches no row.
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
    // Newest date first, then highest code, so the donor is that of the latest waiting credit.
    const QVariant donor = db.scalar(
        QStringLiteral("SELECT CdDoador FROM Creditos WHERE Baixa = ? AND Data >= ? AND Data <= ? "
                       "ORDER BY Data DESC, Cod DESC"),
        QVariantList{false} + days);
    // There is no Baixa condition here, so the donor's confirmed credits of the month are read
    // too.
    readAll(db,
            QStringLiteral("SELECT * FROM Creditos WHERE Data >= ? AND Data <= ? AND CdDoador = ? "
                           "ORDER BY Data, Cod"),
            days + QVariantList{donor});
    monthSums(db, days);
}

void debitScreenBare(Database& db, const OpenPeriod& p) {
    const QVariantList days = {p.first, p.last};
    const QString byName = ::byName();
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Depart WHERE Ativo = ?") + byName, {true});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Congreg") + byName, {});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM Desp1") + byName, {});
    readAll(db, QStringLiteral("SELECT Cod, Nome FROM FormaPgto") + byName, {});
    readAll(db, QStringLiteral("SELECT Cod, Nome, CdDesp1 FROM Desp2") + byName, {});
    // The row count is not checked, since a freshly generated church has no debits in its open
    // month.
    readAll(
        db,
        QStringLiteral("SELECT b.*, p.Nome, g.Nome, e.Nome, i.Nome FROM Debitos b "
                       "LEFT JOIN Depart p ON p.Cod = b.CdDepart "
                       "LEFT JOIN Congreg g ON g.Cod = b.CdCongreg "
                       "LEFT JOIN Desp1 e ON e.Cod = b.CdDesp1 "
                       "LEFT JOIN Desp2 i ON i.Cod = b.CdDesp2 "
                       "WHERE b.Baixa = ? AND b.Data >= ? AND b.Data <= ? ORDER BY b.Data, b.Cod"),
        QVariantList{false} + days);
    monthSums(db, days);
}
