#include "cashbook_fixture.h"

#include "cashbook/confirmation.h"
#include "cashbook/credit_data.h"
#include "cashbook/credit_rules.h"
#include "cashbook/debit_data.h"
#include "cashbook/debit_rules.h"
#include "cashbook/entry_rules.h"
#include "cashbook/period_summary.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/treasury_schema.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace cashtest;

namespace {

struct Expected {
    QString message;
    QString field;
};

// Picks the data class by the book name in a test's data row. Only "credits" is compared, so
// whatever else is passed gives the debit side. The tests keep the result in a local, so it is
// gone before cleanup closes the church.
std::unique_ptr<EntryData> entryData(const QString& book, TTab& tab) {
    if (book == QLatin1String("credits"))
        return std::make_unique<CreditData>(tab);
    return std::make_unique<DebitData>(tab);
}

}  // namespace

class CashbookRulesTest : public QObject {
    Q_OBJECT
    Church church;

    // The fixture's open period, whose first and last accepted days are 1 and 31 March 2024. It is
    // read from the church at each call, so init must have opened the church first.
    CashPeriod march() { return church.period(); }

    // A credit that passes each save check, so that a test can break one field and know the
    // refusal comes from that field. The date lies inside March and before today, 15 March. Money
    // counts ten-thousandths, so 500000 units are 50,00.
    CreditEntry validCredit() {
        CreditEntry c;
        c.donor = church.donor1;
        c.offering = church.offering;
        c.department = church.deptA;
        c.formOfReceipt = church.formOfPayment;
        c.date = QDate(2024, 3, 10);
        c.amount = Money::fromUnits(500000);
        c.mesRef = QStringLiteral("03/2024");
        return c;
    }
    // The debit counterpart of validCredit: each field that the debit checks look at is filled in,
    // and 120000 units are 12,00. A new debit check needs a passing value here, or the tests that
    // start from this entry are refused too early.
    DebitEntry validDebit() {
        DebitEntry d;
        d.congregation = church.congregation1;
        d.department = church.deptA;
        d.formOfPayment = church.formOfPayment;
        d.expenseGroup = church.expenseGroup1;
        d.expenseItem = church.expenseItem1;
        d.historico = QStringLiteral("Conta de água");
        d.date = QDate(2024, 3, 10);
        d.amount = Money::fromUnits(120000);
        return d;
    }

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function. The
    // record counts below rely on this: they expect a book that holds only the entries added by
    // the running row.
    void init() { church.open(); }
    void cleanup() { church.close(); }

    // Each case breaks its check and every later one: the message must be
    // that check's, which proves both the text and the order.
    void creditChecksInOrder_data() {
        // The number of the first check that has to fail. The test body compares against it to
        // decide which fields to spoil, so the numbers must follow the order of the checks in
        // credits::checkSave.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("1 no donor") << 1 << "Defina o Doador/Dizimista !"
                                    << "CdDoador";
        QTest::newRow("2 before the period")
            << 2 << "Data não pode ser menor que a Data inicial do período!"
            << "Data";
        QTest::newRow("3 after the period")
            << 3 << "Data não pode ser maior que a Data final do período!"
            << "Data";
        QTest::newRow("4 after today")
            << 4 << "Data de lançamento não pode ser maior que a Data Atual!"
            << "Data";
        QTest::newRow("5 no offering") << 5 << "Defina o Campo Oferta !"
                                       << "CdOferta";
        QTest::newRow("6 no department") << 6 << "Defina o Campo Departamento !"
                                         << "CdDepart";
        QTest::newRow("7 amount zero") << 7 << "Valor não pode ser igual ou menor que zero!"
                                       << "Credito";
        QTest::newRow("8 reference month") << 8 << "Defina o Campo Mês de Referência !"
                                           << "MesRef";
        QTest::newRow("9 form of receipt") << 9 << "Defina a Forma de Recebimento !"
                                           << "CdForPagto";
    }
    // Spoils a valid credit from check number "from" onwards and expects the notice of exactly
    // that check. With from = 6, for example, the offering is kept, while department, amount,
    // reference month and form of receipt are all broken; only the department's message may come
    // back.
    void creditChecksInOrder() {
        QFETCH(int, from);
        QFETCH(QString, message);
        QFETCH(QString, field);
        CreditEntry c = validCredit();
        // The untouched entry has to pass first. Otherwise a refusal further down could come from
        // the sample entry and not from the field that was spoiled.
        QVERIFY(!credits::checkSave(c, march(), church.today()));
        if (from <= 1)
            c.donor = 0;
        // One date cannot be before the period and after it at once, so the date is spoiled only
        // in the three date cases and stays at 10 March in the others. 1 April is also later than
        // today, which shows that the period's end is checked before today; 16 March is inside the
        // period and one day after today.
        if (from == 2)
            c.date = QDate(2024, 2, 29);
        else if (from == 3)
            c.date = QDate(2024, 4, 1);
        else if (from == 4)
            c.date = QDate(2024, 3, 16);
        if (from <= 5)
            c.offering = 0;
        if (from <= 6)
            c.department = 0;
        if (from <= 7)
            c.amount = Money();
        // Has the right shape but no such month, so the check must look at the month's value and
        // not only at whether the field is filled.
        if (from <= 8)
            c.mesRef = QStringLiteral("13/2024");
        // The last check, so its field is broken in each case without a condition.
        c.formOfReceipt = 0;
        const std::optional<Notice> refused = credits::checkSave(c, march(), church.today());
        QVERIFY(refused);
        QCOMPARE(refused->message, message);
        QCOMPARE(refused->field, field);
        QCOMPARE(refused->kind, Notice::Kind::Information);
        // Only the amount's notice carries a title of its own; the others leave it empty.
        QCOMPARE(refused->title, from == 7 ? QStringLiteral("Informação") : QString());
    }

    // Limits of the credit's amount and date. An empty expected message means that the entry is
    // accepted.
    void creditAmountAndDateEdges_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QString>("message");
        // A null QVariant stands for an amount that was never typed, which the test turns into an
        // empty optional. That is a different input from zero, yet it must get the same message.
        const QVariant none;
        QTest::newRow("negative amount") << QDate(2024, 3, 10) << QVariant(-0.01)
                                         << "Valor não pode ser igual ou menor que zero!";
        QTest::newRow("no amount")
            << QDate(2024, 3, 10) << none << "Valor não pode ser igual ou menor que zero!";
        // An invalid QDate sorts before each valid one, so a missing date is reported as lying
        // before the period and has no message of its own.
        QTest::newRow("no date") << QDate() << QVariant(10.0)
                                 << "Data não pode ser menor que a Data inicial do período!";
        // Both limits are inclusive: an entry dated today, 15 March, or on the period's first day
        // is accepted, and 0,01 is enough as an amount.
        QTest::newRow("today itself") << QDate(2024, 3, 15) << QVariant(0.01) << QString();
        QTest::newRow("first day") << QDate(2024, 3, 1) << QVariant(0.01) << QString();
    }
    void creditAmountAndDateEdges() {
        QFETCH(QDate, date);
        QFETCH(QVariant, amount);
        QFETCH(QString, message);
        CreditEntry c = validCredit();
        c.date = date;
        c.amount = amount.isNull() ? std::nullopt
                                   : std::optional<Money>(Money::fromDouble(amount.toDouble()));
        const std::optional<Notice> refused = credits::checkSave(c, march(), church.today());
        QCOMPARE(refused ? refused->message : QString(), message);
    }

    void debitChecksInOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        QTest::newRow("1 congregation") << 1 << "Qual a Congregação ?"
                                        << "CdCongreg";
        QTest::newRow("2 department") << 2 << "Qual o Departamento ?"
                                      << "CdDepart";
        QTest::newRow("3 form") << 3 << "Defina a Forma de Recebimento !"
                                << "CdForPagto";
        QTest::newRow("4 group") << 4 << "Qual o Despesa ?"
                                 << "CdDesp1";
        QTest::newRow("5 item") << 5 << "Qual o Sub Despesa ?"
                                << "CdDesp2";
        QTest::newRow("6 description") << 6 << "Peencha o campo histórico !"
                                       << "Historico";
        QTest::newRow("7 before the period")
            << 7 << "Data não pode ser menor que a Data inicial do período!"
            << "Data";
        QTest::newRow("8 after the period")
            << 8 << "Data não pode ser maior que a Data final do período!"
            << "Data";
        QTest::newRow("9 amount") << 9 << "Valor não pode ser igual ou menor que zero!"
                                  << "Debito";
    }
    // Works like the credit test, with the debit's own order: here the date comes after the
    // description and just before the amount, and checkSave takes no "today".
    void debitChecksInOrder() {
        QFETCH(int, from);
        QFETCH(QString, message);
        QFETCH(QString, field);
        DebitEntry d = validDebit();
        QVERIFY(!debits::checkSave(d, march()));
        if (from <= 1)
            d.congregation = 0;
        if (from <= 2)
            d.department = 0;
        if (from <= 3)
            d.formOfPayment = 0;
        if (from <= 4)
            d.expenseGroup = 0;
        if (from <= 5)
            d.expenseItem = 0;
        // Blanks alone count as no description, so the text has to be trimmed before it is tested
        // for being empty.
        if (from <= 6)
            d.historico = QStringLiteral("   ");
        // Cases 1 to 7 use a date before the period and case 8 one after it. In case 9 the date
        // stays valid, so that the amount is the only thing left to refuse.
        if (from <= 7)
            d.date = QDate(2024, 2, 1);
        else if (from == 8)
            d.date = QDate(2024, 4, 2);
        // One unit below zero, that is -0,0001: the smallest negative amount there is. It is set
        // in each case because the amount is checked last.
        d.amount = Money::fromUnits(-1);
        const std::optional<Notice> refused = debits::checkSave(d, march());
        QVERIFY(refused);
        QCOMPARE(refused->message, message);
        QCOMPARE(refused->field, field);
        // The amount's refusal is a plain notice, while the eight checks before it give warnings.
        // Credits differ: all of theirs are of the information kind.
        QCOMPARE(refused->kind, from == 9 ? Notice::Kind::Plain : Notice::Kind::Warning);
    }

    void debitIsNotCheckedAgainstToday() {
        DebitEntry d = validDebit();
        d.date = QDate(2024, 3, 28);  // after "today", inside the period
        QVERIFY(!debits::checkSave(d, march()));
    }

    // "Auto Data": a new entry is dated today, kept inside the period.
    void newEntryDate_data() {
        QTest::addColumn<QString>("book");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("autoData");
        QTest::addColumn<QDate>("expected");
        // Builds the same four cases for both books. With today on 20 April the date is pulled
        // back to 31 March, with 10 February it is moved up to 1 March, and 15 March is kept as it
        // is.
        for (const char* book : {"credits", "debits"}) {
            const QString b = QString::fromLatin1(book);
            QTest::addRow("%s, after the period", book)
                << b << QDate(2024, 4, 20) << true << QDate(2024, 3, 31);
            QTest::addRow("%s, before the period", book)
                << b << QDate(2024, 2, 10) << true << QDate(2024, 3, 1);
            QTest::addRow("%s, inside", book)
                << b << QDate(2024, 3, 15) << true << QDate(2024, 3, 15);
            // With the option off the date stays empty, even though today lies inside the period
            // and could have been used.
            QTest::addRow("%s, untick", book) << b << QDate(2024, 3, 15) << false << QDate();
        }
    }
    void newEntryDate() {
        QFETCH(QString, book);
        QFETCH(QDate, today);
        QFETCH(bool, autoData);
        QFETCH(QDate, expected);
        // The clock is moved before the book is opened and startNew is called, because startNew
        // takes the new row's date from it.
        church.setToday(today);
        auto data = entryData(book, church.tab());
        QVERIFY(data->open());
        data->setAutoData(autoData);
        QVERIFY(!data->startNew());  // no free row: a new row
        Dataset* row = data->entries();
        QCOMPARE(row->state(), Dataset::State::Insert);
        QCOMPARE(row->value(QStringLiteral("Data")).toDate(), expected);
        // The reference month follows the period and not today: it is 03/2024 even in the rows
        // where today lies in February or April.
        QCOMPARE(row->text(QStringLiteral("MesRef")), QStringLiteral("03/2024"));
        // A new entry starts as false and not null, since null would mark it as a free row.
        QCOMPARE(row->value(QStringLiteral("Baixa")), QVariant(false));
        data->close();
    }

    // The accepted months run from two months before the period up to the period's own month: for
    // March 2024, 01/2024 to 03/2024. 12/2023 is one too early, which also takes the comparison
    // across a change of year, and 04/2024 is one too late.
    void referenceMonthOnLeaving_data() {
        QTest::addColumn<QString>("mesRef");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        const QString before =
            QStringLiteral("Confira: Mês de Referência menor que 2 meses antes deste período ! ?");
        const QString after =
            QStringLiteral("Confira: Mês de Referência maior que período atual ! ?");
        const QString invalid = QStringLiteral("Data/Mês de Referência inválido!");
        QTest::newRow("the period's month") << "03/2024" << QString() << QString();
        QTest::newRow("two months before") << "01/2024" << QString() << QString();
        QTest::newRow("three months before") << "12/2023" << before << QString();
        QTest::newRow("next month") << "04/2024" << after << QString();
        // An unreadable month names the field MesRef in its notice, while a month that is merely
        // unusual gives a question with no field. The half-typed "1 /2024", with a blank in place
        // of a digit, counts as unreadable and is not read as January.
        QTest::newRow("month 13") << "13/2024" << invalid << "MesRef";
        QTest::newRow("half typed") << "1 /2024" << invalid << "MesRef";
        QTest::newRow("empty") << "" << invalid << "MesRef";
    }
    void referenceMonthOnLeaving() {
        QFETCH(QString, mesRef);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const std::optional<Notice> n = entries::referenceMonthOnLeaving(mesRef, march());
        QCOMPARE(n ? n->message : QString(), message);
        QCOMPARE(n ? n->field : QString(), field);
    }

    // The reminder falls due on the seventh day: an entry of 9 March is not yet due on 15 March,
    // one of 8 March is. Without a date there is nothing to count from, so no reminder is due.
    void dateAndReminderRules() {
        const QDate today(2024, 3, 15);
        QVERIFY(!entries::dateOnLeaving(today, today));
        QCOMPARE(entries::dateOnLeaving(today.addDays(1), today)->message,
                 QStringLiteral("A data não pode ser superior a de hoje!"));
        QVERIFY(!entries::confirmationReminderDue(today.addDays(-6), today));
        QVERIFY(entries::confirmationReminderDue(today.addDays(-7), today));
        QVERIFY(!entries::confirmationReminderDue(QDate(), today));
        QCOMPARE(entries::reminderCaption(QStringLiteral("Cadastro de Créditos ( + )")),
                 QStringLiteral(
                     "Cadastro de Créditos ( + ) / Você precisa de confirmar os lançamentos!"));
    }

    // "Remover" then "Novo" takes the same row; "Cancelar" gives it back.
    void freeRowReuse_data() {
        QTest::addColumn<QString>("book");
        QTest::newRow("credits") << "credits";
        QTest::newRow("debits") << "debits";
    }
    // Follows one row through its whole cycle: entry, removed, taken by startNew, given back by
    // cancelCurrent, taken again and saved. The row keeps its Cod throughout, and the table's row
    // count must end where it began.
    void freeRowReuse() {
        QFETCH(QString, book);
        const bool credit = book == QLatin1String("credits");
        const QString table = credit ? QStringLiteral("Creditos") : QStringLiteral("Debitos");
        const QString amount = credit ? QStringLiteral("Credito") : QStringLiteral("Debito");
        const auto add = [&](double value, int day) {
            return credit ? church.addCredit(church.deptA, value, QDate(2024, 3, day))
                          : church.addDebit(church.deptA, value, QDate(2024, 3, day));
        };
        const int first = add(10, 5);
        const int second = add(20, 6);
        auto data = entryData(book, church.tab());
        QVERIFY(data->open());
        Dataset* row = data->entries();
        QCOMPARE(row->recordCount(), 2);
        QCOMPARE(row->asInt(QStringLiteral("Cod")), second);  // the latest

        // The book opens on the latest entry, so the cursor has to be moved to the older one
        // before removeCurrent acts on it.
        QVERIFY(row->locate(QStringLiteral("Cod"), first));
        QVERIFY(data->removeCurrent());
        // Removing does not delete the row. Its Baixa and amount become null and it drops out of
        // the waiting list, but it stays in the table for the next new entry.
        QVERIFY(church.baixa(table, first).isNull());
        QVERIFY(church
                    .value(QStringLiteral("SELECT %1 FROM %2 WHERE Cod = ?").arg(amount, table),
                           {first})
                    .isNull());
        // count returns the first column of the result as an integer, so it serves here, and again
        // further down, to read a single column as well as to count rows.
        QCOMPARE(church.count(QStringLiteral("SELECT CdDepart FROM %1 WHERE Cod = ?").arg(table),
                              {first}),
                 0);
        QCOMPARE(row->recordCount(), 1);

        // startNew returns true when it took a free row and false when it had to append one. A row
        // that was taken is in Edit state, because it already exists in the table.
        QVERIFY(data->startNew());
        QCOMPARE(data->reusedRowCode(), first);
        QCOMPARE(row->state(), Dataset::State::Edit);
        QCOMPARE(row->asInt(QStringLiteral("Cod")), first);
        QVERIFY(row->isNull(QStringLiteral("CdDepart")));
        QVERIFY(row->isNull(amount));
        // The claim is in the table before anything is saved: Baixa has gone from null to false,
        // so no other workstation finds the row free in the meantime.
        QCOMPARE(church.baixa(table, first), QVariant(false));

        // Cancelling must undo the claim and not only the typed values. If Baixa stayed false, the
        // empty row would be neither an entry nor available for reuse. The reused code goes back
        // to 0, which means that no claimed row is pending.
        data->cancelCurrent();
        QVERIFY(church.baixa(table, first).isNull());
        QCOMPARE(data->reusedRowCode(), 0);
        QCOMPARE(row->recordCount(), 1);

        // Taken again and saved: the same row becomes the new entry.
        QVERIFY(data->startNew());
        QCOMPARE(row->asInt(QStringLiteral("Cod")), first);
        row->setValue(QStringLiteral("CdDepart"), church.deptB);
        row->setValue(QStringLiteral("CdForPagto"), church.formOfPayment);
        row->setValue(amount, 33.5);
        if (credit) {
            row->setValue(QStringLiteral("CdDoador"), church.donor2);
            row->setValue(QStringLiteral("CdOferta"), church.offering);
            // Fills in the congregation and ministry from the donor, which the checks after the
            // save read back. The cast is needed because only the credit side is asked for this,
            // and it is valid only inside this branch, where entryData built a CreditData.
            QVERIFY(static_cast<CreditData*>(data.get())->copyDonorAffiliation(church.donor2));
        } else {
            row->setValue(QStringLiteral("CdCongreg"), church.congregation1);
            row->setValue(QStringLiteral("CdDesp1"), church.expenseGroup1);
            row->setValue(QStringLiteral("CdDesp2"), church.expenseItem1);
            row->setValue(QStringLiteral("Historico"), QStringLiteral("Material"));
        }
        const std::optional<Notice> refused = data->save();
        // The message is built only when there is a notice, since the optional must not be read
        // when it is empty.
        QVERIFY2(!refused, refused ? qPrintable(refused->message) : "");
        QCOMPARE(data->reusedRowCode(), 0);
        QCOMPARE(church.baixa(table, first), QVariant(false));
        QCOMPARE(church
                     .value(QStringLiteral("SELECT %1 FROM %2 WHERE Cod = ?").arg(amount, table),
                            {first})
                     .toDouble(),
                 33.5);
        // These three columns were not set by the test: the month number 3 comes with the period,
        // and congregation and ministry come from donor2 through copyDonorAffiliation.
        if (credit) {
            QCOMPARE(
                church.count(QStringLiteral("SELECT CdMes FROM Creditos WHERE Cod = ?"), {first}),
                3);
            QCOMPARE(church.count(QStringLiteral("SELECT CdCongreg FROM Creditos WHERE Cod = ?"),
                                  {first}),
                     church.congregation2);
            QCOMPARE(church.count(QStringLiteral("SELECT CdMinisterio FROM Creditos WHERE Cod = ?"),
                                  {first}),
                     church.ministry2);
        }
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 2);

        // No free row left: "Novo" appends.
        QVERIFY(!data->startNew());
        // An appended row exists only in the dataset until it is saved, so cancelling it leaves
        // the table at two rows.
        QCOMPARE(row->state(), Dataset::State::Insert);
        data->cancelCurrent();
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 2);
        data->close();
        VERIFY_BOOKS(church.db());
    }

    // Two connections to the same database play the two workstations. Each claim must see the one
    // before it: the first takes a, the second gets b although a came first, and the third finds
    // nothing and returns an empty optional.
    void twoWorkstationsNeverTakeTheSameFreeRow() {
        const int a = church.addFreeCredit();
        const int b = church.addFreeCredit();
        Database other;
        other.open(church.testDb().settings(), false);
        const CashPeriod p = march();
        QCOMPARE(entries::claimFreeRow(church.db(), creditBook(), p, QDate(2024, 3, 2)),
                 std::optional<int>(a));
        QCOMPARE(entries::claimFreeRow(other, creditBook(), p, std::nullopt),
                 std::optional<int>(b));
        QCOMPARE(entries::claimFreeRow(church.db(), creditBook(), p, std::nullopt), std::nullopt);
        // Claiming also stamps the period's reference month on the row, even when no date is
        // passed, as for b.
        QCOMPARE(church.value(QStringLiteral("SELECT MesRef FROM Creditos WHERE Cod = ?"), {b})
                     .toString(),
                 QStringLiteral("03/2024"));
    }

    // A workstation changing or removing an entry that another one has just
    // confirmed must not touch it: the department already holds its amount.
    void entryConfirmedElsewhereIsLeftAlone() {
        const int cod = church.addCredit(church.deptA, 50, QDate(2024, 3, 4));
        CreditData data(church.tab());
        QVERIFY(data.open());
        data.QryCred->setValue(QStringLiteral("Credito"), 80.0);

        Database other;
        other.open(church.testDb().settings(), false);
        QCOMPARE(confirmation::confirm(other, creditBook(), march()).confirmed, 1);

        try {
            data.save();
            QFAIL("the save went through");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este lançamento foi confirmado ou removido em "
                                                 "outra estação enquanto era alterado. "
                                                 "A alteração não foi salva."));
        }
        QCOMPARE(data.QryCred->state(), Dataset::State::Edit);
        data.cancelCurrent();
        QCOMPARE(church.value(QStringLiteral("SELECT Credito FROM Creditos WHERE Cod = ?"), {cod})
                     .toDouble(),
                 50.0);
        QVERIFY(!entries::releaseRow(church.db(), creditBook(), cod, creditBook().removeNulls,
                                     creditBook().removeZeros));
        QCOMPARE(church.baixa(QStringLiteral("Creditos"), cod), QVariant(true));
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptA),
                 Money::fromUnits(500000));
        VERIFY_BOOKS(church.db());
    }

    // An entry that another workstation gave back as a free row ("Remover")
    // while it was being changed here is not written back to life.
    void entryRemovedElsewhereIsLeftAlone() {
        const int cod = church.addCredit(church.deptA, 50, QDate(2024, 3, 4));
        CreditData data(church.tab());
        QVERIFY(data.open());
        data.QryCred->setValue(QStringLiteral("Credito"), 80.0);

        Database other;
        other.open(church.testDb().settings(), false);
        QVERIFY(entries::releaseRow(other, creditBook(), cod, creditBook().removeNulls,
                                    creditBook().removeZeros));
        try {
            data.save();
            QFAIL("the save went through");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este lançamento foi confirmado ou removido em "
                                                 "outra estação enquanto era alterado. "
                                                 "A alteração não foi salva."));
        }
        QCOMPARE(data.QryCred->state(), Dataset::State::Edit);
        QCOMPARE(data.QryCred->value(QStringLiteral("Credito")).toDouble(), 80.0);
        data.cancelCurrent();
        QVERIFY(church.baixa(QStringLiteral("Creditos"), cod).isNull());
        QVERIFY(church.value(QStringLiteral("SELECT Credito FROM Creditos WHERE Cod = ?"), {cod})
                    .isNull());
        VERIFY_BOOKS(church.db());
    }

    void confirmationAddsEachDepartmentsSum_data() {
        QTest::addColumn<QString>("book");
        QTest::newRow("credits") << "credits";
        QTest::newRow("debits") << "debits";
    }
    // Three March entries are confirmed: 50 + 25 for department A and 10 for department B, which
    // gives 750000 and 100000 units and a total of 850000. The other rows are near misses that
    // must stay as they are.
    void confirmationAddsEachDepartmentsSum() {
        QFETCH(QString, book);
        const bool credit = book == QLatin1String("credits");
        const EntryBook& b = credit ? creditBook() : debitBook();
        const auto add = [&](int dept, double value, const QDate& day) {
            return credit ? church.addCredit(dept, value, day) : church.addDebit(dept, value, day);
        };
        const int fifty = add(church.deptA, 50, QDate(2024, 3, 2));
        const int twentyFive = add(church.deptA, 25, QDate(2024, 3, 9));
        const int ten = add(church.deptB, 10, QDate(2024, 3, 9));
        // Left alone: another month, a free row, a row "Novo" took and still being typed.
        const int february = add(church.deptA, 7, QDate(2024, 2, 20));
        // The order matters. The first free row is the only one when claimFreeRow runs, so it
        // becomes the row being typed; the second is added afterwards and therefore remains free.
        credit ? church.addFreeCredit() : church.addFreeDebit();
        const int typing = *entries::claimFreeRow(church.db(), b, march(), QDate(2024, 3, 3));
        const int free = credit ? church.addFreeCredit() : church.addFreeDebit();
        // The claimed row has Baixa false and a March date but is not counted, so those two alone
        // do not make an entry ready to be confirmed.
        QCOMPARE(confirmation::countWaiting(church.db(), b, march()), 3);

        int calls = 0;
        const ConfirmationResult r =
            confirmation::confirm(church.db(), b, march(), [&](int done, int total) {
                // The progress function is called once for each entry, with done rising 1, 2, 3
                // against a fixed total. A failed comparison in here leaves only the lambda, so
                // the confirmation runs on, but the test is still marked as failed.
                ++calls;
                QCOMPARE(total, 3);
                QCOMPARE(done, calls);
            });
        QCOMPARE(calls, 3);
        QCOMPARE(r.confirmed, 3);
        QCOMPARE(r.total, Money::fromUnits(850000));
        // Both departments already have a balance row for the period, so the sums are added to
        // existing rows and none is created.
        QVERIFY(r.newBalanceRows.isEmpty());
        QCOMPARE(church.balance(b.balance, church.deptA), Money::fromUnits(750000));
        QCOMPARE(church.balance(b.balance, church.deptB), Money::fromUnits(100000));
        for (int cod : {fifty, twentyFive, ten})
            QCOMPARE(church.baixa(b.table, cod), QVariant(true));
        QCOMPARE(church.baixa(b.table, february), QVariant(false));
        QVERIFY(church.baixa(b.table, free).isNull());
        QCOMPARE(church.baixa(b.table, typing), QVariant(false));
        // The opposite column has to stay at zero: credits go to Entradas and debits to Saidas,
        // never to both.
        const QString other = credit ? QStringLiteral("Saidas") : QStringLiteral("Entradas");
        QCOMPARE(church.balance(other, church.deptA), Money());
        VERIFY_BOOKS(church.db());

        // Nothing waits any more: a second confirmation changes nothing.
        QCOMPARE(confirmation::countWaiting(church.db(), b, march()), 0);
        QCOMPARE(confirmation::confirm(church.db(), b, march()).confirmed, 0);
        QCOMPARE(church.balance(b.balance, church.deptA), Money::fromUnits(750000));
    }

    // A department added after the period was opened has no DepartSaldo row. The confirmation must
    // insert one, because an update alone would match no row and the 42,50 would be lost. The
    // credit for department A shows that only the department without a row is reported as new.
    void confirmationCreatesAMissingBalanceRow() {
        const int newDept =
            church.insert(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                          {QStringLiteral("Jovens"), true});
        church.addCredit(newDept, 42.5, QDate(2024, 3, 12));
        church.addCredit(church.deptA, 1, QDate(2024, 3, 12));
        const ConfirmationResult r = confirmation::confirm(church.db(), creditBook(), march());
        QCOMPARE(r.newBalanceRows, QList<int>{newDept});
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT CdMes, SaldoIni, Entradas, Saidas FROM DepartSaldo "
                           "WHERE CdPeriodo = ? AND CdDepart = ?"),
            {church.periodo, newDept});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        // The new row starts with an opening balance of zero and holds the confirmed sum in
        // Entradas alone. The last call to next makes sure that just one row was inserted.
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(q.value(2).toDouble(), 42.5);
        QCOMPARE(q.value(3).toDouble(), 0.0);
        QVERIFY(!q.next());
        VERIFY_BOOKS(church.db());
    }

    // Ten credits of 0,10 add up to exactly 1,00, and 0,10 + 0,20 is 0,30:
    // the sums are kept in ten-thousandths, not in doubles.
    void confirmationAddsInFixedPoint() {
        for (int i = 0; i < 10; ++i)
            church.addCredit(church.deptA, 0.1, QDate(2024, 3, 1 + i));
        // Department B gets its two credits in separate confirmations, so the second has to add to
        // a balance read back from the table: 1000 units plus 2000 units give 3000, which is 0,30.
        church.addCredit(church.deptB, 0.1, QDate(2024, 3, 1));
        confirmation::confirm(church.db(), creditBook(), march());
        church.addCredit(church.deptB, 0.2, QDate(2024, 3, 2));
        confirmation::confirm(church.db(), creditBook(), march());
        // Reads the column itself and not church.balance, which returns Money and so would no
        // longer show the number as it is stored.
        const auto stored = [&](int dept) {
            return church
                .value(QStringLiteral("SELECT Entradas FROM DepartSaldo WHERE CdPeriodo = ? "
                                      "AND CdDepart = ?"),
                       {church.periodo, dept})
                .toDouble();
        };
        QCOMPARE(stored(church.deptA), 1.0);
        QCOMPARE(stored(church.deptB), 0.3);
        VERIFY_BOOKS(church.db());
    }

    // An amount with more than four decimals is stored on the grid that the
    // balances add up on, half to even, and the confirmed balance agrees.
    void savedAmountIsRoundedToFourDecimals_data() {
        QTest::addColumn<QString>("book");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("stored");
        // In units, 1,00004 is 10000,4 and goes down to 10000, while 2,00006 is 20000,6 and goes
        // up to 20001, stored as 2,0001.
        QTest::newRow("credit 1,00004") << "credits" << 1.00004 << 1.0;
        QTest::newRow("debit 2,00006") << "debits" << 2.00006 << 2.0001;
    }
    void savedAmountIsRoundedToFourDecimals() {
        QFETCH(QString, book);
        QFETCH(double, typed);
        QFETCH(double, stored);
        const bool credit = book == QLatin1String("credits");
        // Inside this function the name hides the namespace entries, so the functions of that
        // namespace cannot be called here by their usual name.
        const EntryBook& entries = credit ? creditBook() : debitBook();
        const int cod = credit ? church.addCredit(church.deptA, 10, QDate(2024, 3, 4))
                               : church.addDebit(church.deptA, 10, QDate(2024, 3, 4));
        auto data = entryData(book, church.tab());
        QVERIFY(data->open());
        QVERIFY(data->entries()->locate(QStringLiteral("Cod"), cod));
        data->entries()->setValue(entries.amount, typed);
        const std::optional<Notice> refused = data->save();
        QVERIFY2(!refused, refused ? qPrintable(refused->message) : "");
        data->close();
        QCOMPARE(church
                     .value(QStringLiteral("SELECT %1 FROM %2 WHERE Cod = ?")
                                .arg(entries.amount, entries.table),
                            {cod})
                     .toDouble(),
                 stored);

        // The balance is compared by its growth, and must grow by the stored amount and not by the
        // typed one. Otherwise the book and the sum of its entries would drift apart by the digits
        // cut off.
        const Money before = church.balance(entries.balance, church.deptA);
        QCOMPARE(confirmation::confirm(church.db(), entries, march()).confirmed, 1);
        QCOMPARE(church.balance(entries.balance, church.deptA) - before, Money::fromDouble(stored));
        VERIFY_BOOKS(church.db());
    }

    // A failure after the first department's balance was written undoes all.
    void failedConfirmationLeavesEverythingWaiting_data() {
        QTest::addColumn<bool>("failingBalance");
        QTest::newRow("second department's balance refused") << true;
        QTest::newRow("stopped after the first entry") << false;
    }
    // Breaks the confirmation at two points: by a trigger that refuses department B's balance, or
    // by an exception from the progress function after the first entry. In both cases entries and
    // balances must be back where they were and both entries must still be waiting.
    void failedConfirmationLeavesEverythingWaiting() {
        QFETCH(bool, failingBalance);
        const int a = church.addCredit(church.deptA, 50, QDate(2024, 3, 2));
        const int b = church.addCredit(church.deptB, 25, QDate(2024, 3, 3));
        if (failingBalance)
            failUpdatesOfDepartment(church.deptB);
        const Money before = church.balance(QStringLiteral("Entradas"), church.deptA);
        bool threw = false;
        try {
            // An exception from the progress function travels out through confirm, which has to
            // roll back on the way. DbError is thrown here so that one catch serves both cases.
            confirmation::confirm(church.db(), creditBook(), march(), [&](int done, int) {
                if (!failingBalance && done == 1)
                    throw DbError(QStringLiteral("estação desligada"));
            });
        } catch (const DbError&) {
            threw = true;
        }
        QVERIFY(threw);
        // A transaction left open would keep the connection from being used normally, and the
        // reads below would see its unfinished changes instead of what the table really holds.
        QVERIFY(!church.db().inTransaction());
        QCOMPARE(church.baixa(QStringLiteral("Creditos"), a), QVariant(false));
        QCOMPARE(church.baixa(QStringLiteral("Creditos"), b), QVariant(false));
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptA), before);
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptB), Money());
        QCOMPARE(confirmation::countWaiting(church.db(), creditBook(), march()), 2);
        VERIFY_BOOKS(church.db());
    }

    // Two workstations press "Confirmar Lançamentos" at the same moment.
    void concurrentConfirmationsCountEachEntryOnce() {
        Money expectedA, expectedB;
        for (int i = 0; i < 60; ++i) {
            const double value = 10 + i * 0.35;
            // Each third entry, starting with the first, goes to department B, so A gets 40 and B
            // gets 20. Both confirmations therefore compete for the same two balance rows.
            const int dept = i % 3 ? church.deptA : church.deptB;
            church.addCredit(dept, value, QDate(2024, 3, 1 + i % 15));
            (dept == church.deptA ? expectedA : expectedB) += Money::fromDouble(value);
        }
        const ConnectionSettings settings = church.testDb().settings();
        const CashPeriod period = march();
        struct Outcome {
            int confirmed = -1;
            QString error;
        };
        // Each thread writes only its own element, and the test reads them after both joins, so
        // the array needs no lock.
        Outcome outcome[2];
        std::atomic<int> ready{0};
        std::atomic<bool> go{false};
        // The connection is opened inside the thread, because a Qt SQL connection may only be used
        // by the thread that created it. Errors are kept as text and checked later on the test's
        // own thread, since an exception that left the thread function would end the whole
        // program.
        const auto workstation = [&](int i) {
            try {
                Database db;
                db.open(settings, false);
                db.setSchema(&treasurySchema());
                ++ready;
                // Both threads wait here with their connections already open. Without this, the
                // time spent on opening could let one finish before the other begins, and nothing
                // would overlap.
                while (!go)
                    std::this_thread::yield();
                outcome[i].confirmed = confirmation::confirm(db, creditBook(), period).confirmed;
            } catch (const std::exception& e) {
                outcome[i].error = QString::fromUtf8(e.what());
            }
        };
        std::thread first(workstation, 0);
        std::thread second(workstation, 1);
        while (ready < 2)
            std::this_thread::yield();
        go = true;
        first.join();
        second.join();
        QVERIFY2(outcome[0].error.isEmpty(), qPrintable(outcome[0].error));
        QVERIFY2(outcome[1].error.isEmpty(), qPrintable(outcome[1].error));
        QCOMPARE(outcome[0].confirmed + outcome[1].confirmed, 60);
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptA), expectedA);
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptB), expectedB);
        QCOMPARE(
            church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {true}),
            60);
        VERIFY_BOOKS(church.db());
    }

    // The summary counts confirmed and waiting entries alike and goes by the date alone. 100 +
    // 50,25 gives 150,25 of credits. The 999 entries lie one day outside the period on either
    // side, so a limit that is off by a day shows at once.
    void periodSummaryCountsEveryEntryDatedInThePeriod() {
        church.addCredit(church.deptA, 100, QDate(2024, 3, 1));
        church.addCredit(church.deptA, 50.25, QDate(2024, 3, 31), true);
        church.addCredit(church.deptA, 999, QDate(2024, 2, 29));
        church.addCredit(church.deptA, 999, QDate(2024, 4, 1));
        church.addFreeCredit();
        church.addDebit(church.deptB, 30.1, QDate(2024, 3, 15));
        church.addDebit(church.deptB, 999, QDate(2024, 4, 1));
        const PeriodSummary s = summarizePeriod(church.db(), march());
        QCOMPARE(s.opening, Money::fromUnits(10000000));
        QCOMPARE(s.credits, Money::fromUnits(1502500));
        QCOMPARE(s.debits, Money::fromUnits(301000));
        // 1.000,00 of opening balance plus 150,25 minus 30,10 gives 1.120,15, written with a point
        // for thousands and a comma for decimals.
        QCOMPARE(s.balanceToday().format(), QStringLiteral("1.120,15"));
    }

    // The screens read the open period's waiting entries, nothing else, and
    // give the shared debits object back as the data module delivers it.
    void screensReadOnlyThePeriodsWaitingEntries() {
        church.addCredit(church.deptA, 1, QDate(2024, 3, 3));
        const int latest = church.addCredit(church.deptA, 2, QDate(2024, 3, 14));
        church.addCredit(church.deptA, 3, QDate(2024, 3, 10), true);
        church.addCredit(church.deptA, 4, QDate(2024, 2, 10));
        church.addFreeCredit();
        CreditData credits(church.tab());
        QVERIFY(credits.open());
        // Of the five rows only the credits of 1 and 2 are listed: the third is confirmed, the
        // fourth belongs to February and the last is a free row.
        QCOMPARE(credits.QryCred->recordCount(), 2);
        QCOMPARE(credits.QryCred->asInt(QStringLiteral("Cod")), latest);
        QCOMPARE(credits.QryCred->text(QStringLiteral("Doa_dor")), QStringLiteral("Ana Souza"));
        QCOMPARE(credits.QryCred->text(QStringLiteral("Ofer_ta")), QStringLiteral("Dízimo"));
        // The donor's credits of the period, confirmed ones too.
        QCOMPARE(credits.QryResCred->recordCount(), 3);
        credits.close();
        // Closing the credits must also close the lookup table that they used.
        QVERIFY(!church.tab().TbOferta->isOpen());

        church.addDebit(church.deptA, 5, QDate(2024, 3, 3));
        church.addDebit(church.deptA, 6, QDate(2024, 2, 3));
        church.addDebit(church.deptA, 7, QDate(2024, 3, 4), true);
        DebitData debits(church.tab());
        QVERIFY(debits.open());
        // Only the debit of 5 is listed; the one of 6 is from February and the one of 7 is
        // confirmed.
        QCOMPARE(debits.entries()->recordCount(), 1);
        debits.close();
        // After the close, the shared dataset must have lost the narrowing to the period. It now
        // shows the March debit of 5 and the February debit of 6, but still not the confirmed one.
        church.tab().TbDebi->open();
        QCOMPARE(church.tab().TbDebi->recordCount(), 2);  // every waiting debit again
    }

private:
    // Installs a trigger that makes the database refuse each update of this department's balance.
    // It fires on updates only, so it works because the department already has its balance row.
    // The number is written into the SQL text, as the body of a trigger or function cannot take
    // bound values.
    void failUpdatesOfDepartment(int department) {
        if (church.db().engine() == Engine::SQLite) {
            church.db().exec(QStringLiteral("CREATE TRIGGER zv_refuse BEFORE UPDATE ON DepartSaldo "
                                            "WHEN NEW.CdDepart = %1 BEGIN "
                                            "SELECT RAISE(ABORT, 'saldo bloqueado'); END")
                                 .arg(department));
        } else {
            // PostgreSQL needs a function for the trigger to call. Returning NEW lets the updates
            // of other departments through; a null result would silently skip them.
            church.db().exec(
                QStringLiteral(
                    "CREATE FUNCTION zv_refuse() RETURNS trigger AS $$ BEGIN "
                    "IF NEW.CdDepart = %1 THEN RAISE EXCEPTION 'saldo bloqueado'; END IF; "
                    "RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(department));
            church.db().exec(
                QStringLiteral("CREATE TRIGGER zv_refuse BEFORE UPDATE ON DepartSaldo "
                               "FOR EACH ROW EXECUTE FUNCTION zv_refuse()"));
        }
    }
};

// Runs the tests with a core application and no GUI, so no display is needed. The .moc file has to
// be included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(CashbookRulesTest)
#include "cashbook_rules_test.moc"
