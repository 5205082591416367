// The cash statement by period and the monthly analytic of offerings: the
// lines, their order and balances, the filters, the reports and the exports.
#include "book_fixture.h"

#include "closing/cash_statement.h"
#include "closing/cash_statement_reports.h"
#include "closing/cash_statement_screen.h"
#include "closing/monthly_analytic.h"
#include "closing/monthly_analytic_report.h"
#include "closing/monthly_analytic_screen.h"
#include "data/testing/ini_file.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "export/testing/xlsx_reader.h"
#include "report/testing/pdf_text.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace cashstatement;

class StatementTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    // Declared after tab, from whose Database it is built, so that it is destroyed before it.
    std::unique_ptr<Book> book;
    const int mar = Book::period(2024, 3);
    int dept = 0;
    int congA = 0, congB = 0;
    int ana = 0, bruno = 0;
    int dizimo = 0, missoes = 0;

    Database& db() { return tab->db(); }
    QDate day(int d, int m = 3) const { return QDate(2024, m, d); }

    // Returns the Cod the database gave to the new row, which the tests use as the key of donors,
    // offerings and congregations.
    int insert(const QString& sql, const QVariantList& values) {
        return db().insertReturning(sql, values, QStringLiteral("Cod")).toInt();
    }
    // A donor of 0 means a credit without a donor, and an offering of 0 falls back to dizimo.
    // CdMes is filled from the date, so a test that needs the two to disagree must change the row
    // afterwards.
    int credit(const QDate& date, int donor, int congregation, double amount, int offering = 0) {
        return insert(QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                                     "CdCongreg, CdMinisterio, Credito, Baixa, CdMes) "
                                     "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?)"),
                      {date, donor, offering ? offering : dizimo, dept, congregation, amount, false,
                       date.month()});
    }
    // The history text is fixed, so a debit shows up in a listing as "Luz".
    int debit(const QDate& date, int congregation, double amount) {
        return insert(
            QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                           "Data, Historico, Debito, Baixa) VALUES (?, 1, 1, ?, ?, ?, ?, ?)"),
            {dept, congregation, date, QStringLiteral("Luz"), amount, false});
    }
    // Looks up the CaixaFech row of March and loads the period by its Cod. The result is
    // dereferenced unchecked, so init() must have started the period first.
    CashPeriod march() {
        return *CashPeriods::byCaixaCod(
            db(),
            db().scalar(QStringLiteral("SELECT Cod FROM CaixaFech WHERE CdPeriodo = ?"), {mar})
                .toInt());
    }
    QString everything() { return book->dump(); }

private slots:
    // There is no cleanup slot, so the objects of the previous test are released here, book before
    // tab. The offerings, donors and congregations are created anew, and their keys are kept in
    // the members for the tests.
    void init() {
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
        dept = book->department(QStringLiteral("Geral"));
        congA = insert(QStringLiteral("INSERT INTO Congreg (Nome, Ativo) VALUES (?, ?)"),
                       {QStringLiteral("Sede"), true});
        congB = insert(QStringLiteral("INSERT INTO Congreg (Nome, Ativo) VALUES (?, ?)"),
                       {QStringLiteral("Vila Nova"), true});
        ana = insert(QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, Ativo) VALUES (?, ?, ?)"),
                     {QStringLiteral("Ana Souza"), congA, true});
        bruno =
            insert(QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, Ativo) VALUES (?, ?, ?)"),
                   {QStringLiteral("Bruno Lima"), congB, true});
        dizimo = insert(QStringLiteral("INSERT INTO Oferta (Nome, Ativo) VALUES (?, ?)"),
                        {QStringLiteral("Dízimo"), true});
        missoes = insert(QStringLiteral("INSERT INTO Oferta (Nome, Ativo) VALUES (?, ?)"),
                         {QStringLiteral("Missões"), true});
        // The single department holds the whole cash balance of 500, which is the opening line of
        // an unfiltered statement.
        book->start(mar, 500, {{dept, 500}});
    }

    void aPeriodWithoutEntriesListsOnlyTheOpeningLine() {
        // The empty filter means no donor and no congregation, so the opening balance of the cash
        // is used and is also the final balance.
        const Statement s = build(db(), march(), {}, Names::Shown);
        QCOMPARE(s.lines.size(), 1);
        QCOMPARE(s.lines[0].historico, QStringLiteral("Saldo Inicial"));
        QCOMPARE(s.lines[0].balance, Money::fromDouble(500));
        QCOMPARE(s.finalBalance, Money::fromDouble(500));
        QCOMPARE(s.periodText(), QStringLiteral("Março : 01/03/2024  a  31/03/2024"));
    }

    // Equal dates list credits before debits, then by code, whatever order
    // they were typed in; the balance runs in that order.
    void equalDatesListInADefinedOrder() {
        // Typed out of order on purpose. Sorted, the balance runs 500 - 20 = 480 on the 9th, then
        // 580, 630 and 600 on the 10th, and 601 on the 31st.
        debit(day(10), congA, 30);
        credit(day(10), ana, congA, 100);
        debit(day(9), congA, 20);
        credit(day(10), bruno, congB, 50);
        credit(day(31), ana, congA, 1);      // the last day counts
        credit(day(1, 4), ana, congA, 999);  // April does not
        const Statement s = build(db(), march(), {}, Names::Shown);
        QStringList order;
        QStringList balances;
        for (const Line& l : s.lines) {
            order << l.historico;
            balances << l.balance.format();
        }
        QCOMPARE(order, (QStringList{"Saldo Inicial", "Luz", "Ana Souza", "Bruno Lima", "Luz",
                                     "Ana Souza"}));
        QCOMPARE(balances,
                 (QStringList{"500,00", "480,00", "580,00", "630,00", "600,00", "601,00"}));
        // 100 + 50 + 1 of credits and 20 + 30 of debits; the 999 of April is in neither total.
        QCOMPARE(s.creditTotal, Money::fromDouble(151));
        QCOMPARE(s.debitTotal, Money::fromDouble(50));
    }

    // A donor brings the credits of the donor and the debits of the donor's
    // congregation; the balance starts at 0, with names or without.
    void aDonorChosenStartsAtZero_data() {
        QTest::addColumn<int>("names");
        QTest::newRow("Listar") << int(Names::Shown);
        QTest::newRow("Lista s/Nome") << int(Names::Hidden);
    }
    void aDonorChosenStartsAtZero() {
        QFETCH(int, names);
        // Bruno and the debit of the other congregation are there to be filtered out. What remains
        // is 0 + 100 - 30 = 70, without the 500 of the opening balance.
        credit(day(5), ana, congA, 100);
        credit(day(6), bruno, congB, 70);
        debit(day(7), congA, 30);
        debit(day(8), congB, 45);
        const Filter filter{ana, QStringLiteral("Ana Souza"), congA, QStringLiteral("Sede")};
        const Statement s = build(db(), march(), filter, Names(names));
        QCOMPARE(s.credits.size(), 1);
        QCOMPARE(s.debits.size(), 1);
        QCOMPARE(s.debits[0].amount, Money::fromDouble(30));
        QCOMPARE(s.lines[0].balance, Money());
        QCOMPARE(s.finalBalance, Money::fromDouble(70));
        // Hiding names replaces the text of the credit's line. The period line of the report still
        // names the chosen donor in both cases.
        QCOMPARE(s.lines[1].historico, Names(names) == Names::Shown ? QStringLiteral("Ana Souza")
                                                                    : QStringLiteral("Doador !"));
        QCOMPARE(s.reportPeriodLine(), QStringLiteral("Março : 01/03/2024  a  31/03/2024 - "
                                                      "Doador: Ana Souza - Congregação: Sede"));
    }

    void aThousandTimesTenCentsIsOneHundred() {
        // With the opening balance at zero, the final balance is the sum of the credits alone.
        db().exec(QStringLiteral("UPDATE CaixaFech SET SaldoIni = 0"));
        {
            Transaction t(db());
            for (int i = 0; i < 1000; ++i)
                credit(day(1 + i % 28), ana, congA, 0.10);
            t.commit();
        }
        const Statement s = build(db(), march(), {}, Names::Shown);
        // 0.10 has no exact binary form, so a sum kept in double would drift away from 100. Money
        // counts whole units, 10000 to one real, and the result must match to the unit.
        QCOMPARE(s.finalBalance, Money::fromUnits(1000000));
        QCOMPARE(s.finalBalance.format(), QStringLiteral("100,00"));
    }

    // Listing writes nothing, and two workstations listing at once each
    // get their own lines.
    void listingChangesNothingAndTwoWorkstationsGetTheirOwnLines() {
        credit(day(5), ana, congA, 100);
        credit(day(6), bruno, congB, 70);
        const QString before = everything();
        // A second connection to the same database stands for the other workstation.
        Database other;
        other.open(tdb.settings(), false);
        const Statement mine = build(db(), march(), {ana, {}, 0, {}}, Names::Shown);
        const Statement theirs = build(other, march(), {bruno, {}, 0, {}}, Names::Shown);
        // Listed again after the other station's listing, to show that it did not disturb the
        // first one's lines.
        const Statement again = build(db(), march(), {ana, {}, 0, {}}, Names::Shown);
        QCOMPARE(mine.credits.size(), 1);
        QCOMPARE(mine.credits[0].donorName, QStringLiteral("Ana Souza"));
        QCOMPARE(theirs.credits[0].donorName, QStringLiteral("Bruno Lima"));
        QCOMPARE(again.lines.size(), mine.lines.size());
        QCOMPARE(everything(), before);
    }

    // The free rows of the entry screens are no entries.
    void freeEntryRowsAreNotListed() {
        credit(day(5), ana, congA, 100);
        // Written without the credit() helper, which would set Baixa to false. This row has Baixa
        // NULL and zeros for its keys and amount, and its date lies inside the period, so the date
        // cannot be what leaves it out.
        db().exec(QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                                 "CdCongreg, CdMinisterio, Credito, Baixa) "
                                 "VALUES (?, 0, 0, 0, 0, 0, 0, NULL)"),
                  {day(6)});
        const Statement s = build(db(), march(), {}, Names::Shown);
        QCOMPARE(s.credits.size(), 1);
    }

    void reportsPrintTheirTotalsAndSignatures() {
        pdftest::failOnCutOffText();
        db().exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?"), {QStringLiteral("Igreja Viva")});
        // With the 10 of the next credit, the credits total 1244.50. Less the debit of 34.50, the
        // opening 500 becomes 500 + 1244.50 - 34.50 = 1710.00.
        credit(day(5), ana, congA, 1234.5);
        credit(day(6), 0, congA, 10);  // without a donor
        debit(day(7), congA, 34.5);
        const Statement s = build(db(), march(), {}, Names::Shown);
        const Signatures who{QStringLiteral("Carlos Tesoureiro"), QStringLiteral("Pr. João")};
        ChurchIdentity church;
        church.igreja = QStringLiteral("Igreja Viva");
        QTemporaryDir dir;
        struct Case {
            Form form;
            QStringList expected;
        };
        // Each form is paired with texts its PDF must contain: titles, labels and the amounts
        // worked out from the entries above.
        const QList<Case> cases = {
            {Form::Credits,
             {"Lançamentos Caixa : Dizimos e Ofertas", "Total das Entradas", "1.244,50"}},
            {Form::Debits, {"Lançamentos Caixa : Despesas", "Total das Despesas", "34,50"}},
            {Form::General,
             {"Lançamentos Caixa", "Saldo Inicial", "Receitas", "1.244,50", "Despesas",
              "Saldo Atual", "1.710,00"}},
            {Form::GeneralWide, {"Lançamentos Caixa", "Saldo Atual", "1.710,00"}},
            {Form::AnonymousCredits, {"LISTA DE ENTRADAS S/ NOME DO DOADOR", "10,00"}},
            {Form::Closing, {"Caixa - Fechamento", "Saldo Inicial:", "Visto:"}},
        };
        for (const Case& c : cases) {
            auto report = buildReport(s, c.form, church, who);
            // The number of the form goes into the file name, so no report overwrites another.
            const QString text =
                pdftest::writeAndRead(*report,
                                      dir.filePath(QStringLiteral("r%1.pdf").arg(int(c.form))))
                    .join(QLatin1Char('\n'));
            // The title of the form is part of the failure message, because the loop alone would
            // not tell which report lacks the text.
            for (const QString& e : c.expected)
                QVERIFY2(text.contains(e), qPrintable(reportTitle(c.form) + ": " + e));
            QVERIFY(text.contains(QStringLiteral("Carlos Tesoureiro")));
            QVERIFY(text.contains(QStringLiteral("Tesoureiro")));
            QVERIFY(text.contains(QStringLiteral("Pr. João")));
            QVERIFY(text.contains(QStringLiteral("Pastor")));
        }
    }

    // Through the real screen: a donor brings the congregation, printing
    // before a listing refuses, the general list is exported cell by cell.
    void theScreenListsPrintsAndExports() {
        credit(day(5), ana, congA, 100);
        debit(day(7), congA, 30);
        QTemporaryDir exports;
        ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"),
                          {{QStringLiteral("Folders/Export"), exports.path()}});
        ScriptedDesktop desk;
        TFReFechaCx screen(*tab);
        zvtest::showActive(&screen);
        screen.PrintClick(Form::General);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Não há registros para gerar este relatório."));
        auto* donor = screen.findChild<QComboBox*>(QStringLiteral("Doador"));
        auto* congregation = screen.findChild<QComboBox*>(QStringLiteral("Congregacao"));
        donor->setCurrentIndex(donor->findText(QStringLiteral("Ana Souza")));
        QMetaObject::invokeMethod(donor, "chosen");
        QCOMPARE(congregation->currentText(), QStringLiteral("Sede"));
        const QSize opened = screen.size();
        for (int i = 0; i < 3; ++i) {
            screen.findChild<QPushButton*>(QStringLiteral("Listar"))->click();
            QApplication::processEvents();
        }
        // One listing after another, the charts made for the period do not
        // make the window any bigger.
        QCOMPARE(screen.size(), opened);
        QVERIFY(screen.statement().has_value());
        QCOMPARE(screen.statement()->finalBalance, Money::fromDouble(70));
        QVERIFY(screen.minimumSizeHint().height() <= 640);
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("PeriodoConsulta"))->text(),
                 QStringLiteral("Março : 01/03/2024  a  31/03/2024"));

        desk.setOpenUrlResult(true);
        screen.ExportClick(2);
        QCOMPARE(desk.openedUrls().size(), 1);
        XlsxReader sheet;
        QVERIFY(sheet.open(desk.openedUrls().first().toLocalFile()));
        QCOMPARE(sheet.cell(1, 1).text, QStringLiteral("Data"));
        QCOMPARE(sheet.cell(1, 9).text, QStringLiteral("Saldo"));
        QCOMPARE(sheet.cell(2, 3).text, QStringLiteral("Saldo Inicial"));
        QCOMPARE(sheet.cell(3, 3).text, QStringLiteral("Ana Souza"));
        QCOMPARE(sheet.cell(4, 7).text, QString());
        QCOMPARE(sheet.cell(4, 8).number, 30.0);
        QCOMPARE(sheet.cell(4, 9).number, 70.0);
    }

    // The analytic: months of the credits' dates, a credit without donor in
    // its own row, a month named "Março" with or without the cedilla makes
    // no difference; totals add up.
    void analyticCountsEveryCreditInTheMonthOfItsDate() {
        credit(day(3), ana, congA, 100, dizimo);
        credit(QDate(2024, 7, 10), ana, congA, 50, dizimo);
        credit(day(20), 0, congA, 5, dizimo);
        credit(day(21), bruno, congB, 40, missoes);
        db().exec(QStringLiteral("UPDATE Creditos SET CdMes = NULL WHERE CdDoador = 0"));
        db().exec(QStringLiteral("UPDATE Mes SET Nome = ? WHERE Cod = 3"),
                  {QStringLiteral("Março")});
        monthlyanalytic::Choice choice{2024, {dizimo, missoes}, {"Dízimo", "Missões"}, 0, {}};
        const monthlyanalytic::Table t = monthlyanalytic::build(db(), choice);
        QCOMPARE(t.donors.size(), 3);
        QCOMPARE(t.donors[0].name, QStringLiteral("Ana Souza"));
        QCOMPARE(t.donors[0].months[2], std::optional<Money>(Money::fromDouble(100)));
        QCOMPARE(t.donors[0].months[6], std::optional<Money>(Money::fromDouble(50)));
        QVERIFY(!t.donors[0].months[0].has_value());
        QCOMPARE(t.donors[0].total(), Money::fromDouble(150));
        QCOMPARE(t.donors[2].name, QStringLiteral("Sem doador"));
        QCOMPARE(t.monthTotals[2], Money::fromDouble(145));
        QCOMPARE(t.grandTotal, Money::fromDouble(195));
        QCOMPARE(t.caption(),
                 QStringLiteral("Período: 2024 - Ofertas: Dízimo, Missões -  Congregação: TODAS"));

        monthlyanalytic::Choice one{2024, {dizimo}, {"Dízimo"}, congB, QStringLiteral("Vila Nova")};
        QCOMPARE(monthlyanalytic::build(db(), one).donors.size(), 0);

        QTemporaryDir dir;
        auto report = monthlyAnalyticReport(t, {});
        const QString text = pdftest::writeAndRead(*report, dir.filePath(QStringLiteral("a.pdf")))
                                 .join(QLatin1Char('\n'));
        for (const QString& e : {QStringLiteral("03 - Mar"), QStringLiteral("Total Mensal"),
                                 QStringLiteral("TOTAL GERAL R$"), QStringLiteral("195,00"),
                                 QStringLiteral("Sem doador"), QStringLiteral("Registros: 0003")})
            QVERIFY2(text.contains(e), qPrintable(e));
    }

    // The screen's own choices: no congregation, no offering, then a listing.
    void analyticScreenChecksItsChoices() {
        credit(day(3), ana, congA, 100, dizimo);
        ScriptedDesktop desk;
        TFAnaliticMensal screen(*tab);
        zvtest::showActive(&screen);
        // The year must be that of the credit above, or the final listing would not find it.
        screen.findChild<QSpinBox*>(QStringLiteral("Ano"))->setValue(2024);
        // Both choices are still missing here, and the message is about the congregation, so that
        // check comes first.
        screen.BtnListarClick();
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Escolha uma Congregação !"));
        screen.findChild<QCheckBox*>(QStringLiteral("Todas"))->setChecked(true);
        screen.BtnListarClick();
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Selecione alguma oferta para pesquisa !"));
        screen.setOfferingTicked(dizimo, true);
        screen.BtnListarClick();
        QVERIFY(screen.table().has_value());
        QCOMPARE(screen.table()->grandTotal, Money::fromDouble(100));
        // Still the two refusals: a listing that succeeds shows no message.
        QCOMPARE(desk.messages().size(), 2);
        screen.BtnAtualizarClick();
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Atualização Concluida !!!"));
    }
};

// The screens are widgets and need a full application object, so the guiless main will not do
// here.
QTEST_MAIN(StatementTest)
#include "statement_test.moc"
