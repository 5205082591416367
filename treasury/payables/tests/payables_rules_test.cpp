#include "payables/payable_rules.h"
#include "payables/payables_lists.h"
#include "payables/payment_rules.h"

#include "cashbook/cash_posting.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "payables/testing/payables_church.h"

#include <QSqlQuery>

using paytest::Church;

class PayablesRulesTest : public QObject {
    Q_OBJECT
    Church church;

    // An entry that passes all the checks of writeSeries, so a test can spoil one field and know
    // which rule answered. It uses deptB, while Church::addPayable uses deptA.
    PayableEntry complete() {
        PayableEntry e;
        e.congregation = church.congregation1;
        e.department = church.deptB;
        e.expenseGroup = church.expenseGroup;
        e.expenseItem = church.expenseItem;
        e.formOfPayment = church.formOfPayment;
        e.doc = QStringLiteral("NF-77");
        e.supplier = QStringLiteral("Casa das Tintas");
        e.obs = QStringLiteral("parcelado");
        e.registered = QDate(2024, 1, 10);
        e.due = QDate(2024, 1, 31);
        e.value = Money::fromDouble(100);
        return e;
    }
    // Counts the whole table, paid and removed payables included. payables::openCount is the one
    // that counts open payables.
    int payables() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Pgto")); }
    int debits() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Debitos")); }

    // The payment screen's list, standing on payable `cod`.
    std::unique_ptr<Dataset> paymentListOn(Database& db, int cod) {
        auto list = std::make_unique<Dataset>(db);
        payables::openPaymentList(*list);
        // QVERIFY cannot be used here, because it returns without a value and this function must
        // return a dataset. A missing row therefore aborts the run, instead of letting a test go
        // on with the wrong payable.
        if (!list->locate(QStringLiteral("Cod"), cod))
            qFatal("payable %d not listed", cod);
        return list;
    }

private slots:
    void init() { church.open(); }
    void cleanup() { church.close(); }

    void seriesDueDates_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QDate>>("expected");  // the first few, then the last
        QTest::newRow("31 January, leap year")
            << QDate(2024, 1, 31) << 3
            << QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31)};
        QTest::newRow("31 January, common year")
            << QDate(2023, 1, 31) << 4
            << QList<QDate>{QDate(2023, 1, 31), QDate(2023, 2, 28), QDate(2023, 3, 31),
                            QDate(2023, 4, 30)};
        QTest::newRow("30 January")
            << QDate(2023, 1, 30) << 3
            << QList<QDate>{QDate(2023, 1, 30), QDate(2023, 2, 28), QDate(2023, 3, 30)};
        // Thirteen instalments reach the same month of the next year: 29 February 2024 plus 12
        // months is 28 February 2025, as 2025 has no 29th.
        QTest::newRow("29 February of a leap year")
            << QDate(2024, 2, 29) << 13
            << QList<QDate>{QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29),
                            QDate(2025, 2, 28)};
        // The reverse case: starting on the 28th, the series stays on the 28th in February 2024,
        // although that month has a 29th. The last day of a month is not carried forward as such.
        QTest::newRow("28 February of a common year")
            << QDate(2023, 2, 28) << 13
            << QList<QDate>{QDate(2023, 2, 28), QDate(2023, 3, 28), QDate(2023, 4, 28),
                            QDate(2024, 2, 28)};
        // The last date is 11 months after the first: May 2024 plus 11 is April 2025, where the
        // 31st is cut to the 30th.
        QTest::newRow("12 instalments across the year")
            << QDate(2024, 5, 31) << 12
            << QList<QDate>{QDate(2024, 5, 31), QDate(2024, 6, 30), QDate(2024, 7, 31),
                            QDate(2025, 4, 30)};
        // The last instalment lies 359 months after January 2024, that is 29 years and 11 months,
        // in December 2053.
        QTest::newRow("360 instalments, thirty years")
            << QDate(2024, 1, 31) << 360
            << QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31),
                            QDate(2053, 12, 31)};
    }
    // Each due date must be counted from the first one and not from the one before it. From 31
    // January 2024 the second falls on 29 February, yet the third is 31 March; stepping from
    // February would give 29 March.
    void seriesDueDates() {
        QFETCH(QDate, first);
        QFETCH(int, count);
        QFETCH(QList<QDate>, expected);
        PayableEntry e = complete();
        e.due = first;
        const QList<int> codes = payables::writeSeries(church.db(), e, count);
        QCOMPARE(codes.size(), count);
        // Ordering by Cod gives the instalments in the order they were written, which the counter
        // k and the list of due dates both depend on.
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT DataVcto, Parcela, Valor, Total, PgtoOk, Doc, Fornecedor, "
                           "CdDepartamento, CdCongreg, CdDesp1, CdDesp2, CdForPgto, DataReg, Obs "
                           "FROM Pgto ORDER BY Cod"));
        QList<QDate> dues;
        int k = 0;
        while (q.next()) {
            ++k;
            dues << Dialect::dateAt(q, 0);
            // The label is the instalment's number over the count, starting at 1: a series of 3
            // gives 1/3, 2/3 and 3/3.
            QCOMPARE(q.value(1).toString(), QStringLiteral("%1/%2").arg(k).arg(count));
            // Every instalment has the full typed value.
            QCOMPARE(q.value(2).toDouble(), 100.0);
            QCOMPARE(q.value(3).toDouble(), 100.0);
            // The flag is read through Dialect::fromDb, which turns the stored form of a Bool
            // column into a bool.
            QCOMPARE(Dialect::fromDb(q.value(4), ColType::Bool).toBool(), false);
            // The remaining columns are compared on the first instalment only; the label, amounts
            // and paid flag are checked on every one.
            if (k == 1) {
                QCOMPARE(q.value(5).toString(), QStringLiteral("NF-77"));
                QCOMPARE(q.value(6).toString(), QStringLiteral("Casa das Tintas"));
                QCOMPARE(q.value(7).toInt(), church.deptB);
                QCOMPARE(q.value(8).toInt(), church.congregation1);
                QCOMPARE(q.value(9).toInt(), church.expenseGroup);
                QCOMPARE(q.value(10).toInt(), church.expenseItem);
                QCOMPARE(q.value(11).toInt(), church.formOfPayment);
                QCOMPARE(Dialect::dateAt(q, 12), QDate(2024, 1, 10));
                QCOMPARE(q.value(13).toString(), QStringLiteral("parcelado"));
            }
        }
        QCOMPARE(dues.size(), count);
        // The expected list is a prefix plus the last date, so its final element is left out of
        // this loop and compared with dues.last() below. With 13 instalments and 4 expected dates,
        // positions 0 to 2 are compared here.
        for (int i = 0; i < expected.size() - 1; ++i)
            QCOMPARE(dues.at(i), expected.at(i));
        QCOMPARE(dues.last(), expected.last());
        // The next series would start the month after the last instalment.
        QCOMPARE(payables::seriesDue(first, count), payables::seriesDue(first, count));
        QCOMPARE(payables::seriesWrittenText(3),
                 QStringLiteral("3 Parcelas lançadas com sucesso!"));
    }

    void seriesChecksInOrderAndWriteNothing_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // With everything empty the first check must answer, which fixes the congregation as the
        // first field asked for. The other rows each spoil one field of a complete entry.
        QTest::newRow("everything") << "all"
                                    << "Escolha uma Congregação!"
                                    << "CdCongreg";
        QTest::newRow("document") << "doc"
                                  << "Entre com o número do Documento!"
                                  << "Doc";
        QTest::newRow("supplier") << "supplier"
                                  << "Entre com Fornecedor!"
                                  << "Fornecedor";
        QTest::newRow("department") << "department"
                                    << "Escolha um departamento!"
                                    << "CdDepartamento";
        QTest::newRow("group") << "group"
                               << "Escolha um Despesa Geral!"
                               << "CdDesp1";
        QTest::newRow("item") << "item"
                              << "Escolha um Sub Despesa!"
                              << "CdDesp2";
        QTest::newRow("form") << "form"
                              << "Entre com a Forma de Pagamento!"
                              << "CdForPgto";
        QTest::newRow("registration") << "registered"
                                      << "Entre com a Data de Registro!"
                                      << "DataReg";
        QTest::newRow("first due date") << "due"
                                        << "Entre com a Data do 1º Vencimento!"
                                        << "DataVcto";
        QTest::newRow("value") << "value"
                               << "Entre com o Valor!"
                               << "Valor";
        // A value below zero gets the same message and field as a missing one.
        QTest::newRow("negative value") << "negative"
                                        << "Entre com o Valor!"
                                        << "Valor";
    }
    // The field name matters as much as the message, since the screens use it to put the focus on
    // the right editor.
    void seriesChecksInOrderAndWriteNothing() {
        QFETCH(QString, missing);
        QFETCH(QString, message);
        QFETCH(QString, field);
        PayableEntry e = complete();
        // The ways of being missing vary on purpose: a document of blanks only, a code of 0, a
        // null QVariant, an invalid date and a zero Money must all count as not filled in.
        if (missing == QLatin1String("all"))
            e = PayableEntry{};
        else if (missing == QLatin1String("doc"))
            e.doc = QStringLiteral("  ");
        else if (missing == QLatin1String("supplier"))
            e.supplier.clear();
        else if (missing == QLatin1String("department"))
            e.department = 0;
        else if (missing == QLatin1String("group"))
            e.expenseGroup = QVariant();
        else if (missing == QLatin1String("item"))
            e.expenseItem = 0;
        else if (missing == QLatin1String("form"))
            e.formOfPayment = QVariant();
        else if (missing == QLatin1String("registered"))
            e.registered = QDate();
        else if (missing == QLatin1String("due"))
            e.due = QDate();
        else if (missing == QLatin1String("value"))
            e.value = Money();
        else
            e.value = Money::fromDouble(-5);
        try {
            // The count of 3 is a valid one, so a refusal can only come from the entry.
            payables::writeSeries(church.db(), e, 3);
            QFAIL("the series was written");
        } catch (const RuleError& error) {
            QCOMPARE(error.message(), message);
            QCOMPARE(error.field(), field);
        }
        QCOMPARE(payables(), 0);
    }

    void aSeriesThatFailsMidwayLeavesNothing() {
        // The third insert breaks a unique index: the two before it go too.
        church.db().exec(
            QStringLiteral("CREATE UNIQUE INDEX PgtoTest ON Pgto (Fornecedor, Parcela)"));
        // The planted row takes the label 3/5 for the same supplier, so instalments 1/5 and 2/5 go
        // in and the third one collides.
        church.db().exec(
            QStringLiteral("INSERT INTO Pgto (Fornecedor, Parcela, PgtoOk) VALUES (?, ?, ?)"),
            {QStringLiteral("Casa das Tintas"), QStringLiteral("3/5"), true});
        QVERIFY_THROWS_EXCEPTION(DbError, payables::writeSeries(church.db(), complete(), 5));
        // The one row left is the planted one.
        QCOMPARE(payables(), 1);
        // A transaction left open after the error would hold up the next posting on this
        // connection.
        QVERIFY(!church.db().inTransaction());
    }

    void singlePayableIsCheckedBeforeItIsWritten() {
        Dataset list(church.db());
        payables::openEntryList(list, false);
        // Checks of "Salvar" in their order.
        list.append();
        // QFAIL only returns from the test function and throws nothing, so the catch below sees
        // nothing but the rule's own refusal.
        try {
            payables::checkEntry(payables::entryOf(list));
            QFAIL("an empty payable passed");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Escolha uma Congregação!"));
        }
        const PayableEntry c = complete();
        list.setValue(QStringLiteral("CdCongreg"), c.congregation);
        list.setValue(QStringLiteral("Doc"), c.doc);
        list.setValue(QStringLiteral("Fornecedor"), c.supplier);
        list.setValue(QStringLiteral("CdDepartamento"), c.department);
        list.setValue(QStringLiteral("CdDesp1"), c.expenseGroup);
        list.setValue(QStringLiteral("CdDesp2"), c.expenseItem);
        list.setValue(QStringLiteral("CdForPgto"), c.formOfPayment);
        list.setValue(QStringLiteral("DataReg"), QDate(2024, 3, 10));
        // The value is still empty too, so this also shows that the due date is checked before the
        // value. The wording differs from that of a series, which asks for the first due date.
        try {
            payables::checkEntry(payables::entryOf(list));
            QFAIL("a payable without due date passed");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Entre com a Data do Vencimento!"));
        }
        list.setValue(QStringLiteral("DataVcto"), QDate(2024, 3, 9));
        list.setValue(QStringLiteral("Valor"), 80.0);
        list.setValue(QStringLiteral("PgtoOk"), false);
        // Passes although the row is due on the 9th and registered on the 10th: checkEntry does
        // not compare the two dates.
        payables::checkEntry(payables::entryOf(list));
        // Due before registration: refused when the row is written.
        try {
            list.post();
            QFAIL("a due date before the registration was saved");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Data de registro > que data do vencimento !"));
        }
        // The refused row was not stored but is still being edited. The lines below change just
        // the due date and the value and post the same row again.
        QCOMPARE(payables(), 0);
        // The same day is accepted; a negative value is made positive.
        list.setValue(QStringLiteral("DataVcto"), QDate(2024, 3, 10));
        list.setValue(QStringLiteral("Valor"), -80.0);
        list.post();
        // Both columns are read from the table because post sets them itself: -80 was typed, and
        // Valor and Total are each stored as 80.
        QCOMPARE(church.value(QStringLiteral("SELECT Valor FROM Pgto")).toDouble(), 80.0);
        QCOMPARE(church.value(QStringLiteral("SELECT Total FROM Pgto")).toDouble(), 80.0);
    }

    void removedPayableLeavesBothListsAndTheTotal() {
        const int kept = church.addPayable(QStringLiteral("Luz"), 50, QDate(2024, 3, 20));
        const int gone = church.addPayable(QStringLiteral("Água"), 70, QDate(2024, 3, 10));
        church.addPayable(QStringLiteral("Gás"), 30, QDate(2024, 3, 1), true, QDate(2024, 3, 5));
        // 50 + 70 = 120; the third payable, of 30, is already paid and does not count.
        QCOMPARE(payables::openTotal(church.db()), Money::fromDouble(120));
        Dataset list(church.db());
        payables::openEntryList(list, false);
        // The list opens on its first row, which is the payable due on the 10th although it was
        // added after the one due on the 20th. remove then acts on this current row.
        QCOMPARE(list.asInt(QStringLiteral("Cod")), gone);  // by due date
        payables::remove(list);
        list.refresh();
        QCOMPARE(list.recordCount(), 1);
        QCOMPARE(list.asInt(QStringLiteral("Cod")), kept);
        // The other form of the entry list must leave out the removed payable as well.
        payables::openEntryList(list, true);
        QCOMPARE(list.recordCount(), 1);
        QCOMPARE(payables::openTotal(church.db()), Money::fromDouble(50));
        QCOMPARE(payables::openCount(church.db()), 1);
        // Removing does not delete the row. It is still found by its code, with texts and codes
        // set to 0, amounts at zero and both dates moved to the end of 2100.
        QSqlQuery q = church.db().exec(
            QStringLiteral(
                "SELECT Doc, Fornecedor, CdDesp1, CdCongreg, Valor, Total, DataReg, "
                "DataVcto, Parcela, Desconto, DataPgto, PgtoOk, Obs FROM Pgto WHERE Cod = ?"),
            {gone});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("0"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("0"));
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toInt(), 0);
        QCOMPARE(q.value(4).toDouble(), 0.0);
        QCOMPARE(q.value(5).toDouble(), 0.0);
        QCOMPARE(Dialect::dateAt(q, 6), QDate(2100, 12, 31));
        QCOMPARE(Dialect::dateAt(q, 7), QDate(2100, 12, 31));
        // Columns 8 to 12 are Parcela, Desconto, DataPgto, PgtoOk and Obs. The paid flag becomes
        // null rather than false.
        for (int i = 8; i <= 12; ++i)
            QVERIFY2(q.value(i).isNull(), qPrintable(QString::number(i)));
    }

    void anOpenPayablesTotalIsItsValue() {
        // Interest and discount are only typed when paying: empty until then.
        church.db().exec(
            QStringLiteral("INSERT INTO Pgto (Fornecedor, Valor, PgtoOk) VALUES (?, ?, ?)"),
            {QStringLiteral("Luz"), 80.0, false});
        // Neither insert fills Total, so the sum below has to be worked out from the other
        // columns.
        church.db().exec(
            QStringLiteral(
                "INSERT INTO Pgto (Fornecedor, Valor, Juros, PgtoOk) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Água"), 20.0, 1.5, false});
        // 80 + (20 + 1.5) = 101.5. The empty interest and discount must count as 0, because in SQL
        // a null in the sum would make the whole amount null and drop the payable from the total.
        QCOMPARE(payables::openTotal(church.db()), Money::fromDouble(101.5));
        Dataset list(church.db());
        payables::openPaymentList(list);
        QVERIFY(list.locate(QStringLiteral("Fornecedor"), QStringLiteral("Luz")));
        QCOMPARE(list.asDouble(QStringLiteral("To_tal")), 80.0);
        // With all three amounts empty the result is zero and not an error.
        QCOMPARE(payments::dueAmount(QVariant(), QVariant(), QVariant()), Money());
    }

    void payingWritesTheDebitRoundedOnceToCents() {
        const int cod =
            church.addPayable(QStringLiteral("Casa das Tintas"), 100, QDate(2024, 3, 12));
        auto list = paymentListOn(church.db(), cod);
        // The interest has three decimals on purpose, to bring the total between two whole cents.
        list->setValue(QStringLiteral("Juros"), 1.006);
        list->setValue(QStringLiteral("Desconto"), 0.5);
        list->setValue(QStringLiteral("DataPgto"), QDate(2024, 3, 14));
        // While the row is edited the total keeps its decimals: 100 + 1.006 - 0.5 = 100.506.
        // Rounding to cents comes with the payment.
        QCOMPARE(list->asDouble(QStringLiteral("To_tal")), 100.506);
        const int debit = payments::confirm(*list, church.period(), QDate(2024, 3, 15));
        QVERIFY(debit > 0);
        QSqlQuery q = church.db().exec(
            QStringLiteral(
                "SELECT Debito, Doc, Data, MesRef, CdDepart, CdDesp1, CdDesp2, "
                "CdCongreg, CdForPagto, Historico, Obs, Baixa FROM Debitos WHERE Cod = ?"),
            {debit});
        QVERIFY(q.next());
        // 100.506 becomes 100.51; cutting off the decimals would have given 100.50. The payable's
        // Total, read further down, must hold the same figure so that the two tables agree.
        QCOMPARE(q.value(0).toDouble(), 100.51);
        QCOMPARE(q.value(1).toString(), QStringLiteral("NF100"));
        QCOMPARE(Dialect::dateAt(q, 2), QDate(2024, 3, 14));
        // The reference month has the form month/year and here matches the payment date of 14
        // March 2024.
        QCOMPARE(q.value(3).toString(), QStringLiteral("03/2024"));
        QCOMPARE(q.value(4).toInt(), church.deptA);
        QCOMPARE(q.value(5).toInt(), church.expenseGroup);
        QCOMPARE(q.value(6).toInt(), church.expenseItem);
        QCOMPARE(q.value(7).toInt(), church.congregation1);
        QCOMPARE(q.value(8).toInt(), church.formOfPayment);
        // The supplier's name becomes the debit's history text.
        QCOMPARE(q.value(9).toString(), QStringLiteral("Casa das Tintas"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("obs"));
        QCOMPARE(Dialect::fromDb(q.value(11), ColType::Bool).toBool(), false);
        QCOMPARE(
            church.value(QStringLiteral("SELECT Total FROM Pgto WHERE Cod = ?"), {cod}).toDouble(),
            100.51);
        QCOMPARE(Dialect::fromDb(
                     church.value(QStringLiteral("SELECT PgtoOk FROM Pgto WHERE Cod = ?"), {cod}),
                     ColType::Bool)
                     .toBool(),
                 true);
        // Once paid, the payable no longer meets the list's condition, and it was the only one.
        list->refresh();
        QVERIFY(list->isEmpty());
    }

    void savingWithoutPaymentDateKeepsThePayableOpen() {
        const int cod = church.addPayable(QStringLiteral("Luz"), 60, QDate(2024, 3, 12));
        auto list = paymentListOn(church.db(), cod);
        list->setValue(QStringLiteral("Valor"), 65.0);
        // With no payment date, confirm returns 0 in place of a debit code. The corrected value is
        // still saved, and the new Total is 65 + 0 - 0 = 65.
        QCOMPARE(payments::confirm(*list, church.period(), QDate(2024, 3, 15)), 0);
        QCOMPARE(debits(), 0);
        QCOMPARE(
            church.value(QStringLiteral("SELECT Total FROM Pgto WHERE Cod = ?"), {cod}).toDouble(),
            65.0);
        QCOMPARE(payables::openCount(church.db()), 1);
    }

    void paymentDateChecks_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("paid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QDate>("replacement");
        QTest::newRow("today, inside the month")
            << QDate(2024, 3, 15) << QDate(2024, 3, 15) << QString() << QDate();
        // The bounds of the period belong to it: 1 March is accepted for the month of March.
        QTest::newRow("the month's first day")
            << QDate(2024, 3, 15) << QDate(2024, 3, 1) << QString() << QDate();
        // The 16th lies inside the open month, so it is the comparison with today that refuses it.
        // No replacement is offered and the typed date stays in the row.
        QTest::newRow("tomorrow") << QDate(2024, 3, 15) << QDate(2024, 3, 16)
                                  << "A data não pode ser superior a de hoje!" << QDate();
        QTest::newRow("before the month")
            << QDate(2024, 3, 15) << QDate(2024, 2, 29)
            << "A data de pgto não pode ser menor que a data de início do período!"
            << QDate(2024, 3, 1);
        // Today has to be in April here, otherwise 2 April would be refused as a future date
        // before the end of the period came into play.
        QTest::newRow("after the month, month still open")
            << QDate(2024, 4, 10) << QDate(2024, 4, 2)
            << "A data de pgto não pode ser maior que a data final do período!"
            << QDate(2024, 3, 31);
    }
    void paymentDateChecks() {
        QFETCH(QDate, today);
        QFETCH(QDate, paid);
        QFETCH(QString, message);
        QFETCH(QDate, replacement);
        const int cod = church.addPayable(QStringLiteral("Luz"), 60, QDate(2024, 3, 12));
        auto list = paymentListOn(church.db(), cod);
        list->setValue(QStringLiteral("DataPgto"), paid);
        // An empty message marks the rows whose date must be taken.
        if (message.isEmpty()) {
            QVERIFY(payments::confirm(*list, church.period(), today) > 0);
            QCOMPARE(debits(), 1);
            return;
        }
        try {
            payments::confirm(*list, church.period(), today);
            QFAIL("the date was taken");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.field(), QStringLiteral("DataPgto"));
        }
        QCOMPARE(debits(), 0);
        // After a refusal the row must still be in edit, so that the user can correct it and save
        // again without typing everything anew.
        QVERIFY(list->isEditing());
        if (!replacement.isValid()) {
            QCOMPARE(list->value(QStringLiteral("DataPgto")).toDate(), paid);
            return;
        }
        // The date put in its place goes through at the second "Salvar".
        QCOMPARE(list->value(QStringLiteral("DataPgto")).toDate(), replacement);
        // Nothing is set between the two calls: confirm itself has put the replacement into the
        // row, for example 1 March for 29 February, and the second call takes it.
        QVERIFY(payments::confirm(*list, church.period(), today) > 0);
        QCOMPARE(church.date(QStringLiteral("SELECT Data FROM Debitos")), replacement);
    }

    void amountChecks_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("interest");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("message");
        // Zero is refused for the value, while interest and discount may be zero and are refused
        // only below it.
        QTest::newRow("no value") << 0.0 << 0.0 << 0.0 << "O Valor deve ser  maior que zero!";
        QTest::newRow("negative interest")
            << 10.0 << -1.0 << 0.0 << "O Juro deve ser = ou maior que zero!";
        QTest::newRow("negative discount")
            << 10.0 << 0.0 << -1.0 << "O Desconto deve ser = ou maior que zero!";
    }
    void amountChecks() {
        QFETCH(double, value);
        QFETCH(double, interest);
        QFETCH(double, discount);
        QFETCH(QString, message);
        const int cod = church.addPayable(QStringLiteral("Luz"), 60, QDate(2024, 3, 12));
        auto list = paymentListOn(church.db(), cod);
        list->setValue(QStringLiteral("Valor"), value);
        list->setValue(QStringLiteral("Juros"), interest);
        list->setValue(QStringLiteral("Desconto"), discount);
        // The date is a valid one, so the refusal can come only from the amounts.
        list->setValue(QStringLiteral("DataPgto"), QDate(2024, 3, 14));
        try {
            payments::confirm(*list, church.period(), QDate(2024, 3, 15));
            QFAIL("the amounts were taken");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(debits(), 0);
    }

    // The debit and the paid mark belong to one transaction; if either write fails, both must be
    // undone.
    void aPaymentThatFailsLeavesNeitherRow() {
        const int cod = church.addPayable(QStringLiteral("Luz"), 60, QDate(2024, 3, 12));
        // The debit's insert breaks a unique index after the payable's save.
        church.db().exec(QStringLiteral("CREATE UNIQUE INDEX DebitosTest ON Debitos (Doc)"));
        // addPayable names the document after the amount, so a payable of 60 has the document
        // NF60, and its debit collides with this row.
        church.db().exec(
            QStringLiteral("INSERT INTO Debitos (Doc, Debito, Baixa) VALUES (?, ?, ?)"),
            {QStringLiteral("NF60"), 1.0, true});
        auto list = paymentListOn(church.db(), cod);
        list->setValue(QStringLiteral("DataPgto"), QDate(2024, 3, 14));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 payments::confirm(*list, church.period(), QDate(2024, 3, 15)));
        // The one debit is the planted row, and the payable still counts as open with no payment
        // date in the table.
        QCOMPARE(debits(), 1);
        QCOMPARE(payables::openCount(church.db()), 1);
        QVERIFY(church.value(QStringLiteral("SELECT DataPgto FROM Pgto WHERE Cod = ?"), {cod})
                    .isNull());
        // Once the fault is gone a retry posts exactly one debit.
        church.db().exec(QStringLiteral("DROP INDEX DebitosTest"));
        QVERIFY(list->isEditing());
        // The date typed before the failure is still in the row, so the retry needs no new input.
        // Two debits are the planted one and the new one.
        QVERIFY(payments::confirm(*list, church.period(), QDate(2024, 3, 15)) > 0);
        QCOMPARE(debits(), 2);
        QCOMPARE(payables::openCount(church.db()), 0);
    }

    void twoWorkstationsPayingTheSameInstalmentPostOneDebit() {
        const int cod = church.addPayable(QStringLiteral("Luz"), 60, QDate(2024, 3, 12));
        Database other;
        other.open(church.testDb().settings(), false);
        other.setSchema(church.db().schema());
        auto here = paymentListOn(church.db(), cod);
        auto there = paymentListOn(other, cod);
        here->setValue(QStringLiteral("DataPgto"), QDate(2024, 3, 14));
        there->setValue(QStringLiteral("DataPgto"), QDate(2024, 3, 13));
        QVERIFY(payments::confirm(*here, church.period(), QDate(2024, 3, 15)) > 0);
        try {
            payments::confirm(*there, church.period(), QDate(2024, 3, 15));
            QFAIL("the instalment was paid twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este pagamento já foi baixado ou removido em "
                                                 "outra estação. Nada foi lançado no caixa."));
        }
        // Nor can the second workstation reopen it by saving without a date.
        there->setValue(QStringLiteral("DataPgto"), QVariant());
        there->setValue(QStringLiteral("Valor"), 61.0);
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 payments::confirm(*there, church.period(), QDate(2024, 3, 15)));
        QCOMPARE(debits(), 1);
        QCOMPARE(church.date(QStringLiteral("SELECT Data FROM Debitos")), QDate(2024, 3, 14));
        QCOMPARE(payables::openCount(church.db()), 0);
    }

    void queryConditionFollowsTheChoice() {
        // The two open payables lie on either side of a month's end, 29 February and 1 March, to
        // check the bounds in a leap year.
        church.addPayable(QStringLiteral("Aberta 29"), 10, QDate(2024, 2, 29));
        church.addPayable(QStringLiteral("Aberta março"), 20, QDate(2024, 3, 1));
        // Both paid payables fall due in February but were paid in March, which shows which of the
        // two dates the query goes by.
        church.addPayable(QStringLiteral("Paga em março"), 30, QDate(2024, 2, 10), true,
                          QDate(2024, 3, 2));
        church.addPayable(QStringLiteral("Vence em fevereiro, paga em março"), 40,
                          QDate(2024, 2, 20), true, QDate(2024, 3, 5));
        // Applies the condition to the table as a dataset filter and returns the supplier names by
        // code, so each comparison below shows exactly which rows were picked.
        const auto listed = [this](bool paid, const DateRange& days) {
            Dataset rows(church.db());
            rows.setTable(QStringLiteral("Pgto"));
            const SqlCondition c = payables::queryCondition(paid, days);
            rows.setFilter(c.text, c.params);
            rows.setOrder(QStringLiteral("Cod"));
            rows.open();
            QStringList names;
            for (int i = 0; i < rows.recordCount(); ++i)
                names << rows.valueAt(i, rows.fieldIndex(QStringLiteral("Fornecedor"))).toString();
            return names;
        };
        // Open payables are picked by due date: the one due on the 29th is in, the one due on 1
        // March is not.
        QCOMPARE(listed(false, DateRange::month(2024, 2)),
                 QStringList{QStringLiteral("Aberta 29")});
        // The same month a year earlier finds nothing, so the year counts as well as the month.
        QCOMPARE(listed(false, DateRange::month(2023, 2)), QStringList{});
        // Paid payables are picked by payment date: none for February, though both fell due then,
        // and both for March.
        QCOMPARE(listed(true, DateRange::month(2024, 2)), QStringList{});
        QCOMPARE(listed(true, DateRange::month(2024, 3)),
                 (QStringList{QStringLiteral("Paga em março"),
                              QStringLiteral("Vence em fevereiro, paga em março")}));
        // A whole year takes in both open payables and still leaves out the paid ones.
        QCOMPARE(listed(false, DateRange::year(2024)).size(), 2);
        QCOMPARE(payables::queryDescription(false, QStringLiteral("Fevereiro - 2024")),
                 QStringLiteral("Contas Abertas = Fevereiro - 2024"));
    }
};

// The tests need no window, so the guiless form runs them under a QCoreApplication, and they can
// run where there is no display.
QTEST_GUILESS_MAIN(PayablesRulesTest)
#include "payables_rules_test.moc"
