#include "shell/system_init_screen.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "screen_fixture.h"
#include "shell/screen_table.h"
#include "shell/system_init_rules.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"

#include <QComboBox>
#include <QLabel>

#include <QPushButton>

class SystemInitScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        f.start();
        // The screen asks this function for the date, so it must be replaced before a screen is
        // built. With the real date the number of listed months would change from month to month.
        f.tab->today = [] { return QDate(2026, 3, 15); };
        f.addDepartment(QStringLiteral("Missões"), true);
        f.addDepartment(QStringLiteral("Ágape"), true);
    }
    void cleanup() { f.stop(); }

    void listsStartedPeriodsWithTheCurrentMonthSelected();
    void cancelChangesNothing();
    void yesStartsTheCashBook();
    void anEarlierMonthCanBeChosen();
    void theBalanceGoesToTheChosenDepartment();
    void withoutDepartmentsTheRegisterIsOfferedFirst();

private:
    // The field starts with "0,00"; selecting everything first makes the typed text replace it
    // instead of being mixed in.
    void typeBalance(TFIniciarSistema& screen, const QString& text) {
        DbAmountEdit* edit = screen.balanceEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void pressConfirm(TFIniciarSistema& screen) {
        QTest::mouseClick(screen.confirmButton(), Qt::LeftButton);
    }
    // A table name cannot be a bound parameter, so it is put into the text; the callers pass fixed
    // names.
    int rows(const QString& table) {
        return f.count(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    }

    ScreenFixture f;
};

void SystemInitScreenTest::listsStartedPeriodsWithTheCurrentMonthSelected() {
    TFIniciarSistema screen(*f.tab);
    screen.show();
    QCOMPARE(screen.windowTitle(), QStringLiteral("Iniciar Sistema"));
    DbGrid* grid = screen.periodList();
    // The list ends with the current month: 26 full years and the first three months of 2026 give
    // 315 rows, which means it begins with January 2000. Later periods must not be offered.
    QCOMPARE(grid->model()->rowCount(), 26 * 12 + 3);
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mes"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DataIni"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DataFim"));
    const int last = grid->model()->rowCount() - 1;
    QCOMPARE(grid->currentIndex().row(), last);
    QCOMPARE(grid->model()->index(last, 0).data().toString(), QStringLiteral("Março"));
    QCOMPARE(grid->model()->index(last, 1).data().toString(), QStringLiteral("01/03/2026"));
    QCOMPARE(screen.balanceEdit()->text(), QStringLiteral("0,00"));
}

void SystemInitScreenTest::cancelChangesNothing() {
    TFIniciarSistema screen(*f.tab);
    screen.show();
    typeBalance(screen, QStringLiteral("1234,5"));
    // The question is asked while the click is being handled, so its answer has to be set before
    // the button is pressed.
    f.desk->answer(Desktop::Cancel);
    pressConfirm(screen);

    QCOMPARE(f.desk->messages().size(), 1);
    const auto q = f.desk->lastMessage();
    QCOMPARE(int(q.kind), int(Desktop::Kind::Question));
    // The typed "1234,5" appears with a thousands separator and two decimals. The double spaces
    // around the inserted values are part of the expected text.
    QCOMPARE(q.text, QStringLiteral("Você irá iniciar o Caixa no mês de  Março - 01/03/2026  Com "
                                    "saldo inicial de  1.234,50"));
    QCOMPARE(q.buttons, Desktop::Yes | Desktop::Cancel);
    QCOMPARE(rows(QStringLiteral("CaixaFech")), 0);
    QCOMPARE(rows(QStringLiteral("DepartSaldo")), 0);
    // Nothing was started, so the button must stay usable for another try.
    QVERIFY(screen.confirmButton()->isEnabled());
}

void SystemInitScreenTest::yesStartsTheCashBook() {
    TFIniciarSistema screen(*f.tab);
    screen.show();
    typeBalance(screen, QStringLiteral("250,75"));
    f.desk->answer(Desktop::Yes);
    pressConfirm(screen);

    // The question is recorded along with the final notice, so both appear here in the order they
    // were shown.
    QCOMPARE(f.desk->messageTexts(),
             QStringList({QStringLiteral("Você irá iniciar o Caixa no mês de  Março - 01/03/2026  "
                                         "Com saldo inicial de  250,75"),
                          QStringLiteral("O sistema foi iniciado com sucesso, agora desfrute de "
                                         "todas as ferramentas!")}));
    QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
    QVERIFY(!screen.confirmButton()->isEnabled());

    // The key is looked up by its date, so the test does not depend on how the periods are
    // numbered.
    const int marco =
        f.count(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni = ?"), {QDate(2026, 3, 1)});
    QSqlQuery open = f.db->exec(QStringLiteral("SELECT CdPeriodo, CdMes, SaldoIni FROM CaixaFech"));
    QVERIFY(open.next());
    QCOMPARE(open.value(0).toInt(), marco);
    // CdPeriodo holds the key of one particular month, while CdMes holds the month of the year, 3
    // for March.
    QCOMPARE(open.value(1).toInt(), 3);
    QCOMPARE(open.value(2).toDouble(), 250.75);
    QVERIFY(!open.next());
    QSqlQuery balance =
        f.db->exec(QStringLiteral("SELECT CdPeriodo, CdDepart, SaldoIni FROM DepartSaldo"));
    QVERIFY(balance.next());
    QCOMPARE(balance.value(0).toInt(), marco);
    // The whole balance goes to one department, "Ágape", although it was added second and "Á"
    // comes after "M" by character code. "Missões" gets no row.
    QCOMPARE(balance.value(1).toInt(),
             f.count(QStringLiteral("SELECT Cod FROM Depart WHERE Nome = ?"),
                     {QStringLiteral("Ágape")}));
    QCOMPARE(balance.value(2).toDouble(), 250.75);
    QVERIFY(!balance.next());

    // "Sair" leaves the shared calendar as the other screens expect it.
    QTest::mouseClick(child<QPushButton>(&screen, QStringLiteral("BtnSair")), Qt::LeftButton);
    QVERIFY(!screen.isVisible());
    // TbPeriodo belongs to the shared TTab, so a filter left behind would also hide periods from
    // whoever uses the table next.
    QVERIFY(!f.tab->TbPeriodo->isOpen());
    QVERIFY(f.tab->TbPeriodo->filter().isEmpty());
}

void SystemInitScreenTest::anEarlierMonthCanBeChosen() {
    TFIniciarSistema screen(*f.tab);
    screen.show();
    DbGrid* grid = screen.periodList();
    // With 315 rows the last index is 314 for March, so 315 - 3 = 312 is January.
    grid->setCurrentIndex(grid->model()->index(grid->model()->rowCount() - 3, 0));  // January
    f.desk->answer(Desktop::Yes);
    pressConfirm(screen);
    QCOMPARE(f.desk->messages().first().text,
             QStringLiteral("Você irá iniciar o Caixa no mês de  Janeiro - 01/01/2026  Com saldo "
                            "inicial de  0,00"));
    // The query selects the month itself, so the 1 stands for January and is not a number of rows.
    // No balance was typed, so the initial zero is stored.
    QCOMPARE(f.count(QStringLiteral("SELECT CdMes FROM CaixaFech")), 1);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT SaldoIni FROM CaixaFech")).toDouble(), 0.0);
}

void SystemInitScreenTest::theBalanceGoesToTheChosenDepartment() {
    TFIniciarSistema screen(*f.tab);
    screen.show();
    QComboBox* choice = screen.departmentChoice();
    QCOMPARE(choice->count(), 2);
    QCOMPARE(choice->currentText(), QStringLiteral("Ágape"));  // the first by name
    QVERIFY(!child<QLabel>(&screen, QStringLiteral("LblSemDepartamento"))->isVisible());
    choice->setCurrentIndex(choice->findText(QStringLiteral("Missões")));
    typeBalance(screen, QStringLiteral("1500"));
    f.desk->answer(Desktop::Yes);
    pressConfirm(screen);
    QCOMPARE(f.desk->lastMessage().text,
             QStringLiteral(
                 "O sistema foi iniciado com sucesso, agora desfrute de todas as ferramentas!"));
    QCOMPARE(rows(QStringLiteral("DepartSaldo")), 1);
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT d.Nome FROM DepartSaldo s JOIN Depart d ON "
                                         "d.Cod = s.CdDepart"))
                 .toString(),
             QStringLiteral("Missões"));
}

// A book started before any department exists says so, and offers the
// register; the department made there is taken at once.
void SystemInitScreenTest::withoutDepartmentsTheRegisterIsOfferedFirst() {
    f.db->exec(QStringLiteral("DELETE FROM Depart"));
    TFIniciarSistema screen(*f.tab);
    screen.show();
    QCOMPARE(screen.departmentChoice()->count(), 0);
    QVERIFY(child<QLabel>(&screen, QStringLiteral("LblSemDepartamento"))->isVisible());

    // "Não": nothing is written, the screen stays.
    f.desk->answer(Desktop::No);
    pressConfirm(screen);
    QCOMPARE(
        f.desk->messageTexts(),
        QStringList{QStringLiteral("Nenhum departamento cadastrado! O saldo inicial pertence a um "
                                   "departamento. Deseja cadastrar os departamentos agora?")});
    QCOMPARE(f.desk->lastMessage().buttons, Desktop::Yes | Desktop::No);
    QCOMPARE(rows(QStringLiteral("CaixaFech")), 0);

    // "Sim" opens the register (here: one department is registered in it).
    bool registerOpened = false;
    const ScreenOpener before = replaceScreenOpener(
        QStringLiteral("TFDepartamento"), [this, &registerOpened](TTab&, QWidget*) {
            registerOpened = true;
            f.addDepartment(QStringLiteral("Geral"), true);
        });
    f.desk->answer(Desktop::Yes);  // the register
    f.desk->answer(Desktop::Yes);  // the start itself
    pressConfirm(screen);
    replaceScreenOpener(QStringLiteral("TFDepartamento"), before);
    QVERIFY(registerOpened);
    QCOMPARE(screen.departmentChoice()->currentText(), QStringLiteral("Geral"));
    QVERIFY(!child<QLabel>(&screen, QStringLiteral("LblSemDepartamento"))->isVisible());
    QCOMPARE(f.desk->lastMessage().text,
             QStringLiteral(
                 "O sistema foi iniciado com sucesso, agora desfrute de todas as ferramentas!"));
    QCOMPARE(f.db->scalar(QStringLiteral("SELECT d.Nome FROM DepartSaldo s JOIN Depart d ON "
                                         "d.Cod = s.CdDepart"))
                 .toString(),
             QStringLiteral("Geral"));
}

QTEST_MAIN(SystemInitScreenTest)
#include "system_init_screen_test.moc"
