#include "members_fixture.h"

#include "members/postal_code_rules.h"
#include "members/postal_code_screen.h"
#include "members/register_links.h"

#include "data/db_error.h"
#include "register/record_search.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/testing/scripted_desktop.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

using namespace membertest;
using namespace zvtest;

class PostalCodeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row, so no row
    // sees the streets another one saved.
    void init();
    void cleanup() { fx_.close(); }

    void codeIsTypedUnderTheMask_data();
    void codeIsTypedUnderTheMask();
    void newStreetShowsItsNeighbourhoodCityAndState();
    void refusedStreetStaysInEditing_data();
    void refusedStreetStaysInEditing();
    void changingAStreetsCodeKeepsOneRow();
    void orderAndStreetFinder();
    void transferCopiesTheStreetIntoTheMember();
    void transferIsOfferedOnlyWhileTheMemberIsEdited();
    void visitorTransferCopiesTheStreetIntoTheVisitor();
    void captionsAndPictureOpenWhatTheyName();

private:
    // Widgets are found by object name, prefix plus field: "Nome" looks for "EdtNome". A name that
    // does not exist gives null.
    DbLineEdit* edit(QWidget& screen, const QString& field) {
        return screen.findChild<DbLineEdit*>(QStringLiteral("Edt") + field);
    }
    DbLookupCombo* choice(QWidget& screen, const QString& field) {
        return screen.findChild<DbLookupCombo*>(QStringLiteral("Cmb") + field);
    }
    void typeStreet(TFCeps& screen, const QString& name, const QString& digits);

    MembersFixture fx_;
    // Keys of the rows made in init, kept so that tests can compare the stored links with them.
    int centro_ = 0;
    int goiania_ = 0;
};

// The neighbourhood and the city come first because the streets store their keys. The higher code
// is inserted first, so a list sorted by code cannot be mistaken for one in order of insertion.
void PostalCodeTest::init() {
    fx_.open();
    centro_ = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Centro"}});
    goiania_ =
        fx_.add(QStringLiteral("Cidade"), {{"Nome", QString::fromUtf8("Goiânia")}, {"UF", "GO"}});
    fx_.add(
        QStringLiteral("Ceps"),
        {{"Cep", "74003-010"}, {"Nome", "Rua 3"}, {"CdBairro", centro_}, {"CdCidade", goiania_}});
    fx_.add(QStringLiteral("Ceps"), {{"Cep", "74001-020"},
                                     {"Nome", "Avenida Goiás"},
                                     {"CdBairro", centro_},
                                     {"CdCidade", goiania_},
                                     {"Obs", "lado par"}});
}

// Leaves the new street unsaved, so the caller can fill in more fields or press Save. A failed
// check in here returns from this helper only; the calling test still runs on, though it is
// reported as failed.
void PostalCodeTest::typeStreet(TFCeps& screen, const QString& name, const QString& digits) {
    QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
    typeInto(edit(screen, QStringLiteral("Nome")), name);
    screen.EdtCep->setFocus();
    // The typed digits must begin at the first position of the mask, wherever focus put the
    // cursor.
    screen.EdtCep->home(false);
    QTest::keyClicks(screen.EdtCep, digits);
}

void PostalCodeTest::codeIsTypedUnderTheMask_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("eight digits") << "74230010"
                                  << "74230-010";
    // Dropping the letters from 7a4b2c3d0e0f1g0 leaves 74230010, which the mask shows and stores
    // as 74230-010.
    QTest::newRow("letters are not taken") << "7a4b2c3d0e0f1g0"
                                           << "74230-010";
    QTest::newRow("the dash typed too") << "74230-010"
                                        << "74230-010";
}

void PostalCodeTest::codeIsTypedUnderTheMask() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Created before the screen, and so destroyed after it, the desktop is there for the screen's
    // whole life.
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    typeStreet(screen, QStringLiteral("Rua T-30"), typed);
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    // The row is looked up by name, because the code is the value under test.
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Cep FROM Ceps WHERE Nome = ?"),
                        {QStringLiteral("Rua T-30")})
                 .toString(),
             stored);
}

void PostalCodeTest::newStreetShowsItsNeighbourhoodCityAndState() {
    const int bueno = fx_.add(QStringLiteral("Bairro"), {{"Nome", "Setor Bueno"}});
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    typeStreet(screen, QString::fromUtf8("Rua T-55 Ônix"), QStringLiteral("74215170"));
    DbLookupCombo* bairro = choice(screen, QStringLiteral("CdBairro"));
    bairro->setCurrentIndex(bairro->findText(QStringLiteral("Setor Bueno")));
    DbLookupCombo* cidade = choice(screen, QStringLiteral("CdCidade"));
    cidade->setCurrentIndex(cidade->findText(QString::fromUtf8("Goiânia")));
    // The state follows the city at once.
    QCOMPARE(edit(screen, QStringLiteral("U_F"))->text(), QStringLiteral("GO"));
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));

    Dataset* ceps = fx_.tab().TbCeps;
    QCOMPARE(column(*ceps, QStringLiteral("Cep")),
             (QStringList{"74001-020", "74003-010", "74215-170"}));
    QVERIFY(ceps->locate(QStringLiteral("Cep"), QStringLiteral("74215-170")));
    QCOMPARE(ceps->text(QStringLiteral("Bair_ro")), QStringLiteral("Setor Bueno"));
    QCOMPARE(ceps->text(QStringLiteral("Ci_dade")), QString::fromUtf8("Goiânia"));
    QCOMPARE(ceps->text(QStringLiteral("U_F")), QStringLiteral("GO"));
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT CdBairro FROM Ceps WHERE Cep = ?"),
                        {QStringLiteral("74215-170")})
                 .toInt(),
             bueno);
    // The list shows the names, with the captions of the register.
    QAbstractItemModel* model = screen.mainArea()->list()->model();
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"CEP", "Nome", "Obs", "Bairro", "Cidade", "UF"}));
}

void PostalCodeTest::refusedStreetStaysInEditing_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");  // empty: the database's own text
    // 74003010 becomes 74003-010 under the mask, the code init gave to Rua 3. The wording then
    // comes from the database, so only its kind and its presence are checked.
    QTest::newRow("code already registered") << "74003010" << int(Desktop::Kind::Error) << "";
    QTest::newRow("no code") << "" << int(Desktop::Kind::Information)
                             << "O campo 'Cod. Postal' deve ser preenchido.";
}

void PostalCodeTest::refusedStreetStaysInEditing() {
    QFETCH(QString, digits);
    QFETCH(int, kind);
    QFETCH(QString, message);
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    typeStreet(screen, QStringLiteral("Rua Repetida"), digits);
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));

    QCOMPARE(desk.messages().size(), 1);
    QCOMPARE(int(desk.lastMessage().kind), kind);
    if (!message.isEmpty())
        QCOMPARE(desk.lastMessage().text, message);
    QVERIFY(!desk.lastMessage().text.isEmpty());
    QCOMPARE(fx_.tab().TbCeps->state(), Dataset::State::Insert);
    QCOMPARE(edit(screen, QStringLiteral("Nome"))->text(), QStringLiteral("Rua Repetida"));
    QCOMPARE(fx_.count(QStringLiteral("Ceps")), 2);
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Nome FROM Ceps WHERE Cep = ?"),
                        {QStringLiteral("74003-010")})
                 .toString(),
             QStringLiteral("Rua 3"));
}

void PostalCodeTest::changingAStreetsCodeKeepsOneRow() {
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    QVERIFY(fx_.tab().TbCeps->locate(QStringLiteral("Cep"), QStringLiteral("74003-010")));
    screen.EdtCep->setFocus();
    screen.EdtCep->selectAll();
    QTest::keyClicks(screen.EdtCep, QStringLiteral("74003099"));
    QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    QCOMPARE(fx_.count(QStringLiteral("Ceps")), 2);
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Nome FROM Ceps WHERE Cep = ?"),
                        {QStringLiteral("74003-099")})
                 .toString(),
             QStringLiteral("Rua 3"));
    QVERIFY(!fx_.scalar(QStringLiteral("SELECT Nome FROM Ceps WHERE Cep = ?"),
                        {QStringLiteral("74003-010")})
                 .isValid());
}

void PostalCodeTest::orderAndStreetFinder() {
    fx_.add(QStringLiteral("Ceps"), {{"Cep", "74002-000"}, {"Nome", "Alameda Botafogo"}});
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    Dataset* ceps = fx_.tab().TbCeps;
    QVERIFY(screen.RbOrdemCep->isChecked());
    QCOMPARE(column(*ceps, QStringLiteral("Nome")),
             (QStringList{QString::fromUtf8("Avenida Goiás"), "Alameda Botafogo", "Rua 3"}));
    QTest::mouseClick(screen.RbOrdemNome, Qt::LeftButton);
    QCOMPARE(column(*ceps, QStringLiteral("Nome")),
             (QStringList{"Alameda Botafogo", QString::fromUtf8("Avenida Goiás"), "Rua 3"}));

    // "Localizar": choosing a street makes it the current row.
    RecordSearch* finder = screen.CmbLocalizar;
    finder->setFocus();
    const int at = finder->findText(QStringLiteral("Rua 3"));
    QVERIFY(at >= 0);
    finder->setCurrentIndex(at);
    emit finder->activated(at);
    QCOMPARE(ceps->text(QStringLiteral("Cep")), QStringLiteral("74003-010"));
    QCOMPARE(edit(screen, QStringLiteral("Nome"))->text(), QStringLiteral("Rua 3"));
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
}

void PostalCodeTest::transferCopiesTheStreetIntoTheMember() {
    const int member = fx_.addMember(QStringLiteral("Joana"), {{"Endereco", "Rua Velha"}});
    Dataset* members = fx_.tab().TbMembros;
    members->open();
    QVERIFY(members->locate(QStringLiteral("Registro"), member));
    members->edit();

    ScriptedDesktop desk;
    auto* screen = new TFCeps(fx_.tab(), nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TFCeps> alive(screen);
    screen->offerMemberTransfer(members);
    QVERIFY(showActive(screen));
    QVERIFY(screen->BtnTransferir->isVisible());
    QVERIFY(!screen->BtnTransferirVisita->isVisible());
    QVERIFY(fx_.tab().TbCeps->locate(QStringLiteral("Cep"), QStringLiteral("74001-020")));
    QTest::mouseClick(screen->BtnTransferir, Qt::LeftButton);

    QTRY_VERIFY(!alive);
    QVERIFY2(desk.messages().isEmpty(), qPrintable(desk.describe()));
    // Copied into the member being edited, not saved.
    QCOMPARE(members->state(), Dataset::State::Edit);
    QCOMPARE(members->text(QStringLiteral("Endereco")), QString::fromUtf8("Avenida Goiás"));
    QCOMPARE(members->asInt(QStringLiteral("CdBairro")), centro_);
    QCOMPARE(members->asInt(QStringLiteral("CdCidade")), goiania_);
    QCOMPARE(members->text(QStringLiteral("Cep")), QStringLiteral("74001-020"));
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Endereco FROM Membros WHERE Registro = ?"), {member})
                 .toString(),
             QStringLiteral("Rua Velha"));
    members->post();
    QCOMPARE(fx_.scalar(QStringLiteral("SELECT Cep FROM Membros WHERE Registro = ?"), {member})
                 .toString(),
             QStringLiteral("74001-020"));
}

void PostalCodeTest::transferIsOfferedOnlyWhileTheMemberIsEdited() {
    const int member = fx_.addMember(QStringLiteral("Joana"));
    Dataset* members = fx_.tab().TbMembros;
    members->open();
    QVERIFY(members->locate(QStringLiteral("Registro"), member));
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    screen.offerMemberTransfer(members);
    QVERIFY(!screen.BtnTransferir->isVisible());
    members->edit();
    QVERIFY(screen.BtnTransferir->isVisible());
    members->cancel();
    QVERIFY(!screen.BtnTransferir->isVisible());

    // And nothing is copied into a member that is only being viewed.
    QVERIFY_THROWS_EXCEPTION(RuleError, transferAddress(*fx_.tab().TbCeps, *members));
    QCOMPARE(members->text(QStringLiteral("Cep")), QString());
}

void PostalCodeTest::visitorTransferCopiesTheStreetIntoTheVisitor() {
    ScriptedDesktop desk;
    Dataset visitor(fx_.db());
    visitor.setTable(QStringLiteral("Visita"));
    visitor.open();
    auto* screen = new TFCeps(fx_.tab(), nullptr);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<TFCeps> alive(screen);
    screen->offerVisitorTransfer(&visitor);
    QVERIFY(showActive(screen));
    QVERIFY(!screen->BtnTransferirVisita->isVisible());  // nobody being edited
    visitor.append();
    visitor.setValue(QStringLiteral("Nome"), QStringLiteral("Visitante"));
    QVERIFY(screen->BtnTransferirVisita->isVisible());
    QVERIFY(!screen->BtnTransferir->isVisible());
    const QString street = fx_.tab().TbCeps->text(QStringLiteral("Nome"));
    QTest::mouseClick(screen->BtnTransferirVisita, Qt::LeftButton);
    QTRY_VERIFY(!alive);
    QCOMPARE(visitor.text(QStringLiteral("Endereco")), street);
    QVERIFY(!visitor.text(QStringLiteral("Cep")).isEmpty());
    QCOMPARE(fx_.count(QStringLiteral("Visita")), 0);  // the visitor's own save stores it
    QVERIFY(desk.messages().isEmpty());
}

void PostalCodeTest::captionsAndPictureOpenWhatTheyName() {
    // Must be installed before the captions are clicked. It answers every request with null, so no
    // second screen appears and only the ids are kept, in the order of the clicks.
    RecordingHost host;
    ScriptedDesktop desk;
    TFCeps screen(fx_.tab(), nullptr);
    QVERIFY(showActive(&screen));
    QTest::mouseClick(screen.mainArea()->captionOf(QStringLiteral("CdBairro")), Qt::LeftButton);
    QTest::mouseClick(screen.mainArea()->captionOf(QStringLiteral("CdCidade")), Qt::LeftButton);
    QCOMPARE(host.opened, (QStringList{RegisterIds::Bairro, RegisterIds::Cidade}));
    QTest::mouseClick(screen.BtnCorreios, Qt::LeftButton);
    // The address is read back from the scripted desktop and compared with the one the program's
    // own function builds.
    QCOMPARE(desk.openedUrls(), QList<QUrl>{QUrl(postalServiceSearchUrl())});
}

// Supplies main with an application object, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PostalCodeTest)
#include "postal_code_test.moc"
