#include "payroll/description_screen.h"
#include "payroll/payroll_rules.h"
#include "payroll/person_screen.h"
#include "payroll/slip_screen.h"
#include "payroll/testing/schema_step6.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace zvtest;

namespace {

// Stands in for the current date, so date rules give the same result on whatever day the tests
// run. New slips get month 6 and year 2024 from it, 15 June counts as the future, and the slips of
// addSlip, dated 1 June, lie in the past.
const QDate kToday(2024, 6, 14);

// Finds the action by its object name and returns the tool bar widget that shows it, so tests can
// press the visible button with the mouse instead of triggering the action directly.
QWidget* toolButton(RegisterScreen& screen, const QString& name) {
    return screen.toolBar()->widgetForAction(screen.findChild<QAction*>(name));
}

}  // namespace

class PayrollTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Declared after tdb, so it is destroyed before it. Built anew by init, which means db() is
    // valid only between init and cleanup.
    std::unique_ptr<TTab> tab;
    // Keys of the records stored by init; the zeros are replaced before a test body runs.
    int salario = 0;
    int inss = 0;
    int ana = 0;

    Database& db() { return tab->db(); }
    // Runs the INSERT and returns the new row's value of the column named in key, which the
    // callers use to link slips and lines to their owner.
    int insert(const QString& sql, const QVariantList& params, const QString& key) {
        return db().insertReturning(sql, params, key).toInt();
    }
    // Stores a slip directly, without the screen's checks or proposals. The fixed 88 and 120 equal
    // Ana's usual INSS and FGTS and are what the payslip test expects to read as bases.
    int addSlip(int person, int month = 5, int year = 2024) {
        return insert(QStringLiteral("INSERT INTO HoleriteFolha (IdFunc, DataCad, MesRef, AnoRef, "
                                     "Inss, Fgts) VALUES (?, ?, ?, ?, 88, 120)"),
                      {person, QStringLiteral("2024-06-01"), month, year},
                      QStringLiteral("IdFolha"));
    }
    // Stores one line directly, bypassing the screen's checks. Pass a null QVariant for the side
    // that has no amount, as in credit 1500 with a null debit; it is saved as NULL, not as zero.
    void addLine(int slip, int desc, const QVariant& credit, const QVariant& debit,
                 const QString& reference = QStringLiteral("30 dias")) {
        db().exec(QStringLiteral("INSERT INTO HoleriteItem (IdFolha, IdDesc, Referencia, Credito, "
                                 "Debito) VALUES (?, ?, ?, ?, ?)"),
                  {slip, desc, reference, credit, debit});
    }
    // Reads the first value of the query as an integer. A null result converts to 0, so it suits
    // COUNT queries, which return a number even when no row matches.
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    // Presses a tool bar button as a user would, after checking that it exists and is enabled.
    // QVERIFY2 returns from this helper only: the test is marked as failed, but its remaining
    // statements still run.
    void click(RegisterScreen& screen, const QString& tool) {
        QWidget* button = toolButton(screen, tool);
        QVERIFY2(button && button->isEnabled(), qPrintable(tool));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickButton(QWidget& screen, const QString& name) {
        auto* b = screen.findChild<QPushButton*>(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Chooses an entry through the keyboard, so the combo reacts as it does to a user. Home goes
    // to the first entry and Down steps until the text matches. The index test ends the loop on
    // the last entry when the text is not in the list, so a missing name shows up in later checks,
    // not here.
    void pick(DbLookupCombo* combo, const QString& text) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentText() != text && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
    }

private slots:
    void init() {
        tab = std::make_unique<TTab>(tdb.open());
        tab->today = [] { return kToday; };
        step6test::bringUpToDate(db());
        salario = insert(QStringLiteral("INSERT INTO HoleriteDesc (Descricao, Ativo) VALUES "
                                        "('Salário', ?)"),
                         {true}, QStringLiteral("IdDesc"));
        inss =
            insert(QStringLiteral("INSERT INTO HoleriteDesc (Descricao, Ativo) VALUES ('INSS', ?)"),
                   {true}, QStringLiteral("IdDesc"));
        ana =
            insert(QStringLiteral("INSERT INTO HoleriteFunc (Nome, Cpf, Ativo, Inss, Fgts) VALUES "
                                  "('Ana Souza', '52998224725', ?, 88, 120)"),
                   {true}, QStringLiteral("IdFunc"));
    }
    void cleanup() { tab.reset(); }

    // Totals as the slip shows them, from a table of lines; a negative
    // amount typed is saved positive.
    void slipTotals_data() {
        QTest::addColumn<QList<double>>("credits");
        QTest::addColumn<QList<double>>("debits");
        QTest::addColumn<QStringList>("shown");  // Cred, Deb, Total
        QTest::newRow("two credits, one debit") << QList<double>{1500, 200} << QList<double>{165}
                                                << QStringList{"1.700,00", "165,00", "1.535,00"};
        QTest::newRow("negatives made positive")
            << QList<double>{-50} << QList<double>{-12.5} << QStringList{"50,00", "12,50", "37,50"};
        QTest::newRow("debits above credits") << QList<double>{100} << QList<double>{60, 70}
                                              << QStringList{"100,00", "130,00", "-30,00"};
    }
    void slipTotals() {
        QFETCH(QList<double>, credits);
        QFETCH(QList<double>, debits);
        QFETCH(QStringList, shown);
        const int slip = addSlip(ana);
        ScriptedDesktop desk;
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.slips()->locate(QStringLiteral("IdFolha"), slip));
        const auto typeLine = [&](const QString& field, double value) {
            QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Insert),
                              Qt::LeftButton);
            pick(screen.findChild<DbLookupCombo*>(QStringLiteral("CmbIdDesc")),
                 QStringLiteral("Salário"));
            typeInto(screen.findChild<DbAmountEdit*>(QStringLiteral("Edt") + field),
                     QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
            QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Post),
                              Qt::LeftButton);
        };
        for (double c : credits)
            typeLine(QStringLiteral("Credito"), c);
        for (double d : debits)
            typeLine(QStringLiteral("Debito"), d);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(
            (QStringList{screen.EdtCred->text(), screen.EdtDeb->text(), screen.EdtTotal->text()}),
            shown);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE IdFolha = ? AND "
                                      "(Credito < 0 OR Debito < 0)"),
                       {slip}),
                 0);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE IdFolha = ?"), {slip}),
            int(credits.size() + debits.size()));
    }

    void lineChecks_data() {
        QTest::addColumn<bool>("withDescription");
        QTest::addColumn<QString>("message");
        QTest::newRow("no description") << false << "Preencha o Campo Descrição !";
        QTest::newRow("no amount") << true << "Preencha um dos valores !";
    }
    void lineChecks() {
        QFETCH(bool, withDescription);
        QFETCH(QString, message);
        const int slip = addSlip(ana);
        ScriptedDesktop desk;
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.slips()->locate(QStringLiteral("IdFolha"), slip));
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        if (withDescription)
            pick(screen.findChild<DbLookupCombo*>(QStringLiteral("CmbIdDesc")),
                 QStringLiteral("INSS"));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtReferencia")),
                 QStringLiteral("8%"));
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text, message);
        QVERIFY(screen.lines()->isEditing());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem")), 0);
        screen.lines()->cancel();
    }

    // A new slip proposes the person's usual INSS and FGTS; the checks of
    // "Salvar" stop in order; negative values are saved positive.
    void newSlip() {
        insert(QStringLiteral("INSERT INTO HoleriteFunc (Nome, Cpf, Ativo, Inss, Fgts) VALUES "
                              "('Bruno Lima', '11144477735', ?, 50, 60)"),
               {true}, QStringLiteral("IdFunc"));
        ScriptedDesktop desk;
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        click(screen, QStringLiteral("ToolInsert"));
        QCOMPARE(screen.slips()->value(QStringLiteral("MesRef")).toInt(), 6);
        QCOMPARE(screen.slips()->value(QStringLiteral("AnoRef")).toInt(), 2024);
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Preencha o Campo Pessoa !"));
        pick(screen.findChild<DbLookupCombo*>(QStringLiteral("CmbIdFunc")),
             QStringLiteral("Ana Souza"));
        QCOMPARE(screen.slips()->asDouble(QStringLiteral("Inss")), 88.0);
        QCOMPARE(screen.slips()->asDouble(QStringLiteral("Fgts")), 120.0);
        screen.slips()->setValue(QStringLiteral("DataCad"), kToday.addDays(1));
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("O campo Data não pode ter Data maior que a de Hoje !"));
        screen.slips()->setValue(QStringLiteral("DataCad"), kToday);
        screen.slips()->setValue(QStringLiteral("Fgts"), -120.0);
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(
            db().scalar(QStringLiteral("SELECT Fgts FROM HoleriteFolha WHERE IdFunc = ?"), {ana})
                .toDouble(),
            120.0);

        // A line typed on the slip just saved is stored with it and stays shown.
        const int newSlipId = screen.slips()->value(QStringLiteral("IdFolha")).toInt();
        QVERIFY(newSlipId > 0);
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        pick(screen.findChild<DbLookupCombo*>(QStringLiteral("CmbIdDesc")),
             QStringLiteral("Salário"));
        typeInto(screen.findChild<DbAmountEdit*>(QStringLiteral("EdtCredito")),
                 QStringLiteral("1500,00"));
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE IdFolha = ? AND "
                                      "Credito = 1500"),
                       {newSlipId}),
                 1);
        QCOMPARE(screen.lines()->recordCount(), 1);
        QCOMPARE(screen.EdtCred->text(), QStringLiteral("1.500,00"));

        // Choosing another person on a stored slip proposes nothing.
        QVERIFY(screen.slips()->locate(QStringLiteral("IdFunc"), ana));
        pick(screen.findChild<DbLookupCombo*>(QStringLiteral("CmbIdFunc")),
             QStringLiteral("Bruno Lima"));
        QCOMPARE(screen.slips()->asDouble(QStringLiteral("Inss")), 88.0);
        QCOMPARE(screen.slips()->asDouble(QStringLiteral("Fgts")), 120.0);
        screen.slips()->cancel();
    }

    void searches_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");  // Cod, Até, Mês, Ano
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("listed");  // slip numbers by position (1-based)
        QTest::newRow("cod range")
            << "BtnListaCod" << QStringList{"9", "10", "", ""} << "" << QList<int>{10, 9};
        QTest::newRow("cod reversed") << "BtnListaCod" << QStringList{"10", "9", "", ""}
                                      << "Cod1 está maior que Cod2, verifique !" << QList<int>{};
        QTest::newRow("cod not a number") << "BtnListaCod" << QStringList{"9a", "", "", ""}
                                          << "Código1 não é válido, verifique !" << QList<int>{};
        QTest::newRow("cod not found") << "BtnListaCod" << QStringList{"99", "", "", ""}
                                       << "Cod não Localizado !" << QList<int>{};
        QTest::newRow("ref month out")
            << "BtnListaRef" << QStringList{"", "", "13", "2024"}
            << "Mês de Ref fora do padrão válido, verifique !" << QList<int>{};
        QTest::newRow("ref year invalid") << "BtnListaRef" << QStringList{"", "", "3", "20x4"}
                                          << "Ano de Ref inválido, verifique !" << QList<int>{};
        QTest::newRow("ref found")
            << "BtnListaRef" << QStringList{"", "", "3", "2023"} << "" << QList<int>{3};
        QTest::newRow("person missing") << "BtnListaPessoa" << QStringList{"", "", "", ""}
                                        << "Escolha uma Pessoa !" << QList<int>{};
    }
    void searches() {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QList<int>, listed);
        QList<int> slips;
        for (int i = 1; i <= 17; ++i)
            slips << addSlip(ana, i == 3 ? 3 : 5, i == 3 ? 2023 : 2024);
        ScriptedDesktop desk;
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        // Opening lists the newest 15.
        QCOMPARE(screen.slips()->recordCount(), 15);
        QCOMPARE(screen.slips()->value(QStringLiteral("IdFolha")).toInt(), slips.last());
        click(screen, QStringLiteral("ToolConsulta"));
        QVERIFY(screen.PanelConsulta->isVisible());
        const QList<QLineEdit*> edits = {screen.EdtCod, screen.EdtAte, screen.EdtMes,
                                         screen.EdtAno};
        for (int i = 0; i < edits.size(); ++i) {
            QString text = typed.at(i);
            // Codes are the slips' own numbers: 9 and 10 are the 9th and 10th.
            if (i < 2 && !text.isEmpty() && text.toInt() >= 1 && text.toInt() <= 17 &&
                text != QStringLiteral("99"))
                text = QString::number(slips.at(text.toInt() - 1));
            if (!text.isEmpty())
                typeInto(edits.at(i), text);
        }
        clickButton(screen, button);
        if (message.isEmpty()) {
            ZV_VERIFY_NO_MESSAGE(desk);
            QList<int> got;
            for (int r = 0; r < screen.slips()->recordCount(); ++r)
                got << screen.slips()
                           ->valueAt(r, screen.slips()->fieldIndex(QStringLiteral("IdFolha")))
                           .toInt();
            QList<int> expected;
            for (int n : listed)
                expected << slips.at(n - 1);
            QCOMPARE(got, expected);
        } else {
            QCOMPARE(desk.lastMessage().text, message);
        }
        clickButton(screen, QStringLiteral("BtnPadrao"));
        QCOMPARE(screen.slips()->recordCount(), 15);
    }

    // Removing a person takes their slips and lines along, all or nothing.
    void removePersonWhole() {
        const int slip = addSlip(ana);
        addLine(slip, salario, 1500, QVariant());
        const int other =
            insert(QStringLiteral("INSERT INTO HoleriteFunc (Nome, Cpf, Ativo) VALUES "
                                  "('Bruno Lima', '11144477735', ?)"),
                   {true}, QStringLiteral("IdFunc"));
        addLine(addSlip(other), salario, 900, QVariant());
        // A forced failure on the last delete: nothing of Ana may go.
        if (db().engine() == Engine::SQLite) {
            db().exec(
                QStringLiteral("CREATE TRIGGER block_func BEFORE DELETE ON HoleriteFunc "
                               "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
        } else {
            db().exec(
                QStringLiteral("CREATE FUNCTION block_func() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'bloqueado'; END $$ LANGUAGE plpgsql"));
            db().exec(
                QStringLiteral("CREATE TRIGGER block_func BEFORE DELETE ON HoleriteFunc "
                               "FOR EACH ROW EXECUTE FUNCTION block_func()"));
        }
        QVERIFY_THROWS_EXCEPTION(DbError, payroll::removePerson(db(), ana));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem")), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteFolha")), 2);
        db().exec(db().engine() == Engine::SQLite
                      ? QStringLiteral("DROP TRIGGER block_func")
                      : QStringLiteral("DROP TRIGGER block_func ON HoleriteFunc"));

        ScriptedDesktop desk;
        TFHorelitePessoa screen(*tab);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.people()->locate(QStringLiteral("IdFunc"), ana));
        desk.answer(Desktop::Yes);
        click(screen, QStringLiteral("ToolRemover"));
        QVERIFY(desk.lastMessage().text.startsWith(
            QStringLiteral("Tem certeza que deseja remover este cadastro ?\n")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteFunc")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteFolha")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem")), 1);
    }

    // Two equal lines of one slip are changed apart.
    void equalLinesEditedApart() {
        const int slip = addSlip(ana);
        addLine(slip, salario, 100, QVariant());
        addLine(slip, salario, 100, QVariant());
        ScriptedDesktop desk;
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.slips()->locate(QStringLiteral("IdFolha"), slip));
        QCOMPARE(screen.lines()->recordCount(), 2);
        QVERIFY2(screen.sizeHint().width() <= 1366 && screen.sizeHint().height() <= 740,
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(screen.sizeHint().width())
                                .arg(screen.sizeHint().height())));
        screen.lines()->last();
        auto* reference = screen.findChild<DbLineEdit*>(QStringLiteral("EdtReferencia"));
        reference->setFocus();
        reference->selectAll();
        typeText(QStringLiteral("15 dias"));
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE Referencia = '15 dias'")),
            1);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE Referencia = '30 dias'")),
            1);

        // Removing one of them leaves the other, and the totals follow.
        QCOMPARE(screen.EdtCred->text(), QStringLiteral("200,00"));
        desk.answer(Desktop::Yes);
        QTest::mouseClick(screen.linesArea()->navigator()->button(DbNavigator::Delete),
                          Qt::LeftButton);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE IdFolha = ?"), {slip}),
            1);
        QCOMPARE(screen.EdtCred->text(), QStringLiteral("100,00"));
    }

    // The payslip, two copies a page, read back from the PDF.
    void payslipPrinted() {
        db().exec(
            QStringLiteral("UPDATE Zelvara SET Igreja = 'Igreja Viva', CNPJ = '12345678000195'"));
        tab->TbZelvara->refresh();
        const int slip = addSlip(ana);
        addLine(slip, salario, 1500, QVariant());
        addLine(slip, salario, 200, QVariant(), QStringLiteral("Extra"));
        addLine(slip, inss, QVariant(), 165, QStringLiteral("11%"));
        ScriptedDesktop desk;
        QTemporaryDir dir;
        desk.setPdfFolder(dir.path());
        TFHorelite screen(*tab);
        QVERIFY(showActive(&screen));
        QVERIFY(screen.slips()->locate(QStringLiteral("IdFolha"), slip));
        screen.findChild<QAction*>(QStringLiteral("ImprimirSelecionado"))->trigger();
        QCOMPARE(desk.documents().size(), 1);
        const QStringList pages = pdftest::pageTexts(desk.documents().last().pdfPath);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first();
        QCOMPARE(page.count(QStringLiteral("Holerite")), 2);
        QCOMPARE(page.count(QStringLiteral("Igreja Viva")), 2);
        QVERIFY2(page.contains(QStringLiteral("529.982.247-25")), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("05/2024")));
        const QString totals = pdftest::lineWith(page, QStringLiteral("Totais:")).simplified();
        QCOMPARE(totals, QStringLiteral("Totais: 1.700,00 165,00"));
        const QString bases = pdftest::lineWith(page, QStringLiteral("Inss:")).simplified();
        QCOMPARE(bases, QStringLiteral("Inss: 88,00 Fgts: 120,00 Líquido a Receber: 1.535,00"));
        QCOMPARE(page.count(QStringLiteral("Assinatura do Funcionário")), 2);
    }

    // People: a CPF already registered is refused; a name already registered
    // is asked about (No keeps editing, Yes saves).
    void personChecks() {
        ScriptedDesktop desk;
        TFHorelitePessoa screen(*tab);
        QVERIFY(showActive(&screen));
        click(screen, QStringLiteral("ToolInsert"));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome")),
                 QStringLiteral("Ana Souza"));
        click(screen, QStringLiteral("ToolSalvar"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Preencha o Campo CPF !"));
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Atenção"));
        auto* cpf = screen.findChild<DbMaskEdit*>(QStringLiteral("EdtCpf"));
        QVERIFY(cpf);
        cpf->setFocus();
        cpf->setCursorPosition(0);
        typeText(QStringLiteral("52998224725"));
        QCOMPARE(cpf->displayText(), QStringLiteral("529.982.247-25"));
        click(screen, QStringLiteral("ToolSalvar"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Este CPF já está cadastrado."));
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Atenção"));
        cpf->setFocus();
        cpf->selectAll();
        press(Qt::Key_Delete);
        cpf->setCursorPosition(0);
        typeText(QStringLiteral("11144477735"));
        desk.answer(Desktop::No);
        click(screen, QStringLiteral("ToolSalvar"));
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Já tem cadastro com este nome, deseja continuar?"));
        QVERIFY(screen.people()->isEditing());
        desk.answer(Desktop::Yes);
        click(screen, QStringLiteral("ToolSalvar"));
        QCOMPARE(
            count(QStringLiteral(
                      "SELECT COUNT(*) FROM HoleriteFunc WHERE Cpf = '11144477735' AND Ativo = ?"),
                  {true}),
            1);
        // Listed with its dots and dash, as the slip prints it.
        QVERIFY(screen.people()->locate(QStringLiteral("Cpf"), QStringLiteral("11144477735")));
        QCOMPARE(screen.people()->text(QStringLiteral("C_PF")), QStringLiteral("111.444.777-35"));
        // "Editar" puts the person shown into edit.
        QAction* edit = screen.findChild<QAction*>(QStringLiteral("ToolEdit"));
        QVERIFY(edit && edit->isEnabled());
        edit->trigger();
        QVERIFY(screen.people()->isEditing());
        screen.people()->cancel();
    }

    // Descriptions: unique, not removed while a line uses them, hidden once
    // deactivated.
    void descriptionChecks() {
        addLine(addSlip(ana), salario, 100, QVariant());
        ScriptedDesktop desk;
        TFHoreliteDesc screen(*tab);
        QVERIFY(showActive(&screen));
        click(screen, QStringLiteral("ToolInsert"));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtDescricao")),
                 QStringLiteral("INSS"));
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Descrição Já Cadastrada !"));
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Atenção"));
        screen.descriptions()->setValue(QStringLiteral("Descricao"), QString());
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Preencha o Campo Descrição!"));
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Aviso"));
        screen.descriptions()->cancel();
        QVERIFY(
            screen.descriptions()->locate(QStringLiteral("Descricao"), QStringLiteral("Salário")));
        click(screen, QStringLiteral("ToolRemover"));
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral(
                     "Este Item não pode ser removido, pois já relacionado em outras tabelas"));
        QVERIFY(screen.descriptions()->locate(QStringLiteral("Descricao"), QStringLiteral("INSS")));
        screen.descriptions()->setValue(QStringLiteral("Descricao"), QStringLiteral("Salário"));
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Ops, Descrição Já Cadastrada !"));
        screen.descriptions()->cancel();
        screen.descriptions()->setValue(QStringLiteral("Ativo"), false);
        click(screen, QStringLiteral("ToolSave"));
        QCOMPARE(screen.descriptions()->recordCount(), 1);
        QCOMPARE(
            count(QStringLiteral("SELECT COUNT(*) FROM HoleriteDesc WHERE Ativo = ?"), {false}), 1);
    }
};

// Supplies main, with the application object that widgets need. The .moc include after it brings
// in the meta-object code for the Q_OBJECT class, needed because that class is declared in a
// source file and not in a header.
QTEST_MAIN(PayrollTest)
#include "payroll_test.moc"
