#include "cashbook/testing/church_screen_test.h"

#include "receipts/firstfruits_report.h"
#include "receipts/firstfruits_rules.h"
#include "receipts/firstfruits_screen.h"

#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace treasurytest;
using namespace zvtest;

// The firstfruits through the real screen: the period chosen and typed,
// the dates it lets a row have, removal and the two printed layouts.
class FirstfruitsScreenTest : public QObject, ChurchScreenTest<TFPrimicias> {
    Q_OBJECT

    int add(int donor, const QDate& day, double valor) {
        return church.insert(
            QStringLiteral("INSERT INTO Primicias (CdDoador, Data, Valor) VALUES (?, ?, ?)"),
            {donor, day, church.db().dialect().currencyToDb(Money::fromDouble(valor))});
    }
    void chooseMonth(const QString& item, int year) {
        auto* picker = w<MonthYearPicker>("CbMes");
        picker->yearSpin()->setValue(year);
        QComboBox* months = picker->monthCombo();
        months->setCurrentIndex(months->findText(item));
        emit months->activated(months->currentIndex());
        QCoreApplication::processEvents();
    }
    void typeDates(const QString& first, const QString& last) {
        w<DbDateEdit>("EdDataInicial")->setText(first);
        w<DbDateEdit>("EdDataFinal")->setText(last);
        QTest::mouseClick(w<QPushButton>("BtnPeriodo"), Qt::LeftButton);
    }
    int rows() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Primicias")); }
    // A new row typed: the donor's code and the amount (the date from "Auto Data").
    void typeRow(int donor, const QString& valor) {
        QVERIFY(clickAction(w<QAction>("ToolInsert")));
        typeInto(w<DbLineEdit>("EdCod"), QString::number(donor));
        typeInto(w<DbAmountEdit>("EdValor"), valor);
    }

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // The rows of 31 January and 1 March stand just outside February, with amounts that would show
    // in the total if either were let in: only 10 + 20.50 = 30.50 is right.
    void februaryOfALeapYearListsAndAcceptsThe29th() {
        add(church.donor1, QDate(2024, 1, 31), 1);
        add(church.donor1, QDate(2024, 2, 1), 10);
        add(church.donor2, QDate(2024, 2, 29), 20.5);
        add(church.donor1, QDate(2024, 3, 1), 100);
        openScreen();
        QCOMPARE(w<QLabel>("LbInfo")->text(), QStringLiteral("Valores Referente:   Março - 2024"));
        chooseMonth(QStringLiteral("Fevereiro"), 2024);
        QCOMPARE(w<DbDateEdit>("EdDataInicial")->text(), QStringLiteral("01/02/2024"));
        QCOMPARE(w<DbDateEdit>("EdDataFinal")->text(), QStringLiteral("29/02/2024"));
        QCOMPARE(w<QLabel>("LbInfo")->text(),
                 QStringLiteral("Valores Referente:   Fevereiro - 2024"));
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("2"));
        QCOMPARE(w<QLabel>("Total")->text(), QStringLiteral("30,50"));

        // Today (15 March) lies after the period: a new row takes its last day.
        typeRow(church.donor1, QStringLiteral("7,25"));
        QCOMPARE(w<DbDateEdit>("EdData")->date(), QDate(2024, 2, 29));
        QVERIFY(clickAction(w<QAction>("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        // One is the row inserted above for donor2, the other the row just posted.
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Primicias WHERE Data = ?"),
                              {QDate(2024, 2, 29)}),
                 2);
        // 30.50 already listed plus the 7.25 typed.
        QCOMPARE(w<QLabel>("Total")->text(), QStringLiteral("37,75"));

        // "Geral" lifts the month limit: the four inserted rows and the typed one make 5.
        chooseMonth(QStringLiteral("Geral"), 2024);
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("5"));
    }

    void saveChecks_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("message");
        QTest::newRow("before the period")
            << QStringLiteral("29022024") << QStringLiteral("5")
            << QStringLiteral("Data não pode ser menor que a Data inicial do período!");
        QTest::newRow("after the period")
            << QStringLiteral("01042024") << QStringLiteral("5")
            << QStringLiteral("Data não pode ser maior que a Data final do período!");
        QTest::newRow("zero") << QStringLiteral("10032024") << QStringLiteral("0")
                              << QStringLiteral("Valor não pode ser igual ou menor que zero!");
    }
    void saveChecks() {
        QFETCH(QString, date);
        QFETCH(QString, valor);
        QFETCH(QString, message);
        openScreen();
        w<QCheckBox>("ChkAutoData")->setChecked(false);
        typeRow(church.donor1, valor);
        typeInto(w<DbDateEdit>("EdData"), date);
        QVERIFY(clickAction(w<QAction>("ToolPost")));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(desk->lastMessage().text, message);
        QCOMPARE(rows(), 0);
        QVERIFY(screen->rows()->isEditing());
        QVERIFY(clickAction(w<QAction>("ToolCancel")));
    }

    void plusOnAZeroValueStartsNoNewRow() {
        openScreen();
        typeRow(church.donor1, QStringLiteral("0"));
        QTest::mouseClick(w<QPushButton>("BtnNovoCadastro"), Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Valor não pode ser igual ou menor que zero!"));
        QCOMPARE(rows(), 0);
        typeInto(w<DbAmountEdit>("EdValor"), QStringLiteral("12"));
        QTest::mouseClick(w<QPushButton>("BtnNovoCadastro"), Qt::LeftButton);
        QCOMPARE(rows(), 1);
        QCOMPARE(screen->rows()->state(), Dataset::State::Insert);
        QVERIFY(clickAction(w<QAction>("ToolCancel")));
    }

    void typedDatesAreCheckedThenListedForOneDonorOrAll() {
        add(church.donor1, QDate(2024, 3, 2), 10);
        add(church.donor2, QDate(2024, 3, 3), 20);
        add(church.donor1, QDate(2024, 3, 20), 40);
        openScreen();
        typeDates(QStringLiteral("31/02/2024"), QStringLiteral("10/03/2024"));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("'31/02/2024' não é uma data válida!"));
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("3"));

        typeDates(QStringLiteral("01/03/2024"), QStringLiteral("10/03/2024"));
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("2"));
        QCOMPARE(w<QLabel>("LbInfo")->text(),
                 QStringLiteral("Valores Referente período:   01/03/2024 - 10/03/2024"));
        w<LookupChoiceCombo>("CbDoador")->setKey(church.donor1);
        QTest::mouseClick(w<QPushButton>("BtnPeriodo"), Qt::LeftButton);
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("1"));
        QCOMPARE(w<QLabel>("Total")->text(), QStringLiteral("10,00"));
        QCOMPARE(
            w<QLabel>("LbInfo")->text(),
            QStringLiteral("Valores Referente período:   01/03/2024 - 10/03/2024 de: Ana Souza"));
        w<LookupChoiceCombo>("CbDoador")->setFocus();
        press(Qt::Key_F7);
        QVERIFY(w<LookupChoiceCombo>("CbDoador")->key().isNull());
        QCOMPARE(desk->messages().size(), 1);  // only the impossible date
    }

    void removingAsksFirstAndDeletes() {
        openScreen();
        QVERIFY(clickAction(w<QAction>("ToolDelete")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não existe Registro para Deletar!"));
        add(church.donor1, QDate(2024, 3, 2), 10);
        chooseMonth(QStringLiteral("Março"), 2024);
        desk->answer(Desktop::No);
        QVERIFY(clickAction(w<QAction>("ToolDelete")));
        QCOMPARE(rows(), 1);
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(w<QAction>("ToolDelete")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Tem certeza que deseja Deletar este Registro?"));
        QCOMPARE(rows(), 0);
        QCOMPARE(w<QLabel>("Total")->text(), QStringLiteral("0,00"));
    }

    void theReportPrintsBothLayoutsWithTheTotal() {
        add(church.donor1, QDate(2024, 3, 2), 1000);
        add(church.donor2, QDate(2024, 3, 3), 234.56);
        openScreen();
        // The folder goes away with this function, so both PDFs are read before it ends.
        QTemporaryDir folder;
        desk->setPdfFolder(folder.path());
        // The order of these two triggers decides which document is at 0 and which at 1 below.
        w<QAction>("MenuDataNomeValor")->trigger();
        w<QAction>("MenuDataValor")->trigger();
        QCOMPARE(desk->documents().size(), 2);
        const QString withNames = pdftest::pdfText(desk->documents().at(0).pdfPath);
        const QString plain = pdftest::pdfText(desk->documents().at(1).pdfPath);
        for (const QString& text : {withNames, plain}) {
            QVERIFY2(text.contains(QStringLiteral("PRIMÍCIAS")), qPrintable(text));
            // The gap after the caption may come back from the PDF as one space or several.
            QVERIFY(text.contains(QStringLiteral("Valores Referente:   Março - 2024")) ||
                    text.contains(QStringLiteral("Valores Referente: Março - 2024")));
            QVERIFY(text.contains(QStringLiteral("Igreja Evangélica Esperança")));
            // Looks on the caption's own line, so 1000 + 234.56 must be printed as the total and
            // not just somewhere on the page.
            QVERIFY2(pdftest::lineWith(text, QStringLiteral("Valor Total"))
                         .contains(QStringLiteral("1.234,56")),
                     qPrintable(text));
        }
        // The donor's name is what tells the two layouts apart.
        QVERIFY(withNames.contains(QStringLiteral("Bruno Lima")));
        QVERIFY(!plain.contains(QStringLiteral("Bruno Lima")));
    }
};

QTEST_MAIN(FirstfruitsScreenTest)
#include "firstfruits_screen_test.moc"
