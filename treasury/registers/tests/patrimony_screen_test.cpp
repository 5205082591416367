#include "register_test_support.h"
#include "registers/patrimony_register.h"

#include "data/db_error.h"
#include "patrimony/patrimony_numbers.h"
#include "payroll/testing/schema_step6.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace regtest;
using namespace zvtest;

class PatrimonyScreenTest : public QObject {
    Q_OBJECT
    Fixture fx;
    int louvor = 0;
    int escola = 0;

    // The bound values follow the order of the SQL, number before name, and not that of the
    // parameters. A department of 0 is stored as NULL, meaning none. An inactive item also gets an
    // exit date, so the row looks like one removed through the screen, while an active one has
    // NULL there.
    int addItem(const QString& name, double numero, double quantidade, double valor, int depart,
                bool active = true) {
        return fx.insert(
            QStringLiteral(
                "INSERT INTO Patrim (Numero, Nome, Quantidade, Valor, CdDepart, "
                "Responsavel, Ativo, DataSaida) VALUES (?, ?, ?, ?, ?, 'Pr. Lucas', ?, ?)"),
            {numero, name, quantidade, valor, depart == 0 ? QVariant() : QVariant(depart), active,
             active ? QVariant() : QVariant(QStringLiteral("2024-05-02"))});
    }
    // Builds the object name from the column name, so "Numero" finds "EdtNumero". A field without
    // such an editor gives null.
    DbLineEdit* edit(TFPatrimonio& screen, const QString& field) {
        return screen.findChild<DbLineEdit*>(QStringLiteral("Edt") + field);
    }
    void save(TFPatrimonio& screen) {
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
    }
    // Counts the documents before and after, and reads the last one only if exactly one was added.
    // Otherwise a print that produced nothing would go unnoticed, and the text of an earlier
    // report would be checked in its place. The marker returned instead has none of the texts the
    // tests look for. The folder must still exist when the PDF is read, so the caller owns it.
    QString printed(TFPatrimonio& screen, ScriptedDesktop& desk, QTemporaryDir& dir,
                    const std::function<void()>& print) {
        desk.setPdfFolder(dir.path());
        const int before = int(desk.documents().size());
        print();
        if (desk.documents().size() != before + 1)
            return QStringLiteral("<no document>");
        (void)screen;
        return pdftest::pdfText(desk.documents().last().pdfPath);
    }

private slots:
    void init() {
        fx.fresh();
        step6test::bringUpToDate(fx.db());
        louvor = fx.insert(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES ('Louvor', ?)"),
                           {true});
        escola = fx.insert(
            QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES ('Escola Bíblica', ?)"),
            {true});
        fx.tab().TbDepart->refresh();
    }
    void cleanup() { fx.reset(); }

    // A number another item has (a removed one too) is refused with the
    // other item's code; the item's own number is no obstacle.
    void numberTakenIsRefused() {
        addItem(QStringLiteral("Violão"), 10, 1, 800, louvor);
        const int removed = addItem(QStringLiteral("Projetor velho"), 11, 1, 900, escola, false);
        ScriptedDesktop desk;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        QCOMPARE(focused(), edit(screen, QStringLiteral("Numero")));
        typeText(QStringLiteral("11"));
        typeInto(edit(screen, QStringLiteral("Nome")), QStringLiteral("Projetor"));
        save(screen);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Este número já está cadastrado no registo:%1").arg(removed));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(focused(), edit(screen, QStringLiteral("Numero")));
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Patrim")), 2);

        typeInto(edit(screen, QStringLiteral("Numero")), QStringLiteral("2"));  // "112"
        edit(screen, QStringLiteral("Numero"))->selectAll();
        typeText(QStringLiteral("12"));
        save(screen);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Patrim WHERE Numero = 12 AND "
                                         "Ativo = ?"),
                          {true}),
                 1);

        // Saving the violin again with its own number goes through.
        QVERIFY(screen.items()->locate(QStringLiteral("Nome"), QStringLiteral("Violão")));
        typeInto(edit(screen, QStringLiteral("Local")), QStringLiteral("Templo"));
        save(screen);
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(
            fx.db().scalar(QStringLiteral("SELECT Local FROM Patrim WHERE Numero = 10")).toString(),
            QStringLiteral("Templo"));
    }

    // An exit date removes the item: gone from "Ativos" at once, listed
    // under "Removidos"; the quantity times the value is its total.
    void exitDateRemovesTheItem() {
        const int cadeiras = addItem(QStringLiteral("Cadeiras"), 1, 3, 12.5, louvor);
        addItem(QStringLiteral("Mesa"), 2, 1, 300, louvor);
        ScriptedDesktop desk;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        QVERIFY(screen.items()->locate(QStringLiteral("Cod"), cadeiras));
        QCOMPARE(screen.items()->displayText(QStringLiteral("Tot_al")), QStringLiteral("37,50"));
        QVERIFY2(screen.sizeHint().width() <= 1366 && screen.sizeHint().height() <= 740,
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(screen.sizeHint().width())
                                .arg(screen.sizeHint().height())));
        QCOMPARE(screen.PanelCount->text(), QStringLiteral("002"));
        typeInto(screen.findChild<QWidget*>(QStringLiteral("EdtDataSaida")),
                 QStringLiteral("03/05/2024"));
        typeInto(edit(screen, QStringLiteral("Motivo")), QStringLiteral("Doadas"));
        save(screen);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.db()
                     .scalar(QStringLiteral("SELECT Ativo FROM Patrim WHERE Cod = ?"), {cadeiras})
                     .toBool(),
                 false);
        QCOMPARE(column(*screen.items(), QStringLiteral("Nome")), QStringList{"Mesa"});
        QCOMPARE(screen.PanelCount->text(), QStringLiteral("001"));
        screen.RgFiltro->button(1)->click();
        QCOMPARE(column(*screen.items(), QStringLiteral("Nome")), QStringList{"Cadeiras"});
        QCOMPARE(column(*screen.reportList(), QStringLiteral("Nome")), QStringList{"Cadeiras"});
    }

    // The report takes what the list holds under "Filtro" and the group
    // chosen; items without a department have a group of their own; "Total
    // Geral:" adds up what is printed.
    void reportFollowsTheChoices() {
        pdftest::failOnCutOffText();
        addItem(QStringLiteral("Cadeiras"), 1, 3, 12.5, louvor);
        addItem(QStringLiteral("Bebedouro"), 2, 2, 10, 0);
        addItem(QStringLiteral("Projetor velho"), 3, 1, 100, escola, false);
        addItem(QStringLiteral("Quadro"), 4, 1, 5, escola);
        ScriptedDesktop desk;
        QTemporaryDir dir;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        screen.PageControl1->setCurrentIndex(1);
        screen.ChkTodos->setChecked(true);
        QString text = printed(screen, desk, dir, [&] { screen.printReport(); });
        QVERIFY2(text.contains(QStringLiteral("Relatório do Patrimônio")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Lista de Todos Departamentos")));
        QVERIFY(text.contains(QStringLiteral("Sem Departamento")));
        QVERIFY(text.contains(QStringLiteral("Bebedouro")));
        QVERIFY(!text.contains(QStringLiteral("Projetor")));
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("Total Geral:")).simplified(),
                 QStringLiteral("Total Geral: 62,50"));
        // Beside the screen, not modal: the choices below go on working.
        QVERIFY(desk.documents().last().apart);
        // The groups in name order, those without one last.
        QVERIFY(text.indexOf(QStringLiteral("Escola Bíblica")) <
                text.indexOf(QStringLiteral("Louvor")));
        QVERIFY(text.indexOf(QStringLiteral("Louvor")) <
                text.indexOf(QStringLiteral("Sem Departamento")));

        // One department; then only the current item.
        screen.CmbDepart->setFocus();
        QTest::keyClick(screen.CmbDepart, Qt::Key_End);  // "Louvor", last by name
        QVERIFY(!screen.RbTodosDepart->isChecked());
        QCOMPARE(column(*screen.reportList(), QStringLiteral("Nome")), QStringList{"Cadeiras"});
        text = printed(screen, desk, dir, [&] { screen.printReport(); });
        QVERIFY(text.contains(QStringLiteral("Lista do Departamento: Louvor")));
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("Total Geral:")).simplified(),
                 QStringLiteral("Total Geral: 37,50"));

        screen.RbTodosDepart->click();
        screen.RgFiltro->button(2)->click();  // "Todos": the removed projector too
        screen.ChkTodos->setChecked(false);
        QVERIFY(
            screen.reportList()->locate(QStringLiteral("Nome"), QStringLiteral("Projetor velho")));
        text = printed(screen, desk, dir, [&] { screen.printReport(); });
        QVERIFY(text.contains(QStringLiteral("Projetor velho")));
        QVERIFY(!text.contains(QStringLiteral("Cadeiras")));
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("Total Geral:")).simplified(),
                 QStringLiteral("Total Geral: 100,00"));
    }

    void labelModels_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("2 colunas A") << int(PatrimonyLabelModel::A) << 2
                                     << QStringList{"Nr:", "Nome:", "Dep:", "resp:", "Pr. Lucas"}
                                     << QStringList{"Igreja Viva"};
        QTest::newRow("3 colunas B")
            << int(PatrimonyLabelModel::B) << 3 << QStringList{"Nr:", "Nome:", "Dep:"}
            << QStringList{"resp:", "Igreja Viva"};
        QTest::newRow("2 colunas C")
            << int(PatrimonyLabelModel::C) << 2 << QStringList{"Igreja Viva", "Nr:", "Dep:"}
            << QStringList{"resp:"};
    }
    void labelModels() {
        pdftest::failOnCutOffText();
        QFETCH(int, model);
        QFETCH(int, columns);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        fx.db().exec(QStringLiteral("UPDATE Zelvara SET Igreja = 'Igreja Viva'"));
        fx.tab().TbZelvara->refresh();
        addItem(QStringLiteral("Cadeiras"), 7, 3, 12.5, louvor);
        addItem(QStringLiteral("Mesa"), 8, 1, 300, louvor);
        ScriptedDesktop desk;
        QTemporaryDir dir;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        screen.ChkTodos->setChecked(true);
        const QString text = printed(
            screen, desk, dir, [&] { screen.printLabels(PatrimonyLabelModel(model), columns); });
        for (const QString& p : present)
            QVERIFY2(text.contains(p), qPrintable(p + " in " + text));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
        QVERIFY(text.contains(QStringLiteral("Cadeiras")) && text.contains(QStringLiteral("Mesa")));
        QVERIFY(desk.documents().last().apart);
        const QSizeF page = pdftest::pageSize(desk.documents().last().pdfPath);
        QVERIFY2(qAbs(page.width() - 612) < 2,
                 qPrintable(QString::number(page.width())));  // Letter, in points
    }

    // Two workstations cannot give one number to two items: the database
    // refuses the second.
    void numbersUniqueFromTwoConnections() {
        addItem(QStringLiteral("Violão"), 10, 1, 800, louvor);
        // The second connection knows nothing of the screen and its check, so only a rule in the
        // database can stop the insert. The count afterwards shows that the first item alone has
        // the number.
        Database other;
        other.open(fx.settings(), false);
        QVERIFY_THROWS_EXCEPTION(
            DbError, other.exec(QStringLiteral("INSERT INTO Patrim (Numero, Nome, Ativo) VALUES "
                                               "(10, 'Guitarra', ?)"),
                                {true}));
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Patrim WHERE Numero = 10")), 1);
    }

    // The number saved at another workstation between the screen's check and
    // its insert: the screen's own words, naming the item that has it now,
    // and nothing half-saved. Numbers and quantities show as the counts they are.
    void aNumberTakenMeanwhileElsewhereIsRefusedInTheScreensWords() {
        addItem(QStringLiteral("Violão"), 101, 2, 800, louvor);
        Database other;
        other.open(fx.settings(), false);
        ScriptedDesktop desk;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        QCOMPARE(edit(screen, QStringLiteral("Numero"))->text(), QStringLiteral("101"));
        QCOMPARE(edit(screen, QStringLiteral("Quantidade"))->text(), QStringLiteral("2"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        typeText(QStringLiteral("20"));
        typeInto(edit(screen, QStringLiteral("Nome")), QStringLiteral("Projetor"));
        int theirs = 0;
        screen.mainArea()->beforeSave([&](Dataset&) {
            theirs = other
                         .insertReturning(QStringLiteral("INSERT INTO Patrim (Numero, Nome, Ativo) "
                                                         "VALUES (20, 'Telão', ?)"),
                                          {true}, QStringLiteral("Cod"))
                         .toInt();
        });
        save(screen);
        QCOMPARE(desk.messageTexts(),
                 QStringList{
                     QStringLiteral("Este número já está cadastrado no registo:%1").arg(theirs)});
        QVERIFY(screen.items()->isEditing());
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Patrim WHERE Numero = 20")), 1);
        screen.items()->cancel();
    }

    // One navigator under the tabs: over the items, and over the report list
    // while its tab is shown, where it only moves.
    void oneNavigatorFollowsTheTabShown() {
        addItem(QStringLiteral("Violão"), 1, 1, 800, louvor);
        addItem(QStringLiteral("Mesa"), 2, 1, 300, escola);
        ScriptedDesktop desk;
        TFPatrimonio screen(fx.tab());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.findChildren<DbNavigator*>().size(), 1);
        DbNavigator* navigator = screen.mainArea()->navigator();
        QCOMPARE(navigator->dataset(), screen.items());
        QCOMPARE(navigator->button(DbNavigator::First)->toolTip(), QStringLiteral("Inicio"));
        screen.PageControl1->setCurrentIndex(1);
        QVERIFY(navigator->isVisible());
        QCOMPARE(navigator->dataset(), screen.reportList());
        QVERIFY(!navigator->button(DbNavigator::Insert)->isVisible());
        screen.reportList()->first();
        QTest::mouseClick(navigator->button(DbNavigator::Next), Qt::LeftButton);
        QCOMPARE(screen.reportList()->recNo(), 1);
        screen.PageControl1->setCurrentIndex(0);
        QCOMPARE(navigator->dataset(), screen.items());
        QVERIFY(navigator->button(DbNavigator::Insert)->isVisible());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Items that shared a number before the step keep it on the first; the
    // others get new numbers after the highest.
    void stepRenumbersSharedNumbers() {
        // The index must go first, or the second item numbered 5 could not be inserted. Of the
        // numbers 5, 5 and 9, A keeps its 5 and B gets 10, one more than the highest.
        fx.db().exec(QStringLiteral("DROP INDEX ix_Patrim_1"));
        const int first = addItem(QStringLiteral("A"), 5, 1, 1, louvor);
        const int second = addItem(QStringLiteral("B"), 5, 1, 1, louvor);
        addItem(QStringLiteral("C"), 9, 1, 1, louvor);
        makePatrimonyNumbersUnique(fx.db(), QStringLiteral("Patrim"), 1);
        QCOMPARE(fx.db()
                     .scalar(QStringLiteral("SELECT Numero FROM Patrim WHERE Cod = ?"), {first})
                     .toDouble(),
                 5.0);
        QCOMPARE(fx.db()
                     .scalar(QStringLiteral("SELECT Numero FROM Patrim WHERE Cod = ?"), {second})
                     .toDouble(),
                 10.0);
        // Another 9 must now be refused, which shows that C kept its number and that the step made
        // the numbers unique again after the index was dropped.
        QVERIFY_THROWS_EXCEPTION(DbError, addItem(QStringLiteral("D"), 9, 1, 1, louvor));
    }
};

// The class is declared in this .cpp, so its moc file is included after it to make the test slots
// known to Qt.
QTEST_MAIN(PatrimonyScreenTest)
#include "patrimony_screen_test.moc"
