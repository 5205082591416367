#include "documents_fixture.h"

#include "records/commemorations_screen.h"
#include "records/document_screens.h"
#include "records/documents_screen.h"
#include "records/events_screen.h"
#include "records/minute_votes_screen.h"
#include "records/minutes_screen.h"
#include "records/year_votes_screen.h"

#include "register/register_area.h"
#include "report/testing/pdf_text.h"
#include "host/screen_registry.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/db_rich_edit.h"
#include "ui/rich_text_editor.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/scripted_screen_test.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The main window as the records screens see it: it keeps the screens it
// opened by id.
class TestHost : public ScreenHost {
public:
    // The host registers itself as the global one for as long as it lives, so a screen that asks
    // screenHost() finds it. Without a host, the jump from the year's votes to a minute returns
    // without doing anything.
    explicit TestHost(TTab& tab) : tab_(tab) { setScreenHost(this); }
    ~TestHost() override {
        // Unregistered before the screens are deleted, so nothing that runs during their
        // destruction can reach a host that is going away. A QPointer whose screen is already gone
        // is null, and deleting null does nothing.
        setScreenHost(nullptr);
        qDeleteAll(screens_);
    }
    // Gives back the visible screen with this id if there is one, else creates and shows a new
    // one. An id without a definition or factory gives null, so callers check the result. The
    // second argument is ignored here.
    Screen* openScreen(const QString& id, const QString& = QString()) override {
        if (Screen* open = openedScreen(id))
            return open;
        const ScreenDef* def = ScreenRegistry::find(id);
        if (!def || !def->create)
            return nullptr;
        Screen* screen = def->create(tab_, nullptr);
        screens_.insert(id, screen);
        screen->show();
        return screen;
    }
    Screen* openedScreen(const QString& id) const override {
        // A hidden screen counts as closed. An unknown id and a destroyed screen both come out of
        // the hash as null, so one test covers them.
        Screen* s = screens_.value(id);
        return s && s->isVisible() ? s : nullptr;
    }
    void adopt(const QString& id, Screen* screen) { screens_.insert(id, screen); }

private:
    TTab& tab_;
    QHash<QString, QPointer<Screen>> screens_;
};

// Checks that the button is enabled first: a disabled button ignores the click, and the test would
// then fail later, at a line that has nothing to do with the cause.
void click(DbNavigator* navigator, DbNavigator::Button button) {
    QToolButton* b = navigator->button(button);
    QVERIFY(b && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// The screens of the church records, driven as the secretary uses them.
class DocumentsScreensTest : public QObject, ScriptedScreenTest<DocumentsFixture> {
    Q_OBJECT

private slots:
    void initTestCase() { installDocumentScreens(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void minutesAreTypedNumberedAndPrinted();
    void votesFollowTheMinuteAndLeadBackToIt();
    void eventsAreListedByYear();
    void documentsAreFoundByNameAndPrinted();
    void commemorativeDatesAreKeptByDayAndMonth();
};

void DocumentsScreensTest::minutesAreTypedNumberedAndPrinted() {
    // Number 7 in 2024 is the base for the numbering below: 2025 has no minute and starts at 1,
    // while 2024 goes on with 8.
    fx_.add("Atas", {{"Data", QDate(2024, 5, 1)}, {"Ano", 2024}, {"Num", 7}, {"Ata", "Antiga"}});
    TFAtas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.EdAno->value(), 2025);
    QVERIFY(screen.minutes()->isEmpty());

    // Insert proposes today's date and the next free number of the year shown.
    click(screen.Navegador, DbNavigator::Insert);
    QCOMPARE(screen.EdData->text(), QStringLiteral("10/06/2025"));
    QCOMPARE(screen.EdNum->text(), QStringLiteral("1"));
    // While the minute is typed, searching, printing, leaving and the year wait.
    QVERIFY(!screen.ToolImprimir->isEnabled());
    QVERIFY(!screen.ToolPesquisar->isEnabled());
    QVERIFY(!screen.ToolSair->isEnabled());
    QVERIFY(!screen.EdAno->isEnabled());
    zvtest::typeInto(screen.EdAta->edit(), QStringLiteral("Reunião ordinária"));
    zvtest::press(Qt::Key_Return);  // a new paragraph, not the next field
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen.EdAta->edit()));
    zvtest::typeText(QStringLiteral("Aprovada a reforma."));
    click(screen.Navegador, DbNavigator::Post);
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QVERIFY(screen.ToolImprimir->isEnabled());
    // Year and number are packed into one integer so that one query checks both: 2025 * 100 + 1 =
    // 202501.
    QCOMPARE(
        fx_.scalar("SELECT Ano * 100 + Num FROM Atas WHERE Data = ?", {QDate(2025, 6, 10)}).toInt(),
        202501);

    // Moved to 2024 by its date: listed there, with 2024's next number.
    screen.EdData->setFocus();
    // With the old date selected, the typed digits replace it; the field puts in the slashes
    // itself.
    screen.EdData->selectAll();
    zvtest::typeText(QStringLiteral("15122024"));
    QCOMPARE(screen.EdData->text(), QStringLiteral("15/12/2024"));
    click(screen.Navegador, DbNavigator::Post);
    // The year box follows the minute to 2024, whose list now holds the old minute and the moved
    // one. The highest number there was 7, so the moved minute becomes 8.
    QCOMPARE(screen.EdAno->value(), 2024);
    QCOMPARE(screen.minutes()->recordCount(), 2);
    QCOMPARE(screen.EdNum->text(), QStringLiteral("8"));

    // Printing takes the current minute. After the post that is the moved one, so the test steps
    // back to the older minute, number 7 of 1 May.
    QTest::mouseClick(screen.Navegador->button(DbNavigator::First), Qt::LeftButton);
    screen.ToolImprimir->trigger();
    QCOMPARE(desk_->documents().size(), 1);
    const QString pdf = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(pdf.contains(QStringLiteral("Ata da Igreja")));
    // simplified() folds runs of spaces into one, so the check does not depend on the column gaps
    // of the page.
    QCOMPARE(pdftest::lineWith(pdf, QStringLiteral("Ano:")).simplified(),
             QStringLiteral("Ano: 2024 Data: 01/05/2024 Ata nº: 7"));
    QVERIFY(pdf.contains(QStringLiteral("Antiga")));
}

void DocumentsScreensTest::votesFollowTheMinuteAndLeadBackToIt() {
    const QVariant first =
        fx_.add("Atas", {{"Data", QDate(2025, 1, 5)}, {"Ano", 2025}, {"Num", 1}});
    const QVariant second =
        fx_.add("Atas", {{"Data", QDate(2025, 2, 5)}, {"Ano", 2025}, {"Num", 2}});
    // Vote numbers are stored as text. Neither the order added here nor plain text sorting, which
    // puts "10" before "9", gives the 9, 10 expected below.
    fx_.add("AtasVoto", {{"CdAta", first}, {"Voto", "10"}, {"Descricao", "Compra"}});
    fx_.add("AtasVoto", {{"CdAta", first}, {"Voto", "9"}, {"Descricao", "Venda"}});
    TestHost host(fx_.tab());
    auto* atas = qobject_cast<TFAtas*>(host.openScreen("TFAtas"));
    QVERIFY(atas);
    QCOMPARE(atas->minutes()->value("Cod"), second);  // the last of the year

    // Opens the votes of the current minute, the second one, which has none yet.
    atas->ToolVotosClick();
    auto* votes = qobject_cast<TFAtaVoto*>(host.openedScreen("TFAtaVoto"));
    QVERIFY(votes);
    QVERIFY(votes->votes()->isEmpty());
    votes->mainArea()->startNew();
    zvtest::typeInto(votes->findChild<DbLineEdit*>("EdVoto"), "1");
    zvtest::typeInto(votes->findChild<DbLineEdit*>("EdDescricao"), QStringLiteral("Eleição"));
    QVERIFY(votes->mainArea()->save());
    // The test never typed the minute's key: the new vote took it from the minute that the other
    // screen stands on.
    QCOMPARE(fx_.scalar("SELECT CdAta FROM AtasVoto WHERE Voto = '1'"), second);

    // Moving in the minutes screen is enough; the open votes screen reloads for the first minute.
    atas->minutes()->first();
    QCOMPARE(membertestColumn(votes->votes(), "Voto"), QStringList({"9", "10"}));

    atas->ToolPesquisarClick();
    auto* year = qobject_cast<TFAtasPesVoto*>(host.openedScreen("TFAtasPesVoto"));
    QVERIFY(year);
    // The year's list mixes the votes of both minutes: the shorter numbers "1" and "9" come first,
    // then "10".
    QCOMPARE(membertestColumn(year->votes(), "Voto"), QStringList({"1", "9", "10"}));
    // Row 0 is vote "1" of the second minute, while the minutes screen stands on the first, so the
    // jump has to move it to pass.
    year->votes()->moveTo(0);
    year->ToolIrAtaClick();
    QCOMPARE(atas->minutes()->value("Cod"), second);
    QVERIFY(!year->isVisible());
}

void DocumentsScreensTest::eventsAreListedByYear() {
    fx_.add("Evento", {{"Data", QDate(2011, 12, 31)}, {"Titulo", "Vigília"}, {"Evento", "Culto"}},
            "Reg");
    fx_.add("Evento", {{"Data", QDate(2012, 1, 1)}, {"Titulo", "Ano novo"}}, "Reg");
    fx_.add("Evento", {{"Data", QDate(2011, 3, 1)}, {"Titulo", "Março"}}, "Reg");
    TFEventos screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(screen.events()->isEmpty());  // 2025 has none
    screen.EdAno->setValue(2011);
    QCOMPARE(membertestColumn(screen.events(), "Titulo"),
             QStringList({QStringLiteral("Março"), "Vigília"}));
    QCOMPARE(screen.events()->text("Titulo"), QStringLiteral("Vigília"));  // the last one
    screen.EdAno->setValue(2012);
    QCOMPARE(membertestColumn(screen.events(), "Titulo"), QStringList({"Ano novo"}));
    screen.CkTudo->setChecked(true);
    QVERIFY(!screen.EdAno->isEnabled());
    QCOMPARE(screen.events()->recordCount(), 3);
    QCOMPARE(screen.events()->text("Titulo"), QStringLiteral("Ano novo"));

    screen.print(true);
    QCOMPARE(pdftest::pageTexts(desk_->documents().last().pdfPath).size(), 3);
    QVERIFY(desk_->documents().last().apart);  // beside the screen, not modal
    screen.print(false);
    const QString one = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(one.contains(QStringLiteral("Ano novo")));
    QVERIFY(!one.contains(QStringLiteral("Vigília")));

    // A new event starts on its date; the tools wait while it is typed.
    screen.mainArea()->startNew();
    QCOMPARE(zvtest::focused()->objectName(), QStringLiteral("EdtData"));
    QVERIFY(!screen.ToolPesquisa->isEnabled());
    screen.mainArea()->cancelEdit();
    QVERIFY(screen.ToolPesquisa->isEnabled());
}

void DocumentsScreensTest::documentsAreFoundByNameAndPrinted() {
    fx_.add("Documento", {{"Nome", "Estatuto"}, {"Texto", "<p>Capítulo I</p>"}});
    fx_.add("Documento", {{"Nome", QStringLiteral("Declaração")},
                          {"Texto", "{\\rtf1\\ansi\\f0 Declaramos que\\par}"}});
    TFDocumentos screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.CmbPesquisa->count(), 2);
    QCOMPARE(screen.CmbPesquisa->itemText(0), QStringLiteral("Declaração"));
    screen.CmbPesquisa->setCurrentIndex(0);
    emit screen.CmbPesquisa->activated(0);
    QCOMPARE(screen.documents()->text("Nome"), QStringLiteral("Declaração"));
    // An old RTF row reads as its words.
    QCOMPARE(screen.EdTexto->edit()->toPlainText(), QStringLiteral("Declaramos que"));
    screen.ToolPrintClick();
    QVERIFY(!desk_->documents().last().apart);  // the document's preview is modal
    const QString pdf = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(pdf.contains(QStringLiteral("Declaração")));
    QVERIFY(pdf.contains(QStringLiteral("Declaramos que")));
}

void DocumentsScreensTest::commemorativeDatesAreKeptByDayAndMonth() {
    fx_.today = QDate(2025, 1, 5);
    fx_.add("Comemoracao", {{"Comemoracao", "Natal"}, {"Data", QDate(2000, 12, 25)}});
    fx_.add("Comemoracao", {{"Comemoracao", "Reforma"}, {"Data", QDate(2000, 10, 31)}});
    TFDataComen screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    // 5 January: the window reaches back into December.
    QCOMPARE(screen.EdInicio->text(), QStringLiteral("21/12"));
    QCOMPARE(screen.EdFinal->text(), QStringLiteral("20/01"));
    QCOMPARE(membertestColumn(screen.dates(), "Comemoracao"), QStringList({"Natal"}));
    QCOMPARE(screen.LbContador->text(), QStringLiteral("1"));

    screen.CmbMes->setCurrentIndex(10);
    emit screen.CmbMes->activated(10);  // "Outubro"
    QCOMPARE(membertestColumn(screen.dates(), "Comemoracao"), QStringList({"Reforma"}));
    QCOMPARE(screen.EdFinal->text(), QStringLiteral("31/10"));

    // 29 February is a day.
    screen.CmbMes->setCurrentIndex(2);
    emit screen.CmbMes->activated(2);
    QVERIFY(screen.mainArea()->startNew());
    zvtest::typeInto(screen.findChild<QLineEdit*>("EdtComemoracao"), "Dia bissexto");
    screen.EdData->setFocus();
    screen.EdData->selectAll();
    zvtest::typeText("3102");
    QVERIFY(!screen.mainArea()->save());
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("31/02 NÃO é data válida."));
    screen.EdData->selectAll();
    zvtest::typeText("2902");
    QVERIFY(screen.mainArea()->save());
    QCOMPARE(fx_.scalar("SELECT Data FROM Comemoracao WHERE Comemoracao = 'Dia bissexto'").toDate(),
             QDate(2000, 2, 29));
    QCOMPARE(screen.LbContador->text(), QStringLiteral("1"));

    // "Ver" checks both days and their order.
    screen.EdInicio->setText("31/04");
    screen.findChild<QPushButton*>("BtnVer")->click();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("31/04 NÃO é data válida."));
    screen.EdInicio->setText("01/12");
    screen.EdFinal->setText("01/11");
    screen.findChild<QPushButton*>("BtnVer")->click();
    QCOMPARE(desk_->lastMessage().text,
             QStringLiteral("A Data Final é anterior à Data Inicio. Corrija as datas."));
    QCOMPARE(screen.dates()->recordCount(), 1);  // left as it was
    screen.EdFinal->setText("31/12");
    screen.findChild<QPushButton*>("BtnVer")->click();
    QCOMPARE(membertestColumn(screen.dates(), "Comemoracao"), QStringList({"Natal"}));
    screen.ToolPrintClick();
    const QString pdf = pdftest::pdfText(desk_->documents().last().pdfPath);
    QCOMPARE(pdftest::lineWith(pdf, "Natal").simplified(), QStringLiteral("25/12 Natal"));
}

QTEST_MAIN(DocumentsScreensTest)
#include "documents_screens_test.moc"
