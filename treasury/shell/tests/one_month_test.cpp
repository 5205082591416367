// One month of a church, from the first entry to the closed month and its
// printed figures: the test that the subsystems meet. Every step goes through
// the rules (or the screen) the menus lead to; the books check and the bank
// check hold at the end, and every printed total agrees with them.
#include "screen_fixture.h"

#include "bank/bank_check.h"
#include "bank/bank_month.h"
#include "bank/bank_period.h"
#include "bank/statement_import.h"
#include "cashbook/confirmation.h"
#include "cashbook/credit_data.h"
#include "cashbook/debit_data.h"
#include "cashbook/entry_book.h"
#include "cashbook/open_period.h"
#include "cashbook/pending_rules.h"
#include "closing/books_check.h"
#include "closing/cash_statement.h"
#include "closing/cash_statement_reports.h"
#include "closing/cash_statement_screen.h"
#include "closing/month_closing.h"
#include "closing/monthly_analytic.h"
#include "closing/monthly_analytic_report.h"
#include "closing/transfer_rules.h"
#include "data/dataset.h"
#include "data/testing/ini_file.h"
#include "database/tab.h"
#include "export/testing/xlsx_reader.h"
#include "payables/payable_rules.h"
#include "payables/payables_lists.h"
#include "payables/payment_rules.h"
#include "query/cash_period_picker.h"
#include "query/date_range_picker.h"
#include "query/query_choices.h"
#include "query/query_screen.h"
#include "receipts/dues_rules.h"
#include "receipts/receipt_rules.h"
#include "report/testing/pdf_text.h"
#include "reports/reports_screens.h"
#include "reports/summary_screen.h"
#include "shell/system_init_rules.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/testing/windows.h"

#include <QPushButton>

#include <QTemporaryDir>

namespace {

const QDate kFirst(2024, 3, 1);
const QDate kLast(2024, 3, 31);

QDate march(int day) {
    return QDate(2024, 3, day);
}

}  // namespace

class OneMonthTest : public QObject {
    Q_OBJECT
    ScreenFixture f;
    QTemporaryDir pdfs;

    int insert(const QString& sql, const QVariantList& values) {
        return f.db->insertReturning(sql, values, QStringLiteral("Cod")).toInt();
    }
    int named(const QString& table, const QString& name) {
        return insert(QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)").arg(table),
                      {name, true});
    }
    CashPeriod period() { return *currentOpenPeriod(*f.tab); }
    QString line(const QString& text, const QString& needle) {
        return pdftest::lineWith(text, needle).simplified();
    }
    QString lastPdf() {
        const auto& docs = f.desk->documents();
        return docs.isEmpty() ? QString() : pdftest::pdfText(docs.last().pdfPath);
    }
    // A summary or listing as its menu item makes it, over the month.
    std::unique_ptr<QueryScreen> monthScreen(const QString& screenClass) {
        for (const ReportScreenMaker& m : reportScreenMakers())
            if (m.screenClass == screenClass) {
                auto screen = m.make(*f.tab, nullptr);
                auto* dates = screen->choices().widgetAs<DateRangePicker>(QStringLiteral("datas"));
                dates->firstEdit()->setDate(kFirst);
                dates->lastEdit()->setDate(kLast);
                return screen;
            }
        qWarning("no screen %s", qPrintable(screenClass));
        return nullptr;
    }

private slots:
    void init() {
        f.start();
        f.desk->setPdfFolder(pdfs.path());
        f.tab->today = [] { return march(31); };
    }
    void cleanup() { f.stop(); }

    void aMonthFromFirstEntryToClosedBooks() {
        Database& db = *f.db;
        // ---- registers
        const int sede = named(QStringLiteral("Congreg"), QStringLiteral("Sede"));
        const int ministry = named(QStringLiteral("Ministerio"), QStringLiteral("Louvor"));
        const int geral = named(QStringLiteral("Depart"), QStringLiteral("Geral"));
        const int missoes = named(QStringLiteral("Depart"), QStringLiteral("Missões"));
        const int dizimo = named(QStringLiteral("Oferta"), QStringLiteral("Dízimo"));
        const int dues = named(QStringLiteral("Oferta"), QStringLiteral("Mensalidade"));
        const int cash = insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                                {QStringLiteral("Dinheiro")});
        const int upkeep = named(QStringLiteral("Desp1"), QStringLiteral("Manutenção"));
        const int material =
            insert(QStringLiteral("INSERT INTO Desp2 (CdDesp1, Nome, Ativo) VALUES (?, ?, ?)"),
                   {upkeep, QStringLiteral("Material"), true});
        const auto donor = [&](const QString& name, bool paysDues) {
            return insert(QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, "
                                         "Ativo, Mensalidade) VALUES (?, ?, ?, ?, ?)"),
                          {name, sede, ministry, true, paysDues});
        };
        const int ana = donor(QStringLiteral("Ana Souza"), true);
        const int bruno = donor(QStringLiteral("Bruno Lima"), false);

        // ---- "Iniciar Sistema": March opens with 1.000,00 in "Geral"
        const int marchCod = (2024 - 2000) * 12 + 3;  // the calendar counts months from 2000
        SystemInit::confirmMonth(db, marchCod, 1000.0, geral);
        f.tab->TbCaixaFech->open();
        QCOMPARE(period().opening, Money::fromDouble(1000));

        // ---- credits and a debit typed on their screens' data
        CreditData credits(*f.tab);
        QVERIFY(credits.open());
        for (const auto& [who, kind, dept, day, amount] :
             {std::tuple{ana, dizimo, geral, 5, 300.0},
              std::tuple{bruno, dizimo, missoes, 10, 150.0}}) {
            credits.startNew();  // a free row taken again, or a new one
            Dataset* row = credits.entries();
            QVERIFY(row->isEditing());
            row->setValue(QStringLiteral("Data"), march(day));
            row->setValue(QStringLiteral("CdDoador"), who);
            QVERIFY(credits.copyDonorAffiliation(who));
            row->setValue(QStringLiteral("CdOferta"), kind);
            row->setValue(QStringLiteral("CdDepart"), dept);
            row->setValue(QStringLiteral("CdForPagto"), cash);
            row->setValue(QStringLiteral("Credito"), amount);
            const std::optional<Notice> refused = credits.save();
            QVERIFY2(!refused, refused ? qPrintable(refused->message) : "");
        }
        credits.close();
        DebitData debits(*f.tab);
        QVERIFY(debits.open());
        debits.startNew();
        Dataset* debit = debits.entries();
        QVERIFY(debit->isEditing());
        debit->setValue(QStringLiteral("Data"), march(12));
        debit->setValue(QStringLiteral("CdCongreg"), sede);
        debit->setValue(QStringLiteral("CdDepart"), geral);
        debit->setValue(QStringLiteral("CdDesp1"), upkeep);
        debit->setValue(QStringLiteral("CdDesp2"), material);
        debit->setValue(QStringLiteral("Historico"), QStringLiteral("Lâmpadas"));
        debit->setValue(QStringLiteral("CdForPagto"), cash);
        debit->setValue(QStringLiteral("Debito"), 120.0);
        const std::optional<Notice> refused = debits.save();
        QVERIFY2(!refused, refused ? qPrintable(refused->message) : "");
        debits.close();

        // ---- a pending item settled and posted: 80,00
        Dataset pend(db);
        pend.setTable(QStringLiteral("Pend"));
        pend.open();
        pend.insert();
        for (const auto& [field, value] : QList<std::pair<QString, QVariant>>{
                 {QStringLiteral("CdCongreg"), sede},
                 {QStringLiteral("CdDepart"), geral},
                 {QStringLiteral("CdDesp1"), upkeep},
                 {QStringLiteral("CdDesp2"), material},
                 {QStringLiteral("Doc"), QStringLiteral("NF-9")},
                 {QStringLiteral("Data"), QDate(2024, 2, 20)},
                 {QStringLiteral("Historico"), QStringLiteral("Conserto do telhado")},
                 {QStringLiteral("Valor"), 80.0},
                 {QStringLiteral("DataBaixa"), march(15)}})
            pend.setValue(field, value);
        QCOMPARE(pending::save(pend, period(), true), pending::SaveResult::Posted);

        // ---- monthly dues: one generated for Ana and paid, its credit 50,00
        dues::SeriesRequest series;
        series.firstDueText = QStringLiteral("20/03/2024");
        series.count = 1;
        series.value = Money::fromDouble(50);
        series.offering = dues;
        series.department = geral;
        series.onlyDonor = ana;
        series.today = march(1);
        QCOMPARE(dues::generateSeries(db, series), 1);
        dues::Payment paid;
        paid.cod = db.scalar(QStringLiteral("SELECT Cod FROM Mensalidades")).toInt();
        paid.paidText = QStringLiteral("20/03/2024");
        paid.paymentForm = cash;
        paid.postToCash = true;
        dues::confirmPayment(db, period(), paid);

        // ---- a payable in three instalments, the first paid: its debit 100,00
        PayableEntry payable;
        payable.congregation = sede;
        payable.department = geral;
        payable.expenseGroup = upkeep;
        payable.expenseItem = material;
        payable.formOfPayment = cash;
        payable.doc = QStringLiteral("NF-300");
        payable.supplier = QStringLiteral("Casa das Tintas");
        payable.registered = march(2);
        payable.due = march(25);
        payable.value = Money::fromDouble(100);
        const QList<int> instalments = payables::writeSeries(db, payable, 3);
        QCOMPARE(instalments.size(), 3);
        Dataset toPay(db);
        payables::openPaymentList(toPay);
        QVERIFY(toPay.locate(QStringLiteral("Cod"), instalments.first()));
        toPay.setValue(QStringLiteral("DataPgto"), march(25));
        QVERIFY(payments::confirm(toPay, period(), march(31)) > 0);

        // ---- a payment receipt posted: its debit 40,00
        const int receipt = insert(
            QStringLiteral("INSERT INTO ReciboPgto (Data, Valor, Descric, Favorecido, CdCongreg, "
                           "CdDepart, CdDesp1, CdDesp2, Histor, Utilizado, BaixaOk) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {march(26), db.dialect().currencyToDb(Money::fromDouble(40)),
             QStringLiteral("Limpeza do salão"), QStringLiteral("José"), sede, geral, upkeep,
             material, QStringLiteral("Limpeza"), true, false});
        QVERIFY(receipts::post(db, receipt, period()) > 0);

        // ---- "Confirmar Lançamentos", then a transfer of 30,00 to "Missões"
        QCOMPARE(confirmation::confirm(db, creditBook(), period()).total, Money::fromDouble(500));
        QCOMPARE(confirmation::confirm(db, debitBook(), period()).total, Money::fromDouble(340));
        TransferInput transfer;
        transfer.date = march(28);
        transfer.cdDepDebi = geral;
        transfer.cdDepCred = missoes;
        transfer.motivo = QStringLiteral("Apoio a missões");
        transfer.valor = Money::fromDouble(30);
        Transfers::save(db, transfer);

        // ---- the month closed: 1.000,00 + 500,00 - 340,00
        const CashPeriod closing = period();
        const MonthClosing::Result closed = MonthClosing::close(db, closing.periodo, march(31));
        QCOMPARE(closed.closingBalance, Money::fromDouble(1160));
        const QStringList problems = checkBooks(db);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // The department balances carried: Geral 1000 + 350 - 340 - 30, Missões 150 + 30.
        const auto carried = [&](int dept) {
            return Money::fromDouble(
                db.scalar(QStringLiteral("SELECT SaldoIni FROM DepartSaldo WHERE CdPeriodo = ? "
                                         "AND CdDepart = ?"),
                          {closed.nextPeriod, dept})
                    .toDouble());
        };
        QCOMPARE(carried(geral), Money::fromDouble(980));
        QCOMPARE(carried(missoes), Money::fromDouble(180));

        // ---- the cash statement of March, read back from its PDF
        CashPeriod marchClosed = closing;
        marchClosed.closed = true;
        const cashstatement::Statement statement =
            cashstatement::build(db, marchClosed, {}, cashstatement::Names::Shown);
        QCOMPARE(statement.finalBalance, Money::fromDouble(1160));
        auto general =
            cashstatement::buildReport(statement, cashstatement::Form::General, {}, {},
                                       cashstatement::closingFigures(db, marchClosed), QString());
        const QString generalText =
            pdftest::writeAndRead(*general, pdfs.filePath(QStringLiteral("geral.pdf")))
                .join(QLatin1Char('\n'));
        QCOMPARE(line(generalText, "Receitas"), QStringLiteral("Receitas 500,00"));
        QCOMPARE(line(generalText, "Despesas"), QStringLiteral("Despesas 340,00"));
        QCOMPARE(line(generalText, "Saldo Atual"), QStringLiteral("Saldo Atual 1.160,00"));

        // ---- the same statement on its screen, and its general list exported
        {
            QTemporaryDir exports;
            ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"),
                              {{QStringLiteral("Folders/Export"), exports.path()}});
            TFReFechaCx screen(*f.tab);
            QVERIFY(zvtest::showActive(&screen));
            auto* periods = screen.findChild<CashPeriodPicker*>();
            QCOMPARE(periods->grid()->model()->headerData(1, Qt::Horizontal).toString(),
                     QStringLiteral("Data Inicial"));
            QVERIFY(periods->rows()->locate(QStringLiteral("CdPeriodo"), closing.periodo));
            screen.findChild<QPushButton*>(QStringLiteral("Listar"))->click();
            QCOMPARE(screen.statement()->finalBalance, Money::fromDouble(1160));
            f.desk->setOpenUrlResult(true);
            screen.ExportClick(2);
            QCOMPARE(f.desk->openedUrls().size(), 1);
            XlsxReader sheet;
            QVERIFY(sheet.open(f.desk->openedUrls().first().toLocalFile()));
            const int lastRow = 1 + int(screen.statement()->lines.size());
            QCOMPARE(sheet.cell(lastRow, 9).number, 1160.0);
            f.desk->clearRecord();
        }

        // ---- the analytic of offerings: every credit of the month
        const monthlyanalytic::Table analytic =
            monthlyanalytic::build(db, {2024,
                                        {dizimo, dues},
                                        {QStringLiteral("Dízimo"), QStringLiteral("Mensalidade")},
                                        0,
                                        {}});
        QCOMPARE(analytic.monthTotals[2], Money::fromDouble(500));
        auto analyticReport = monthlyAnalyticReport(analytic, {});
        const QString analyticText =
            pdftest::writeAndRead(*analyticReport, pdfs.filePath(QStringLiteral("a.pdf")))
                .join(QLatin1Char('\n'));
        QVERIFY(line(analyticText, "TOTAL GERAL R$").endsWith(QStringLiteral("500,00")));
        QVERIFY(analyticText.contains(QStringLiteral("Registros: 0002")));

        // ---- three summaries and three listings, as their menu items open them
        const QList<std::tuple<QString, QString, QString>> summaries = {
            {QStringLiteral("TFResumOferta"), QStringLiteral("Valor Total"),
             QStringLiteral("Valor Total 500,00")},
            {QStringLiteral("TFResumDesp"), QStringLiteral("Saldo:"),
             QStringLiteral("Saldo: 160,00")},
            {QStringLiteral("TFResumCongreg"), QStringLiteral("Valor Total"),
             QStringLiteral("Valor Total 500,00")}};
        for (const auto& [screenClass, needle, expected] : summaries) {
            auto screen = monthScreen(screenClass);
            QVERIFY(screen && screen->search());
            static_cast<SummaryScreen*>(screen.get())->PrintMenuClick(0);
            QCOMPARE(line(lastPdf(), needle), expected);
        }
        const QList<std::pair<QString, QString>> listings = {
            {QStringLiteral("TFConsCredGeral"), QStringLiteral("Total do Período: 500,00")},
            {QStringLiteral("TFConsDebito"), QStringLiteral("Total do Período: 340,00")},
            {QStringLiteral("TFConsCredDoadores"), QStringLiteral("Total do Período: 500,00")}};
        for (const auto& [screenClass, expected] : listings) {
            auto screen = monthScreen(screenClass);
            QVERIFY(screen && screen->search());
            screen->ToolPrintClick();
            QCOMPARE(line(lastPdf(), "Total do Período:"), expected);
        }
        ZV_VERIFY_NO_MESSAGE(*f.desk);

        // ---- a bank account: its statement imported and its month closed
        const int bank = insert(QStringLiteral("INSERT INTO BanNome (Banco) VALUES (?)"),
                                {QStringLiteral("Banco do Brasil")});
        const int account = insert(
            QStringLiteral("INSERT INTO BanAgen (CdBanco, Agencia, Conta, Nome, InicioAtividade, "
                           "Abertura, Ativo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {bank, QStringLiteral("0123-4"), QStringLiteral("45678-9"),
             QStringLiteral("Conta Movimento"), kFirst, true, true});
        insert(QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, SaldoIni, Ok) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {account, closing.periodo, 3, 200.0, false});
        const auto history = [&](const QString& name, bool credit) {
            return insert(
                QStringLiteral("INSERT INTO BanHist (Historico, Cred, Deb) VALUES (?, ?, ?)"),
                {name, credit, !credit});
        };
        const int deposit = history(QStringLiteral("Depósito"), true);
        const int fee = history(QStringLiteral("Tarifa"), false);
        const BankPeriod bankMarch = *BankPeriods::open(db, account);
        const StatementLines lines = {
            {march(4), Money::fromDouble(500), QStringLiteral("F1"), QStringLiteral("DEP"), {}},
            {march(29), Money::fromDouble(-12.5), QStringLiteral("F2"), QStringLiteral("TAR"), {}}};
        QCOMPARE(StatementImport::import(db, bankMarch, lines, deposit, fee).added, 2);
        const BankMonth::ClosingResult bankClosed = BankMonth::close(db, bankMarch.cod);
        QCOMPARE(bankClosed.closingBalance, Money::fromDouble(687.5));
        const QStringList bankProblems = checkBank(db);
        QVERIFY2(bankProblems.isEmpty(), qPrintable(bankProblems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(OneMonthTest)
#include "one_month_test.moc"
