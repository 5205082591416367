#include "register_test_support.h"
#include "registers/department_rules.h"
#include "registers/registers.h"

#include "data/db_error.h"
#include "register/record_search.h"
#include "ui/db_check_box.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>

using namespace regtest;
using namespace zvtest;

namespace {

std::unique_ptr<RegisterScreen> make(TTab& tab, const QString& screen) {
    static const QHash<QString, std::function<RegisterScreen*(TTab&)>> screens = {
        {"TFBairro", [](TTab& t) { return new TFBairro(t); }},
        {"TFCidade", [](TTab& t) { return new TFCidade(t); }},
        {"TFMinisterios", [](TTab& t) { return new TFMinisterios(t); }},
        {"TFCampo", [](TTab& t) { return new TFCampo(t); }},
        {"TFCongreg", [](TTab& t) { return new TFCongreg(t); }},
        {"TFOfertas", [](TTab& t) { return new TFOfertas(t); }},
        {"TFDepartamento", [](TTab& t) { return new TFDepartamento(t); }},
        {"TFDespesas", [](TTab& t) { return new TFDespesas(t); }},
        {"TFFormaPgto", [](TTab& t) { return new TFFormaPgto(t); }},
        {"TFFornecedorAtividade", [](TTab& t) { return new TFFornecedorAtividade(t); }},
        {"TFAgeFon", [](TTab& t) { return new TFAgeFon(t); }},
    };
    return std::unique_ptr<RegisterScreen>(screens.value(screen)(tab));
}

// Finds the name entry by its object name, which the screens tested through it share. Gives null
// when a screen has no such child.
DbLineEdit* nameEdit(QWidget& screen) {
    return screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome"));
}

// How many pixels of a grid cell are drawn in a strong red.
int redPixels(DbGrid* grid, int row, int column) {
    // The viewport is grabbed rather than the whole grid because visualRect() counts from the
    // viewport's corner; headers and frame would shift the cell.
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 or 0. A pixel of (200, 0, 0) counts, while a pale (255, 120,
            // 120), as on the soft edge of a letter, doesn't.
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

}  // namespace

class RegistersScreenTest : public QObject {
    Q_OBJECT
    Fixture fx;

private slots:
    void init() { fx.fresh(); }
    void cleanup() { fx.reset(); }

    void opensWithItsCaptionAndList_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("bairros") << "TFBairro"
                                 << "Cadastro de Bairros" << QStringList{"Nome"};
        QTest::newRow("cidades") << "TFCidade"
                                 << "Cadastro de Cidades" << QStringList{"Nome", "UF"};
        QTest::newRow("ministérios") << "TFMinisterios"
                                     << "Função Eclesiástica" << QStringList{"Nome"};
        QTest::newRow("campos") << "TFCampo"
                                << "Campo / Distrito" << QStringList{"Código", "Nome"};
        QTest::newRow("congregações") << "TFCongreg"
                                      << "Congregações" << QStringList{"Código", "Nome", "Campo"};
        QTest::newRow("ofertas") << "TFOfertas"
                                 << "Cadastro de Ofertas" << QStringList{"Código", "Nome"};
        QTest::newRow("departamentos")
            << "TFDepartamento"
            << "Cadastro de Departamentos" << QStringList{"Código", "Nome"};
        QTest::newRow("despesas") << "TFDespesas"
                                  << "Despesas" << QStringList{"Nome"};
        QTest::newRow("formas") << "TFFormaPgto"
                                << "Forma Pagto / Recto" << QStringList{"Nome"};
        QTest::newRow("atividades") << "TFFornecedorAtividade"
                                    << "Atividade Fornecedor" << QStringList{"Código", "Nome"};
        QTest::newRow("agenda") << "TFAgeFon"
                                << "Agenda Telefônica" << QStringList{"Nome", "Fone", "Celular"};
    }
    void opensWithItsCaptionAndList() {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QStringList, columns);
        ScriptedDesktop desk;
        std::unique_ptr<RegisterScreen> form = make(fx.tab(), screen);
        QVERIFY(showActive(form.get()));
        QCOMPARE(form->windowTitle(), caption);
        QVERIFY(form->mainArea()->table()->isOpen());
        QCOMPARE(headers(form->mainArea()->list()), columns);
        form->close();
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // A name left empty, or typed as blanks only, is refused with the
    // register's message; the row stays in edit with the focus on the name.
    void emptyNameRefused_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString standard = QStringLiteral("O campo 'Nome' deve ser preenchido.");
        QTest::newRow("bairro, blanks") << "TFBairro"
                                        << "   " << standard;
        // The field is named as the screen shows it.
        QTest::newRow("cidade, nothing")
            << "TFCidade"
            << "" << QStringLiteral("O campo 'Cidade' deve ser preenchido.");
        QTest::newRow("ministério")
            << "TFMinisterios"
            << "  " << QStringLiteral("O campo 'Função' deve ser preenchido.");
        QTest::newRow("campo") << "TFCampo"
                               << "   "
                               << "Preencha o Campo Nome!";
        QTest::newRow("congregação, blanks") << "TFCongreg"
                                             << "    "
                                             << "Preencha o campo Congregação!";
        QTest::newRow("oferta") << "TFOfertas"
                                << "" << QStringLiteral("O campo 'Oferta' deve ser preenchido.");
        QTest::newRow("departamento")
            << "TFDepartamento"
            << " " << QStringLiteral("O campo 'Departamento' deve ser preenchido.");
        QTest::newRow("forma de pagamento") << "TFFormaPgto"
                                            << "  " << standard;
        QTest::newRow("atividade") << "TFFornecedorAtividade"
                                   << "" << standard;
    }
    void emptyNameRefused() {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        fx.openPeriod(300, 12);
        ScriptedDesktop desk;
        std::unique_ptr<RegisterScreen> form = make(fx.tab(), screen);
        QVERIFY(showActive(form.get()));
        Dataset* table = form->mainArea()->table();
        const int before = table->recordCount();
        click(*form, RegisterScreen::New);
        DbLineEdit* name = nameEdit(*form);
        typeInto(name, typed);
        table->setValue(QStringLiteral("Nome"), typed);  // also when the edit held nothing
        form->findChild<QToolBar*>()->setFocus();
        click(*form, RegisterScreen::Save);
        QCOMPARE(desk.messageTexts(), QStringList{message});
        QCOMPARE(table->state(), Dataset::State::Insert);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM ") + table->table()), before);
    }

    // A text longer than its column is cut by the field, never refused.
    void insertKeyAndLongNames() {
        ScriptedDesktop desk;
        TFBairro form(fx.tab());
        QVERIFY(showActive(&form));
        QTest::keyClick(&form, Qt::Key_Insert);
        QCOMPARE(fx.tab().TbBairro->state(), Dataset::State::Insert);
        QCOMPARE(QApplication::focusWidget(), nameEdit(form));
        typeText(QString(60, QLatin1Char('a')));
        click(form, RegisterScreen::Save);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.db().scalar(QStringLiteral("SELECT Nome FROM Bairro")).toString(),
                 QString(50, QLatin1Char('a')));
    }

    void cityStateTypedInCapitals() {
        ScriptedDesktop desk;
        TFCidade form(fx.tab());
        QVERIFY(showActive(&form));
        click(form, RegisterScreen::New);
        typeText(QStringLiteral("São Paulo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on to "UF"
        typeText(QStringLiteral("sp"));
        click(form, RegisterScreen::Save);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.db()
                     .scalar(QStringLiteral("SELECT UF FROM Cidade WHERE Nome = ?"),
                             {QStringLiteral("São Paulo")})
                     .toString(),
                 QStringLiteral("SP"));
    }

    void campoNameUsedTwiceRefused() {
        fx.insert(QStringLiteral("INSERT INTO Campo (Nome) VALUES ('Centro')"));
        const int norte = fx.insert(QStringLiteral("INSERT INTO Campo (Nome) VALUES ('Norte')"));
        ScriptedDesktop desk;
        TFCampo form(fx.tab());
        QVERIFY(showActive(&form));
        DbLineEdit* name = nameEdit(form);

        // No keys of its own: Esc leaves the screen open.
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        click(form, RegisterScreen::New);
        typeInto(name, QStringLiteral("centro"));
        form.findChild<QToolBar*>()->setFocus();
        click(form, RegisterScreen::Save);
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("Já Existe um Campo com este Nome!")});
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(fx.tab().TbCampo->state(), Dataset::State::Insert);
        click(form, RegisterScreen::Cancel);

        // Renaming "Norte" to an existing name is refused as well; to a new one it is saved.
        QVERIFY(fx.tab().TbCampo->locate(QStringLiteral("Cod"), norte));
        name->selectAll();
        typeInto(name, QStringLiteral("Centro"));
        click(form, RegisterScreen::Save);
        QCOMPARE(desk.messages().size(), 2);
        name->selectAll();
        typeInto(name, QStringLiteral("Norte Novo"));
        click(form, RegisterScreen::Save);
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(fx.db()
                     .scalar(QStringLiteral("SELECT Nome FROM Campo WHERE Cod = ?"), {norte})
                     .toString(),
                 QStringLiteral("Norte Novo"));

        // No closing question: a pending change is dropped.
        click(form, RegisterScreen::New);
        typeInto(name, QStringLiteral("Sul"));
        click(form, RegisterScreen::Exit);
        QVERIFY(!form.isVisible());
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Campo")), 2);
    }

    void congregationTrimmedCountedAndLinkedToItsField() {
        const int leste = fx.insert(QStringLiteral("INSERT INTO Campo (Nome) VALUES ('Leste')"));
        ScriptedDesktop desk;
        TFCongreg form(fx.tab());

        QVERIFY(showActive(&form));
        QCOMPARE(form.PanelTotal->text(), QStringLiteral("Total de Congregações: 0"));
        click(form, RegisterScreen::New);
        typeText(QStringLiteral("  Congregação Central  "));
        auto* field = form.findChild<DbLookupCombo*>(QStringLiteral("CmbCdCampo"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);
        click(form, RegisterScreen::Save);
        ZV_VERIFY_NO_MESSAGE(desk);
        QSqlQuery row = fx.db().exec(QStringLiteral("SELECT Nome, CdCampo, Ativo FROM Congreg"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("Congregação Central"));
        QCOMPARE(row.value(1).toInt(), leste);
        QCOMPARE(Dialect::fromDb(row.value(2), ColType::Bool).toBool(), true);
        QCOMPARE(form.PanelTotal->text(), QStringLiteral("Total de Congregações: 1"));
        QCOMPARE(fx.tab().TbCongreg->text(QStringLiteral("k_Campo")), QStringLiteral("Leste"));
    }

    void inactiveOfferingStaysListedInRed() {
        fx.db().exec(QStringLiteral("INSERT INTO Oferta (Nome, Ativo) VALUES ('Dízimo', ?), "
                                    "('Oferta Antiga', ?)"),
                     {true, false});
        ScriptedDesktop desk;
        TFOfertas form(fx.tab());
        QVERIFY(showActive(&form));
        DbGrid* list = form.mainArea()->list();
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->model()->index(1, 1).data().toString(), QStringLiteral("Oferta Antiga"));
        QCOMPARE(redPixels(list, 0, 1), 0);
        QVERIFY(redPixels(list, 1, 1) > 10);

        // A new kind starts active.
        click(form, RegisterScreen::New);
        QVERIFY(form.findChild<DbCheckBox*>(QStringLiteral("ChkAtivo"))->isChecked());
    }

    void departmentRegister() {
        fx.db().exec(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES ('Antigo', ?)"),
                     {true});
        ScriptedDesktop desk;
        fx.tab().TbDepart->open();  // as an entry screen below would hold it
        {
            TFDepartamento form(fx.tab());
            QVERIFY(showActive(&form));
            // No open period: no new department.
            click(form, RegisterScreen::New);
            QCOMPARE(desk.messageTexts(),
                     QStringList{QStringLiteral(
                         "Você deve abrir o caixa antes de cadastrar os departamentos!\n"
                         "Escolha Caixa › Créditos: o sistema pede o mês e o saldo inicial "
                         "(Iniciar Sistema).")});
            QCOMPARE(form.TbDepart->state(), Dataset::State::Browse);

            fx.openPeriod(300, 12);
            click(form, RegisterScreen::New);
            QVERIFY(form.findChild<DbCheckBox*>(QStringLiteral("ChkAtivo"))->isChecked());
            typeText(QStringLiteral("Missões"));
            click(form, RegisterScreen::Save);
            const int missoes = form.TbDepart->asInt(QStringLiteral("Cod"));
            QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdDepart = ? "
                                             "AND CdPeriodo = 300 AND SaldoIni = 0"),
                              {missoes}),
                     1);

            // Saved again: still one row. A department from before the period
            // gets its row when it is saved.
            typeInto(nameEdit(form), QStringLiteral(" e Evangelismo"));
            click(form, RegisterScreen::Save);
            QVERIFY(form.TbDepart->locate(QStringLiteral("Nome"), QStringLiteral("Antigo")));
            const int antigo = form.TbDepart->asInt(QStringLiteral("Cod"));
            form.findChild<DbCheckBox*>(QStringLiteral("ChkAtivo"))->click();
            click(form, RegisterScreen::Save);
            QCOMPARE(desk.messages().size(), 1);
            QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdDepart = ?"),
                              {missoes}),
                     1);
            QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM DepartSaldo WHERE CdDepart = ?"),
                              {antigo}),
                     1);
            // The inactive department stays in this register's list.
            QCOMPARE(column(*form.TbDepart, QStringLiteral("Nome")),
                     QStringList({"Antigo", "Missões e Evangelismo"}));
            QCOMPARE(column(*fx.tab().TbDepart, QStringLiteral("Nome")), QStringList{"Antigo"});
            // "Sair" lets a pending change go, without the question.
            typeInto(nameEdit(form), QStringLiteral(" (rascunho)"));
            QCOMPARE(form.TbDepart->state(), Dataset::State::Edit);
            click(form, RegisterScreen::Exit);
            QVERIFY(!form.isVisible());
            QCOMPARE(desk.messages().size(), 1);
            QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Depart WHERE Nome LIKE ?"),
                              {QStringLiteral("%rascunho%")}),
                     0);
        }
        // ... and is gone from the other screens' lists once the register closes.
        QCOMPARE(column(*fx.tab().TbDepart, QStringLiteral("Nome")),
                 QStringList{"Missões e Evangelismo"});
    }

    void expenseItemsBelongToTheirGroup() {
        ScriptedDesktop desk;
        TFDespesas form(fx.tab());
        QVERIFY(showActive(&form));
        // The navigators edit; the bar holds only "Sair".
        QVERIFY(form.tool(RegisterScreen::Exit)->isVisible());
        QVERIFY(!form.tool(RegisterScreen::New)->isVisible());
        QTest::mouseClick(form.Geral->navigator()->button(DbNavigator::Insert), Qt::LeftButton);
        QVERIFY(!form.Sub->isEnabled());
        typeText(QStringLiteral("Manutenção"));
        QTest::mouseClick(form.Geral->navigator()->button(DbNavigator::Post), Qt::LeftButton);
        QVERIFY(form.Sub->isEnabled());
        const int group = form.TbDesp1->asInt(QStringLiteral("Cod"));

        QTest::mouseClick(form.Sub->navigator()->button(DbNavigator::Insert), Qt::LeftButton);
        QVERIFY(!form.Geral->isEnabled());
        typeInto(form.Sub->firstEntry(), QStringLiteral("Elétrica"));
        QTest::mouseClick(form.Sub->navigator()->button(DbNavigator::Post), Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        QVERIFY(form.Geral->isEnabled());
        QSqlQuery item = fx.db().exec(QStringLiteral("SELECT CdDesp1, Ativo FROM Desp2"));
        QVERIFY(item.next());
        QCOMPARE(item.value(0).toInt(), group);
        QCOMPARE(Dialect::fromDb(item.value(1), ColType::Bool).toBool(), true);

        // An item without a name is refused like any required name.
        QTest::mouseClick(form.Sub->navigator()->button(DbNavigator::Insert), Qt::LeftButton);
        QTest::mouseClick(form.Sub->navigator()->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("O campo 'Sub Despesa' deve ser preenchido.")});
        QCOMPARE(QApplication::focusWidget(), form.Sub->firstEntry());
        // Leaving asks nothing and keeps nothing half-typed.
        form.close();
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Desp2")), 1);
    }

    void supplierActivityButtonsAlwaysEnabled() {
        ScriptedDesktop desk;
        TFFornecedorAtividade form(fx.tab());
        QVERIFY(showActive(&form));
        for (auto t : {RegisterScreen::New, RegisterScreen::Cancel, RegisterScreen::Save})
            QVERIFY(form.tool(t)->isEnabled());
        click(form, RegisterScreen::New);
        typeText(QStringLiteral("Gráfica"));
        for (auto t : {RegisterScreen::New, RegisterScreen::Cancel, RegisterScreen::Save})
            QVERIFY(form.tool(t)->isEnabled());
        // "Novo" during an edit saves the row first.
        click(form, RegisterScreen::New);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM FornecAtividade")), 1);
        typeText(QStringLiteral("Limpeza"));
        form.close();
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM FornecAtividade")), 1);
    }

    void phoneBookSearchAndReport() {
        // The widest usual number, a mobile with its area code, prints whole.
        pdftest::failOnCutOffText();
        for (const auto& [name, phone] : {std::pair{"Zilda", "(61) 99999-1111"},
                                          {"Ana Paula", "2222-2222"},
                                          {"Bruno", "3333-3333"}})
            fx.db().exec(QStringLiteral("INSERT INTO AgeFon (Nome, Fone1, Celular, Email) VALUES "
                                        "(?, ?, '99999-0000', 'x@igreja.org')"),
                         {QString::fromUtf8(name), QString::fromUtf8(phone)});
        QTemporaryDir pdfs;
        ScriptedDesktop desk;
        desk.setPdfFolder(pdfs.path());
        TFAgeFon form(fx.tab());
        QVERIFY(showActive(&form));
        QCOMPARE(form.TbAgeFon->text(QStringLiteral("Nome")), QStringLiteral("Ana Paula"));

        // Entering the search shows the current person; choosing moves there;
        // leaving empties it.
        form.CmbPesquisa->setFocus();
        QCOMPARE(form.CmbPesquisa->currentText(), QStringLiteral("Ana Paula"));
        QTest::keyClick(form.CmbPesquisa, Qt::Key_Down);
        QCOMPARE(form.TbAgeFon->text(QStringLiteral("Nome")), QStringLiteral("Bruno"));
        nameEdit(form)->setFocus();
        QCOMPARE(form.CmbPesquisa->currentIndex(), -1);

        click(form, RegisterScreen::Print);
        QCOMPARE(desk.documents().size(), 1);
        const QStringList pages = pdftest::pageTexts(desk.documents().first().pdfPath);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("Agenda Telefônica")));
        QVERIFY(!pdftest::lineWith(pages.first(), QStringLiteral("Fone 1")).simplified().isEmpty());
        const QString heading =
            pdftest::lineWith(pages.first(), QStringLiteral("Fone 1")).simplified();
        for (const char* caption : {"Nome", "Fone 2", "Celular", "E-mail"})
            QVERIFY2(heading.contains(QLatin1String(caption)), qPrintable(heading));
        QCOMPARE(pdftest::lineWith(pages.first(), QStringLiteral("Bruno")).simplified(),
                 QStringLiteral("Bruno 3333-3333 99999-0000 x@igreja.org"));
        QCOMPARE(pdftest::lineWith(pages.first(), QStringLiteral("Zilda")).simplified(),
                 QStringLiteral("Zilda (61) 99999-1111 99999-0000 x@igreja.org"));
        const int ana = pages.first().indexOf(QStringLiteral("Ana Paula"));
        const int zilda = pages.first().indexOf(QStringLiteral("Zilda"));
        QVERIFY(ana > 0 && ana < pages.first().indexOf(QStringLiteral("Bruno")) &&
                pages.first().indexOf(QStringLiteral("Bruno")) < zilda);
    }
};

// Widgets, focus and grabbed images need a full GUI application, unlike the tests of the rules
// alone.
QTEST_MAIN(RegistersScreenTest)
#include "registers_screen_test.moc"
