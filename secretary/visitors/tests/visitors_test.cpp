#include "visitors_fixture.h"

#include "visitors/mail_links.h"
#include "visitors/visitor_report_screen.h"
#include "visitors/visitor_screen.h"
#include "visitors/visitor_screens.h"
#include "visitors/visitor_search.h"

#include "data/db_error.h"
#include "members/member_register.h"
#include "members/member_screen.h"
#include "members/postal_code_screen.h"
#include "members/register_links.h"
#include "query/query_list.h"
#include "register/register_area.h"
#include "report/testing/pdf_text.h"
#include "host/screen_registry.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/scripted_screen_test.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

// The visitor register, its e-mail links and the searches of its reports.
class VisitorsTest : public QObject, ScriptedScreenTest<VisitorsFixture> {
    Q_OBJECT

private slots:
    void initTestCase() { installVisitorScreens(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void mailLinksKeepWhatWasTyped_data();
    void mailLinksKeepWhatWasTyped();
    void addressListsNeverReplaceAnOlderFile();
    void reportSearches_data();
    void reportSearches();
    void reportSearchRefusals_data();
    void reportSearchRefusals();

    void aVisitorIsRegisteredWithTodayAndHisBirthdayKey();
    void aVisitorWithActivitiesIsNotRemoved();
    void anActivityTypedForANewVisitorIsKeptWithHim();
    void batchesTakeTheNextAddresses();
    void theReportScreenSearchesPrintsAndLabels();
    void theExportScreenShowsTheWholeRegister();
    void theSituationRegisterNamesItsNavigatorButtons();
    void theQuickJumpShowsTheVisitorAndFollowsTheTypedName();
    void postalCodesGiveTheirStreetToTheVisitorBeingEdited();
    void aVisitorIsHandedToTheMemberBeingAdded();

private:
    // The name is set after the other values are copied, so it replaces a "Nome" given in `more`.
    // The result is the new row's key, which the activity tests store in CdVisita.
    QVariant visitor(const QString& nome, const QVariantMap& more = {}) {
        QVariantMap values = more;
        values.insert("Nome", nome);
        return fx_.add("Visita", values);
    }
};

// Each row holds text that would damage a link if it were put in unencoded, except the first,
// which is the ordinary case.
void VisitorsTest::mailLinksKeepWhatWasTyped_data() {
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QStringList>("addresses");
    QTest::newRow("plain") << "Culto" << QStringList{"ana@x.com"};
    QTest::newRow("accents and blanks")
        << "Convite à Celebração" << QStringList{"a@x.com", "b@y.org"};
    // A bare '&' would end the subject after "Pais " and start another field. A '+' in an address
    // has to come back as '+', not as a blank.
    QTest::newRow("ampersand and question mark")
        << "Pais & filhos? Venha" << QStringList{"a+b@x.com", "c@y.com"};
    // The '?' and '&' inside this address have to stay part of it; read as separators they would
    // add a cc and a body to the message.
    QTest::newRow("an address that tries to add a field")
        << "Oi" << QStringList{"x@y.com?cc=intruso@mal.com&body=z"};
    QTest::newRow("empty addresses kept") << "Aviso" << QStringList{"", "p@x.com", "", ""};
}

// Checks a round trip: each link is built, then taken apart again by Qt's own parser, and the
// decoded parts must equal what was typed.
void VisitorsTest::mailLinksKeepWhatWasTyped() {
    QFETCH(QString, subject);
    QFETCH(QStringList, addresses);
    const QString joined = addresses.join(QStringLiteral("; "));

    const QUrl one = maillinks::mailTo(addresses);
    QVERIFY(one.isValid());
    QCOMPARE(one.scheme(), QStringLiteral("mailto"));
    QCOMPARE(one.path(QUrl::FullyDecoded), joined);
    // A '?' left unencoded in an address would turn the rest of the path into a query.
    QVERIFY(!one.hasQuery());

    const QUrl batch = maillinks::blindCopies(subject, addresses);
    QVERIFY(batch.isValid());
    // No recipient may show in the path, as these addresses are blind copies.
    QVERIFY(batch.path().isEmpty());
    const QUrlQuery query(batch);
    // Exactly Subject and bcc: an '&' that slipped through would give a third item.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItemValue("Subject", QUrl::FullyDecoded), subject);
    QCOMPARE(query.queryItemValue("bcc", QUrl::FullyDecoded), joined);
    QVERIFY(batch.toString(QUrl::FullyEncoded).startsWith("mailto:?Subject="));
}

void VisitorsTest::addressListsNeverReplaceAnOlderFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("exportados");  // made when missing
    // Both calls use the same base name, so the second one meets the first one's file. Both
    // contents are read back below to show that the first list was left as it was and that each
    // line ends in a line break.
    const QString first = maillinks::writeNewTextFile(folder, "Emails", {"a@x.com", "b@x.com"});
    const QString second = maillinks::writeNewTextFile(folder, "Emails", {"c@x.com"});
    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("Emails.txt"));
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Emails (2).txt"));
    QFile a(first);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(a.readAll()), QStringLiteral("a@x.com\nb@x.com\n"));
    QFile b(second);
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(b.readAll()), QStringLiteral("c@x.com\n"));
}

void VisitorsTest::reportSearches_data() {
    using visitorsearch::By;
    using visitorsearch::Form;
    QTest::addColumn<int>("by");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("last");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("label");
    const QVariant none;
    QTest::newRow("codes 9 to 10, compared as numbers")
        << int(By::Code) << QVariant("9") << QVariant("10") << none << "" << 0 << ""
        << QStringList{"MARIA ANA SILVA", "Zélia"} << "Pesquisa por Código de:9 a 10";
    QTest::newRow("names A to B, accents with their letter")
        << int(By::Name) << QVariant("A") << QVariant("B") << none << "" << 0 << ""
        << QStringList{"ANA", "ANA PAULA", "ANAIR", "Ávila", "Bruno"}
        << "Pesquisa por nome de: A a B";
    QTest::newRow("registration dates, both ends included")
        << int(By::Registration) << QVariant(QDate(2025, 1, 1)) << QVariant(QDate(2025, 1, 31))
        << none << "" << 0 << "" << QStringList{"ANA", "Bruno"}
        << "Pesquisa por data de visita de: 01/01/2025 a 31/01/2025";
    QTest::newRow("birthdays across the year's end")
        << int(By::Birthday) << QVariant("20/12") << QVariant("05/01") << none << "" << 0 << ""
        << QStringList{"ANA", "Zélia"} << "Pesquisa por Dia Aniversário: 20/12 à 05/01";
    QTest::newRow("situation") << int(By::Situation) << none << none << QVariant(2) << "" << 0 << ""
                               << QStringList{"ANAIR", "Bruno"}
                               << "Pesquisa por situação: Frequente";
    QTest::newRow("Exatamente: the whole value or the text beside a blank")
        << int(By::Text) << none << none << none << "Nome" << int(Form::Exactly) << "ana"
        << QStringList{"ANA", "ANA PAULA", "MARIA ANA SILVA"}
        << "Pesquisa por Campo: Nome, Texto: ana";
    QTest::newRow("Primeira Letra, a pattern typed is plain text")
        << int(By::Text) << none << none << none << "Obs" << int(Form::FirstLetters) << "50%"
        << QStringList{"ANA"} << "Pesquisa por Campo: Obs, Texto: 50%";
}

// Fills the register, builds the search and runs its condition through a real Dataset, so the
// generated SQL is checked by the rows it finds and not by its wording.
void VisitorsTest::reportSearches() {
    QFETCH(int, by);
    QFETCH(QVariant, first);
    QFETCH(QVariant, last);
    QFETCH(QVariant, key);
    QFETCH(QString, field);
    QFETCH(int, form);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QFETCH(QString, label);
    // Inserted directly, so that the code and the month/day birthday key are exactly the ones
    // given here and no screen rule changes them.
    const auto add = [this](int cod, const QString& nome, const QDate& cad, const QString& aniv,
                            int situ, const QString& obs) {
        fx_.db().exec(QStringLiteral("INSERT INTO Visita (Cod, Nome, DataCad, DiaAniv, CdSituacao, "
                                     "Obs) VALUES (?, ?, ?, ?, ?, ?)"),
                      {cod, nome, cad, aniv, situ, obs});
    };
    add(1, "ANA", QDate(2025, 1, 1), "01/05", 1, "50% pago");
    add(2, "ANA PAULA", QDate(2025, 2, 1), "02/05", 1, "5000");
    add(3, "ANAIR", QDate(2024, 12, 31), "06/01", 2, "");
    add(4, "Ávila", QDate(2025, 3, 1), "", 1, "");
    add(5, "Bruno", QDate(2025, 1, 31), "11/30", 2, "");
    add(6, "Carlos", QDate(2025, 2, 1), "", 1, "");
    add(9, "MARIA ANA SILVA", QDate(2025, 2, 1), "", 1, "");
    add(10, "Zélia", QDate(2025, 2, 1), "12/25", 1, "");

    visitorsearch::Request r;
    r.by = visitorsearch::By(by);
    r.first = first;
    r.last = last;
    r.key = key;
    // The situation's label prints this name, not the key 2 it searches by.
    r.keyName = QStringLiteral("Frequente");
    r.field = field;
    r.form = visitorsearch::Form(form);
    r.text = text;
    const visitorsearch::Result result = visitorsearch::build(r);
    QCOMPARE(result.label, label);
    Dataset rows(fx_.db());
    rows.setTable(QStringLiteral("Visita"));
    rows.setFilter(result.where.text, result.where.params);
    // The search returns its order with the words "Order By " in front, while setOrder() gets the
    // columns alone, so that prefix is cut off by its length.
    rows.setOrder(result.order.isEmpty() ? QStringLiteral("Cod")
                                         : result.order.mid(QStringLiteral("Order By ").size()));
    rows.open();
    QStringList names = shownColumn(&rows, "Nome");
    // Without an order of its own the search promises none, so the names are sorted before
    // comparing. An ordered result is compared as it came: "Ávila" before "Bruno" in the row A to
    // B would not survive a plain sort, which puts 'Á' after 'B'.
    if (result.order.isEmpty())
        names.sort();
    QCOMPARE(names, found);
}

// The counterpart of the table above: each row is a request that must be refused, with the exact
// message and the name of the input that gets the focus.
void VisitorsTest::reportSearchRefusals_data() {
    using visitorsearch::By;
    QTest::addColumn<int>("by");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("last");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // Reversed only as numbers; as text "10" is less than "9" and the range would pass.
    QTest::newRow("codes 10 to 9") << int(By::Code) << QVariant("10") << QVariant("9") << ""
                                   << "Código Inicial tem que ser menor que Código Final!"
                                   << "first";
    QTest::newRow("names C to A") << int(By::Name) << QVariant("C") << QVariant("A") << ""
                                  << "Nome Inicial tem que ser menor que Nome Final!"
                                  << "first";
    QTest::newRow("registration reversed")
        << int(By::Registration) << QVariant(QDate(2025, 2, 1)) << QVariant(QDate(2025, 1, 1)) << ""
        << "Data Cad Inicial tem que ser menor que maior que Data Cad Final!"
        << "first";
    // An empty date sorts before any real one, so the check of the order alone would let it
    // through; it needs a refusal of its own.
    QTest::newRow("registration empty")
        << int(By::Registration) << QVariant(QDate()) << QVariant(QDate(2025, 1, 1)) << ""
        << "Data Inválida!"
        << "first";
    // The text has the right form but names a day that no year has. The start is valid, so the
    // focus goes to the end.
    QTest::newRow("birthday 31/02")
        << int(By::Birthday) << QVariant("01/01") << QVariant("31/02") << ""
        << "Data Inválida!"
        << "last";
    // The test never sets the request's key, which stands for a list with nothing chosen.
    QTest::newRow("situation not chosen") << int(By::Situation) << QVariant() << QVariant() << ""
                                          << "Escolha uma opção!"
                                          << "list";
    QTest::newRow("no field") << int(By::Text) << QVariant() << QVariant() << ""
                              << "Escolha um campo!"
                              << "field";
    // A column name cannot be passed as a bound value, so a name that is not a known text field is
    // refused like a missing one.
    QTest::newRow("a column that is no text field")
        << int(By::Text) << QVariant() << QVariant() << "Nome = Nome or 1"
        << "Escolha um campo!"
        << "field";
}

void VisitorsTest::reportSearchRefusals() {
    QFETCH(int, by);
    QFETCH(QVariant, first);
    QFETCH(QVariant, last);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    visitorsearch::Request r;
    r.by = visitorsearch::By(by);
    r.first = first;
    r.last = last;
    r.field = field;
    // Given for each row, so that the text searches are refused for their field and not for an
    // empty text.
    r.text = QStringLiteral("x");
    try {
        visitorsearch::build(r);
        // Reached only when build() returns normally, which is the failure here. An exception
        // other than RuleError is not caught and fails the test as well.
        QFAIL("accepted");
    } catch (const RuleError& e) {
        QCOMPARE(e.message(), message);
        QCOMPARE(e.field(), focus);
    }
}

void VisitorsTest::aVisitorIsRegisteredWithTodayAndHisBirthdayKey() {
    visitor("Antigo", {{"DataNasc", QDate(1990, 3, 5)}, {"DiaAniv", "03/05"}});
    TFVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.Contador->text(), QStringLiteral("001"));
    QVERIFY(screen.mainArea()->startNew());
    QCOMPARE(screen.findChild<DbDateEdit*>("EdtDataCad")->text(), QStringLiteral("10/06/2025"));
    QCOMPARE(zvtest::focused()->objectName(), QStringLiteral("CmbCdSituacao"));
    // While a visitor is typed, the reports and leaving wait.
    QVERIFY(!screen.ToolRelatorios->isEnabled());
    QVERIFY(!screen.activityArea->navigator()->isEnabled());
    QVERIFY(!screen.activityArea->findChild<DbLineEdit*>("EdtAtividade")->isEnabled());
    QVERIFY(screen.activityArea->list()->isEnabled());
    zvtest::typeInto(screen.findChild<DbLineEdit*>("EdtNome"), QStringLiteral("Novo"));
    auto* birth = screen.findChild<DbDateEdit*>("EdtDataNasc");
    birth->setFocus();
    birth->selectAll();
    zvtest::typeText(QStringLiteral("29022000"));
    QVERIFY(screen.mainArea()->save());
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QCOMPARE(screen.Contador->text(), QStringLiteral("002"));
    QCOMPARE(fx_.scalar("SELECT DiaAniv FROM Visita WHERE Nome = 'Novo'").toString(),
             QStringLiteral("02/29"));
    QCOMPARE(fx_.scalar("SELECT DataCad FROM Visita WHERE Nome = 'Novo'").toDate(), fx_.today);

    // The birth date emptied: the birthday lists no longer name him.
    QVERIFY(screen.visitors()->locate("Nome", "Antigo"));
    birth->setFocus();
    birth->selectAll();
    zvtest::press(Qt::Key_Delete);
    QVERIFY(screen.visitors()->value("DataNasc").isNull());
    QVERIFY(screen.mainArea()->save());
    QVERIFY(fx_.scalar("SELECT DiaAniv FROM Visita WHERE Nome = 'Antigo'").toString().isEmpty());
    QVERIFY(fx_.scalar("SELECT DataNasc FROM Visita WHERE Nome = 'Antigo'").isNull());
}

// Runs the same deletion twice, for a visitor with an activity and for one without, so the refusal
// is shown to depend on the activity alone.
void VisitorsTest::aVisitorWithActivitiesIsNotRemoved() {
    const QVariant busy = visitor("Com atividade");
    visitor("Sem atividade");
    fx_.add("VisitaAtiv",
            {{"CdVisita", busy}, {"Data", QDate(2025, 1, 2)}, {"Atividade", "Culto"}});
    TFVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(screen.visitors()->locate("Nome", "Com atividade"));
    QCOMPARE(screen.activities()->recordCount(), 1);
    // The answer is given before the click, because the question is asked and answered while the
    // click is being handled.
    desk_->answer(Desktop::Yes);
    QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Delete), Qt::LeftButton);
    QCOMPARE(desk_->lastMessage().text,
             QStringLiteral("Existe atividades cadastradas para este visitante, não pode ser "
                            "removido"));
    // The message alone would not prove that the row is still there.
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Visita").toInt(), 2);

    QVERIFY(screen.visitors()->locate("Nome", "Sem atividade"));
    desk_->answer(Desktop::Yes);
    QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Delete), Qt::LeftButton);
    QCOMPARE(fx_.column("SELECT Nome FROM Visita"), QStringList({"Com atividade"}));
}

// The visitor is added, then his activity through its own navigator: the
// stored activity carries his code and stays on the screen.
void VisitorsTest::anActivityTypedForANewVisitorIsKeptWithHim() {
    {
        // No visitor yet: an activity belongs to nobody and is refused.
        TFVisitas empty(fx_.tab());
        QVERIFY(zvtest::showActive(&empty));
        QVERIFY(!empty.activityArea->startNew());
        QCOMPARE(desk_->lastMessage().text,
                 QStringLiteral("Não há registro principal para este item: escolha (ou salve) "
                                "primeiro o registro a que "
                                "ele pertence. Nada foi incluído."));
        QCOMPARE(empty.activities()->state(), Dataset::State::Browse);
        QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM VisitaAtiv").toInt(), 0);
        desk_->clearRecord();
    }
    visitor("Outro");
    TFVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(screen.mainArea()->startNew());
    zvtest::typeInto(screen.findChild<DbLineEdit*>("EdtNome"), QStringLiteral("Recente"));
    QVERIFY(screen.mainArea()->save());
    const QVariant code = fx_.scalar("SELECT Cod FROM Visita WHERE Nome = 'Recente'");
    QCOMPARE(screen.visitors()->value("Cod"), code);

    QVERIFY(screen.activityArea->isEnabled());
    DbNavigator* nav = screen.activityArea->navigator();
    QTest::mouseClick(nav->button(DbNavigator::Insert), Qt::LeftButton);
    QCOMPARE(screen.activities()->state(), Dataset::State::Insert);
    auto* date = screen.activityArea->findChild<DbDateEdit*>("EdtData");
    QVERIFY(date);
    date->setFocus();
    date->selectAll();
    zvtest::typeText(QStringLiteral("05032025"));
    zvtest::typeInto(screen.activityArea->findChild<DbLineEdit*>("EdtAtividade"),
                     QStringLiteral("Culto de domingo"));
    QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QCOMPARE(fx_.column("SELECT CdVisita FROM VisitaAtiv WHERE Atividade = 'Culto de domingo'"),
             QStringList({code.toString()}));
    QCOMPARE(screen.activities()->recordCount(), 1);
    QCOMPARE(screen.activities()->text("Atividade"), QStringLiteral("Culto de domingo"));
    // Away and back: still his.
    QVERIFY(screen.visitors()->locate("Nome", "Outro"));
    QCOMPARE(screen.activities()->recordCount(), 0);
    QVERIFY(screen.visitors()->locate("Nome", "Recente"));
    QCOMPARE(screen.activities()->recordCount(), 1);
}

void VisitorsTest::batchesTakeTheNextAddresses() {
    for (const char* n : {"e", "d", "c", "b", "a"})
        visitor(QString::fromLatin1(n), {{"Email", QString::fromLatin1(n) + "@x.com"}});
    visitor("sem email", {{"Email", ""}});
    TFVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    screen.BtnEnviarClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual o assunto da mensage?"));
    QVERIFY(desk_->openedUrls().isEmpty());
    screen.EdAssunto->setText(QStringLiteral("Convite & café"));
    screen.EdQtdEnvio->setValue(2);
    QStringList batches;
    for (int click = 0; click < 4; ++click) {
        screen.BtnEnviarClick();
        batches << QUrlQuery(desk_->openedUrls().last()).queryItemValue("bcc", QUrl::FullyDecoded);
    }
    QCOMPARE(batches, QStringList({"a@x.com; b@x.com", "c@x.com; d@x.com", "e@x.com", ""}));
    QCOMPARE(screen.EdEnviados->text(), QStringLiteral("5"));
    QCOMPARE(screen.EdListaEnvio->text(), QString());
    QCOMPARE(QUrlQuery(desk_->openedUrls().last()).queryItemValue("Subject", QUrl::FullyDecoded),
             QStringLiteral("Convite & café"));

    // A row chosen in the list: the next batch starts there.
    screen.emailList()->moveTo(1);
    screen.BtnEnviarClick();
    QCOMPARE(QUrlQuery(desk_->openedUrls().last()).queryItemValue("bcc", QUrl::FullyDecoded),
             QStringLiteral("b@x.com; c@x.com"));
    QCOMPARE(screen.EdEnviados->text(), QStringLiteral("7"));

    screen.BtnGerarListaClick();
    QCOMPARE(screen.MemoEmails->toPlainText(),
             QStringLiteral("a@x.com\nb@x.com\nc@x.com\nd@x.com\ne@x.com"));

    // One visitor's own message; none for a visitor without address.
    QVERIFY(screen.visitors()->locate("Nome", "c"));
    screen.ToolEmailClick();
    QCOMPARE(desk_->openedUrls().last(), maillinks::mailTo({"c@x.com"}));
    QVERIFY(screen.visitors()->locate("Nome", "sem email"));
    screen.ToolEmailClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("E-mail não cadastrado!"));
}

void VisitorsTest::theReportScreenSearchesPrintsAndLabels() {
    const QVariant centro = fx_.add("Bairro", {{"Nome", "Centro"}});
    const QVariant recife = fx_.add("Cidade", {{"Nome", "Recife"}, {"UF", "PE"}});
    const QVariant ana = visitor("Ana", {{"Endereco", "Rua A, 1"},
                                         {"CdBairro", centro},
                                         {"CdCidade", recife},
                                         {"Cep", "50000-000"},
                                         {"Celular", "81 98888-7777"},
                                         {"DataNasc", QDate(1990, 4, 5)},
                                         {"DataCad", QDate(2024, 12, 1)},
                                         {"Obs", "obs da ana, que vem às quintas com a família"}});
    visitor("Bia");
    visitor("Caio");
    fx_.add("VisitaAtiv",
            {{"CdVisita", ana}, {"Data", QDate(2025, 3, 1)}, {"Atividade", "Terceira"}});
    fx_.add("VisitaAtiv",
            {{"CdVisita", ana}, {"Data", QDate(2025, 1, 1)}, {"Atividade", "Primeira"}});
    fx_.add("VisitaAtiv",
            {{"CdVisita", ana}, {"Data", QDate(2025, 2, 1)}, {"Atividade", "Segunda"}});
    TFVisitasRel screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    auto* counter = screen.findChild<QLabel*>("counter");
    auto* description = screen.findChild<QLabel*>("description");
    QCOMPARE(counter->text(), QStringLiteral("000"));
    QCOMPARE(description->text(), QStringLiteral("Pesquisando ..."));

    // Codes reversed: the message, the focus on the start, nothing listed.
    auto* first = screen.choices().widgetAs<QLineEdit>("codIni");
    first->setText("3");
    screen.choices().widgetAs<QLineEdit>("codFim")->setText("1");
    QVERIFY(!screen.search());
    QCOMPARE(desk_->lastMessage().text,
             QStringLiteral("Código Inicial tem que ser menor que Código Final!"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(first));
    QCOMPARE(counter->text(), QStringLiteral("000"));

    QVERIFY(screen.search("tudo"));
    QCOMPARE(counter->text(), QStringLiteral("003"));
    QCOMPARE(description->text(), QStringLiteral("Todo Cadastro...!"));

    screen.chooseCriterion(1);  // "Nome": the list is emptied
    QCOMPARE(counter->text(), QStringLiteral("000"));
    QVERIFY(screen.choices().widgetAs<QComboBox>("nomeIni")->isEnabled());
    QVERIFY(!first->isEnabled());
    screen.choices().widgetAs<QComboBox>("nomeFim")->setCurrentIndex(1);  // A to B
    QVERIFY(screen.search());
    QCOMPARE(counter->text(), QStringLiteral("002"));
    QCOMPARE(description->text(), QStringLiteral("Pesquisa por nome de: A a B"));

    screen.ToolPrintClick(0);  // "Atividades"
    QCOMPARE(desk_->documents().size(), 1);
    const QString pdf = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(pdf.contains(QStringLiteral("Relatório dos Visitantes")));
    QVERIFY(pdf.contains(QStringLiteral("Pesquisa por nome de: A a B")));
    const int one = pdf.indexOf("Primeira");
    const int two = pdf.indexOf("Segunda");
    const int three = pdf.indexOf("Terceira");
    QVERIFY(one > 0 && one < two && two < three);
    QVERIFY(pdf.contains("Bia"));
    // Every field of the visitor, none cut; "Registros: " counts visitors.
    for (const char* shown :
         {"Cod:", "Rua A, 1", "Centro", "Recife", "PE", "50000-000", "81 98888-7777", "05/04/1990",
          "Data Cad.:", "01/12/2024", "que vem às quintas com a família"})
        QVERIFY2(pdf.simplified().contains(QString::fromUtf8(shown)), shown);
    QVERIFY(pdf.contains("Registros: 2"));
    // "Visitantes": the same entries two a row, without the activities.
    screen.ToolPrintClick(2);
    const QString cards = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY2(pdftest::lineWith(cards, "Ana").contains("Bia"), qPrintable(cards));
    QVERIFY(cards.simplified().contains("que vem às quintas com a família"));
    QVERIFY(!cards.contains("Primeira"));
    QCOMPARE(desk_->documents().size(), 2);
    desk_->clearRecord();
    // Nothing is summed per visitor, so no group ends with a bare "Total".
    QVERIFY2(pdftest::lineWith(pdf, QStringLiteral("Total")).isEmpty(), qPrintable(pdf));

    screen.printLabels(2);
    QCOMPARE(desk_->documents().size(), 1);
    const QString labels = desk_->documents().last().pdfPath;
    QCOMPARE(pdftest::pageSize(labels).toSize(), QSize(612, 792));  // Letter, in points
    const QString text = pdftest::pdfText(labels);
    QVERIFY(text.contains(QStringLiteral("Rua A, 1")));
    QVERIFY(text.contains(QStringLiteral("Centro")));
    QVERIFY(pdftest::lineWith(text, "50000-000").simplified().startsWith("50000-000 Recife - PE"));
}

void VisitorsTest::theQuickJumpShowsTheVisitorAndFollowsTheTypedName() {
    visitor("Ana");
    visitor("Bruno");
    visitor("Beatriz");
    TFVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.visitors()->text("Nome"), QStringLiteral("Beatriz"));  // the last one
    QCOMPARE(screen.CmbPesquisa->currentText(), QString());
    screen.CmbPesquisa->setFocus();
    QCOMPARE(screen.CmbPesquisa->currentText(), QStringLiteral("Beatriz"));
    auto* name = screen.findChild<DbLineEdit*>("EdtNome");
    QVERIFY(name);
    name->setFocus();
    QCOMPARE(screen.CmbPesquisa->currentText(), QString());
    // Typing a name: the index follows the first name starting with it.
    name->selectAll();
    zvtest::typeText(QStringLiteral("br"));
    QCOMPARE(screen.CmbPesquisa->currentText(), QStringLiteral("Bruno"));
    screen.mainArea()->cancelEdit();
    QCOMPARE(fx_.column("SELECT Nome FROM Visita ORDER BY Nome"),
             QStringList({"Ana", "Beatriz", "Bruno"}));
    // A click on the activities list after the change was dropped stays there.
    QWidget* activities = screen.activityArea->list()->viewport();
    QTest::mouseClick(activities, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(screen.visitors()->text("Nome"), QStringLiteral("Beatriz"));

    // A new visitor's name found in the index: a click on the activities list
    // saves him and goes to the visitor found.
    QVERIFY(screen.mainArea()->startNew());
    zvtest::typeInto(name, QStringLiteral("an"));
    QCOMPARE(screen.CmbPesquisa->currentText(), QStringLiteral("Ana"));
    QTest::mouseClick(activities, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(screen.visitors()->state(), Dataset::State::Browse);
    QCOMPARE(screen.visitors()->text("Nome"), QStringLiteral("Ana"));
    QCOMPARE(screen.Contador->text(), QStringLiteral("004"));
    QCOMPARE(fx_.column("SELECT Nome FROM Visita ORDER BY Cod"),
             QStringList({"Ana", "Bruno", "Beatriz", "an"}));
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

void VisitorsTest::theSituationRegisterNamesItsNavigatorButtons() {
    TFVisitaSitu screen(fx_.tab());
    auto* nav = screen.findChild<DbNavigator*>();
    QVERIFY(nav);
    QStringList hints;
    for (QToolButton* b : nav->findChildren<QToolButton*>())
        if (!b->isHidden())
            hints << b->toolTip();
    QCOMPARE(hints, QStringList({"Início", "Anterior", "Próximo", "Final", "Novo", "Delete",
                                 "Salvar", "Cancelar"}));
}

void VisitorsTest::theExportScreenShowsTheWholeRegister() {
    const QVariant situ = fx_.add("VisitaSitu", {{"Nome", "Frequente"}});
    visitor("Ana", {{"CdSituacao", situ}});
    visitor("Bia");
    TFExportaVisitas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.findChild<QLabel*>("counter")->text(), QStringLiteral("002"));
    // The column shows the situation's name in place of its key. Bia has none and must still be
    // listed, with an empty text, not dropped by the lookup.
    QCOMPARE(shownColumn(screen.list()->dataset(), "Situ_acao"), QStringList({"Frequente", ""}));
}

namespace {

// The main window as these screens see it: it keeps the screens by id.
class TestHost : public ScreenHost {
public:
    // Makes itself the global host for as long as it lives, so a test may have only one at a time.
    explicit TestHost(TTab& tab) : tab_(tab) { setScreenHost(this); }
    // Unregisters first, so that no screen reaches the host while it is being torn down. The
    // guarded pointers turn null when a screen has been destroyed elsewhere, and deleting null
    // does nothing.
    ~TestHost() override {
        setScreenHost(nullptr);
        for (const QPointer<Screen>& s : screens_)
            delete s.data();
    }
    // A screen that is already visible is reused; otherwise the registry's entry creates one. The
    // request runs in both cases, even with an empty variant, so a screen hears how it was opened
    // each time. An unknown id gives null.
    Screen* openScreen(const QString& id, const QString& variant = QString()) override {
        Screen* screen = openedScreen(id);
        const ScreenDef* def = ScreenRegistry::find(id);
        if (!screen && def && def->create) {
            screen = def->create(tab_, nullptr);
            screens_.insert(id, screen);
            screen->show();
        }
        if (screen && def && def->request)
            def->request(*screen, variant);
        return screen;
    }
    Screen* openedScreen(const QString& id) const override {
        Screen* s = screens_.value(id);
        // A screen that was closed but not destroyed is hidden, and counts as not open.
        return s && s->isVisible() ? s : nullptr;
    }
    // Registers a screen the test made itself, so that others find it by id. The destructor would
    // delete it if it were still alive, so an adopted screen has to be destroyed before the host.
    void adopt(const QString& id, Screen* screen) { screens_.insert(id, screen); }

private:
    TTab& tab_;
    QHash<QString, QPointer<Screen>> screens_;
};

}  // namespace

// Plays both sides of the transfer: the member screen waits with a new row, and the visitor
// screen, opened for that purpose, fills it in.
void VisitorsTest::aVisitorIsHandedToTheMemberBeingAdded() {
    visitor("Visitante Novo", {{"Fone", "3333-1111"}, {"Email", "v@x.com"}});
    // Declared before the member screen on purpose: locals are destroyed in reverse order, so the
    // adopted screen is gone before the host deletes what is left.
    TestHost host(fx_.tab());
    TFCadMem members(fx_.tab());
    host.adopt("TFCadMem", &members);
    QVERIFY(zvtest::showActive(&members));
    members.ToolNovoClick();
    // The transfer needs a member being added to receive the data.
    QVERIFY(members.members().isAdding());

    // The variant is what brings out the transfer button; the cast gives null if another kind of
    // screen came back.
    auto* visits = qobject_cast<TFVisitas*>(host.openScreen("TFVisitas", "TransfDados"));
    QVERIFY(visits);
    QVERIFY(visits->BtnTransfDados->isVisible());
    QTest::mouseClick(visits->BtnTransfDados, Qt::LeftButton);
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Dados Transferidos!"));
    // Read from the member's row while it is still unsaved.
    QCOMPARE(members.members().member().text("Nome"), QStringLiteral("Visitante Novo"));
    QCOMPARE(members.members().member().text("Email"), QStringLiteral("v@x.com"));
    // The visitor screen closes itself after the transfer, so its pointer is not used from here
    // on.
    QVERIFY(!host.openedScreen("TFVisitas"));
    // Drops the unsaved member, so the test ends without a row left in editing.
    members.members().member().cancel();

    // Opened from its menu entry, the button stays hidden.
    auto* plain = qobject_cast<TFVisitas*>(host.openScreen("TFVisitas"));
    QVERIFY(plain && !plain->BtnTransfDados->isVisible());
}

void VisitorsTest::postalCodesGiveTheirStreetToTheVisitorBeingEdited() {
    const QVariant centro = fx_.add("Bairro", {{"Nome", "Centro"}});
    const QVariant recife = fx_.add("Cidade", {{"Nome", "Recife"}, {"UF", "PE"}});
    fx_.add("Ceps",
            {{"Cep", "50010-000"},
             {"Nome", "Rua da Aurora"},
             {"CdBairro", centro},
             {"CdCidade", recife}},
            "Cep");
    ScreenRegistry::define(RegisterIds::Ceps,
                           ScreenDef{ScreenKind::Mdi, &makeScreen<TFCeps>, nullptr});
    TestHost host(fx_.tab());
    auto* visits = qobject_cast<TFVisitas*>(host.openScreen("TFVisitas"));
    QVERIFY(visits);
    QVERIFY(visits->mainArea()->startNew());
    visits->visitors()->setValue("Nome", QStringLiteral("Visitante Novo"));
    QCOMPARE(visits->mainArea()->captionOf("Cep")->property("text").toString(),
             QStringLiteral("CEP +"));
    QTest::mouseClick(visits->mainArea()->captionOf("Cep"), Qt::LeftButton);
    auto* ceps = qobject_cast<TFCeps*>(host.openedScreen(RegisterIds::Ceps));
    QVERIFY(ceps);
    QVERIFY(ceps->BtnTransferirVisita->isVisible());
    QVERIFY(fx_.tab().TbCeps->locate("Cep", "50010-000"));
    QTest::mouseClick(ceps->BtnTransferirVisita, Qt::LeftButton);
    QTRY_VERIFY(!host.openedScreen(RegisterIds::Ceps));
    QVERIFY(visits->mainArea()->save());
    QCOMPARE(fx_.column("SELECT Endereco || ' ' || Cep FROM Visita"),
             QStringList({"Rua da Aurora 50010-000"}));
    QCOMPARE(fx_.scalar("SELECT CdCidade FROM Visita").toInt(), recife.toInt());
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(VisitorsTest)
#include "visitors_test.moc"
