/*
 * Drives whole query screens as a user would, by typing, clicking and choosing, and checks the
 * list, counter, total, description, messages, report and spreadsheet that result. Each test fills
 * a database, creates a ScriptedDesktop that records messages, documents and opened files, builds
 * a screen on the database and shows it before acting. Choices feed a condition callback, whose
 * QueryCondition selects the rows of the list and may carry its order and description. A refused
 * search leaves the previous rows and description in place. Expected names and totals come from
 * the fixture's entries.
 */
#include "query/query_screen.h"
#include "data/dataset.h"
#include "query/cash_period_picker.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/match_form_combo.h"
#include "query/month_year_picker.h"
#include "query/text_match_choice.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/testing/pdf_text.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include "export/testing/xlsx_reader.h"
#include "query_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A screen declared the way the programs declare theirs: a month of the
// calendar or a whole year (" Consulta Simples "), or two dates and a name
// (" Consulta Personalizada "); one list with a total and a report.
class TFDemoConsulta : public QueryScreen {
public:
    // The names given here tie the parts together: a search button names the search it runs, and
    // the search's callback reads the choices by the names they were added under. Renaming one
    // means renaming it in the callbacks and in the tests too.
    explicit TFDemoConsulta(Database& db) : QueryScreen(db) {
        setWindowTitle(QStringLiteral("Consulta de Lançamentos"));
        // Nothing is searched until a button is pressed. A plain QueryScreen, as in the lookup
        // test below, searches at each change.
        setMode(Mode::OnButton);

        beginGroup(QStringLiteral(" Consulta Simples "));
        MonthYearPicker* period = addMonthYear(QStringLiteral("periodo"), QStringLiteral("Período"),
                                               QStringLiteral("Ano"));
        // The month's days are then read from the table Cal, so a month without a row there is
        // refused with a message.
        period->useCalendar(
            db, {QStringLiteral("Cal"), QStringLiteral("DataIni"), QStringLiteral("DataFim")});
        // Month -1 means none chosen yet, 0 is the whole year ("Ano") and 1 to 12 are the months.
        period->setCurrent(2024, -1);
        addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("simples"));
        endGroup();

        beginGroup(QStringLiteral(" Consulta Personalizada "));
        DateRangePicker* dates = addDateRange(
            QStringLiteral("datas"), QStringLiteral("Data Inicio"), QStringLiteral("Data Final"));
        // Either end may stay empty on this screen, so the reversed pair is the one case given a
        // text here, and it is shown as an error where other refusals are warnings or information.
        dates->setMessages(
            {.emptyFirst = {},
             .emptyLast = {},
             .reversed = QStringLiteral("Período Inválido, data inicial menor que data final!"),
             .reversedKind = Desktop::Kind::Error});
        // The order of the forms is their order in the combo, so "Inicie com" comes first.
        addTextMatch(QStringLiteral("nome"), QStringLiteral("Nome"),
                     {MatchForm::StartsWith, MatchForm::Contains});
        addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("personalizada"));
        endGroup();
        // A new month empties the list only; the year may also be typed first.
        setOnChange(QStringLiteral("periodo") + QStringLiteral("/ano"), OnChange::Nothing);

        // The callback runs at search time. The three parts of its answer are the condition, an
        // order that replaces the list's own when given, and the description shown in the panel
        // and used in the report title.
        addSearch(QStringLiteral("simples"), [](const QueryChoices& c) {
            return QueryCondition(
                c.range(QStringLiteral("periodo")).condition(QStringLiteral("Data")), QString(),
                c.text(QStringLiteral("periodo")));
        });
        // The days and the name must both hold. An end or a name left empty adds no restriction of
        // its own.
        addSearch(QStringLiteral("personalizada"), [](const QueryChoices& c) {
            const DateRange days = c.range(QStringLiteral("datas"));
            return QueryCondition(
                days.condition(QStringLiteral("Data"))
                    .andAlso(c.match(QStringLiteral("nome"), QStringLiteral("Nome"))),
                QString(),
                c.widgetAs<DateRangePicker>(QStringLiteral("datas"))
                    ->describe(QStringLiteral(" - ")));
        });
        // This caption is what the panel shows until the first search puts its description there.
        setDescriptionPanel(QStringLiteral("Dados da pesquisa"));

        // Codes start at 1, so "Where Cod = 0" opens the list empty; a search puts its own
        // condition in place of that line. Ordering by Cod after Data keeps entries of the same
        // day in a fixed order.
        addList(QStringLiteral("lanc"),
                {QStringLiteral("Select Cod, Data, Nome, Valor"), QStringLiteral("From Lanc"),
                 QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data, Cod")})
            ->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 50)
            .column(QStringLiteral("Data"), QStringLiteral("Data"))
            .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 200)
            .column(QStringLiteral("Valor"), QStringLiteral("Valor"), 80, QStringLiteral(",0.00"))
            .rowField(QStringLiteral("Obs"), QStringLiteral("Nome"))
            .total(QStringLiteral("Total"), QStringLiteral("Valor"))
            .report(
                QStringLiteral("Lista"),
                [](const QueryReportRequest& r) {
                    // Built at print time from the rows the list holds, so the report cannot
                    // differ from the last search. With March chosen the title reads "Lista de
                    // Lançamentos: Março - 2024".
                    return ListReportBuilder(QStringLiteral("Lista de Lançamentos: ") +
                                             r.description)
                        .column(QStringLiteral("Data"), QStringLiteral("Data"), 25,
                                QStringLiteral("dd/MM/yyyy"))
                        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 80)
                        .column(QStringLiteral("Valor"), QStringLiteral("Valor"), 30,
                                QStringLiteral(",0.00"))
                        .total()
                        .totalCaption(QStringLiteral("TOTAL"))
                        .build(std::make_shared<DatasetReportSource>(r.rows));
                },
                QStringLiteral("Não há registro para o relatório!"))
            .exportAs(QStringLiteral("Lançamentos"));
    }
};

}  // namespace

// Most tests use the demo screen above; the later ones build a plain QueryScreen to try other
// kinds of choice.
class QueryScreenTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    Schema schema;
    // Receives the printed PDF and is removed with its contents when the test object is destroyed.
    QTemporaryDir dir;

    // Fills the tables on each call, so a test that needs the database more than once keeps the
    // reference instead of calling this again.
    Database& fresh() {
        Database& db = tdb.open();
        querytest::fill(db, schema);
        return db;
    }
    // Reads the cells as the grid displays them, formatted, in row order. In the demo screen
    // column 2 is the name, after Cod and Data.
    static QStringList column(const QueryList* list, int column) {
        QStringList texts;
        const QAbstractItemModel* model = list->grid()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts.append(model->index(r, column).data().toString());
        return texts;
    }
    // The label carries the name passed to total() as its object name, which is how it is found.
    static QLabel* totalLabel(const QueryList* list) {
        return list->findChild<QLabel*>(QStringLiteral("Total"));
    }
    // Takes the first push button under the group, so it suits a group whose search button comes
    // first.
    static QPushButton* button(QWidget* group) { return group->findChild<QPushButton*>(); }
    // The title is compared exactly, including the spaces at both ends. An unknown title gives
    // null, which button() would then dereference.
    static QGroupBox* group(QueryScreen& s, const QString& title) {
        for (QGroupBox* g : s.findChildren<QGroupBox*>())
            if (g->title() == title)
                return g;
        return nullptr;
    }
    // Index is the position in the combo, where "Ano" is 0, so it equals the month number. The
    // code stops one entry above and lets the key make the last step, because QComboBox emits
    // activated() for a key press but not for setCurrentIndex().
    static void chooseMonth(QueryScreen& s, int index) {
        QComboBox* month =
            s.choices().widgetAs<MonthYearPicker>(QStringLiteral("periodo"))->monthCombo();
        month->setFocus();
        month->setCurrentIndex(index - 1);
        zvtest::press(Qt::Key_Down);  // what the user does: the entry below, and it is chosen
    }

private slots:
    // If the temporary folder could not be created, failing here makes Qt Test skip the tests that
    // follow.
    void initTestCase() { QVERIFY(dir.isValid()); }

    // The counter and total are compared as displayed text, with three digits and a decimal comma.
    void simpleSearchListsTheCalendarMonthWithCountAndTotal_data() {
        QTest::addColumn<int>("month");  // 0 "Ano", 3 "Março"
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("description");
        // The total is 40.00 + 1.00 + 0.10 = 41.10. The rows come by date, so entry 8 of 15 March
        // stands before entry 5 of 31 March.
        QTest::newRow("March: both ends of the month")
            << 3 << QStringList{"Ana_Maria", "500 de desconto", "O'Brien"} << "003"
            << "41,10"
            << "Março - 2024";
        // The total is 20.50 + 30.25 + 40.00 + 1.00 + 0.10 + 0.20 = 92.05. The entries of 31
        // December 2023 and 1 January 2025 are left out.
        QTest::newRow("Ano: 1 January to 31 December")
            << 0 << QStringList{"José da Silva",   "50% de desconto", "Ana_Maria",
                                "500 de desconto", "O'Brien",         "ÉRICA Souza"}
            << "006"
            << "92,05"
            << "Ano - 2024";
    }
    void simpleSearchListsTheCalendarMonthWithCountAndTotal() {
        QFETCH(int, month);
        QFETCH(QStringList, names);
        QFETCH(QString, counter);
        QFETCH(QString, total);
        QFETCH(QString, description);
        // Declared before the screen so that it is destroyed after it and is there for any message
        // the screen raises in its lifetime.
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        QVERIFY(zvtest::showActive(&screen));
        QueryList* list = screen.list();
        auto* counterLabel = list->findChild<QLabel*>(QStringLiteral("counter"));
        // Before the first search the counter shows zeros and the grid has no rows, though the
        // table already holds eight entries.
        QCOMPARE(counterLabel->text(), QStringLiteral("000"));
        QCOMPARE(counterLabel->toolTip(), QStringLiteral("Quantidade de Registros"));
        QCOMPARE(list->grid()->model()->rowCount(), 0);
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("description"))->text(),
                 QStringLiteral("Dados da pesquisa"));

        // Setting the month from code prepares the choice; the click below is what runs the
        // search.
        screen.choices()
            .widgetAs<MonthYearPicker>(QStringLiteral("periodo"))
            ->setCurrent(2024, month);
        QTest::mouseClick(button(group(screen, QStringLiteral(" Consulta Simples "))),
                          Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(column(list, 2), names);
        QCOMPARE(counterLabel->text(), counter);
        QCOMPARE(totalLabel(list)->text(), total);
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("description"))->text(), description);
        // The row field follows the current row.
        QCOMPARE(list->findChild<QLineEdit*>(QStringLiteral("Nome"))->text(), names.first());
    }

    // "action" picks the branch that provokes the refusal, and "focus" names the box that must
    // hold the focus afterwards. The kind is compared as an int.
    void refusalShowsItsMessageFocusesTheChoiceAndKeepsTheList_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        QTest::newRow("month missing from the calendar")
            << "april"
            << "Período não encontrado no calendário!" << int(Desktop::Kind::Warning) << "month";
        QTest::newRow("no month chosen")
            << "none"
            << "Defina o Período!" << int(Desktop::Kind::Information) << "month";
        QTest::newRow("final date before the initial one")
            << "reversed"
            << "Período Inválido, data inicial menor que data final!" << int(Desktop::Kind::Error)
            << "first";
        QTest::newRow("impossible date")
            << "impossible"
            << "'31/02/2024' não é uma data válida!" << int(Desktop::Kind::Warning) << "first";
    }
    void refusalShowsItsMessageFocusesTheChoiceAndKeepsTheList() {
        QFETCH(QString, action);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        // Typing the dates leaves the last list in place here.
        screen.setOnChange(QStringLiteral("datas"), QueryScreen::OnChange::Nothing);
        QVERIFY(zvtest::showActive(&screen));
        auto* period = screen.choices().widgetAs<MonthYearPicker>(QStringLiteral("periodo"));
        auto* dates = screen.choices().widgetAs<DateRangePicker>(QStringLiteral("datas"));
        // A successful search for March comes first, so that there are three rows and a
        // description for the refused search to leave alone.
        period->setCurrent(2024, 3);
        QVERIFY(screen.search(QStringLiteral("simples")));
        QCOMPARE(screen.list()->counterText(), QStringLiteral("003"));

        if (action == QLatin1String("april") || action == QLatin1String("none")) {
            // April is a real month with no calendar row and -1 is no month at all; the two are
            // refused with different messages and kinds.
            period->setCurrent(2024, action == QLatin1String("april") ? 4 : -1);
            QTest::mouseClick(button(group(screen, QStringLiteral(" Consulta Simples "))),
                              Qt::LeftButton);
        } else if (action == QLatin1String("reversed")) {
            // The digits are day, month and year without separators: 2 March first and 1 March
            // last, so the pair is reversed.
            zvtest::typeInto(dates->firstEdit(), QStringLiteral("02032024"));
            zvtest::typeInto(dates->lastEdit(), QStringLiteral("01032024"));
            QTest::mouseClick(button(group(screen, QStringLiteral(" Consulta Personalizada "))),
                              Qt::LeftButton);
        } else {
            // Searched while the box still has the focus (Enter would first leave it).
            zvtest::typeInto(dates->firstEdit(), QStringLiteral("31022024"));
            // search() answers false when a choice is refused, so a caller can tell a refusal from
            // a search that found nothing.
            QVERIFY(!screen.search(QStringLiteral("personalizada")));
        }
        // Exactly one message: a refusal must not be reported twice, for instance once by the box
        // and again by the search.
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().text, message);
        QCOMPARE(int(desk.lastMessage().kind), kind);
        // The two branches have different pointer types; casting one to QWidget* gives the
        // conditional expression a common type.
        QWidget* expected = focus == QLatin1String("month")
                                ? static_cast<QWidget*>(period->monthCombo())
                                : dates->firstEdit();
        QCOMPARE(zvtest::focused(), expected);
        // The list stays as the last search left it.
        QCOMPARE(screen.list()->counterText(), QStringLiteral("003"));
        QCOMPARE(screen.list()->grid()->model()->rowCount(), 3);
        // The description must go on naming March, or it would no longer match the rows still
        // listed.
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("description"))->text(),
                 QStringLiteral("Março - 2024"));
    }

    // Dates are given as typed digits and the form by its caption in the combo.
    void personalisedSearchTakesEitherEndEmptyAndTheNameForm_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        // With no dates the name alone selects, and the rows still come by date: 29 February
        // before 15 March.
        QTest::newRow("both empty, a name contained")
            << ""
            << ""
            << "desconto"
            << "Contenha" << QStringList{"50% de desconto", "500 de desconto"};
        // The final day itself is included, so the entry of 1 January is listed after that of the
        // day before.
        QTest::newRow("only the final date")
            << ""
            << "01012024"
            << ""
            << "Inicie com" << QStringList{"Último de 2023", "José da Silva"};
        QTest::newRow("equal dates, one day") << "31122024"
                                              << "31122024"
                                              << ""
                                              << "Inicie com" << QStringList{"ÉRICA Souza"};
        // The percent sign is part of the name here, which keeps "500 de desconto" out.
        QTest::newRow("percent typed starts the name literally")
            << ""
            << ""
            << "50%"
            << "Inicie com" << QStringList{"50% de desconto"};
        // The lower-case accented text must match the stored capitals, and the open final date
        // leaves the entry of 31 December inside.
        QTest::newRow("accented typing") << "01012024"
                                         << ""
                                         << "érica"
                                         << "Inicie com" << QStringList{"ÉRICA Souza"};
    }
    void personalisedSearchTakesEitherEndEmptyAndTheNameForm() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        QVERIFY(zvtest::showActive(&screen));
        auto* dates = screen.choices().widgetAs<DateRangePicker>(QStringLiteral("datas"));
        auto* text = screen.choices().widgetAs<TextMatchChoice>(QStringLiteral("nome"));
        QCOMPARE(text->formCombo()->count(), 2);  // the screen's subset, in its order
        QCOMPARE(text->formCombo()->itemText(0), QStringLiteral("Inicie com"));
        // Empty columns are not typed at all, so the boxes stay as the screen opened them, as when
        // a user skips them.
        if (!first.isEmpty())
            zvtest::typeInto(dates->firstEdit(), first);
        if (!last.isEmpty())
            zvtest::typeInto(dates->lastEdit(), last);
        if (!name.isEmpty())
            zvtest::typeInto(text->edit(), name);
        // The text must be one of the two captions; in a combo that is not editable, an unknown
        // text would leave the selection unchanged.
        text->formCombo()->setCurrentText(form);
        QTest::mouseClick(button(group(screen, QStringLiteral(" Consulta Personalizada "))),
                          Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(column(screen.list(), 2), names);
        // Pads the count with zeros to three digits, so two names give "002".
        QCOMPARE(screen.list()->counterText(),
                 QStringLiteral("%1").arg(names.size(), 3, 10, QLatin1Char('0')));
    }

    // Covers the three reactions to a change: search at once, do nothing, and empty the list. The
    // constructor's setting for the year box stays in force although the whole period is now set
    // to search.
    void aChangeEmptiesTheListOrSearchesAsDeclared() {
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        // The month re-opens at once; the dates still wait for their button.
        screen.setOnChange(QStringLiteral("periodo"), QueryScreen::OnChange::Search,
                           QStringLiteral("simples"));
        QVERIFY(zvtest::showActive(&screen));
        auto* period = screen.choices().widgetAs<MonthYearPicker>(QStringLiteral("periodo"));
        chooseMonth(screen, 2);  // "Ano", "Janeiro", "Fevereiro"
        QCOMPARE(period->month(), 2);
        // February 2024 holds one entry, dated the 29th, and it is listed without any button being
        // pressed.
        QCOMPARE(column(screen.list(), 2), QStringList{"50% de desconto"});

        // The year alone does nothing until the next month is chosen.
        period->yearSpin()->setFocus();
        // Down takes the spin box from 2024 to 2023. A search here would fail, as the calendar has
        // no February 2023, and its message would break the check at the end.
        zvtest::press(Qt::Key_Down);
        QCOMPARE(period->year(), 2023);
        QCOMPARE(screen.list()->counterText(), QStringLiteral("001"));

        // A typed date empties the list: counter and total back to nothing.
        zvtest::typeInto(
            screen.choices().widgetAs<DateRangePicker>(QStringLiteral("datas"))->firstEdit(),
            QStringLiteral("0"));
        // One typed character is enough, even though it is not yet a date.
        QCOMPARE(screen.list()->grid()->model()->rowCount(), 0);
        QCOMPARE(screen.list()->counterText(), QStringLiteral("000"));
        QCOMPARE(totalLabel(screen.list())->text(), QStringLiteral("0,00"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Follows the rows into the printed document by reading the text back from the PDF.
    void reportPrintsTheRowsFoundWithTheirTotal() {
        ScriptedDesktop desk;
        // Must be set before printing, so that the document lands in the temporary folder.
        desk.setPdfFolder(dir.path());
        TFDemoConsulta screen(fresh());
        QVERIFY(zvtest::showActive(&screen));
        screen.choices().widgetAs<MonthYearPicker>(QStringLiteral("periodo"))->setCurrent(2024, 3);
        QVERIFY(screen.search(QStringLiteral("simples")));
        QCOMPARE(screen.printTool()->text(), QStringLiteral("Imprimir"));
        QVERIFY(zvtest::clickAction(screen.printTool()));
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(desk.documents().size(), 1);
        const QString text = pdftest::pdfText(desk.documents().first().pdfPath);
        // On failure the whole extracted text is printed, since a bare false would not tell what
        // the page holds.
        QVERIFY2(text.contains(QStringLiteral("Lista de Lançamentos: Março - 2024")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("O'Brien")));
        QVERIFY(text.contains(QStringLiteral("31/03/2024")));
        // Text taken from a PDF may have uneven spacing; simplified() reduces each run of spaces
        // to one before the sum is looked for.
        const QString total = pdftest::lineWith(text, QStringLiteral("TOTAL")).simplified();
        QVERIFY2(total.contains(QStringLiteral("41,10")), qPrintable(total));
    }

    // A search with no rows is still a successful search and raises no message. The refusal comes
    // when printing is asked for, and no document is made.
    void anEmptyListIsRefusedWithTheScreensMessage() {
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        QVERIFY(zvtest::showActive(&screen));
        zvtest::typeInto(screen.choices().widgetAs<TextMatchChoice>(QStringLiteral("nome"))->edit(),
                         QStringLiteral("ninguém"));
        QVERIFY(screen.search(QStringLiteral("personalizada")));
        QCOMPARE(screen.list()->count(), 0);
        QVERIFY(zvtest::clickAction(screen.printTool()));
        QCOMPARE(desk.messageTexts(), QStringList{"Não há registro para o relatório!"});
        QVERIFY(desk.documents().isEmpty());
    }

    // Uses a folder of its own. The finished file is opened through the desktop, which records its
    // address, and that is how the test finds it.
    void exportWritesTheGridToANewSpreadsheet() {
        ScriptedDesktop desk;
        TFDemoConsulta screen(fresh());
        QTemporaryDir exports;
        screen.setExportFolder(exports.path());
        QVERIFY(zvtest::showActive(&screen));
        screen.choices().widgetAs<MonthYearPicker>(QStringLiteral("periodo"))->setCurrent(2024, 3);
        QVERIFY(screen.search(QStringLiteral("simples")));
        QVERIFY(zvtest::clickAction(screen.exportTool()));
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(desk.openedUrls().size(), 1);
        XlsxReader sheet;
        QString error;
        QVERIFY2(sheet.open(desk.openedUrls().first().toLocalFile(), &error), qPrintable(error));
        QCOMPARE(sheet.rowTexts(1), (QStringList{"Cod", "Data", "Nome", "Valor"}));
        // One row of headings and the three entries of March. O'Brien, the latest, is therefore in
        // sheet row 4.
        QCOMPARE(sheet.rowCount(), 4);
        QCOMPARE(sheet.text(QStringLiteral("C4")), QStringLiteral("O'Brien"));
        // Dates and values must reach the sheet as real dates and numbers, not as the grid's
        // formatted text, so they are read by type.
        QCOMPARE(sheet.cell(QStringLiteral("B2")).date(), QDate(2024, 3, 1));
        QCOMPARE(sheet.cell(QStringLiteral("D2")).number, 40.0);
    }

    // Each kind of choice is read in its own way: a lookup by key, a check as a bool, a radio
    // group by position.
    void lookupRadioAndCheckChoicesFeedTheCondition() {
        ScriptedDesktop desk;
        Database& db = fresh();
        QueryScreen screen(db);
        LookupChoiceCombo* names = screen.addLookup(
            QStringLiteral("lanc"), QStringLiteral("Nome"), QStringLiteral("Lanc"),
            QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Todos"));
        screen.addRadio(QStringLiteral("ordem"), QStringLiteral(" Ordem "),
                        {QStringLiteral("Data"), QStringLiteral("Nome")}, 0);
        screen.addCheck(QStringLiteral("caro"), QStringLiteral("Acima de 10"));
        // Starts from an empty condition and narrows it by each choice made, so with nothing
        // chosen all entries are selected. The second radio button replaces the order by date with
        // the order by name.
        screen.setCondition([](const QueryChoices& c) {
            SqlCondition where;
            if (!c.key(QStringLiteral("lanc")).isNull())
                where = SqlCondition::equals(QStringLiteral("Cod"), c.key(QStringLiteral("lanc")));
            if (c.checked(QStringLiteral("caro")))
                where = where.andAlso(SqlCondition(QStringLiteral("Valor > ?"), {10.0}));
            return QueryCondition(where, c.index(QStringLiteral("ordem")) == 1
                                             ? QStringLiteral("Order by Nome")
                                             : QString());
        });
        screen
            .addList(QStringLiteral("l"),
                     {QStringLiteral("Select Cod, Nome"), QStringLiteral("From Lanc"),
                      QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data")})
            ->column(QStringLiteral("Nome"));
        QVERIFY(zvtest::showActive(&screen));  // immediate: every change searches

        // Names in Portuguese order, "Todos" first.
        QStringList offered;
        for (int i = 0; i < names->count(); ++i)
            offered.append(names->itemText(i));
        QCOMPARE(offered, (QStringList{"Todos", "50% de desconto", "500 de desconto", "Ana_Maria",
                                       "Anaxmaria", "ÉRICA Souza", "José da Silva", "O'Brien",
                                       "Último de 2023"}));
        // The values above 10 are 20.50, 30.25 and 40.00. The comparison is strict, so "Último de
        // 2023", at exactly 10.00, stays out.
        QTest::mouseClick(screen.findChild<QCheckBox*>(), Qt::LeftButton);
        QCOMPARE(column(screen.list(), 0),
                 (QStringList{"José da Silva", "50% de desconto", "Ana_Maria"}));
        // The same three rows in the order of their names: the new order must not drop the check
        // made before.
        screen.findChildren<QRadioButton*>().at(1)->click();
        QCOMPARE(column(screen.list(), 0),
                 (QStringList{"50% de desconto", "Ana_Maria", "José da Silva"}));
        names->setFocus();
        // Entry 5 is "ÉRICA Souza", one above the target, so that the key press makes the choice.
        // The check is still on, and the value 20.50 lets the row through.
        names->setCurrentIndex(5);
        zvtest::press(Qt::Key_Down);  // "José da Silva"
        QCOMPARE(names->key().toInt(), 2);
        QCOMPARE(column(screen.list(), 0), QStringList{"José da Silva"});
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Checks first that a window may wrap round the year's end, then that giving a message for the
    // reversed case turns the same input into a refusal.
    void dayMonthWindowCrossesTheYearsEndUnlessRefused() {
        ScriptedDesktop desk;
        QueryScreen screen(fresh());
        screen.setWindowTitle(QStringLiteral("Aniversariantes"));
        DayMonthRangePicker* days = screen.addDayMonthRange(
            QStringLiteral("dias"), QStringLiteral("Data Inicio"), QStringLiteral("Data Final"));
        screen.addSearchButton(QStringLiteral("Pesquisa"));
        // The window comes as one or two key ranges, already split at the year's end, and the
        // condition is built from that list.
        screen.setCondition([](const QueryChoices& c) {
            return QueryCondition(DayMonthKey::condition(QStringLiteral("DiaAniv"),
                                                         c.dayWindow(QStringLiteral("dias"))));
        });
        screen
            .addList(QStringLiteral("l"),
                     {QStringLiteral("Select Cod, Nome, Data"), QStringLiteral("From Lanc"),
                      QString(), QStringLiteral("Order by Data")})
            ->column(QStringLiteral("Nome"));
        QVERIFY(zvtest::showActive(&screen));

        // Typed as day and month: 20/12 to 10/01.
        zvtest::typeInto(days->firstEdit(), QStringLiteral("2012"));
        zvtest::typeInto(days->lastEdit(), QStringLiteral("1001"));
        QTest::mouseClick(screen.findChild<QPushButton*>(), Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        // The rows are selected by DiaAniv but ordered by Data, so Ana_Maria, with key 12/20 and
        // dated 1 March 2024, comes third.
        QCOMPARE(column(screen.list(), 0),
                 (QStringList{"Último de 2023", "José da Silva", "Ana_Maria", "O'Brien"}));

        // A screen that keeps its window within the year refuses it.
        days->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                           .emptyLast = QStringLiteral("Defina a data final"),
                           .reversed = QStringLiteral("Data Inicial maior que a data final")});
        // The boxes still hold the same days, so the new messages are the only difference from the
        // search that worked.
        QTest::mouseClick(screen.findChild<QPushButton*>(), Qt::LeftButton);
        QCOMPARE(desk.messageTexts(), QStringList{"Data Inicial maior que a data final"});
        QCOMPARE(zvtest::focused(), days->firstEdit());
        // The four rows of the accepted search survive the refusal.
        QCOMPARE(screen.list()->count(), 4);

        // A day that does not exist is told on leaving its box, which keeps the focus.
        desk.clearRecord();
        // April has 30 days, so 31/04 is complete but impossible. The box is emptied first so that
        // the new digits do not mix with the old ones.
        days->lastEdit()->clear();
        zvtest::typeInto(days->lastEdit(), QStringLiteral("3104"));
        zvtest::press(Qt::Key_Tab);
        // Waits for the message, which need not have appeared by the time the key press returns.
        QTRY_COMPARE(desk.messageTexts(), QStringList{"31/04 = Data Inválida!"});
        QCOMPARE(zvtest::focused(), days->lastEdit());
    }

    // Here the choice is a row of a list, and its two date columns become the range of the search.
    void cashPeriodListAnswersTheDaysOfTheChosenRow() {
        ScriptedDesktop desk;
        Database& db = fresh();
        // Declared before the screen, which owns the picker, so the rows the picker points to
        // outlive it.
        Dataset periods(db);
        periods.setTable(QStringLiteral("Cal"));
        periods.setOrder(QStringLiteral("DataIni"));
        QueryScreen screen(db);
        auto* picker = new CashPeriodPicker(&periods, QStringLiteral("DataIni"),
                                            QStringLiteral("DataFim"), &screen);
        picker->setColumns({QStringLiteral("DataIni"), QStringLiteral("DataFim")});
        // Done before the screen opens, so the opening search already has March, the last row by
        // DataIni.
        picker->selectLast();
        screen.addChoice(QStringLiteral("periodo"), picker);
        screen.setCondition([](const QueryChoices& c) {
            return QueryCondition(
                c.range(QStringLiteral("periodo")).condition(QStringLiteral("Data")), QString(),
                c.range(QStringLiteral("periodo")).describe());
        });
        // No button and no change starts the first search, so the screen has to run it when shown.
        screen.setSearchOnOpen(true);
        screen
            .addList(QStringLiteral("l"),
                     {QStringLiteral("Select Cod, Nome, Data"), QStringLiteral("From Lanc"),
                      QString(), QStringLiteral("Order by Data")})
            ->column(QStringLiteral("Nome"));
        QVERIFY(zvtest::showActive(&screen));
        // Stops the test here if there is no label, before the next line dereferences it.
        QVERIFY(picker->findChild<QLabel*>());
        // The number in the caption is the count of periods: the fixture's three months.
        QCOMPARE(picker->findChild<QLabel*>()->text(), QStringLiteral("Períodos :  (3)"));
        QCOMPARE(screen.description(), QStringLiteral("01/03/2024 a 31/03/2024"));
        QCOMPARE(column(screen.list(), 0),
                 (QStringList{"Ana_Maria", "500 de desconto", "O'Brien"}));
        periods.first();  // the user picks January: the list follows at once
        QCOMPARE(column(screen.list(), 0), QStringList{"José da Silva"});
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

// Widgets need a QApplication, which this macro creates, unlike the GUI-less one used for the rule
// tests.
QTEST_MAIN(QueryScreenTest)
#include "query_screen_test.moc"
