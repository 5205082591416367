#include "payables/payables_screens.h"
#include "payables/payable_entry_screen.h"
#include "payables/payable_rules.h"
#include "payables/payable_series_screen.h"
#include "payables/payables_query_screen.h"
#include "payables/payment_screen.h"
#include "payables/receivables_screens.h"

#include "cashbook/testing/screen_controls.h"
#include "data/dataset.h"
#include "payables/testing/payables_church.h"
#include "query/date_range_picker.h"
#include "query/month_year_picker.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>

using paytest::Church;
using namespace zvtest;

class PayablesScreensTest : public QObject {
    Q_OBJECT
    Church church;
    // Held by pointer because init() replaces it for each test; the messages and documents of one
    // test are therefore not counted in the next.
    std::unique_ptr<ScriptedDesktop> desk;
    // One folder serves the whole run, and Qt deletes it when the test object goes.
    QTemporaryDir pdfDir;

    // Finds a control by object name and type, so renaming a widget in a screen breaks these tests
    // at run time and not at compile time.
    template <typename T>
    static T* w(QWidget* screen, const char* name) {
        return treasurytest::control<T>(screen, name);
    }
    // Stops the whole run when the entry is missing. A QVERIFY here would only return from this
    // helper and let the test go on with the wrong choice.
    static void choose(QWidget* screen, const char* combo, const QString& name) {
        if (!treasurytest::pick(w<DbLookupCombo>(screen, combo), name))
            qFatal("no entry %s", qPrintable(name));
    }
    // The text is given as keys would type it: dates as eight digits without slashes ("15032024")
    // and amounts with a decimal comma ("99,9").
    static void retype(QWidget* screen, const char* edit, const QString& text) {
        treasurytest::retype(w<QLineEdit>(screen, edit), text);
    }
    // Gives the texts in the order of the list, so a comparison checks the order as well as the
    // content.
    static QStringList items(QWidget* screen, const char* combo) {
        QStringList out;
        auto* c = w<QComboBox>(screen, combo);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // The condition is pasted into the SQL as it stands, so pass only literals written in the
    // test. The default "1 = 1" counts the whole table.
    int payables(const QString& where = QStringLiteral("1 = 1")) {
        return church.count(QStringLiteral("SELECT COUNT(*) FROM Pgto WHERE ") + where);
    }

private slots:
    // QtTest runs this before each test function. The church comes first, since the tests hand its
    // tab to the screens they build.
    void init() {
        church.open();
        desk = std::make_unique<ScriptedDesktop>();
        desk->setPdfFolder(pdfDir.path());
    }
    // Runs after each test function, also after a failed one, and undoes init() in reverse order.
    void cleanup() {
        desk.reset();
        church.close();
    }

    // Checks the menu entries the parts offer and then tries one receivables window by itself.
    void everyScreenOfThePartsIsOffered() {
        QStringList classes;
        for (const ScreenEntry& e : payablesScreens()) {
            QVERIFY(e.open);
            classes << e.screenClass;
        }
        // The order counts too: the four payables screens come first, then their four receivables
        // counterparts in the same sequence.
        QCOMPARE(classes, (QStringList{"TFPgtoLanc", "TFPgtoPcs", "TFPgtoBxa", "TFPgtoCons",
                                       "TFRctoLanc", "TFRctoPcs", "TFRctoBxa", "TFRctoCons"}));
        // The receivables are empty windows that Esc closes.
        TFReceber window(QStringLiteral("TFRctoBxa"),
                         QStringLiteral("Confirmação de Recebimentos :: Baixar"));
        // The window has to be shown and active before the key is sent, and its being visible here
        // gives the later check on Esc its meaning.
        QVERIFY(showActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // Follows one payable from refused saves to a stored row and its removal, then looks at the
    // paid ones. The two seeded rows differ in being paid: Luz is open and Gás is paid, so the
    // open list starts with one row and a total of 1250,50.
    void singlePayableIsTypedCheckedSavedAndRemoved() {
        church.addPayable(QStringLiteral("Luz"), 1250.5, QDate(2024, 3, 20));
        church.addPayable(QStringLiteral("Gás"), 30, QDate(2024, 3, 1), true, QDate(2024, 3, 5));
        TFPgtoLanc screen(church.tab());
        QVERIFY(screen.FormCreate());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Pagamentos :: Lançamentos"));
        QCOMPARE(w<QLabel>(&screen, "LbTotal")->text(), QStringLiteral("1250,50"));
        QCOMPARE(w<DbGrid>(&screen, "GridPgto")->model()->rowCount(), 1);

        // Alt+N starts a new payable as "Novo" does; Enter walks the fields.
        press(Qt::Key_N, Qt::AltModifier);
        // The focus shows that the new row is ready for typing without a click.
        QCOMPARE(focused(), w<QWidget>(&screen, "EdDoc"));
        QCOMPARE(w<DbDateEdit>(&screen, "EdDataReg")->text(), QStringLiteral("15/03/2024"));
        press(Qt::Key_Return);
        QCOMPARE(focused(), w<QWidget>(&screen, "EdFornecedor"));
        // While a row is being entered no second one can be started.
        QVERIFY(!w<QAction>(&screen, "ToolInsert")->isEnabled());
        // Saving with nothing chosen meets the checks one at a time: the first missing field gives
        // the message and takes the focus. The test fills just enough each time to reach the next
        // check.
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha uma Congregação!"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(focused(), w<QWidget>(&screen, "CbCongreg"));
        choose(&screen, "CbCongreg", QStringLiteral("Sede"));
        retype(&screen, "EdDoc", QStringLiteral("NF-9"));
        retype(&screen, "EdFornecedor", QStringLiteral("Elétrica Ávila"));
        choose(&screen, "CbDepart", QStringLiteral("Missões"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha um Despesa Geral!"));
        // The group must be chosen before the sub-expense, because the group decides which items
        // the second list offers.
        choose(&screen, "CbDesp1", QStringLiteral("Manutenção"));
        // While it has the focus the sub-expense lists the active items of the group.
        w<QWidget>(&screen, "CbDesp2")->setFocus();
        // Lets the pending events run, so that the list is read after the change of focus has been
        // dealt with.
        QCoreApplication::processEvents();
        QCOMPARE(items(&screen, "CbDesp2"), QStringList{QStringLiteral("Pintura")});
        choose(&screen, "CbDesp2", QStringLiteral("Pintura"));
        choose(&screen, "CbForPgto", QStringLiteral("Boleto"));
        QCOMPARE(items(&screen, "CbDesp2").size(), 3);  // focus left: the whole list again
        // The due date of 14/03 lies one day before the registration date of 15/03, so this save
        // is refused and the table still holds only the two seeded rows.
        retype(&screen, "EdDataVcto", QStringLiteral("14032024"));
        retype(&screen, "EdValor", QStringLiteral("99,9"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Data de registro > que data do vencimento !"));
        QCOMPARE(payables(), 2);
        // Due on the day of registration is accepted; only an earlier day is refused.
        retype(&screen, "EdDataVcto", QStringLiteral("15032024"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        // Still the three earlier refusals (congregation, general expense, due date), which shows
        // that the successful save gave no message of its own.
        QCOMPARE(desk->messages().size(), 3);
        QSqlQuery q = church.db().exec(QStringLiteral(
            "SELECT Doc, Fornecedor, CdCongreg, CdDepartamento, CdDesp1, CdDesp2, CdForPgto, "
            "Valor, Total, PgtoOk FROM Pgto WHERE Doc = 'NF-9'"));
        // Reads the row back by its document number. The ids compared are those of the church,
        // which proves that the combos store the key and not the name shown.
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("Elétrica Ávila"));
        QCOMPARE(q.value(2).toInt(), church.congregation1);
        QCOMPARE(q.value(3).toInt(), church.deptB);
        QCOMPARE(q.value(5).toInt(), church.expenseItem);
        QCOMPARE(q.value(6).toInt(), church.formOfPayment);
        QCOMPARE(q.value(8).toDouble(), 99.9);
        // 1250,50 for Luz plus 99,90 for the new payable; the 30 of Gás stays out because it is
        // paid.
        QCOMPARE(w<QLabel>(&screen, "LbTotal")->text(), QStringLiteral("1350,40"));

        // Remove the one due first (the new one, due on the 15th).
        Dataset* list = screen.payables();
        list->first();
        QCOMPARE(list->text(QStringLiteral("Doc")), QStringLiteral("NF-9"));
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click is being handled.
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(w<QAction>(&screen, "ToolDelete")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Tem certeza que deseja Deletar este Registro?"));
        QCOMPARE(list->recordCount(), 1);
        QCOMPARE(w<QLabel>(&screen, "LbTotal")->text(), QStringLiteral("1250,50"));
        // Counts only open rows, so the paid Gás, which is still stored, does not enter: Luz is
        // the one left.
        QCOMPARE(payables(QStringLiteral("PgtoOk IS NULL")), 1);

        // "Ver Pagos": the paid one only, and nothing to type into.
        w<QCheckBox>(&screen, "ChkVerPagos")->setChecked(true);
        QCOMPARE(list->recordCount(), 1);
        QCOMPARE(list->text(QStringLiteral("Fornecedor")), QStringLiteral("Gás"));
        QVERIFY(!w<QWidget>(&screen, "EdDoc")->isEnabled());
        QVERIFY(!w<QAction>(&screen, "ToolInsert")->isEnabled());
        w<QCheckBox>(&screen, "ChkVerPagos")->setChecked(false);
        // Back on the open list, Luz is the only row, so this removal empties it. The next click
        // on the tool then gets a message in place of the question and needs no answer.
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(w<QAction>(&screen, "ToolDelete")));
        QVERIFY(list->isEmpty());
        QVERIFY(clickAction(w<QAction>(&screen, "ToolDelete")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não existe Registro para Deletar!"));
        screen.close();
    }

    void seriesScreenLaunchesInstalments() {
        church.addPayable(QStringLiteral("Outro"), 10, QDate(2024, 3, 1));
        TFPgtoPcs screen(church.tab());
        QVERIFY(screen.FormCreate());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Lançamentos de Pagamentos :: Parcelas"));
        QCOMPARE(w<QLabel>(&screen, "LbParcelas")->text(), QStringLiteral("1"));
        QCOMPARE(w<DbDateEdit>(&screen, "EdDataReg")->text(), QStringLiteral("15/03/2024"));
        auto* spin = w<QSpinBox>(&screen, "SpinParcelas");
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 24);
        spin->setValue(3);
        retype(&screen, "EdValor", QStringLiteral("100"));
        QCOMPARE(w<QLineEdit>(&screen, "EdTotal")->text(), QStringLiteral("300,00"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLancar")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha uma Congregação!"));
        QCOMPARE(focused(), w<QWidget>(&screen, "CbCongreg"));
        choose(&screen, "CbCongreg", QStringLiteral("Sede"));
        retype(&screen, "EdDoc", QStringLiteral("C-1"));
        retype(&screen, "EdFornecedor", QStringLiteral("D'Ávila Reformas"));
        // The supplier typed is matched whole, quote and all: none yet.
        QCOMPARE(w<QLabel>(&screen, "LbParcelas")->text(), QStringLiteral("0"));
        choose(&screen, "CbDepart", QStringLiteral("Tesouraria Geral"));
        choose(&screen, "CbForPgto", QStringLiteral("Boleto"));
        choose(&screen, "CbDesp1", QStringLiteral("Manutenção"));
        choose(&screen, "CbDesp2", QStringLiteral("Pintura"));
        // Another department empties the sub-expense chosen.
        choose(&screen, "CbDepart", QStringLiteral("Missões"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLancar")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha um Sub Despesa!"));
        choose(&screen, "CbDepart", QStringLiteral("Tesouraria Geral"));
        choose(&screen, "CbDesp2", QStringLiteral("Pintura"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLancar")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Entre com a Data do 1º Vencimento!"));
        QCOMPARE(payables(), 1);
        retype(&screen, "EdDataVcto", QStringLiteral("31012023"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLancar")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("3 Parcelas lançadas com sucesso!"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Information);
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT DataVcto, Parcela FROM Pgto WHERE Fornecedor = ? ORDER BY Cod"),
            {QStringLiteral("D'Ávila Reformas")});
        QStringList got;
        while (q.next())
            got << Dialect::dateAt(q, 0).toString(Qt::ISODate) + QLatin1Char(' ') +
                       q.value(1).toString();
        QCOMPARE(got, (QStringList{"2023-01-31 1/3", "2023-02-28 2/3", "2023-03-31 3/3"}));
        // Ready for a further series: the supplier stays, the document goes.
        QCOMPARE(w<QLineEdit>(&screen, "EdDoc")->text(), QString());
        QCOMPARE(w<QComboBox>(&screen, "CbCongreg")->currentIndex(), -1);
        QCOMPARE(w<QLineEdit>(&screen, "EdFornecedor")->text(), QStringLiteral("D'Ávila Reformas"));
        QCOMPARE(w<DbDateEdit>(&screen, "EdDataVcto")->text(), QStringLiteral("30/04/2023"));
        QCOMPARE(w<QLabel>(&screen, "LbParcelas")->text(), QStringLiteral("3"));
        QCOMPARE(focused(), static_cast<QWidget*>(spin));
        // The series is launched: nothing is left to conclude on closing.
        QCOMPARE(screen.changeCount(), 0);
        retype(&screen, "EdDoc", QStringLiteral("C-2"));
        retype(&screen, "EdObs", QStringLiteral("Fachada"));
        // Many changes made: closing asks first; Yes stays, Cancel leaves.
        // A session without the right to save is told so, and nothing is written.
        church.db().setReadOnly(true);
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLancar")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Este usuário não tem permissão para salvar: a sessão é somente de "
                                "leitura e nada foi "
                                "alterado."));
        church.db().setReadOnly(false);
        QCOMPARE(payables(), 4);
        QVERIFY(screen.changeCount() > 3);
        desk->answer(Desktop::Yes);
        screen.close();
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Deseja concluir os lançamentos antes de sair ?"));
        QVERIFY(screen.isVisible());
        QVERIFY(clickAction(w<QAction>(&screen, "ToolLimpar")));
        QCOMPARE(spin->value(), 1);
        QCOMPARE(w<QLabel>(&screen, "LbParcelas")->text(), QStringLiteral("4"));
        QCOMPARE(screen.changeCount(), 0);
        screen.close();  // no question after "Limpar Campos"
        QVERIFY(!screen.isVisible());
    }

    // Pays one of two open payables with interest and discount, checks the debit posted for it,
    // then prints the list that is left.
    void paymentScreenPaysAndPostsTheDebit() {
        const int cod =
            church.addPayable(QStringLiteral("Casa das Tintas"), 100, QDate(2024, 3, 12));
        church.addPayable(QStringLiteral("Luz"), 50, QDate(2024, 3, 20));
        TFPgtoBxa screen(church.tab());
        QVERIFY(screen.FormCreate());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Confirmação de Pagamentos :: Baixar"));
        QCOMPARE(w<QLabel>(&screen, "LbPeriodo")->text(),
                 QStringLiteral("01/03/2024 a 31/03/2024"));
        // Both payables fall due inside March: 100 + 50 = 150,00.
        QCOMPARE(w<QLabel>(&screen, "LbTotal")->text(), QStringLiteral("150,00"));
        QCOMPARE(w<QLabel>(&screen, "LbQuantidade")->text(), QStringLiteral("2"));
        // The one due on the 12th stands first, so the amounts typed next belong to Casa das
        // Tintas.
        QCOMPARE(screen.payables()->asInt(QStringLiteral("Cod")), cod);
        retype(&screen, "EdJuros", QStringLiteral("1,006"));
        retype(&screen, "EdDesconto", QStringLiteral("0,5"));
        // 100 + 1,006 - 0,5 = 100,506, shown as 100,51. The third decimal is there to exercise the
        // rounding to cents.
        QCOMPARE(w<QLineEdit>(&screen, "EdTotal")->text(), QStringLiteral("100,51"));
        // Before the month: refused and replaced by its first day.
        retype(&screen, "EdDataPgto", QStringLiteral("28022024"));
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        QCOMPARE(
            desk->lastMessage().text,
            QStringLiteral("A data de pgto não pode ser menor que a data de início do período!"));
        QCOMPARE(w<DbDateEdit>(&screen, "EdDataPgto")->text(), QStringLiteral("01/03/2024"));
        // The refusal came before anything was posted.
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Debitos")), 0);
        // The same click now succeeds because the date was replaced by 01/03/2024; the message
        // count stays at one.
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPost")));
        QCOMPARE(desk->messages().size(), 1);
        // The debit holds the rounded total with interest and discount, not the 100 of the
        // payable.
        QCOMPARE(church.value(QStringLiteral("SELECT Debito FROM Debitos")).toDouble(), 100.51);
        QCOMPARE(w<QLabel>(&screen, "LbQuantidade")->text(), QStringLiteral("1"));
        QCOMPARE(w<QLabel>(&screen, "LbTotal")->text(), QStringLiteral("50,00"));

        // Has to be set before printing, since it concerns the documents made from here on.
        pdftest::failOnCutOffText();
        QVERIFY(clickAction(w<QAction>(&screen, "ToolPrint")));
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY(text.contains(QStringLiteral("Lista de Contas à Pagar")));
        QVERIFY(text.contains(QStringLiteral("Doador / Observação")));
        // The second line stands under the captions that name it.
        const QString captions = pdftest::lineWith(text, QStringLiteral("Doador / Observação"));
        const QString second = pdftest::lineWith(text, QStringLiteral("Tesouraria Geral"));
        // Equal positions in the extracted lines mean that value and caption start in the same
        // column.
        QCOMPARE(second.indexOf(QStringLiteral("Tesouraria Geral")),
                 captions.indexOf(QStringLiteral("Oferta / Departamento")));
        QCOMPARE(second.indexOf(QStringLiteral("obs")),
                 captions.indexOf(QStringLiteral("Doador / Observação")));
        QVERIFY(text.contains(QStringLiteral("Igreja Evangélica Esperança")));
        QVERIFY(
            pdftest::lineWith(text, QStringLiteral("Luz")).contains(QStringLiteral("20/03/2024")));
        QVERIFY(pdftest::lineWith(text, QStringLiteral("Luz")).contains(QStringLiteral("50,00")));
        QVERIFY(pdftest::lineWith(text, QStringLiteral("TOTAL")).contains(QStringLiteral("50,00")));
        // The paid one has left the list, and the printed total of 50,00 agrees with that.
        QVERIFY(!text.contains(QStringLiteral("Casa das Tintas")));
        screen.close();
    }

    void queryListsPaidAndOpenPayables() {
        church.addPayable(QStringLiteral("Paga em março"), 30, QDate(2024, 2, 10), true,
                          QDate(2024, 3, 2));
        church.db().exec(QStringLiteral("UPDATE Pgto SET Juros = 2, Desconto = 0.5"));
        church.addPayable(QStringLiteral("Aberta 29"), 10, QDate(2024, 2, 29));
        TFPgtoCons screen(church.tab());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Consulta Agenda de Pagamentos"));
        auto* status = w<QLabel>(&screen, "description");
        QCOMPARE(status->text(), QStringLiteral("Contas Pagas = Março - 2024"));
        QueryList* list = screen.list();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->totalValue(QStringLiteral("Total")), Money::fromDouble(31.5));
        // Switching to the open ones waits for the next month chosen.
        screen.findChildren<QRadioButton*>().at(1)->click();
        QCOMPARE(list->count(), 1);
        screen.month()->setYear(2024);
        QComboBox* month = screen.month()->monthCombo();
        month->setCurrentIndex(month->findText(QStringLiteral("Fevereiro")));
        emit month->activated(month->currentIndex());
        QCOMPARE(status->text(), QStringLiteral("Contas Abertas = Fevereiro - 2024"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->dataset()->text(QStringLiteral("Fornecedor")), QStringLiteral("Aberta 29"));
        QCOMPARE(list->totalValue(QStringLiteral("Total")), Money::fromDouble(10));
        // "Geral": the whole year, said as "Ano".
        month->setCurrentIndex(month->findText(QStringLiteral("Geral")));
        emit month->activated(month->currentIndex());
        QCOMPARE(status->text(), QStringLiteral("Contas Abertas = Ano - 2024"));
        QCOMPARE(list->count(), 1);

        // Search by dates: both are asked for.
        QAction* byDates = nullptr;
        for (QAction* a : screen.toolBar()->actions())
            if (a->text() == QStringLiteral("Pesquisar"))
                byDates = a;
        QVERIFY(byDates);
        QVERIFY(clickAction(byDates));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Qual a data inicial de consulta?"));
        screen.dates()->firstEdit()->setFocus();
        screen.dates()->firstEdit()->selectAll();
        typeText(QStringLiteral("01032024"));
        QVERIFY(clickAction(byDates));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Qual a data final de consulta?"));
        screen.dates()->lastEdit()->setFocus();
        screen.dates()->lastEdit()->selectAll();
        typeText(QStringLiteral("31032024"));
        QVERIFY(clickAction(byDates));
        QCOMPARE(status->text(), QStringLiteral("Contas Abertas = 01/03/2024  à  31/03/2024"));
        QCOMPARE(list->count(), 0);
        QCOMPARE(screen.month()->month(), -1);
        screen.ToolPrintClick();
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não existe registro para impressão!"));
        QVERIFY(desk->documents().isEmpty());

        // Paid ones of the range, printed.
        screen.findChildren<QRadioButton*>().at(0)->click();
        QVERIFY(clickAction(byDates));
        QCOMPARE(list->count(), 1);
        screen.ToolPrintClick();
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY(text.contains(QStringLiteral("Consulta de Pagamentos")));
        QVERIFY(
            text.simplified().contains(QStringLiteral("Contas Pagas = 01/03/2024 à 31/03/2024")));
        QVERIFY(pdftest::lineWith(text, QStringLiteral("Paga em março"))
                    .contains(QStringLiteral("31,50")));
        QVERIFY(pdftest::lineWith(text, QStringLiteral("Valor Total"))
                    .contains(QStringLiteral("31,50")));
        screen.close();
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc include
// after it is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PayablesScreensTest)
#include "payables_screens_test.moc"
