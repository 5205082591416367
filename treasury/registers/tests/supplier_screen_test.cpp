#include "registers/supplier_screen.h"
#include "register/register_area.h"
#include "register_test_support.h"
#include "ui/db_navigator.h"

#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace regtest;
using namespace zvtest;

class SupplierScreenTest : public QObject {
    Q_OBJECT
    Fixture fx;

    // Only the name, services and activity vary; the contact person and phone are fixed. The
    // returned number is the new row's Cod, which cadastroShowsTheContactFound compares with the
    // screen's current contact. Activity 0 stands for a contact that belongs to none of the
    // activities a test inserts.
    int addContact(const QString& name, const QString& services = QString(), int activity = 0) {
        return fx.insert(
            QStringLiteral("INSERT INTO Fornec (Nome, Contato, Servicos, CdAtividade, Fone1) "
                           "VALUES (?, 'Ana', ?, ?, '3333-0000')"),
            {name, services, activity});
    }
    // Page 1 is made current first so that the typing and the click reach visible controls.
    // formIndex is the button id inside RgForma, numbered as in the "form" column of
    // searchForms_data.
    void search(TFFornec& form, const QString& column, int formIndex, const QString& text) {
        form.PageControl1->setCurrentIndex(1);
        form.CmbColuna->setCurrentText(column);
        form.RgForma->button(formIndex)->setChecked(true);
        typeInto(form.EdtPesquisa, text);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BtnPesquisa")),
                          Qt::LeftButton);
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no test sees
    // rows left by another. The names are near misses of one another: "Luzia" against "Luz", "Casa
    // Silva" against "Silva Materiais". searchForms counts on exactly nine rows, so a name added
    // here changes that number and the "another column" list.
    void init() {
        fx.fresh();
        for (const char* name :
             {"Silva Materiais", "Casa Silva", "Casa da Luz Ltda", "Luz e Som", "Luzia", "Luz",
              "D'Ávila Ferragens", "100% Tintas", "José Elétrica"})
            addContact(QString::fromUtf8(name), QStringLiteral("Diversos"));
    }
    void cleanup() { fx.reset(); }

    void searchForms_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("form");  // Contenha, Primeira Letra, Última Letra, Exatamente
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("first letters") << "Nome" << 1 << "SILVA" << QStringList{"Silva Materiais"};
        QTest::newRow("last letters") << "Nome" << 2 << "SILVA" << QStringList{"Casa Silva"};
        QTest::newRow("exactly: word before, after, alone")
            << "Nome" << 3 << "LUZ" << QStringList{"Casa da Luz Ltda", "Luz", "Luz e Som"};
        QTest::newRow("contains, accents ignored")
            << "Nome" << 0 << "ELETRICA" << QStringList{QString::fromUtf8("José Elétrica")};
        QTest::newRow("quotation mark is a character")
            << "Nome" << 0 << "D'A" << QStringList{QString::fromUtf8("D'Ávila Ferragens")};
        QTest::newRow("percent is a character")
            << "Nome" << 0 << "0%" << QStringList{"100% Tintas"};
        QTest::newRow("another column") << "Servicos" << 1 << "DIV"
                                        << QStringList{"100% Tintas",
                                                       "Casa da Luz Ltda",
                                                       "Casa Silva",
                                                       QString::fromUtf8("D'Ávila Ferragens"),
                                                       QString::fromUtf8("José Elétrica"),
                                                       "Luz",
                                                       "Luz e Som",
                                                       "Luzia",
                                                       "Silva Materiais"};
    }
    void searchForms() {
        QFETCH(QString, column);
        QFETCH(int, form);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        ScriptedDesktop desk;
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        search(screen, column, form, text);
        QCOMPARE(screen.EdtPesquisa->text(), text.toUpper());
        QCOMPARE(regtest::column(*screen.generalResults(), QStringLiteral("Nome")), found);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Fornec")), 9);
    }

    // An empty text leaves the last result list as it was.
    void emptyTextKeepsTheList() {
        ScriptedDesktop desk;
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        search(screen, QStringLiteral("Nome"), 1, QStringLiteral("CASA"));
        QCOMPARE(screen.generalResults()->recordCount(), 2);
        screen.EdtPesquisa->clear();
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnPesquisa")),
                          Qt::LeftButton);
        QCOMPARE(screen.generalResults()->recordCount(), 2);
    }

    // The contact found becomes the current one on "Cadastro"; the one
    // registered last is shown first when the screen opens.
    void cadastroShowsTheContactFound() {
        const int last = addContact(QStringLiteral("Zélia Som"));
        ScriptedDesktop desk;
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.contacts()->value(QStringLiteral("Cod")).toInt(), last);
        QStringList hints;
        for (DbNavigator::Button b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next,
                                      DbNavigator::Last, DbNavigator::Insert, DbNavigator::Delete,
                                      DbNavigator::Edit, DbNavigator::Post, DbNavigator::Cancel})
            hints << screen.mainArea()->navigator()->button(b)->toolTip();
        QCOMPARE(hints, QStringList({"Primeiro", "Anterior", "Próximo", "Último", "Novo", "Delete",
                                     "Edite", "Salvar", "Cancelar"}));
        QVERIFY2(screen.sizeHint().width() <= 1366 && screen.sizeHint().height() <= 740,
                 qPrintable(QStringLiteral("%1 x %2")
                                .arg(screen.sizeHint().width())
                                .arg(screen.sizeHint().height())));
        search(screen, QStringLiteral("Nome"), 1, QStringLiteral("LUZI"));
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnCadastroGeral")),
                          Qt::LeftButton);
        QCOMPARE(screen.PageControl1->currentIndex(), 0);
        QCOMPARE(screen.contacts()->text(QStringLiteral("Nome")), QStringLiteral("Luzia"));
    }

    void contactsByActivity() {
        const int grafica =
            fx.insert(QStringLiteral("INSERT INTO FornecAtividade (Nome) VALUES ('Gráfica')"));
        fx.insert(QStringLiteral("INSERT INTO FornecAtividade (Nome) VALUES ('Som')"));
        addContact(QStringLiteral("Imprima Já"), QString(), grafica);
        addContact(QStringLiteral("Art Print"), QString(), grafica);
        ScriptedDesktop desk;
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        screen.PageControl1->setCurrentIndex(2);
        screen.CmbAtividades->setFocus();
        QTest::keyClick(screen.CmbAtividades, Qt::Key_Home);  // "Gráfica", first by name
        QCOMPARE(regtest::column(*screen.activityResults(), QStringLiteral("Nome")),
                 (QStringList{"Art Print", QString::fromUtf8("Imprima Já")}));
    }

    // Closing with a change not saved asks; Yes keeps the screen open,
    // Cancel drops the change.
    void closingWithAChangeAsks() {
        ScriptedDesktop desk;
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        screen.PageControl1->setCurrentIndex(0);
        auto* name = screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome"));
        QVERIFY(name);
        typeInto(name, QStringLiteral("X"));
        QVERIFY(screen.contacts()->isEditing());
        desk.answer(Desktop::Yes);
        screen.close();
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QVERIFY(screen.isVisible());
        desk.answer(Desktop::Cancel);
        screen.close();
        QVERIFY(!screen.isVisible());
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Fornec WHERE Nome LIKE '%X'")), 0);
    }

    // The report lists every contact by name; a deleted one is gone.
    void reportListsTheContacts() {
        fx.db().exec(QStringLiteral("DELETE FROM Fornec WHERE Nome = 'Luzia'"));
        QTemporaryDir dir;
        ScriptedDesktop desk;
        desk.setPdfFolder(dir.path());
        TFFornec screen(fx.tab());
        QVERIFY(showActive(&screen));
        QVERIFY(clickAction(screen.findChild<QAction*>(QStringLiteral("ToolRelatorio"))));
        QCOMPARE(desk.documents().size(), 1);
        const QString text = pdftest::pdfText(dir.filePath(QStringLiteral("preview-1.pdf")));
        QVERIFY2(text.contains(QStringLiteral("Contatos / Fornecedores")), qPrintable(text));
        for (const char* caption : {"Nome", "Contato", "Fone1", "Fone2", "Celular"})
            QVERIFY(text.contains(QLatin1String(caption)));
        QVERIFY(text.indexOf(QStringLiteral("Casa Silva")) <
                text.indexOf(QStringLiteral("Luz e Som")));
        QVERIFY(!text.contains(QStringLiteral("Luzia")));
    }
};

// Supplies main(). The .moc include after it is needed because a Q_OBJECT class is defined in this
// .cpp and not in a header.
QTEST_MAIN(SupplierScreenTest)
#include "supplier_screen_test.moc"
