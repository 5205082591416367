// The month's heavy actions on the large church: closing a month of 30
// departments and 3,000 entries, and reversing twelve closed months. Each
// is timed beside the bare SQL that does the same work.
//
// The benchmark builds its own months far ahead in the calendar and sets the
// church's own open month aside meanwhile. The timed step commits, as the
// program does; the rows built are removed again before the next build and
// after the last timing, so the other benchmarks find the church as generated.

#include "bench_registry.h"
#include "bench_sql.h"

#include "closing/month_closing.h"
#include "closing/month_reversal.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/money.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

#include <functional>

namespace {

using bench::insertRows;

// The sizes stand in the benchmark names as plain text (30 departments, 3000 entries, 12 months),
// so a change here needs the same change there.
constexpr int kDepartments = 30;
constexpr int kCreditsPerMonth = 2000;
constexpr int kDebitsPerMonth = 1000;
constexpr int kReversedMonths = 12;
// January 2090: months no real book reaches.
constexpr int kFirstPeriod = (2090 - 2000) * 12 + 1;

// One built month: its calendar row from Periodo, and in caixaCod the Cod of its CaixaFech row,
// which stays 0 until build inserts that row.
struct Month {
    int period = 0;
    int cdMes = 0;
    QDate first;
    QDate last;
    int caixaCod = 0;
};

// What the last prepare built.
struct Scenario {
    // The position in this list is the department index that build uses for its balances and
    // totals.
    QVector<int> departments;
    QVector<Month> months;  // the closed ones, then the open one
    QVector<int> setAside;  // CaixaFech rows of the church that were open
};
// Shared by the prepare, timed and clearing steps. The timed steps take the first or last month
// from it without a check, so build must have run before them.
Scenario built;

// Reads a period's dates from the calendar and throws when it has no row. Periodo must therefore
// reach period 1081 for the closing and 1093 for the reversal, which builds twelve months more.
Month monthOf(Database& db, int period) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT CdMes, DataIni, DataFim FROM Periodo WHERE Cod = ?"), {period});
    if (!q.next())
        throw DbError(QStringLiteral("O período %1 não está no calendário").arg(period));
    Month m;
    m.period = period;
    m.cdMes = q.value(0).toInt();
    m.first = Dialect::fromDb(q.value(1), ColType::Date).toDate();
    m.last = Dialect::fromDb(q.value(2), ColType::Date).toDate();
    return m;
}

// Removes what the last build left and opens the church's months again.
void clear(Database& db) {
    Transaction t(db);
    // Credits and debits are removed by date and the balance tables by period, so the first day of
    // the first built period serves as the limit for the entries.
    const QDate first = monthOf(db, kFirstPeriod).first;
    db.exec(QStringLiteral("DELETE FROM Creditos WHERE Data >= ?"), {first});
    db.exec(QStringLiteral("DELETE FROM Debitos WHERE Data >= ?"), {first});
    // The open-ended comparison also takes the rows that closing adds for the month after the last
    // one built.
    db.exec(QStringLiteral("DELETE FROM DepartSaldo WHERE CdPeriodo >= ?"), {kFirstPeriod});
    db.exec(QStringLiteral("DELETE FROM CaixaFech WHERE CdPeriodo >= ?"), {kFirstPeriod});
    // Departments go only after the entries and balances that carry their codes.
    for (int cod : std::as_const(built.departments))
        db.exec(QStringLiteral("DELETE FROM Depart WHERE Cod = ?"), {cod});
    for (int cod : std::as_const(built.setAside))
        db.exec(QStringLiteral("UPDATE CaixaFech SET Ok = ? WHERE Cod = ?"), {false, cod});
    t.commit();
    // Emptied only after the commit, so if a statement throws, the codes are still there for
    // another attempt.
    built = Scenario();
}

// Builds `closed` closed months and one open month after them, each with
// 2,000 credits and 1,000 debits confirmed in 30 departments, with books
// that add up, and commits them. The church's own open months are set aside
// meanwhile.
void build(Database& db, int closed) {
    // Must come first: it needs the codes of the previous build, and the lists below are only
    // appended to.
    clear(db);
    Transaction t(db);
    {
        // The open rows are noted before the update marks them closed, because afterwards nothing
        // would tell them from months that were closed already. The block ends the query before
        // that update runs.
        QSqlQuery open = db.exec(QStringLiteral("SELECT Cod FROM CaixaFech WHERE Ok = ?"), {false});
        while (open.next())
            built.setAside << open.value(0).toInt();
    }
    db.exec(QStringLiteral("UPDATE CaixaFech SET Ok = ? WHERE Ok = ?"), {true, false});
    for (int d = 0; d < kDepartments; ++d)
        built.departments << db.insertReturning(
                                   QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                                   {QStringLiteral("Departamento %1").arg(d + 1), true},
                                   QStringLiteral("Cod"))
                                 .toInt();
    QVector<Money> balance(kDepartments, Money::fromUnits(50000000));  // 5.000,00 each
    // The last pass is the open month. With closed = 0 it is the only one, and with 12 there are
    // thirteen months in all.
    for (int m = 0; m <= closed; ++m) {
        Month month = monthOf(db, kFirstPeriod + m);
        const bool open = m == closed;
        // Both end days count: from the 1st to the 31st is 30 days apart, plus one makes 31.
        const int days = int(month.first.daysTo(month.last)) + 1;
        const QString mesRef = month.first.toString(QStringLiteral("MM/yyyy"));
        QVector<Money> in(kDepartments), out(kDepartments);
        // The codes that do not matter here are 1 on every row.
        QVariantList credits, debits;
        // Credits go round the departments in turn. 2,000 over 30 is 66 each with 20 left over, so
        // the first twenty departments get 67. The amounts rise by 37 units from 100000, which is
        // 10,00.
        for (int i = 0; i < kCreditsPerMonth; ++i) {
            const int d = i % kDepartments;
            const Money amount = Money::fromUnits(100000 + 37 * i);
            in[d] += amount;
            credits << month.first.addDays(i % days) << built.departments[d] << amount.toDouble()
                    << true << mesRef << month.cdMes << 1 << 1 << 1 << 1;
        }
        // 7 and 30 share no factor, so any 30 debits in a row reach all 30 departments: 0, 7, 14,
        // 21, 28, 5 and so on.
        for (int i = 0; i < kDebitsPerMonth; ++i) {
            const int d = (i * 7) % kDepartments;
            const Money amount = Money::fromUnits(50000 + 11 * i);
            out[d] += amount;
            debits << month.first.addDays(i % days) << built.departments[d] << amount.toDouble()
                   << true << QStringLiteral("Despesa") << 1 << 1 << 1;
        }
        // The values lie in one flat list, so the 10 must agree with both the column list and the
        // number of values appended for each credit.
        insertRows(db,
                   QStringLiteral("INSERT INTO Creditos (Data, CdDepart, Credito, Baixa, MesRef, "
                                  "CdMes, CdDoador, CdOferta, CdCongreg, CdMinisterio)"),
                   10, credits);
        insertRows(db,
                   QStringLiteral("INSERT INTO Debitos (Data, CdDepart, Debito, Baixa, Historico, "
                                  "CdDesp1, CdDesp2, CdCongreg)"),
                   8, debits);

        Money opening, credited, debited;
        QVariantList rows;
        // The row takes the balance before it is moved on, so SaldoIni is the month's opening. The
        // moved balance then opens the next month; the transfers are 0 and do not enter into it.
        for (int d = 0; d < kDepartments; ++d) {
            opening += balance[d];
            credited += in[d];
            debited += out[d];
            rows << month.period << month.cdMes << built.departments[d] << balance[d].toDouble()
                 << in[d].toDouble() << out[d].toDouble() << 0.0 << 0.0;
            balance[d] = balance[d] + in[d] - out[d];
        }
        insertRows(db,
                   QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                                  "Entradas, Saidas, TransCred, TransDebi)"),
                   8, rows);
        // This equals the sum of the moved department balances, so the next month's opening agrees
        // with it. In the first month it is 150.000,00 + 27.396,30 - 5.549,45 = 171.846,85.
        const Money closing = opening + credited - debited;
        // The open month knows only its opening balance. Its totals stay null and Ok is false,
        // although its entries are already confirmed.
        month.caixaCod =
            db.insertReturning(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, "
                                              "Creditos, Debitos, SaldoFim, Ok) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               {month.period, month.cdMes, opening.toDouble(),
                                open ? QVariant() : QVariant(credited.toDouble()),
                                open ? QVariant() : QVariant(debited.toDouble()),
                                open ? QVariant() : QVariant(closing.toDouble()), !open},
                               QStringLiteral("Cod"))
                .toInt();
        built.months << month;
    }
    t.commit();
}

// Runs the timed work in one committed transaction, as the program's
// actions do.
void committed(Database& db, const std::function<void()>& work) {
    // If the work throws, the commit is not reached.
    Transaction t(db);
    work();
    t.commit();
}

// --- closing -------------------------------------------------------------

void prepareClosing(Database& db) {
    // No closed months, just the open one that the timed step closes.
    build(db, 0);
}

void closeByProgram(Database& db) {
    committed(db, [&] {
        // The last month built is the open one.
        const Month& m = built.months.last();
        MonthClosing::close(db, m.period, m.last);
    });
}

// Closes the month in plain statements: count what still waits, sum the entries, fill in the
// CaixaFech row, then open the next period in both balance tables.
void closeBare(Database& db) {
    committed(db, [&] {
        const Month& m = built.months.last();
        const QVariantList days = {m.first, m.last};
        // Both counts are read and dropped. They come to 0, because build confirms every entry it
        // writes.
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ? AND Data >= ? "
                                 "AND Data <= ?"),
                  QVariantList{false} + days);
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Debitos WHERE Baixa = ? AND Data >= ? "
                                 "AND Data <= ?"),
                  QVariantList{false} + days);
        const double credits =
            db.scalar(QStringLiteral("SELECT SUM(Credito) FROM Creditos WHERE Baixa IN (?, ?) "
                                     "AND Data >= ? AND Data <= ?"),
                      QVariantList{false, true} + days)
                .toDouble();
        const double debits =
            db.scalar(QStringLiteral("SELECT SUM(Debito) FROM Debitos WHERE Baixa IN (?, ?) "
                                     "AND Data >= ? AND Data <= ?"),
                      QVariantList{false, true} + days)
                .toDouble();
        const double opening =
            db.scalar(QStringLiteral("SELECT SaldoIni FROM CaixaFech WHERE Cod = ?"), {m.caixaCod})
                .toDouble();
        const double closing = opening + credits - debits;
        db.exec(QStringLiteral("UPDATE CaixaFech SET Creditos = ?, Debitos = ?, SaldoFim = ?, "
                               "Ok = ? WHERE Cod = ?"),
                {credits, debits, closing, true, m.caixaCod});
        // The next month's number wraps at the year's end: 1 gives 2, and 12 gives 12 % 12 + 1 =
        // 1.
        db.exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                               "VALUES (?, ?, ?, ?)"),
                {m.period + 1, m.cdMes % 12 + 1, closing, false});
        // Carries each department's closing balance over as the next period's opening. Without
        // COALESCE, a single null column would make the whole sum null.
        db.exec(
            QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                           "SELECT ?, ?, CdDepart, COALESCE(SaldoIni, 0) + COALESCE(Entradas, 0) "
                           "- COALESCE(Saidas, 0) + COALESCE(TransCred, 0) - "
                           "COALESCE(TransDebi, 0) FROM DepartSaldo WHERE CdPeriodo = ?"),
            {m.period + 1, m.cdMes % 12 + 1, m.period});
    });
}

// --- reversal ------------------------------------------------------------

void prepareReversal(Database& db) {
    build(db, kReversedMonths);
}

// The reversal starts from the earliest built month, named by its CaixaFech code.
void reverseByProgram(Database& db) {
    committed(db, [&] { MonthReversal::reverseFrom(db, built.months.first().caixaCod); });
}

void reverseBare(Database& db) {
    committed(db, [&] {
        const Month& m = built.months.first();
        // There is no upper date, so the entries of all thirteen built months go back to waiting:
        // 26,000 credits here and 13,000 debits in the next statement.
        db.exec(QStringLiteral("UPDATE Creditos SET Baixa = ? WHERE Baixa = ? AND Data >= ?"),
                {false, true, m.first});
        db.exec(QStringLiteral("UPDATE Debitos SET Baixa = ? WHERE Baixa = ? AND Data >= ?"),
                {false, true, m.first});
        // The first month keeps its SaldoIni, which comes from before the reversed stretch. The
        // later months lose theirs below, since those openings follow from the totals being
        // undone.
        db.exec(QStringLiteral("UPDATE CaixaFech SET Creditos = 0, Debitos = 0, SaldoFim = 0, "
                               "Ok = ? WHERE Cod = ?"),
                {false, m.caixaCod});
        db.exec(
            QStringLiteral("UPDATE DepartSaldo SET Entradas = 0, Saidas = 0 WHERE CdPeriodo = ?"),
            {m.period});
        db.exec(QStringLiteral("UPDATE CaixaFech SET SaldoIni = 0, Creditos = 0, Debitos = 0, "
                               "SaldoFim = 0, Ok = ? WHERE CdPeriodo > ?"),
                {false, m.period});
        db.exec(QStringLiteral("UPDATE DepartSaldo SET SaldoIni = 0, Entradas = 0, Saidas = 0 "
                               "WHERE CdPeriodo > ?"),
                {m.period});
    });
}

const BenchRegistrar closing{{QStringLiteral("month closing (30 departments, 3000 entries)"),
                              prepareClosing, closeByProgram, closeBare, 5, clear}};
const BenchRegistrar reversal{{QStringLiteral("month reversal (12 months)"), prepareReversal,
                               reverseByProgram, reverseBare, 5, clear}};

}  // namespace
