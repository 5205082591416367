// The bank's rules on both engines: account opening, movements, the bank
// month closing and reopening, cheques, the bank books check.

#include "bank_fixture.h"

#include "bank/bank_accounts.h"
#include "bank/bank_month.h"
#include "bank/bank_movements.h"
#include "bank/cheque_rules.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QSqlQuery>
#include <QtTest>

using banktest::Church;
using banktest::periodOf;

namespace {

// Every stored value of an account's bank periods and movements, in order,
// without keys: two accounts with the same history compare equal.
QStringList bookOf(Database& db, int account) {
    QStringList out;
    // The three boolean and period columns pass through as text, while columns 2 to 5 (SaldoIni to
    // SaldoFim) are formatted by Money, so a balance computed along two routes compares by its
    // formatted amount and not by the last bits of a double. The account key stays out of the row
    // on purpose: two accounts could not match with it.
    QSqlQuery f = db.exec(QStringLiteral("SELECT CdPeriodo, CdMes, SaldoIni, Creditos, Debitos, "
                                         "SaldoFim, Ok FROM BanFech WHERE CdAdmConta = ? "
                                         "ORDER BY CdPeriodo"),
                          {account});
    while (f.next()) {
        QStringList row;
        for (int i = 0; i < 7; ++i)
            row << (i >= 2 && i <= 5 ? Money::fromDouble(f.value(i).toDouble()).format()
                                     : f.value(i).toString());
        out << row.join(QLatin1Char('|'));
    }
    // Movements follow the periods in one list, so a single QCOMPARE covers both tables. Ordering
    // by Data and then Cod gives movements of the same day a fixed place. A Saldo that is still
    // null becomes "-", which keeps a movement without a balance apart from one whose balance is
    // zero.
    QSqlQuery m = db.exec(QStringLiteral("SELECT Data, Credito, Debito, Saldo, Baixa FROM BanMov "
                                         "WHERE CdAdmConta = ? ORDER BY Data, Cod"),
                          {account});
    while (m.next())
        out << QStringList{m.value(0).toString(), m.value(1).toString(), m.value(2).toString(),
                           m.value(3).isNull() ? QStringLiteral("-")
                                               : Money::fromDouble(m.value(3).toDouble()).format(),
                           QString::number(m.value(4).toBool())}
                   .join(QLatin1Char('|'));
    return out;
}

}  // namespace

class BankRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and again before each data row, so a row starts
    // from freshly opened books and not from what the previous row left.
    void init() { church.open(); }

    void startPeriodIsTheLatestBegunByToday_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("expected");
        // The proposal is the month that contains today, at both edges: 1 March already gives
        // March, and 29 February, the last day of a leap-year February, still gives February.
        QTest::newRow("first day of the month") << QDate(2024, 3, 1) << periodOf(2024, 3);
        QTest::newRow("middle of the month") << QDate(2024, 3, 15) << periodOf(2024, 3);
        QTest::newRow("last day of the month") << QDate(2024, 2, 29) << periodOf(2024, 2);
    }
    void startPeriodIsTheLatestBegunByToday() {
        QFETCH(QDate, today);
        QFETCH(int, expected);
        QCOMPARE(BankAccounts::proposedStartPeriod(church.db(), today).value_or(0), expected);
    }

    void anAccountGetsExactlyOneFirstPeriodAtZero() {
        // The account is inserted by plain SQL because church.addAccount would already give it a
        // period, and the test needs an account with no row in BanFech.
        const int account = church.insert(
            QStringLiteral("INSERT INTO BanAgen (CdBanco, Agencia, Conta, Nome, Abertura, Ativo) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {church.bank2, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("Poupança"),
             true, true});
        BankAccounts::openFirstPeriod(church.db(), account, periodOf(2024, 5));
        // The second call asks for June, not May again, so the refusal must come from the account
        // already having a period and not from the same month being repeated. The count below
        // shows that the refused call left no row behind.
        QVERIFY_THROWS_EXCEPTION(
            RuleError, BankAccounts::openFirstPeriod(church.db(), account, periodOf(2024, 6)));
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanFech WHERE CdAdmConta = ?"),
                              {account}),
                 1);
        const BankPeriod p = church.openPeriod(account);
        QCOMPARE(p.periodo, periodOf(2024, 5));
        QCOMPARE(p.month, 5);
        QCOMPARE(p.opening, Money());
        QCOMPARE(p.first, QDate(2024, 5, 1));
        QCOMPARE(p.monthName, QStringLiteral("Maio"));
        VERIFY_BANK(church.db());
    }

    void closingCarriesTheRunningBalanceInDateOrder() {
        // Entered out of date order: the debit of the 5th comes after the credit of the 20th.
        const int late = church.addMovement(church.mainAccount, QDate(2024, 3, 20), 100, 0);
        // Keys follow the order of entry, so this movement has a later key than the one of the
        // 20th but an earlier date. A running balance built in key order would give 110 and then
        // 80 instead of -20 and then 80.
        const int early = church.addMovement(church.mainAccount, QDate(2024, 3, 5), 0, 30);
        // Half a cent on the last day checks two things at once: the 31st still belongs to March,
        // and fractions below a cent are carried and not rounded away.
        const int lastDay = church.addMovement(church.mainAccount, QDate(2024, 3, 31), 0.005, 0);
        const int april = church.addMovement(church.mainAccount, QDate(2024, 4, 2), 7, 0);
        const BankPeriod march = church.openPeriod(church.mainAccount);
        // The summary taken before closing must already agree with what the closing will store: 10
        // + 100 - 30 + 0.005 = 80.005. The 7 of 2 April is left out although it is entered on the
        // same account.
        const BankMonth::Summary before = *BankMonth::summarize(church.db(), church.mainAccount);
        QCOMPARE(before.saldoAtual(), Money::fromDouble(80.005));

        const BankMonth::ClosingResult r = BankMonth::close(church.db(), march.cod);
        QCOMPARE(r.movementsClosed, 3);
        const auto saldo = [this](int cod) {
            return church.value(QStringLiteral("SELECT Saldo FROM BanMov WHERE Cod = ?"), {cod});
        };
        // The balance starts at the opening 10: minus 30 on the 5th gives -20, plus 100 on the
        // 20th gives 80, plus 0.005 on the 31st gives 80.005. A balance below zero inside the
        // month does not stop the closing.
        QCOMPARE(saldo(early).toDouble(), -20.0);
        QCOMPARE(saldo(late).toDouble(), 80.0);
        QCOMPARE(saldo(lastDay).toDouble(), 80.005);
        // The April movement gets no balance, since it waits for the closing of its own month.
        // This matches the count of 3 closed movements above.
        QVERIFY(saldo(april).isNull());
        const BankPeriod closed = *BankPeriods::byCod(church.db(), march.cod);
        QVERIFY(closed.closed);
        QCOMPARE(closed.credits, Money::fromDouble(100.005));
        QCOMPARE(closed.debits, Money::fromDouble(30));
        QCOMPARE(closed.closing, Money::fromDouble(80.005));
        // After a closing, the open period is the one whose key the closing returned, and its
        // opening balance is the closing balance of March to the thousandth.
        const BankPeriod next = church.openPeriod(church.mainAccount);
        QCOMPARE(next.cod, r.nextPeriod);
        QCOMPARE(next.periodo, periodOf(2024, 4));
        QCOMPARE(next.month, 4);
        QCOMPARE(next.opening, Money::fromDouble(80.005));
        VERIFY_BANK(church.db());
    }

    void closingAnEmptyMonthCarriesTheOpeningBalance() {
        const BankPeriod march = church.openPeriod(church.mainAccount);
        BankMonth::close(church.db(), march.cod);
        const BankPeriod closed = *BankPeriods::byCod(church.db(), march.cod);
        // A month without movements has no rows to sum, yet its totals must come out as zero
        // amounts so that the closing balance is still the opening 10.
        QCOMPARE(closed.credits, Money());
        QCOMPARE(closed.debits, Money());
        QCOMPARE(closed.closing, Money::fromDouble(10));
        QCOMPARE(church.openPeriod(church.mainAccount).opening, Money::fromDouble(10));
        VERIFY_BANK(church.db());
    }

    void closingWithoutANextCalendarMonthIsRefused() {
        const int account = church.addAccount(QStringLiteral("Fim"), periodOf(2099, 12));
        church.addMovement(account, QDate(2099, 12, 1), 5, 0);
        const BankPeriod last = church.openPeriod(account);
        try {
            BankMonth::close(church.db(), last.cod);
            QFAIL("closed without a next month");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("O calendário não tem o mês seguinte a este "
                                                 "período bancário! O mês não foi fechado."));
        }
        QVERIFY(!BankPeriods::byCod(church.db(), last.cod)->closed);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov WHERE CdAdmConta = ? "
                                             "AND Baixa = ?"),
                              {account, true}),
                 0);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanFech WHERE CdAdmConta = ?"),
                              {account}),
                 1);
    }

    void aFailureMidwayThroughAClosingLeavesEverythingAsBefore() {
        for (int day = 1; day <= 10; ++day)
            church.addMovement(church.mainAccount, QDate(2024, 3, day), day, 0);
        // The snapshot is taken before the failure is armed and covers periods as well as
        // movements, so any balance or mark written before the failing update shows up as a
        // difference.
        const QStringList before = bookOf(church.db(), church.mainAccount);
        // Writing SaldoFim in BanFech now fails, and the closing ends in a DbError. The books can
        // equal the snapshot only if the whole closing is one unit that is undone together.
        church.failOn(QStringLiteral("BanFech"), QStringLiteral("UPDATE OF SaldoFim"));
        const BankPeriod march = church.openPeriod(church.mainAccount);
        QVERIFY_THROWS_EXCEPTION(DbError, BankMonth::close(church.db(), march.cod));
        QCOMPARE(bookOf(church.db(), church.mainAccount), before);
        VERIFY_BANK(church.db());
    }

    void aClosedMonthCannotBeClosedTwice() {
        const BankPeriod march = church.openPeriod(church.mainAccount);
        BankMonth::close(church.db(), march.cod);
        try {
            BankMonth::close(church.db(), march.cod);
            QFAIL("closed twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este mês bancário já foi fechado em outra "
                                                 "estação. Escolha a conta novamente para ver o "
                                                 "período aberto."));
        }
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanFech WHERE CdAdmConta = ?"),
                              {church.mainAccount}),
                 2);
        VERIFY_BANK(church.db());
    }

    void reopeningThreeMonthsBackAndClosingAgainGivesTheSameBooks() {
        // Two accounts with the same movements over four months; one is
        // closed straight through, the other reopened three months back.
        const int straight = church.addAccount(QStringLiteral("Direta"), church.march, 10.0);
        const int reopened = church.addAccount(QStringLiteral("Reaberta"), church.march, 10.0);
        for (int account : {straight, reopened})
            for (int month = 3; month <= 6; ++month) {
                // Each month is entered out of date order, and 33.3333 has more digits than a
                // cent, so rounding differences would add up over the months. March, for example,
                // ends at 10 + 300 - 33.3333 - 12.5 = 264.1667.
                church.addMovement(account, QDate(2024, month, 10), 100.0 * month, 0);
                church.addMovement(account, QDate(2024, month, 3), 0, 33.3333);
                church.addMovement(account, QDate(2024, month, 28), 0, 12.5);
            }
        // Each closing opens the next month, so the open period has to be asked for again on every
        // turn. Four turns close March to June and leave July open.
        const auto closeMonths = [this](int account, int months) {
            for (int i = 0; i < months; ++i)
                BankMonth::close(church.db(), church.openPeriod(account).cod);
        };
        closeMonths(straight, 4);
        closeMonths(reopened, 4);
        const QStringList book = bookOf(church.db(), straight);
        QCOMPARE(bookOf(church.db(), reopened), book);

        // Back to April: April, May, June and the open July are open again.
        const QList<BankPeriod> closed = BankPeriods::ofAccount(church.db(), reopened, true);
        QCOMPARE(closed.size(), 4);
        const BankPeriod april = closed.at(1);
        // The result counts the movements set free: three in each of April, May and June make 9.
        // March is not touched.
        QCOMPARE(BankMonth::reopen(church.db(), april.cod), 9);
        const QList<BankPeriod> all = BankPeriods::ofAccount(church.db(), reopened);
        QCOMPARE(all.size(), 5);
        QVERIFY(all.at(0).closed);
        for (int i = 1; i < 5; ++i)
            QVERIFY2(!all.at(i).closed, qPrintable(QString::number(i)));
        // The reopened month keeps its opening balance; the closing works on it first.
        QCOMPARE(all.at(1).opening, april.opening);
        // Four periods are open now, and the summary must settle on the earliest one. Its balance
        // is worked out from the movements again and has to equal the closing balance stored
        // before.
        const BankMonth::Summary s = *BankMonth::summarize(church.db(), reopened);
        QCOMPARE(s.period.cod, april.cod);
        QCOMPARE(s.saldoAtual(), april.closing);

        // Three closings take April to June again, with July already there from the first round.
        // The books match only if the existing periods are reused and refilled; a newly added
        // period would show up as an extra row.
        closeMonths(reopened, 3);
        QCOMPARE(bookOf(church.db(), reopened), book);
        VERIFY_BANK(church.db());
    }

    void movementDatesStayInsideThePeriod_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QDate()
                               << QStringLiteral(
                                      "Data não pode ser menor que a Data inicial do período!");
        QTest::newRow("before") << QDate(2024, 2, 29)
                                << QStringLiteral(
                                       "Data não pode ser menor que a Data inicial do período!");
        QTest::newRow("after") << QDate(2024, 4, 1)
                               << QStringLiteral(
                                      "Data não pode ser maior que a Data final do período!");
        QTest::newRow("first day") << QDate(2024, 3, 1) << QString();
        QTest::newRow("last day") << QDate(2024, 3, 31) << QString();
    }
    void movementDatesStayInsideThePeriod() {
        QFETCH(QDate, date);
        QFETCH(QString, message);
        const BankPeriod p = church.openPeriod(church.mainAccount);
        try {
            BankMovements::checkDate(p, date);
            QCOMPARE(QString(), message);
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.field(), QStringLiteral("Data"));
        }
    }

    void proposedDateIsTodayKeptInThePeriod_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("inside") << QDate(2024, 3, 15) << QDate(2024, 3, 15);
        // Outside the period the proposal moves to the nearest end: a later today gives the last
        // day, 31 March, and an earlier one gives the first, 1 March.
        QTest::newRow("after") << QDate(2024, 5, 2) << QDate(2024, 3, 31);
        QTest::newRow("before") << QDate(2023, 12, 24) << QDate(2024, 3, 1);
    }
    void proposedDateIsTodayKeptInThePeriod() {
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        QCOMPARE(BankMovements::proposedDate(church.openPeriod(church.mainAccount), today),
                 expected);
    }

    void twoWorkstationsSavingMovementsAtOnceLoseNone() {
        // A second connection to the same test database plays the other workstation; it takes its
        // schema from the first one.
        Database other;
        other.open(church.testDb().settings(), false);
        other.setSchema(church.db().schema());
        const BankPeriod p = church.openPeriod(church.mainAccount);
        Dataset mine(church.db());
        Dataset theirs(other);
        for (Dataset* ds : {&mine, &theirs}) {
            ds->setTable(QStringLiteral("BanMov"));
            ds->setFilter(QStringLiteral("CdAdmConta = ?"), {church.mainAccount});
            ds->open();
        }
        // Both start a movement before either saves.
        int amount = 1;
        for (Dataset* ds : {&mine, &theirs}) {
            ds->append();
            ds->setValue(QStringLiteral("CdAdmConta"), church.mainAccount);
            ds->setValue(QStringLiteral("Data"), QDate(2024, 3, 15));
            ds->setValue(QStringLiteral("CdHistorico"), church.creditHistory);
            ds->setValue(QStringLiteral("Credito"), double(amount++));
            ds->setValue(QStringLiteral("Cred"), true);
            ds->setValue(QStringLiteral("Baixa"), false);
        }
        // The function given to post runs holdOpenPeriod as part of the save, against the database
        // of the dataset that is saving. Both use the same period, and the second save must
        // neither fail nor replace the first: two rows, credits 1 + 2 = 3.
        mine.post([&](Dataset& d) { BankMovements::holdOpenPeriod(d.database(), p); });
        theirs.post([&](Dataset& d) { BankMovements::holdOpenPeriod(d.database(), p); });
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov WHERE CdAdmConta = ?"),
                              {church.mainAccount}),
                 2);
        QCOMPARE(BankPeriods::openTotals(church.db(), p).credits, Money::fromDouble(3));
    }

    void aSaveIntoAMonthClosedElsewhereIsRefused() {
        const BankPeriod p = church.openPeriod(church.mainAccount);
        Dataset mov(church.db());
        mov.setTable(QStringLiteral("BanMov"));
        mov.setFilter(QStringLiteral("CdAdmConta = ?"), {church.mainAccount});
        mov.open();
        mov.append();
        mov.setValue(QStringLiteral("CdAdmConta"), church.mainAccount);
        mov.setValue(QStringLiteral("Data"), QDate(2024, 3, 15));
        mov.setValue(QStringLiteral("Credito"), 5.0);
        BankMonth::close(church.db(), p.cod);  // another workstation closes meanwhile
        try {
            mov.post([&](Dataset& d) { BankMovements::holdOpenPeriod(d.database(), p); });
            QFAIL("saved into a closed month");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("O mês bancário desta conta foi fechado em outra "
                                                 "estação. O movimento não foi salvo."));
        }
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanMov")), 0);
        VERIFY_BANK(church.db());
    }

    void removingMakesAFreeRowCountedNowhere() {
        const int cod = church.addMovement(church.mainAccount, QDate(2024, 3, 2), 40, 0);
        // Releasing does not delete: the row stays in BanMov under its key, with account 0 and its
        // credit emptied, and the open totals of the account no longer include the 40.
        BankMovements::release(church.db(), cod);
        QCOMPARE(church.value(QStringLiteral("SELECT CdAdmConta FROM BanMov WHERE Cod = ?"), {cod})
                     .toInt(),
                 0);
        QVERIFY(church.value(QStringLiteral("SELECT Credito FROM BanMov WHERE Cod = ?"), {cod})
                    .isNull());
        QCOMPARE(
            BankPeriods::openTotals(church.db(), church.openPeriod(church.mainAccount)).credits,
            Money());
        // A closed movement is not released.
        const int closed = church.addMovement(church.mainAccount, QDate(2024, 3, 2), 40, 0, true);
        QVERIFY_THROWS_EXCEPTION(StaleRowError, BankMovements::release(church.db(), closed));
    }

    void anIssuedChequeIsStoredOncePerAccount() {
        const QString insert =
            QStringLiteral("INSERT INTO ChqEmit (CdAgencia, NrChq, Valor, Ok) VALUES (?, ?, ?, ?)");
        church.db().exec(insert, {church.mainAccount, QStringLiteral("000123"), 50.0, false});
        // Another account may have the same number.
        const int other = church.addAccount(QStringLiteral("Outra"), church.march);
        church.db().exec(insert, {other, QStringLiteral("000123"), 50.0, false});
        // The insert goes straight to the database, past the screens and Cheques, so it is the
        // table that refuses the second 000123. The different amount shows that account and number
        // alone decide.
        QVERIFY_THROWS_EXCEPTION(
            DbError,
            church.db().exec(insert, {church.mainAccount, QStringLiteral("000123"), 70.0, false}));
        QVERIFY(
            Cheques::issuedTaken(church.db(), church.mainAccount, QStringLiteral("000123"), {}));
        QVERIFY(
            !Cheques::issuedTaken(church.db(), church.mainAccount, QStringLiteral("000124"), {}));
        // The sum runs over the pending cheques of both accounts, 50 + 50 = 100; the refused 70 is
        // not in it.
        QCOMPARE(Cheques::pendingSum(church.db(), QStringLiteral("ChqEmit")),
                 Money::fromDouble(100));
    }

    void theBankCheckNamesWhatDoesNotAddUp() {
        church.addMovement(church.mainAccount, QDate(2024, 3, 2), 40, 0);
        BankMonth::close(church.db(), church.openPeriod(church.mainAccount).cod);
        VERIFY_BANK(church.db());
        // Two faults are planted in books that have just passed the check. March closed at 10 + 40
        // = 50, so an open April starting at 1 breaks the carry-over; the open movement of 9 March
        // below falls into a closed month. The check must report both, the movement first.
        church.db().exec(QStringLiteral("UPDATE BanFech SET SaldoIni = 1 WHERE Ok = ?"), {false});
        church.addMovement(church.mainAccount, QDate(2024, 3, 9), 5, 0);
        const QStringList problems = checkBank(church.db());
        QCOMPARE(problems.size(), 2);
        QVERIFY2(problems.at(0).contains(QStringLiteral("aberto no período fechado")),
                 qPrintable(problems.join('\n')));
        QVERIFY2(problems.at(1).contains(QStringLiteral("abre com 1,00")),
                 qPrintable(problems.join('\n')));
    }

private:
    Church church;
};

// Defined in another source file of the same test program and declared here by hand, so the
// signature has to be kept the same in both places.
int runStatementImportTests(int argc, char** argv);

// A hand-written main replaces QTEST_MAIN because two suites share one program. Their failure
// counts are added, so a failure in either gives a nonzero exit code. QCoreApplication is enough,
// as no widgets are created.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BankRulesTest rules;
    int failed = QTest::qExec(&rules, argc, argv);
    failed += runStatementImportTests(argc, argv);
    return failed;
}

#include "bank_rules_test.moc"
