#include "registers/donor_screen.h"
#include "register_test_support.h"

#include "data/db_error.h"
#include "register/cpf.h"
#include "register/record_search.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/screen.h"
#include "ui/testing/scripted_desktop.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace regtest;
using namespace zvtest;

namespace {

// A name that is not found gives null, and the warning tells which one was asked for.
template <class Control>
Control* control(QWidget& screen, const QString& name) {
    auto* c = screen.findChild<Control*>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

// Goes to the first entry with Home and then steps down until the text matches, so the combo gets
// the same key events as from a user. If the text is not in the list, the last entry stays chosen
// and nothing is reported here. An empty list ends the loop at once, since both the index and
// count() - 1 are -1.
void pick(DbLookupCombo* combo, const QString& text) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    while (combo->currentText() != text && combo->currentIndex() < combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_Down);
}

}  // namespace

class DonorScreenTest : public QObject {
    Q_OBJECT
    Fixture fx;
    int central = 0;
    int norte = 0;
    int diacono = 0;

    // Writes the row by SQL, past the form and its checks, and returns its code. DiaAniv is left
    // out on purpose of the tests that expect the form to fill it on saving. Every donor gets the
    // same birth date, 2 January 1970.
    int addDonor(const QString& name, bool active = true) {
        return fx.insert(QStringLiteral("INSERT INTO Doador (Nome, Ativo, CdCongreg, CdMinisterio, "
                                        "Fone, DataNasc) VALUES (?, ?, ?, ?, '3333-0000', ?)"),
                         {name, active, central, diacono, QStringLiteral("1970-01-02")});
    }
    // Starts a donor through the navigator and types the name.
    void startDonor(TFDoadores& form, const QString& name) {
        QTest::mouseClick(form.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        // typeText names no widget, so the focus has to be on the name field before the typing
        // starts. A failed QCOMPARE in a helper leaves the helper only, and the calling test goes
        // on.
        QCOMPARE(QApplication::focusWidget(), control<DbLineEdit>(form, "EdtNome"));
        typeText(name);
    }
    void saveDonor(TFDoadores& form) {
        QTest::mouseClick(form.mainArea()->navigator()->button(DbNavigator::Post), Qt::LeftButton);
    }

private slots:
    // Two congregations and two functions are inserted, so that a choice made in a combo can be
    // told from its neighbour. The code of "Membro" is not kept because no test compares it.
    void init() {
        fx.fresh();
        central = fx.insert(
            QStringLiteral("INSERT INTO Congreg (Nome, Ativo) VALUES ('Central', ?)"), {true});
        norte = fx.insert(QStringLiteral("INSERT INTO Congreg (Nome, Ativo) VALUES ('Norte', ?)"),
                          {true});
        diacono = fx.insert(
            QStringLiteral("INSERT INTO Ministerio (Nome, Ativo) VALUES ('Diácono', ?)"), {true});
        fx.insert(QStringLiteral("INSERT INTO Ministerio (Nome, Ativo) VALUES ('Membro', ?)"),
                  {true});
    }
    void cleanup() { fx.reset(); }

    // A new donor as the treasurer types it: active, DiaAniv from the date of
    // birth, a CPF with wrong check digits saved but marked on the field.
    void newDonorSaved() {
        addDonor(QStringLiteral("Antônio Reis"));
        ScriptedDesktop desk;
        TFDoadores form(fx.tab());
        QVERIFY(showActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Doadores"));
        QCOMPARE(form.PanelTotal->text(), QStringLiteral("Total de Doadores: 1"));

        startDonor(form, QStringLiteral("Márcia Conceição"));
        QVERIFY(control<DbCheckBox>(form, "ChkAtivo")->isChecked());
        auto* born = control<DbDateEdit>(form, "EdtDataNasc");
        born->setFocus();
        QTest::keyClick(born, Qt::Key_Home);
        QTest::keyClicks(born, QStringLiteral("05031980"));
        pick(control<DbLookupCombo>(form, "CmbCdCongreg"), QStringLiteral("Norte"));
        pick(control<DbLookupCombo>(form, "CmbCdMinisterio"), QStringLiteral("Diácono"));
        auto* cpf = control<DbLineEdit>(form, "EdtCPF");
        QVERIFY(cpf->toolTip().isEmpty());
        typeInto(cpf, QStringLiteral("529.982.247-26"));
        QCOMPARE(cpf->toolTip(), invalidCpfHint());
        QVERIFY(cpf->styleSheet().contains(QStringLiteral("border")));
        saveDonor(form);
        ZV_VERIFY_NO_MESSAGE(desk);

        QSqlQuery row = fx.db().exec(
            QStringLiteral("SELECT CdCongreg, CdMinisterio, DiaAniv, Ativo, CPF, DataNasc "
                           "FROM Doador WHERE Nome = ?"),
            {QStringLiteral("Márcia Conceição")});
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), norte);
        QCOMPARE(row.value(1).toInt(), diacono);
        QCOMPARE(row.value(2).toString(), QStringLiteral("03/05"));
        QCOMPARE(Dialect::fromDb(row.value(3), ColType::Bool).toBool(), true);
        QCOMPARE(row.value(4).toString(), QStringLiteral("529.982.247-26"));
        QCOMPARE(Dialect::dateAt(row, 5), QDate(1980, 3, 5));
        QCOMPARE(form.PanelTotal->text(), QStringLiteral("Total de Doadores: 2"));
        // The saved donor stays on show, its CPF still marked; a good one is not.
        QCOMPARE(form.TbDoador->text(QStringLiteral("Nome")), QStringLiteral("Márcia Conceição"));
        QCOMPARE(cpf->toolTip(), invalidCpfHint());
        cpf->selectAll();
        typeInto(cpf, QStringLiteral("52998224725"));
        QVERIFY(cpf->toolTip().isEmpty() && cpf->styleSheet().isEmpty());
    }

    void refusedDonor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("congregation");
        QTest::addColumn<bool>("function");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        const int warning = int(Desktop::Kind::Warning);
        const int information = int(Desktop::Kind::Information);
        QTest::newRow("name of an inactive donor")
            << "Pedro Inativo" << true << true << "Nome já cadastrado!" << warning << "EdtNome";
        QTest::newRow("name of an active donor")
            << "Antônio Reis" << true << true << "Nome já cadastrado!" << warning << "EdtNome";
        QTest::newRow("name of blanks")
            << "   " << true << true << QStringLiteral("O campo 'Nome' deve ser preenchido.")
            << information << "EdtNome";
        QTest::newRow("no congregation")
            << "Lia Prado" << false << true
            << QStringLiteral("O campo 'Congregação' deve ser preenchido.") << information
            << "CmbCdCongreg";
        QTest::newRow("no function")
            << "Lia Prado" << true << false
            << QStringLiteral("O campo 'Função Eclesiástica' deve ser preenchido.") << information
            << "CmbCdMinisterio";
    }
    void refusedDonor() {
        QFETCH(QString, name);
        QFETCH(bool, congregation);
        QFETCH(bool, function);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        addDonor(QStringLiteral("Antônio Reis"));
        addDonor(QStringLiteral("Pedro Inativo"), false);
        ScriptedDesktop desk;
        TFDoadores form(fx.tab());
        QVERIFY(showActive(&form));
        startDonor(form, name);
        if (congregation)
            pick(control<DbLookupCombo>(form, "CmbCdCongreg"), QStringLiteral("Central"));
        if (function)
            pick(control<DbLookupCombo>(form, "CmbCdMinisterio"), QStringLiteral("Membro"));
        form.PageControl1->setCurrentIndex(1);  // the refusal brings its page back
        saveDonor(form);
        QCOMPARE(desk.messageTexts(), QStringList{message});
        QCOMPARE(int(desk.lastMessage().kind), kind);
        QCOMPARE(form.TbDoador->state(), Dataset::State::Insert);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Doador")), 2);
    }

    // An existing donor saved again under his own name goes through.
    void existingDonorSavedUnderItsOwnName() {
        addDonor(QStringLiteral("Antônio Reis"));
        ScriptedDesktop desk;
        TFDoadores form(fx.tab());
        QVERIFY(showActive(&form));
        typeInto(control<DbLineEdit>(form, "EdtFone"), QStringLiteral("9"));
        saveDonor(form);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(fx.db().scalar(QStringLiteral("SELECT DiaAniv FROM Doador")).toString(),
                 QStringLiteral("01/02"));
    }

    // The donor registered last shows first; "Localizar" finds by the first
    // letters in any case and stays put when nothing matches.
    void opensOnTheLastDonorAndFindsByName() {
        addDonor(QStringLiteral("Zacarias Lima"));
        addDonor(QStringLiteral("Ângela Souza"));
        addDonor(QStringLiteral("Bruno Dias"));
        ScriptedDesktop desk;
        TFDoadores form(fx.tab());
        QVERIFY(showActive(&form));
        QCOMPARE(form.TbDoador->text(QStringLiteral("Nome")), QStringLiteral("Bruno Dias"));
        QCOMPARE(column(*form.TbDoador, QStringLiteral("Nome")),
                 QStringList({"Ângela Souza", "Bruno Dias", "Zacarias Lima"}));
        form.PageControl1->setCurrentIndex(1);
        QCOMPARE(headers(form.DBGrid1),
                 QStringList({"Código", "Nome", "Data Nasc.", "Fone", "Celular"}));
        typeInto(form.EdtLocalizar, QStringLiteral("zac"));
        QCOMPARE(form.TbDoador->text(QStringLiteral("Nome")), QStringLiteral("Zacarias Lima"));
        QCOMPARE(form.DBGrid1->currentIndex().row(), 2);
        typeText(QStringLiteral("x"));
        QCOMPARE(form.TbDoador->text(QStringLiteral("Nome")), QStringLiteral("Zacarias Lima"));
        form.EdtLocalizar->clear();
        typeInto(form.EdtLocalizar, QStringLiteral("âng"));
        QCOMPARE(form.TbDoador->text(QStringLiteral("Nome")), QStringLiteral("Ângela Souza"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // An inactive donor stays in this register and its list, and leaves the
    // entry screens' donor lists.
    void inactiveDonorLeavesTheSharedListOnly() {
        addDonor(QStringLiteral("Antônio Reis"));
        const int pedro = addDonor(QStringLiteral("Pedro Alves"));
        addDonor(QStringLiteral("Velho Inativo"), false);
        fx.tab().TbDoador->refresh();
        QCOMPARE(column(*fx.tab().TbDoador, QStringLiteral("Nome")),
                 QStringList({"Antônio Reis", "Pedro Alves"}));
        QTemporaryDir pdfs;
        ScriptedDesktop desk;
        desk.setPdfFolder(pdfs.path());
        {
            TFDoadores form(fx.tab());
            QVERIFY(showActive(&form));
            QCOMPARE(form.PanelTotal->text(), QStringLiteral("Total de Doadores: 3"));
            QVERIFY(form.TbDoador->locate(QStringLiteral("Cod"), pedro));
            control<DbCheckBox>(form, "ChkAtivo")->click();
            saveDonor(form);
            QCOMPARE(form.TbDoador->recordCount(), 3);

            QTest::mouseClick(toolButton(form, form.ToolLista), Qt::LeftButton);
            QCOMPARE(desk.documents().size(), 1);
            const QStringList pages = pdftest::pageTexts(desk.documents().first().pdfPath);
            QCOMPARE(pages.size(), 1);
            const QString& page = pages.first();
            QVERIFY(page.contains(QStringLiteral("Lista de Doadores")));
            QVERIFY(page.contains(QStringLiteral("Registros: 3")));
            const QString heading =
                pdftest::lineWith(page, QStringLiteral("Data Nasc.")).simplified();
            for (const char* caption : {"Cod", "Nome", "Telefone", "Celular", "Ativo"})
                QVERIFY2(heading.contains(QLatin1String(caption)), qPrintable(heading));
            QVERIFY(pdftest::lineWith(page, QStringLiteral("Antônio Reis"))
                        .simplified()
                        .endsWith(QStringLiteral("Sim")));
            QVERIFY(pdftest::lineWith(page, QStringLiteral("Pedro Alves"))
                        .simplified()
                        .endsWith(QStringLiteral("Não")));
            QVERIFY(pdftest::lineWith(page, QStringLiteral("Velho Inativo"))
                        .simplified()
                        .endsWith(QStringLiteral("Não")));
            QVERIFY(pdftest::lineWith(page, QStringLiteral("Pedro Alves"))
                        .simplified()
                        .contains(QStringLiteral("02/01/1970")));
            form.close();
        }
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(column(*fx.tab().TbDoador, QStringLiteral("Nome")), QStringList{"Antônio Reis"});
    }

    // Leaving with a donor in edit asks first; the shared lists the register
    // opened are closed again, those found open stay open.
    void leavingAsksAndLeavesTheListsAsFound() {
        fx.tab().TbBairro->close();
        fx.tab().TbCongreg->open();
        ScriptedDesktop desk;
        TFDoadores form(fx.tab());
        QVERIFY(showActive(&form));
        startDonor(form, QStringLiteral("Novo"));
        desk.answer(Desktop::Yes);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        QVERIFY(form.isVisible());
        desk.answer(Desktop::Cancel);
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(fx.count(QStringLiteral("SELECT COUNT(*) FROM Doador")), 0);
        QVERIFY(!fx.tab().TbBairro->isOpen());
        QVERIFY(fx.tab().TbCongreg->isOpen());
    }
};

// Q_OBJECT is used in a .cpp here, so the moc file has to be included below the class for its
// slots to be found and linked.
QTEST_MAIN(DonorScreenTest)
#include "donor_screen_test.moc"
