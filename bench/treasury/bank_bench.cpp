// The bank's heavy actions on the large church, extended with five bank
// accounts of fifteen years of 200 movements a month (180,000 movements):
// the movement screen shown on an account's open month, closing a bank
// month of 200 movements, reopening twelve months, and importing an OFX
// statement of 1,000 lines. Each is timed beside the bare SQL of the same
// work (the screen beside a plain Qt window with its controls and rows);
// what a timed step commits is undone before the next timing.

#include "bare_window.h"
#include "bench_registry.h"
#include "bench_sql.h"
#include "screen_timing.h"

#include "bank/account_picker.h"
#include "bank/bank_month.h"
#include "bank/movement_screen.h"
#include "bank/ofx_reader.h"
#include "bank/statement_import.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/money.h"
#include "database/tab.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace {

using bench::insertRows;

// Each timed action works on an account of its own, picked by its place in the list: the first for
// the movement screen, the second for closing, the third for reopening, the fourth for the import.
// One action's commits therefore never change the rows another one measures.
constexpr int kAccounts = 5;
constexpr int kPerMonth = 200;
constexpr int kImportLines = 1000;
constexpr int kReopenedMonths = 12;
// Despite the name, this sets how many movements one UPDATE covers in the bare closing, so a month
// of 200 takes two statements.
constexpr int kRowsPerInsert = 100;
// January 2010 to December 2024 closed, January 2025 open (the large
// church's own months).
constexpr int kFirstPeriod = (2010 - 2000) * 12 + 1;
// Periods count months from January 2000 as 1, so January 2010 is 121 and January 2025 is 301.
constexpr int kOpenPeriod = (2025 - 2000) * 12 + 1;

// Takes one off before dividing, as periods start at 1: 301 gives 300 / 12 = 25 and remainder 0,
// hence 1 January 2025, while 300 gives 24 and 11, hence 1 December 2024.
QDate firstDayOf(int period) {
    return QDate(2000 + (period - 1) / 12, (period - 1) % 12 + 1, 1);
}

// What the benchmarks share for one database connection. The accounts are held in order of Cod,
// and the functions below rely on that order to find their own account.
struct Bank {
    QString connection;
    std::unique_ptr<TTab> tab;
    QList<int> accounts;
};
// Filled by ensureAccounts, which has to run before anything else here reads the accounts or the
// tab.
Bank bank;

int scalarInt(Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toInt();
}

// One account's fifteen closed years and its open month, with running
// balances and carried totals as the closing writes them.
void generateAccount(Database& db, int account, int history) {
    // Ten columns, which the values appended per movement and the 10 given to insertRows must
    // match in number and order.
    const QString movementHead = QStringLiteral(
        "INSERT INTO BanMov (CdAdmConta, Data, CdHistorico, Doc, Obs, Credito, Debito, Saldo, "
        "Cred, Baixa)");
    // Runs on from month to month, so each closed month opens with the balance the one before
    // ended on.
    Money balance;
    QVariantList movements;
    QVariantList periods;
    for (int period = kFirstPeriod; period <= kOpenPeriod; ++period) {
        const bool closed = period < kOpenPeriod;
        const QDate first = firstDayOf(period);
        const Money opening = balance;
        Money credits, debits;
        for (int i = 0; i < kPerMonth; ++i) {
            const bool credit = i % 2 == 0;
            // A repeatable spread of amounts with no random source, so every database gets the
            // same rows. For period 121 and i = 0 the remainder is 72209, giving 73209 * 120 =
            // 8785080 units. Credits are weighted 120 against 100 for debits, which makes the
            // balance tend to grow. The largest product stays well inside an int.
            const Money amount = Money::fromUnits((1000 + (i * 7919 + period * 104729) % 90000) *
                                                  (credit ? 120 : 100));
            (credit ? credits : debits) += amount;
            balance += credit ? amount : -amount;
            // The 200 movements fall on days 1 to 28 (i = 199 gives 199 * 28 / 200 = 27 days after
            // the first), so they fit February too. Exactly one of credit and debit is set and the
            // other is NULL. A movement of the open month has no running balance and is not marked
            // as settled.
            movements << account << first.addDays(i * 28 / kPerMonth) << history
                      << QString::number(i) << QStringLiteral("Movimento %1").arg(i)
                      << (credit ? QVariant(amount.toDouble()) : QVariant())
                      << (credit ? QVariant() : QVariant(amount.toDouble()))
                      << (closed ? QVariant(balance.toDouble()) : QVariant()) << credit << closed;
        }
        if (!closed)
            balance = opening;
        // The open month carries its opening balance but zero totals, the state that
        // openJanuaryAgain later puts back.
        periods << account << period << first.month() << opening.toDouble()
                << (closed ? credits.toDouble() : 0.0) << (closed ? debits.toDouble() : 0.0)
                << (closed ? balance.toDouble() : 0.0) << closed;
    }
    insertRows(db, movementHead, 10, movements);
    insertRows(db,
               QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, SaldoIni, "
                              "Creditos, Debitos, SaldoFim, Ok)"),
               8, periods);
}

void ensureAccounts(Database& db) {
    const QString name = db.handle().connectionName();
    if (bank.connection == name && bank.tab)
        return;
    bank.tab.reset();
    bank.tab = std::make_unique<TTab>(db);
    bank.connection = name;
    bank.accounts.clear();
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT Cod FROM BanAgen WHERE Nome LIKE 'Conta Bench%' ORDER BY Cod"));
    while (q.next())
        bank.accounts << q.value(0).toInt();
    if (!bank.accounts.isEmpty())
        return;
    Transaction t(db);
    const int bankName =
        db.insertReturning(QStringLiteral("INSERT INTO BanNome (Banco) VALUES (?)"),
                           {QStringLiteral("Banco do Brasil")}, QStringLiteral("Cod"))
            .toInt();
    const int history =
        db.insertReturning(QStringLiteral("INSERT INTO BanHist (Historico, Cred, Deb) "
                                          "VALUES (?, ?, ?)"),
                           {QStringLiteral("Movimento"), true, true}, QStringLiteral("Cod"))
            .toInt();
    for (int a = 1; a <= kAccounts; ++a) {
        const int account =
            db.insertReturning(
                  QStringLiteral("INSERT INTO BanAgen (CdBanco, Agencia, Conta, "
                                 "Nome, InicioAtividade, Abertura, Ativo) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {bankName, QStringLiteral("1234"), QString::number(a),
                   QStringLiteral("Conta Bench %1").arg(a), firstDayOf(kFirstPeriod), true, true},
                  QStringLiteral("Cod"))
                .toInt();
        generateAccount(db, account, history);
        bank.accounts << account;
    }
    t.commit();
}

int openPeriodCod(Database& db, int account) {
    return scalarInt(
        db, QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? AND CdPeriodo = ?"),
        {account, kOpenPeriod});
}

// --- the movement screen ---------------------------------------------------

void showScreen(Database&) {
    TFBancoMovCre screen(*bank.tab);
    screen.Conta->choose(bank.accounts.first());
    if (!screen.period())
        throw DbError(QStringLiteral("a conta não tem período aberto"));
    showAndPaint(screen);
    screen.hide();
}

// A plain window with the screen's controls: the account, the period's
// and the totals' boxes, the entry's fields and the month's movements.
void screenBare(Database& db) {
    const int account = bank.accounts.first();
    BareWindow window(QStringLiteral("Movimento Bancário - Créditos"),
                      db.engine() == Engine::SQLite);
    window.addTools({QStringLiteral("Novo"), QStringLiteral("Remover"), QStringLiteral("Cancelar"),
                     QStringLiteral("Salvar"), QStringLiteral("Imprimir"),
                     QStringLiteral("Importar Extrato"), QStringLiteral("Sair")});
    QSqlQuery accounts = db.exec(QStringLiteral("SELECT Cod, Nome FROM BanAgen ORDER BY Nome"));
    window.addCombo(QStringLiteral("Conta"), accounts);
    QSqlQuery p = db.exec(
        QStringLiteral("SELECT f.Cod, f.SaldoIni, p.DataIni, p.DataFim, m.Nome FROM BanFech f "
                       "LEFT JOIN Periodo p ON p.Cod = f.CdPeriodo LEFT JOIN Mes m ON m.Cod = "
                       "f.CdMes WHERE f.CdAdmConta = ? AND f.Ok = ? ORDER BY f.CdPeriodo LIMIT 1"),
        {account, false});
    p.next();
    const QVariant first = p.value(2);
    const QVariant last = p.value(3);
    const QString day = QStringLiteral("dd/MM/yyyy");
    window.addTotal(QStringLiteral("Mês / Período"), p.value(4).toString());
    window.addTotal(QStringLiteral("DataIni"), Dialect::dateAt(p, 2).toString(day));
    window.addTotal(QStringLiteral("DataFim"), Dialect::dateAt(p, 3).toString(day));
    window.addTotal(QStringLiteral("Saldo Anterior"), BareWindow::amount(p.value(1).toDouble()));
    QSqlQuery sums =
        db.exec(QStringLiteral("SELECT SUM(ROUND(Credito * 10000)), SUM(ROUND(Debito * 10000)) "
                               "FROM BanMov WHERE CdAdmConta = ? AND Baixa = ? AND Data >= ? AND "
                               "Data <= ?"),
                {account, false, first, last});
    sums.next();
    const double credits = sums.value(0).toDouble() / 10000;
    const double debits = sums.value(1).toDouble() / 10000;
    window.addTotal(QStringLiteral("Credito"), BareWindow::amount(credits));
    window.addTotal(QStringLiteral("Debito"), BareWindow::amount(debits));
    window.addTotal(QStringLiteral("Saldo"),
                    BareWindow::amount(p.value(1).toDouble() + credits - debits));
    window.addEdit(QStringLiteral("Data"));
    QSqlQuery histories = db.exec(
        QStringLiteral("SELECT Cod, Historico FROM BanHist WHERE Cred = ? ORDER BY Historico"),
        {true});
    window.addCombo(QStringLiteral("Historico +"), histories);
    window.addEdit(QStringLiteral("Doc"));
    window.addEdit(QStringLiteral("Obs"));
    window.addEdit(QStringLiteral("Credito"));
    window.addCheck(QStringLiteral("Data"));
    QSqlQuery rows = db.exec(
        QStringLiteral("SELECT b.Data, b.Doc, h.Historico, b.Obs, b.Credito, b.* FROM BanMov b "
                       "LEFT JOIN BanHist h ON h.Cod = b.CdHistorico WHERE b.Data >= ? AND "
                       "b.Data <= ? AND b.CdAdmConta = ? AND b.Cred = ? AND b.Baixa = ? "
                       "ORDER BY b.Data, b.Cod"),
        {first, last, account, true, false});
    window.addTable({QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Historico"),
                     QStringLiteral("Obs"), QStringLiteral("Credito")},
                    rows, {{0, BareColumn::Date}, {1}, {2}, {3}, {4, BareColumn::Amount}}, 1);
    showAndPaint(window);
    window.hide();
}

// --- closing a month of 200 movements ----------------------------------------

// The closing account's January 2025 open again, as generated.
void openJanuaryAgain(Database& db) {
    // Needs the accounts in place. Closing January adds the February period, fills January's
    // totals and settles its movements; the three statements take back each of these, and the
    // opening balance stays because closing does not alter it.
    const int account = bank.accounts.at(1);
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM BanFech WHERE CdAdmConta = ? AND CdPeriodo > ?"),
            {account, kOpenPeriod});
    db.exec(QStringLiteral("UPDATE BanFech SET Ok = ?, Creditos = 0, Debitos = 0, SaldoFim = 0 "
                           "WHERE CdAdmConta = ? AND CdPeriodo = ?"),
            {false, account, kOpenPeriod});
    db.exec(QStringLiteral("UPDATE BanMov SET Baixa = ?, Saldo = NULL WHERE CdAdmConta = ? AND "
                           "Data >= ?"),
            {false, account, firstDayOf(kOpenPeriod)});
    t.commit();
}

void closeMonth(Database& db) {
    // The period is looked up by its number inside the timed step; the bare version does the same
    // lookup, so the cost falls on both sides.
    BankMonth::close(db, openPeriodCod(db, bank.accounts.at(1)));
}

// Closes the month in plain SQL: marks the period, walks its movements to build the running
// balances, writes them back in batches, then stores the totals and opens the next month.
void closeMonthBare(Database& db) {
    const int account = bank.accounts.at(1);
    const QDate first = firstDayOf(kOpenPeriod);
    // A month forward and a day back gives the last day whatever the month's length, here 31
    // January.
    const QDate last = first.addMonths(1).addDays(-1);
    Transaction t(db);
    const int cod = openPeriodCod(db, account);
    db.exec(QStringLiteral("UPDATE BanFech SET Ok = ? WHERE Cod = ?"), {true, cod});
    const double opening =
        db.scalar(QStringLiteral("SELECT SaldoIni FROM BanFech WHERE Cod = ?"), {cod}).toDouble();
    // The order decides each movement's running balance; Cod settles the order among movements of
    // one day.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Credito, Debito FROM BanMov WHERE "
                                         "CdAdmConta = ? AND Baixa = ? AND Data >= ? AND "
                                         "Data <= ? ORDER BY Data, Cod"),
                          {account, false, first, last});
    Money running = Money::fromDouble(opening);
    Money credits, debits;
    QList<QPair<int, double>> rows;
    while (q.next()) {
        // The side that is NULL reads as zero, so adding c and taking away d serves credits and
        // debits alike.
        const Money c = Money::fromDouble(q.value(1).toDouble());
        const Money d = Money::fromDouble(q.value(2).toDouble());
        running += c - d;
        credits += c;
        debits += d;
        rows.append({q.value(0).toInt(), running.toDouble()});
    }
    for (int start = 0; start < rows.size(); start += kRowsPerInsert) {
        QString cases;
        QVariantList params, keys;
        for (const auto& [movement, saldo] : rows.mid(start, kRowsPerInsert)) {
            // The cast gives each CASE result a definite floating-point type, as a bare
            // placeholder carries none.
            cases += QStringLiteral(" WHEN ? THEN CAST(? AS DOUBLE PRECISION)");
            params << movement << saldo;
            keys << movement;
        }
        // Parameters bind by position: first the movement and balance pairs of the CASE, then this
        // value for Baixa, then the keys of the IN list. A full batch of 100 binds 200 + 1 + 100 =
        // 301 values.
        params << true;
        db.exec(
            QStringLiteral("UPDATE BanMov SET Saldo = CASE Cod%1 END, Baixa = ? WHERE Cod IN "
                           "(%2)")
                .arg(cases, QStringList(keys.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            params + keys);
    }
    db.exec(
        QStringLiteral("UPDATE BanFech SET Creditos = ?, Debitos = ?, SaldoFim = ? WHERE Cod = ?"),
        {credits.toDouble(), debits.toDouble(), running.toDouble(), cod});
    // The closing balance becomes February's opening balance. The month number 2 is written out,
    // so it must change together with kOpenPeriod.
    db.exec(QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, SaldoIni, Ok) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {account, kOpenPeriod + 1, 2, running.toDouble(), false});
    t.commit();
}

void prepareClosing(Database& db) {
    // Has to come first, as openJanuaryAgain reads the account list it fills.
    ensureAccounts(db);
    openJanuaryAgain(db);
}

// --- reopening twelve months ---------------------------------------------------

int reopenedFrom(Database& db) {
    // Period 301 - 12 = 289, January 2024, the oldest of the twelve months to reopen.
    return scalarInt(
        db, QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? AND CdPeriodo = ?"),
        {bank.accounts.at(2), kOpenPeriod - kReopenedMonths});
}

// The twelve months closed again, the open one as generated.
void prepareReopening(Database& db) {
    ensureAccounts(db);
    const int account = bank.accounts.at(2);
    // Closes the earliest open month again and again until January 2025 is the open one: twelve
    // rounds after a reopening, none on fresh data. The loop ends only because each close moves
    // the open period forward.
    while (true) {
        const std::optional<BankPeriod> open = BankPeriods::open(db, account);
        if (!open || open->periodo >= kOpenPeriod)
            break;
        BankMonth::close(db, open->cod);
    }
}

void reopenMonths(Database& db) {
    BankMonth::reopen(db, reopenedFrom(db));
}

void reopenMonthsBare(Database& db) {
    const int account = bank.accounts.at(2);
    const int period = kOpenPeriod - kReopenedMonths;
    Transaction t(db);
    // The first reopened month keeps its opening balance, since the month before it stays closed
    // and that figure still holds.
    db.exec(QStringLiteral("UPDATE BanFech SET Creditos = 0, Debitos = 0, SaldoFim = 0, Ok = ? "
                           "WHERE CdAdmConta = ? AND CdPeriodo = ?"),
            {false, account, period});
    // The later months lose their opening balance as well, because it came from closings that no
    // longer stand. January 2025 is among them.
    db.exec(QStringLiteral("UPDATE BanFech SET SaldoIni = 0, Creditos = 0, Debitos = 0, "
                           "SaldoFim = 0, Ok = ? WHERE CdAdmConta = ? AND CdPeriodo > ?"),
            {false, account, period});
    // Covers the 2400 settled movements of 2024; those of January 2025 are not settled, so the
    // test on Baixa passes them over.
    db.exec(QStringLiteral("UPDATE BanMov SET Saldo = NULL, Baixa = ? WHERE CdAdmConta = ? AND "
                           "Baixa = ? AND Data >= ?"),
            {false, account, true, firstDayOf(period)});
    t.commit();
}

// --- importing an OFX statement of 1,000 lines -----------------------------------

QByteArray ofxStatement() {
    // Built on the first call and kept, so later calls return the same bytes without building them
    // again.
    static const QByteArray file = [] {
        QByteArray out =
            "OFXHEADER:100\r\nDATA:OFXSGML\r\nCHARSET:1252\r\n\r\n<OFX><BANKMSGSRSV1>"
            "<STMTTRNRS><STMTRS><BANKTRANLIST>\r\n";
        for (int i = 0; i < kImportLines; ++i) {
            const bool credit = i % 3 != 0;
            out += "<STMTTRN><TRNTYPE>" + QByteArray(credit ? "CREDIT" : "DEBIT") +
                   "<DTPOSTED>202501" + QByteArray::number(1 + i % 28).rightJustified(2, '0') +
                   "120000[-3:BRT]<TRNAMT>" + (credit ? "" : "-") +
                   QByteArray::number(10 + i % 500) + "." +
                   QByteArray::number(i % 100).rightJustified(2, '0') + "<FITID>BENCH" +
                   QByteArray::number(i) + "<MEMO>PIX RECEBIDO " + QByteArray::number(i) +
                   "\r\n</STMTTRN>\r\n";
        }
        out += "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
        return out;
    }();
    return file;
}

void prepareImport(Database& db) {
    ensureAccounts(db);
    // Only imported rows carry a FitId; the generated movements leave it NULL and stay. If the
    // rows of an earlier run remained, their identifiers would already be known and the next
    // import would have nothing new to add.
    db.exec(QStringLiteral("DELETE FROM BanMov WHERE CdAdmConta = ? AND FitId IS NOT NULL"),
            {bank.accounts.at(3)});
}

void importStatement(Database& db) {
    // Read without a check, so it relies on the account having an open month, which the generated
    // data gives it.
    const BankPeriod period = *BankPeriods::open(db, bank.accounts.at(3));
    const int history = scalarInt(db, QStringLiteral("SELECT min(Cod) FROM BanHist"));
    const StatementLines lines = Ofx::read(ofxStatement());
    StatementLines chosen;
    // Marking is part of the timed work: it compares the statement with what the account already
    // holds, and only the lines found new go on to the import.
    for (const StatementImport::MarkedLine& m : StatementImport::mark(db, period, lines))
        if (m.state == StatementImport::LineState::New)
            chosen.append(m.line);
    // The same history serves credits and debits. A count short of 1000 would mean less work was
    // timed than the bare side does, so it is treated as a failure.
    if (StatementImport::import(db, period, chosen, history, history).added != kImportLines)
        throw DbError(QStringLiteral("a importação não incluiu todas as linhas"));
}

void importStatementBare(Database& db) {
    const int account = bank.accounts.at(3);
    const int history = scalarInt(db, QStringLiteral("SELECT min(Cod) FROM BanHist"));
    QSqlQuery known = db.exec(
        QStringLiteral("SELECT FitId FROM BanMov WHERE CdAdmConta = ? AND FitId IS NOT NULL"),
        {account});
    // Reads the known identifiers to the end for the cost of it; nothing is compared, as
    // prepareImport has removed the earlier imports.
    while (known.next()) {
    }
    QVariantList values;
    for (int i = 0; i < kImportLines; ++i) {
        const bool credit = i % 3 != 0;
        const double amount = 10 + i % 500 + (i % 100) / 100.0;
        values << account << QDate(2025, 1, 1 + i % 28) << history << QVariant()
               << QStringLiteral("PIX RECEBIDO %1").arg(i)
               << (credit ? QVariant(amount) : QVariant())
               << (credit ? QVariant() : QVariant(amount)) << credit << false
               << QStringLiteral("BENCH%1").arg(i);
    }
    Transaction t(db);
    insertRows(db,
               QStringLiteral("INSERT INTO BanMov (CdAdmConta, Data, CdHistorico, Doc, Obs, "
                              "Credito, Debito, Cred, Baixa, FitId)"),
               10, values);
    t.commit();
}

// Nothing to undo here, so the accounts are the only preparation.
const BenchRegistrar screen{{QStringLiteral("bank movement screen shown (200 of 180000)"),
                             ensureAccounts, showScreen, screenBare}};
// The undo step is openJanuaryAgain alone, as the accounts exist by then.
const BenchRegistrar closing{{QStringLiteral("bank month closed (200 movements)"), prepareClosing,
                              closeMonth, closeMonthBare, 5, openJanuaryAgain}};
// One function both prepares and undoes: it brings the account to the same state whether or not
// the months were reopened.
const BenchRegistrar reopening{{QStringLiteral("bank months reopened (12)"), prepareReopening,
                                reopenMonths, reopenMonthsBare, 5, prepareReopening}};
const BenchRegistrar import{{QStringLiteral("bank OFX statement imported (1000 lines)"),
                             prepareImport, importStatement, importStatementBare, 5,
                             prepareImport}};

}  // namespace
