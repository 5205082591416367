#include "receipts/receipt_print.h"
#include "receipts/receipt_rules.h"
#include "receipts/receipt_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/treasury_church.h"
#include "payables/testing/payables_church.h"
#include "report/report_source.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using paytest::Church;

class PaymentReceiptsTest : public QObject {
    Q_OBJECT
    Church church;
    // Shared by the tests of the run; printed() writes the same file name into it each time, so
    // its text is read at once and not kept as a file.
    QTemporaryDir pdfDir;

    int receipts() { return church.count(QStringLiteral("SELECT COUNT(*) FROM ReciboPgto")); }
    int debits() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Debitos")); }
    QVariant column(const QString& name, int cod) {
        const QVariant v = church.value(
            QStringLiteral("SELECT %1 FROM ReciboPgto WHERE Cod = ?").arg(name), {cod});
        return name == QLatin1String("Valor")
                   ? church.db().dialect().fromColumn(v, ColType::Currency)
                   : v;
    }
    bool settled(int cod) {
        return Dialect::fromDb(column(QStringLiteral("BaixaOk"), cod), ColType::Bool).toBool();
    }
    // Issues a receipt through the rules, as "Novo" and "Salvar" do.
    int issue(Database& db, double amount, const QDate& today = QDate(2024, 3, 15)) {
        Dataset editor(db);
        receipts::prepareEditor(editor);
        receipts::startNew(editor, today, church.period());
        editor.setValue(QStringLiteral("Valor"), amount);
        editor.setValue(QStringLiteral("Favorecido"), QStringLiteral("João da Silva"));
        receipts::checkSave(editor, church.period());
        return receipts::save(editor);
    }
    QString printed(const ReceiptPrintOptions& options, const QList<int>& cods) {
        auto rows = std::make_shared<MemoryReportSource>();
        for (int cod : cods) {
            QSqlQuery q = church.db().exec(
                QStringLiteral("SELECT Cod, Data, Valor, Descric, Favorecido, Endereco, Bairro, "
                               "Cidade, Doc FROM ReciboPgto WHERE Cod = ?"),
                {cod});
            q.next();
            QVariantMap row;
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i),
                           i == 1 ? Dialect::fromDb(q.value(i), ColType::Date)
                           : i == 2
                               ? church.db().dialect().fromColumn(q.value(i), ColType::Currency)
                               : q.value(i));
            rows->appendRow(row);
        }
        auto report = receiptReport(options, treasuryChurch(*church.tab().TbZelvara), rows);
        const QString path = pdfDir.filePath(QStringLiteral("receipt.pdf"));
        return pdftest::writeAndRead(*report, path).join(QLatin1Char('\f'));
    }

private slots:
    // Qt calls this before each test function and each of its data rows, so counts start from an
    // empty ReciboPgto and Debitos.
    void init() { church.open(); }
    void cleanup() { church.close(); }

    void numbersAreTakenOnSaveFromTwoWorkstations() {
        // A second connection to the same database plays the other workstation. It takes over the
        // schema already held by the first.
        Database other;
        other.open(church.testDb().settings(), false);
        other.setSchema(church.db().schema());
        // Both open a new receipt before either saves: neither holds a number yet.
        Dataset here(church.db()), there(other);
        receipts::prepareEditor(here);
        receipts::prepareEditor(there);
        receipts::startNew(here, QDate(2024, 3, 15), church.period());
        receipts::startNew(there, QDate(2024, 3, 15), church.period());
        // The number stays null through the whole edit; a number given here could be taken by both
        // workstations.
        QVERIFY(here.value(QStringLiteral("Cod")).isNull());
        for (Dataset* d : {&here, &there})
            d->setValue(QStringLiteral("Valor"), 10.0);
        // The receipt opened last is saved first and so gets the lower number. If it is given 1,
        // the other gets 2: the order of saving counts, not the order of opening.
        const int second = receipts::save(there);
        const int first = receipts::save(here);
        QVERIFY(first != second);
        QCOMPARE(receipts(), 2);
        QCOMPARE(first, second + 1);
        // The padded text is built here independently of numberText(), at four digits with leading
        // zeros.
        QCOMPARE(receipts::numberText(first),
                 QStringLiteral("%1").arg(first, 4, 10, QLatin1Char('0')));
        QCOMPARE(receipts::numberText(7), QStringLiteral("0007"));
        // Saving also marks the row in Utilizado, though the test never set that column.
        QVERIFY(
            Dialect::fromDb(column(QStringLiteral("Utilizado"), first), ColType::Bool).toBool());
        // A new receipt given up writes nothing, and takes no number.
        receipts::startNew(here, QDate(2024, 3, 15), church.period());
        here.cancel();
        QCOMPARE(receipts(), 2);
    }

    // A day outside the open month is moved to its nearest end: 20 February becomes 1 March, and 2
    // April becomes 31 March.
    void newReceiptIsDatedInsideTheMonthAndSaveIsChecked_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("proposed");
        QTest::newRow("today") << QDate(2024, 3, 15) << QDate(2024, 3, 15);
        QTest::newRow("before the month") << QDate(2024, 2, 20) << QDate(2024, 3, 1);
        QTest::newRow("after the month") << QDate(2024, 4, 2) << QDate(2024, 3, 31);
    }
    void newReceiptIsDatedInsideTheMonthAndSaveIsChecked() {
        QFETCH(QDate, today);
        QFETCH(QDate, proposed);
        Dataset editor(church.db());
        receipts::prepareEditor(editor);
        receipts::startNew(editor, today, church.period());
        QCOMPARE(editor.value(QStringLiteral("Data")).toDate(), proposed);
        // Gives message and field joined by a slash, or an empty text when checkSave() accepts.
        // The field matters because it names the input at fault.
        const auto refusal = [&] {
            try {
                receipts::checkSave(editor, church.period());
            } catch (const RuleError& e) {
                return e.message() + QLatin1Char('/') + e.field();
            }
            return QString();
        };
        // A new receipt has a date but no amount yet, so the amount is what is refused.
        QCOMPARE(refusal(), QStringLiteral("Valor tem que ser maior que zero!/Valor"));
        editor.setValue(QStringLiteral("Valor"), 5.0);
        // 29 February is the last day before the period and is refused, while 31 March, the
        // period's own last day, is accepted below.
        editor.setValue(QStringLiteral("Data"), QDate(2024, 2, 29));
        QCOMPARE(refusal(), QStringLiteral("Data Inválida - Fora do Período!/Data"));
        editor.setValue(QStringLiteral("Data"), QDate(2024, 3, 31));
        QCOMPARE(refusal(), QString());
        // checkSave() only judges the editor; nothing reaches the table without save().
        QCOMPARE(receipts(), 0);
    }

    // Each row spoils a single field of an otherwise complete receipt, so the message shows which
    // check caught it. The column names go straight into the UPDATE of the test.
    void postingChecksTheClassificationInOrder_data() {
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QString>("message");
        QTest::newRow("congregation") << "CdCongreg"
                                      << "Preencha Campo Congregação!";
        QTest::newRow("department") << "CdDepart"
                                    << "Preencha Campo Departamento!";
        QTest::newRow("group") << "CdDesp1"
                               << "Preencha Campo Despesa Geral!";
        QTest::newRow("item") << "CdDesp2"
                              << "Preencha Campo Sub Despesa!";
        QTest::newRow("history") << "Histor"
                                 << "Preencha Campo Histórico!";
        QTest::newRow("closed month") << "Data"
                                      << "Data Inválida - Fora do Período! - Atualize!";
    }
    void postingChecksTheClassificationInOrder() {
        QFETCH(QString, cleared);
        QFETCH(QString, message);
        const int cod = church.addReceipt(50, QDate(2024, 3, 10), QStringLiteral("Ana"));
        // The spoiled value depends on the column: a day in February for Data, an empty text for
        // Histor, and 0 for the code columns, where it stands for nothing chosen.
        church.db().exec(QStringLiteral("UPDATE ReciboPgto SET %1 = ? WHERE Cod = ?").arg(cleared),
                         {cleared == QLatin1String("Data")     ? QVariant(QDate(2024, 2, 10))
                          : cleared == QLatin1String("Histor") ? QVariant(QString())
                                                               : QVariant(0),
                          cod});
        // QFAIL returns from the test when post() comes back without throwing. Without it a
        // receipt wrongly accepted would slip past the catch block unseen.
        try {
            receipts::post(church.db(), cod, church.period());
            QFAIL("the receipt was posted");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
        // The refusal must leave both sides alone: no debit added and the receipt still open for
        // posting.
        QCOMPARE(debits(), 0);
        QVERIFY(!settled(cod));
    }

    // A receipt typed with a decimal beyond the cent posts the amount it
    // prints: rounded once to cents.
    void aReceiptPostsTheAmountItPrints() {
        const int cod = church.addReceipt(52.495, QDate(2024, 3, 10), QStringLiteral("Ana"));
        const int debit = receipts::post(church.db(), cod, church.period());
        QCOMPARE(Money::fromDouble(church
                                       .value(QStringLiteral("SELECT Debito FROM Debitos WHERE "
                                                             "Cod = ?"),
                                              {debit})
                                       .toDouble()),
                 Money::fromDouble(52.50));
    }

    void postedReceiptCannotBeCancelledNorPostedAgain() {
        const int cod = church.addReceipt(250.5, QDate(2024, 3, 10), QStringLiteral("Ana"));
        const int debit = receipts::post(church.db(), cod, church.period());
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT Debito, Doc, Historico, Obs, Data, CdCongreg, CdDepart, "
                           "CdDesp1, CdDesp2, Baixa FROM Debitos WHERE Cod = ?"),
            {debit});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDouble(), 250.5);
        QCOMPARE(q.value(1).toString(), QString::number(cod));
        QCOMPARE(q.value(2).toString(), QStringLiteral("Pintura"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("obs"));
        QCOMPARE(Dialect::dateAt(q, 4), QDate(2024, 3, 10));
        QCOMPARE(q.value(5).toInt(), church.congregation1);
        QCOMPARE(q.value(6).toInt(), church.deptA);
        QCOMPARE(q.value(7).toInt(), church.expenseGroup);
        QCOMPARE(q.value(8).toInt(), church.expenseItem);
        QCOMPARE(Dialect::fromDb(q.value(9), ColType::Bool).toBool(), false);
        QVERIFY(settled(cod));

        try {
            receipts::post(church.db(), cod, church.period());
            QFAIL("posted twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este Recibo foi lançado no Caixa ou cancelado em "
                                                 "outra estação. Nada foi alterado."));
        }
        try {
            receipts::cancel(church.db(), cod, church.period());
            QFAIL("a posted receipt was cancelled");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este Recibo já foi lançado no Caixa e não pode "
                                                 "ser cancelado. Exclua primeiro o débito "
                                                 "lançado na tela de Débitos."));
        }
        QCOMPARE(debits(), 1);
        QCOMPARE(column(QStringLiteral("Valor"), cod).toDouble(), 250.5);
    }

    void cancellingClearsTheReceipt() {
        const int cod = church.addReceipt(80, QDate(2024, 3, 10), QStringLiteral("Ana"));
        const int old = church.addReceipt(80, QDate(2024, 2, 10), QStringLiteral("Bia"));
        try {
            receipts::cancel(church.db(), old, church.period());
            QFAIL("a receipt of a closed month was cancelled");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Você não pode CANCELAR este Recibo ???"));
        }
        receipts::cancel(church.db(), cod, church.period());
        QCOMPARE(column(QStringLiteral("Valor"), cod).toDouble(), 0.0);
        for (const char* text : {"Descric", "Histor", "Obs"})
            QCOMPARE(column(QString::fromLatin1(text), cod).toString(),
                     QStringLiteral("!! RECIBO CANCELADO !!"));
        for (const char* code : {"CdCongreg", "CdDepart", "CdDesp1", "CdDesp2"})
            QCOMPARE(column(QString::fromLatin1(code), cod).toInt(), 0);
        QVERIFY(settled(cod));
        QVERIFY(!settled(old));
        try {
            receipts::cancel(church.db(), cod, church.period());
            QFAIL("cancelled twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este Recibo já está cancelado!"));
        }
        QVERIFY_THROWS_EXCEPTION(RuleError, receipts::post(church.db(), cod, church.period()));
        QCOMPARE(debits(), 0);
    }

    // The menu has five models, A to E, each with one copy and then two, which makes 10 entries.
    // The caption names the data row, so a failure shows the model.
    void everyModelPrintsTheReceipt_data() {
        QTest::addColumn<int>("menuIndex");
        const QStringList captions = ReceiptPrintOptions::menuCaptions();
        QCOMPARE(captions.size(), 10);
        QCOMPARE(captions.first(), QStringLiteral("Recibo A - 1 Via"));
        QCOMPARE(captions.last(), QStringLiteral("Recibo E - 2 Via"));
        for (int i = 0; i < captions.size(); ++i)
            QTest::newRow(qPrintable(captions.at(i))) << i;
    }
    void everyModelPrintsTheReceipt() {
        QFETCH(int, menuIndex);
        const int cod =
            church.addReceipt(1234.56, QDate(2024, 3, 10), QStringLiteral("Ana Paula Souza"));
        // The second argument asks for the number to be printed; the batch test below passes false
        // and expects it blank.
        const ReceiptPrintOptions options = ReceiptPrintOptions::fromMenu(menuIndex, true);
        const QString text = printed(options, {cod});
        const QString number = QStringLiteral("Nº %1").arg(cod, 4, 10, QLatin1Char('0'));
        // Even entries print one copy and odd ones two: entry 0 gives 0 % 2 + 1 = 1, entry 3 gives
        // 3 % 2 + 1 = 2.
        const int copies = menuIndex % 2 + 1;
        QCOMPARE(text.count(number), copies);
        QCOMPARE(text.count(QStringLiteral("R$ 1.234,56")), copies);
        // The amount in words can wrap over lines, so whitespace is folded to single spaces before
        // the count.
        QCOMPARE(text.simplified().count(QStringLiteral(
                     "Um Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos")),
                 copies);
        // However wide the printer's type sets the gap after the caption.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("Favorecido:\\s+Ana Paula Souza"))),
                 copies);
        // At least once for each copy, since a model may print the church's name in more than one
        // place.
        QCOMPARE(text.count(QStringLiteral("Igreja Evangélica Esperança")) >= copies, true);
        QVERIFY(text.contains(QStringLiteral("Rua das Flores, 100 - Centro")));
        QVERIFY(text.contains(QStringLiteral("CNPJ: 12345678000190")));
        QVERIFY(text.contains(QStringLiteral("Serviço de pintura do salão")));
        QVERIFY(text.contains(QStringLiteral("10 de março de 2024")));
        QCOMPARE(text.count(QLatin1Char('\f')) + 1, 1);  // one page
    }

    void cancelledReceiptsPrintTheirStateAndTheBatchGoesOn() {
        // Three different amounts, so the words on a page tell which receipt it belongs to.
        const int a = church.addReceipt(10, QDate(2024, 3, 2), QStringLiteral("Ana"));
        const int b = church.addReceipt(20, QDate(2024, 3, 3), QStringLiteral("Bia"));
        const int c = church.addReceipt(30, QDate(2024, 3, 4), QStringLiteral("Caio"));
        receipts::cancel(church.db(), b, church.period());
        // Given as c, b, a, which must also be the order of the pages. Entry 0 prints one copy, so
        // each receipt takes one page, and the cancelled one in the middle must not stop the
        // batch.
        const QString text = printed(ReceiptPrintOptions::fromMenu(0, false), {c, b, a});
        const QStringList pages = text.split(QLatin1Char('\f'));
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages.at(0).contains(QStringLiteral("Trinta Reais")));
        QVERIFY(pages.at(1).contains(QStringLiteral("!! RECIBO CANCELADO !!")));
        QVERIFY(pages.at(2).contains(QStringLiteral("Dez Reais")));
        // "Imprimir Número" not ticked: the number is left blank.
        for (const QString& page : pages)
            QVERIFY(!page.contains(QRegularExpression(QStringLiteral("Nº\\s*\\d"))));
    }

    // --- the screen -----------------------------------------------------------

    void screenIssuesPostsAndRefusesToCancelAPostedReceipt() {
        ScriptedDesktop desk;
        desk.setPdfFolder(pdfDir.path());
        const int old = church.addReceipt(40, QDate(2024, 3, 1), QStringLiteral("Ana"));
        TFRecibo screen(church.tab());
        QVERIFY(screen.FormCreate());
        QVERIFY(zvtest::showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Emissão de Recibos"));
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("LbPeriodo"))->text(),
                 QStringLiteral("01/03/2024 a 31/03/2024"));
        QCOMPARE(screen.found()->recordCount(), 1);
        QVERIFY(screen.findChild<QCheckBox*>(QStringLiteral("ChkImprimirNumero"))->isChecked());

        QVERIFY(zvtest::clickAction(screen.findChild<QAction*>(QStringLiteral("ToolInsert"))));
        QCOMPARE(zvtest::focused(), screen.findChild<QWidget*>(QStringLiteral("EdData")));
        QVERIFY(!screen.findChild<QWidget*>(QStringLiteral("LowerBox"))->isEnabled());
        QCOMPARE(screen.findChild<DbDateEdit*>(QStringLiteral("EdData"))->text(),
                 QStringLiteral("15/03/2024"));
        // No value: refused before the question.
        QVERIFY(zvtest::clickAction(screen.findChild<QAction*>(QStringLiteral("ToolPost"))));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Valor tem que ser maior que zero!"));
        QCOMPARE(zvtest::focused(), screen.findChild<QWidget*>(QStringLiteral("EdValor")));
        zvtest::typeText(QStringLiteral("75,25"));
        zvtest::typeInto(screen.findChild<QWidget*>(QStringLiteral("EdFavorecido")),
                         QStringLiteral("José Antônio"));
        auto* congreg = screen.findChild<DbLookupCombo*>(QStringLiteral("CbCongreg"));
        congreg->setCurrentIndex(congreg->findText(QStringLiteral("Sede")));
        // "No" keeps the receipt in edit, nothing saved.
        desk.answer(Desktop::No);
        QVERIFY(zvtest::clickAction(screen.findChild<QAction*>(QStringLiteral("ToolPost"))));
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Tem certeza que deseja salvar o Recibo?"));
        QVERIFY(screen.editor()->isEditing());
        QCOMPARE(receipts(), 1);
        desk.answer(Desktop::Yes);
        QVERIFY(zvtest::clickAction(screen.findChild<QAction*>(QStringLiteral("ToolPost"))));
        QCOMPARE(receipts(), 2);
        QVERIFY(!screen.editor()->isEditing());
        QVERIFY(screen.findChild<QWidget*>(QStringLiteral("LowerBox"))->isEnabled());
        QCOMPARE(screen.found()->recordCount(), 2);
        // Newest first: the one just saved, complete but for the classification.
        const int cod = screen.found()->asInt(QStringLiteral("Cod"));
        QVERIFY(cod > old);
        QCOMPARE(column(QStringLiteral("Favorecido"), cod).toString(),
                 QStringLiteral("José Antônio"));
        QCOMPARE(column(QStringLiteral("Valor"), cod).toDouble(), 75.25);
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnLancar")),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Preencha Campo Departamento!"));

        // The older receipt is complete: posted, then no longer changed or posted.
        QVERIFY(screen.found()->locate(QStringLiteral("Cod"), old));
        desk.answer(Desktop::Yes);
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnLancar")),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Tem certeza que deseja Lançar este Recibo no Caixa de Débitos?"));
        QCOMPARE(debits(), 1);
        QVERIFY(screen.found()->locate(QStringLiteral("Cod"), old));
        QVERIFY(!screen.findChild<QPushButton*>(QStringLiteral("BtnAlterar"))->isEnabled());
        QVERIFY(!screen.findChild<QPushButton*>(QStringLiteral("BtnLancar"))->isEnabled());
        // Enter now would not press "Cancelar": the focus went to the list.
        QCOMPARE(screen.focusWidget(), screen.findChild<QWidget*>(QStringLiteral("GridRecibo")));
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnCancelar")),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Este Recibo já foi lançado no Caixa e não pode ser cancelado. "
                                "Exclua primeiro o débito "
                                "lançado na tela de Débitos."));
        QVERIFY(settled(old));
        QCOMPARE(debits(), 1);

        // Cancel the new one, then print every receipt found.
        QVERIFY(screen.found()->locate(QStringLiteral("Cod"), cod));
        desk.answer(Desktop::Yes);
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnCancelar")),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Tem certeza que deseja CANCELAR este Recibo ???"));
        QCOMPARE(column(QStringLiteral("Valor"), cod).toDouble(), 0.0);
        screen.findChild<QCheckBox*>(QStringLiteral("ChkTodos"))->setChecked(true);
        screen.PrintModel(3);  // "Recibo B - 2 Via"
        QCOMPARE(desk.documents().size(), 1);
        const QStringList pages = pdftest::pageTexts(desk.documents().first().pdfPath);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).count(QStringLiteral("!! RECIBO CANCELADO !!")), 2 * 2);
        QCOMPARE(pages.at(1).simplified().count(QStringLiteral("Quarenta Reais")), 2);
        QVERIFY(pages.at(1).contains(QStringLiteral("Nº %1").arg(old, 4, 10, QLatin1Char('0'))));
        screen.close();
    }

    void screenChangesAReceiptUntilItIsPosted() {
        ScriptedDesktop desk;
        const int cod = church.addReceipt(40, QDate(2024, 3, 1), QStringLiteral("Ana"));
        TFRecibo screen(church.tab());
        QVERIFY(screen.FormCreate());
        QVERIFY(zvtest::showActive(&screen));
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnAlterar")),
                          Qt::LeftButton);
        QVERIFY(screen.editor()->isEditing());
        QCOMPARE(screen.findChild<QLineEdit*>(QStringLiteral("EdRecibo"))->text(),
                 QStringLiteral("%1").arg(cod, 4, 10, QLatin1Char('0')));
        // Posted meanwhile at another workstation: the change is refused.
        receipts::post(church.db(), cod, church.period());
        zvtest::typeInto(screen.findChild<QWidget*>(QStringLiteral("EdFavorecido")),
                         QStringLiteral("x"));
        desk.answer(Desktop::Yes);
        QVERIFY(zvtest::clickAction(screen.findChild<QAction*>(QStringLiteral("ToolPost"))));
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Este Recibo foi lançado no Caixa ou cancelado em outra estação. "
                                "Nada foi alterado."));
        QCOMPARE(column(QStringLiteral("Favorecido"), cod).toString(), QStringLiteral("Ana"));
        // Closing with the change pending asks; Cancel drops it.
        desk.answer(Desktop::Cancel);
        screen.close();
        QVERIFY(!screen.isVisible());
    }
};

// QTEST_MAIN starts a full widget application, needed by the screen tests. The class is declared
// in this source file, so its moc output has to be included after it.
QTEST_MAIN(PaymentReceiptsTest)
#include "payment_receipts_test.moc"
