#include "report_book.h"

#include "data/dataset.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "export/testing/xlsx_reader.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "query/query_list.h"
#include "report/testing/pdf_text.h"
#include "reports/listing_screens.h"
#include "reports/reports_screens.h"
#include "reports/summary_screens.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace reportbook;

namespace {

// --- driving a screen the way the treasurer does -------------------------

void typeDates(QueryScreen& s, const QString& first, const QString& last) {
    auto* dates = s.choices().widgetAs<DateRangePicker>(QStringLiteral("datas"));
    // Both fields are emptied first because a screen may already hold dates, and typed digits
    // would otherwise mix with them. An empty text leaves its field blank, which the refusal tests
    // use.
    dates->firstEdit()->clear();
    dates->lastEdit()->clear();
    zvtest::typeInto(dates->firstEdit(), first);
    zvtest::typeInto(dates->lastEdit(), last);
}

void january(QueryScreen& s) {
    typeDates(s, QStringLiteral("01012024"), QStringLiteral("31012024"));
}

// The month picker of the listings: the year, then the month chosen.
void pickMonth(QueryScreen& s, int month) {
    // Works on the month combo alone and leaves the year as the screen set it.
    QComboBox* combo = s.choices().widgetAs<MonthYearPicker>(QStringLiteral("mes"))->monthCombo();
    combo->setFocus();
    // Selects the entry before the wanted one so that the key press below lands on it. Month 3
    // sets index 1 and Down moves to index 2; month 1 sets -1, no selection, and Down moves to
    // index 0.
    combo->setCurrentIndex(month - 2);
    // A real key press makes the combo emit activated, which setCurrentIndex alone does not.
    zvtest::press(Qt::Key_Down);
}

// The key is the record's code, such as VilaNova = 2, not its position in the drop-down.
void choose(QueryScreen& s, const QString& choice, int key) {
    s.choices().widgetAs<LookupChoiceCombo>(choice)->setKey(key);
}

// Takes the first visible button with exactly this caption, so the screen must already be shown;
// open takes care of that.
void click(QueryScreen& s, const QString& caption) {
    for (QPushButton* b : s.findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    // QFAIL records the failure but returns from this helper alone; the calling test goes on, so
    // later failures may just follow from this one.
    QFAIL(qPrintable(QStringLiteral("no button ") + caption));
}

// Total labels are found by object name, which equals their caption. A missing label returns a
// readable text instead of crashing, and the comparison then fails showing which total was absent.
QString totalText(const QueryList* list, const QString& caption) {
    const QLabel* label = list->findChild<QLabel*>(caption);
    return label ? label->text() : QStringLiteral("(no total %1)").arg(caption);
}

// Reads what the grid displays, by column position, so reordering a list's columns means changing
// the indexes used in these tests.
QStringList column(const QueryList* list, int c) {
    QStringList out;
    const QAbstractItemModel* m = list->grid()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString();
    return out;
}

QStringList headers(const QueryList* list) {
    QStringList out;
    const QAbstractItemModel* m = list->grid()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// --- the family table: each screen, what the user chooses, what it totals --

struct Case {
    // Row name in the test output, which also tells what the case is about.
    const char* name;
    QString screen;
    // Makes the user's choices on the open screen before the button is clicked; january fits here
    // directly.
    std::function<void(QueryScreen&)> choose;
    QString button;
    QString list;
    QString totalCaption;  // empty: the counter is compared instead
    // Either the total's formatted text or, when totalCaption is empty, the three-digit counter
    // such as "002".
    QString expected;
    // Compared in both kinds of case, so a right total reached with wrongly grouped rows still
    // fails.
    int rows;
};

// The expected figures are added up from the book. Per donor, January has 3 rows for 4 credits
// because Bruno gave twice. Dízimo gives 100 + 30 + 12 = 142, and so does Geral. The first
// congregation is Jardim, first by name although its code is 3, hence 30,00. Cases that make no
// choice in a drop-down rely on the screen selecting the first entry.
QList<Case> familyCases() {
    return {
        {"general credits", "TFConsCredGeral", january, "OK", "creditos", "Total", "192,00", 4},
        {"general debits", "TFConsDebito", january, "OK", "debitos", "Total", "83,00", 4},
        {"credits per donor", "TFConsCredDoadores", january, "OK", "doadores", "Total", "192,00",
         3},
        {"credits per donor of Vila Nova", "TFConsCredDoadores",
         [](QueryScreen& s) {
             january(s);
             choose(s, "congregacao", VilaNova);
         },
         "OK", "doadores", "Total", "62,00", 1},
        {"donors of the first offering", "TFConsDoadOfe", january, "OK", "doadores", "Total",
         "142,00", 3},
        {"donors of the first department", "TFDoadorDepart", january, "OK", "lancamentos", "Total",
         "142,00", 3},
        {"donors of the first congregation", "TFDoadorCongreg", january, "OK", "lancamentos",
         "Total", "30,00", 1},
        {"debits of Sede", "TFConsDespCongreg",
         [](QueryScreen& s) {
             january(s);
             choose(s, "codigo", Sede);
         },
         "OK", "lancamentos", "Total", "50,00", 2},
        {"debits of Jovens", "TFConsDespDepart",
         [](QueryScreen& s) {
             january(s);
             choose(s, "departamento", Jovens);
         },
         "OK", "debitos", "Total", "25,00", 1},
        {"credits of an offering, waiting ones too", "TFConsCredOferta",
         [](QueryScreen& s) {
             pickMonth(s, 1);
             choose(s, "congregacao", VilaNova);
             // Of Bruno's two January credits in Vila Nova, the 12,00 is the Dízimo; the 50,00
             // belongs to the other offering and must stay out.
             choose(s, "oferta", Dizimo);
         },
         "Pesquisar", "creditos", "Total", "12,00", 1},
        {"credits by cheque in the open month", "TFConsCredForPgto",
         [](QueryScreen& s) {
             // March is still open, so the 70,00 found here shows that this screen counts waiting
             // entries, unlike the closed summaries.
             pickMonth(s, 3);
             choose(s, "forma", 2);
         },
         "Pesquisar", "lancamentos", "Total", "70,00", 1},
        {"debits by cheque", "TFConsDebForPgto",
         [](QueryScreen& s) {
             pickMonth(s, 1);
             choose(s, "forma", 2);
         },
         "Pesquisar", "lancamentos", "Total", "25,00", 1},
        {"credits of reference year 2024", "TFConsCredRef",
         [](QueryScreen& s) {
             auto* month = s.choices().widgetAs<QLineEdit>("mesref");
             month->clear();
             // The digits 002024 fill the mask as 00/2024, the whole year: 100 + 50 + 200 + 70 =
             // 420. Carla's 12/2023 and Bruno's 05/2019 stay out although both were entered in
             // January 2024.
             zvtest::typeInto(month, "002024");
         },
         "Pesquisar", "lancamentos", "Total", "420,00", 4},
        {"debits of reference month 01/2024", "TFConsDebiRef",
         [](QueryScreen& s) {
             auto* month = s.choices().widgetAs<QLineEdit>("mesref");
             month->clear();
             zvtest::typeInto(month, "012024");
         },
         "Pesquisar", "lancamentos", "Total", "83,00", 4},
        {"credits and debits per congregation", "TFConsCredCongreg",
         [](QueryScreen& s) { pickMonth(s, 1); }, "Pesquisar", "geral", "Débitos", "83,00", 4},
        {"credits of the first field", "TFConsCampo", [](QueryScreen& s) { pickMonth(s, 1); },
         "Pesquisar", "creditos", "Total", "130,00", 2},
        {"active donors of every congregation", "TFPrintDoadores",
         [](QueryScreen& s) {
             s.choices().widgetAs<QCheckBox>("todasCongregacoes")->setChecked(true);
             // With both boxes ticked, what still narrows the list is the donor being active: Ana
             // and Bruno remain, Carla does not.
             s.choices().widgetAs<QCheckBox>("todasFuncoes")->setChecked(true);
         },
         "Pesquisar", "doadores", "", "002", 2},
        {"birthdays at the year's end", "TFConsAnivers",
         [](QueryScreen& s) {
             auto* days = s.choices().widgetAs<DayMonthRangePicker>("dias");
             // Day and month are typed in that order, 25/12 to 31/12, while the stored key has the
             // month first. Ana's 12/31 on the last day shows that the end of the range is
             // included.
             zvtest::typeInto(days->firstEdit(), "2512");
             zvtest::typeInto(days->lastEdit(), "3112");
         },
         "Pesquisa", "doadores", "", "001", 1},
        {"expense summary", "TFResumDesp", january, "OK", "geral", "Total", "83,00", 2},
        {"offering summary", "TFResumOferta", january, "OK", "ofertas", "TOTAL", "192,00", 2},
        {"congregation summary", "TFResumCongreg", january, "OK", "congregacoes",
         "Soma total do período", "192,00", 3},
        {"department summary of a year", "TFResumDepart", [](QueryScreen&) {}, "Pesquisa", "saldos",
         "", "003", 3},
        {"donor statement", "TFResumDoador",
         [](QueryScreen& s) {
             choose(s, "doador", Ana);
             // The range runs into the open month, so the statement must list three credits:
             // January, February and the waiting one of March.
             typeDates(s, "01012024", "31032024");
         },
         "Pesquisa", "creditos", "", "003", 3},
    };
}

// Keeps the expected window titles apart from the screens, so a changed title has to be changed
// here too.
QString captionOf(const QString& screenClass) {
    static const QHash<QString, QString> captions = {
        {"TFResumDesp", "Resumo :: Despesas"},
        {"TFResumOferta", "Resumo :: Oferta"},
        {"TFResumDepart", "Resumo por departamento"},
        {"TFResumCongreg", "Resumo :: Congregação :: Créditos"},
        {"TFResumDoador", "Resumo do Doador"},
        {"TFPrintDoadores", "Lista de Doadores"},
        {"TFConsDoadOfe", "Consulta :: Doadores por Oferta"},
        {"TFDoadorDepart", "Consulta :: Doador por Departamento"},
        {"TFDoadorCongreg", "Consulta :: Doadores por Congregação"},
        {"TFConsCredGeral", "Consulta :: Créditos :: Geral"},
        {"TFConsCredDoadores", "Consulta :: Créditos :: Doadores"},
        {"TFConsCredCongreg", "Consulta de Creditos e Debitos por Congregação"},
        {"TFConsCredOferta", "Consulta por tipo de Ofertas"},
        {"TFConsCredForPgto", "Consulta Créditos por Forma de Recebimento"},
        {"TFConsDebito", "Consulta Geral de Débitos"},
        {"TFConsDespCongreg", "Consulta :: Despesa por Congregação"},
        {"TFConsDespDepart", "Consulta :: Despesa por Congregação / Departamento"},
        {"TFConsDebForPgto", "Consulta dos Débitos por Forma de Pagamento"},
        {"TFConsCredRef", "Consulta de Créditos por Mês/Ano de Referência"},
        {"TFConsDebiRef", "Consulta de Débitos por Mês/Ano de Referência"},
        {"TFConsCampo", "Consulta - Resumo por Campo/Distrito"},
        {"TFConsAnivers", "Consulta Aniversariantes"},
    };
    // An unknown class gives an empty string, so a new screen without an entry here fails the
    // caption test as long as it has a title.
    return captions.value(screenClass);
}

}  // namespace

class ReportsScreensTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    std::unique_ptr<TTab> tab;
    // Messages, documents and opened files pile up here during a test; a new object for each test
    // and data row lets checks such as "exactly one message" count from zero.
    std::unique_ptr<ScriptedDesktop> desk;
    // One folder for all PDFs of the run, removed together with the test object.
    QTemporaryDir pdfs;

    // Makes a screen through the same list of makers that the caption test walks, and shows it.
    // Returns null for an unknown class or when the window does not become active; the typed keys
    // and focus changes of these tests need an active window.
    std::unique_ptr<QueryScreen> open(const QString& screenClass) {
        for (const ReportScreenMaker& m : reportScreenMakers())
            if (m.screenClass == screenClass) {
                auto screen = m.make(*tab, nullptr);
                if (!zvtest::showActive(screen.get()))
                    return nullptr;
                return screen;
            }
        return nullptr;
    }
    // The text of the last report previewed.
    QString lastPdf() {
        // An empty text when nothing was previewed makes the following checks fail instead of
        // reading past an empty list.
        const auto& docs = desk->documents();
        return docs.isEmpty() ? QString() : pdftest::pdfText(docs.last().pdfPath);
    }
    static QString line(const QString& text, const QString& needle) {
        return pdftest::lineWith(text, needle).simplified();
    }
    // Every line holding `needle`, its blanks simplified (the PDF reader
    // widens or narrows the gaps between columns).
    static QStringList lines(const QString& text, const QString& needle) {
        QStringList out;
        for (const QString& l : text.split(QLatin1Char('\n')))
            if (l.contains(needle))
                out << l.simplified();
        return out;
    }

private slots:
    void init() {
        // The old tab has to go before the database is opened again: in the next line tdb.open()
        // runs before the assignment would release it.
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        fill(tab->db());
        // Fills in the church's details that the report headings are composed from. The CNPJ stays
        // empty on purpose, as one field without a value.
        tab->db().exec(
            QStringLiteral("Update Zelvara Set Igreja = ?, Endereco = ?, Bairro = ?, "
                           "Cidade = ?, UF = ?, Cep = ?, Fone = ?, CNPJ = ?, Mail = ?"),
            {QStringLiteral("Igreja Batista Central"), QStringLiteral("Rua das Flores, 10"),
             QStringLiteral("Centro"), QStringLiteral("Recife"), QStringLiteral("PE"),
             QStringLiteral("50000-000"), QStringLiteral("3333-4444"), QString(),
             QStringLiteral("igreja@exemplo.org")});
        // The update went straight to the database, so the table that the tab holds must be read
        // again to see it.
        tab->TbZelvara->refresh();
        // Fixes the current day inside the open month of March 2024, so defaults taken from today,
        // such as the year of the department summary, do not depend on when the tests run.
        tab->today = [] { return QDate(2024, 3, 10); };
        desk = std::make_unique<ScriptedDesktop>();
        desk->setPdfFolder(pdfs.path());
    }
    void cleanup() {
        // The desktop goes before the tab, in the reverse order of their creation.
        desk.reset();
        tab.reset();
    }

    // Every item of "Relatórios" that these screens answer opens with its caption.
    void everyScreenOpensWithItsCaption() {
        const ScreenEntries entries = reportsScreens();
        // The number guards against a screen being dropped from the list, which the loop below
        // would not notice.
        QCOMPARE(entries.size(), 22);
        for (const ReportScreenMaker& m : reportScreenMakers()) {
            // The title and the object name are set by the constructor, so the screen need not be
            // shown.
            auto screen = m.make(*tab, nullptr);
            QCOMPARE(screen->windowTitle(), captionOf(m.screenClass));
            QCOMPARE(screen->objectName(), m.screenClass);
        }
    }

    // Each screen of both families, declared once: the user's choices, the
    // search button, and the total (or the count) of what it lists.
    void familyScreensTotalTheBook_data() {
        // The row carries an index because a Case holds a function and is not a registered meta
        // type; the test builds the list again and picks its case from it.
        QTest::addColumn<int>("index");
        const QList<Case> cases = familyCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(cases.at(i).name) << i;
    }
    void familyScreensTotalTheBook() {
        QFETCH(int, index);
        const Case c = familyCases().at(index);
        auto screen = open(c.screen);
        QVERIFY(screen);
        c.choose(*screen);
        click(*screen, c.button);
        // A refused search would leave a message here, so the test stops at the cause instead of
        // at a wrong total.
        ZV_VERIFY_NO_MESSAGE(*desk);
        QueryList* list = screen->list(c.list);
        QVERIFY(list);
        QCOMPARE(list->count(), c.rows);
        QCOMPARE(c.totalCaption.isEmpty() ? list->counterText() : totalText(list, c.totalCaption),
                 c.expected);
    }

    // The messages of the common way and of the members, nothing searched.
    void refusalsSayWhatIsMissing_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("no dates") << "TFConsCredGeral" << 0 << "Qual a data inicial de consulta?";
        QTest::newRow("no final date") << "TFConsDebito" << 1 << "Qual a data final de consulta?";
        QTest::newRow("reversed dates")
            << "TFDoadorDepart" << 2 << "Data Final menor que Data Inicial !";
        QTest::newRow("no congregation") << "TFConsCredOferta" << 3 << "Escolha uma Congregação !";
        QTest::newRow("no form") << "TFConsCredForPgto" << 3 << "Escolha a Forma de Pagamento!";
        QTest::newRow("no donor") << "TFResumDoador" << -1
                                  << "Escolha o Doador antes de continuar!";
        QTest::newRow("no function")
            << "TFPrintDoadores" << 5 << "Escolha uma Função para Consulta!";
        QTest::newRow("bad reference month") << "TFConsCredRef" << 4 << "Periodo inválido!";
        QTest::newRow("bad debit reference month") << "TFConsDebiRef" << 4 << "Período inválido!";
        QTest::newRow("no birthday start") << "TFConsAnivers" << -1 << "Defina a data inicial";
        QTest::newRow("impossible date on a month listing")
            << "TFConsCredForPgto" << 6 << "Data Inicial Inválida!";
        QTest::newRow("impossible date on the offering listing")
            << "TFConsCredOferta" << 6 << "Data Inicial Inválida !";
    }

    // Leaving the reference month with no month in it says so at once and
    // keeps the focus there; "00" stands for the whole year.
    void aReferenceMonthIsCheckedOnLeaving_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("credits, month 13") << "TFConsCredRef"
                                           << "132024"
                                           << "Periodo inválido!";
        QTest::newRow("debits, month 13") << "TFConsDebiRef"
                                          << "132024"
                                          << "Período inválido!";
        QTest::newRow("whole year") << "TFConsCredRef"
                                    << "002024"
                                    << "";
    }
    void aReferenceMonthIsCheckedOnLeaving() {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto s = open(screen);
        auto* month = s->choices().widgetAs<QLineEdit>("mesref");
        month->clear();
        zvtest::typeInto(month, typed);
        zvtest::press(Qt::Key_Tab);
        if (message.isEmpty()) {
            ZV_VERIFY_NO_MESSAGE(*desk);
            QVERIFY(zvtest::focused() != month);
            return;
        }
        QCOMPARE(desk->messageTexts(), QStringList{message});
        QTRY_COMPARE(zvtest::focused(), static_cast<QWidget*>(month));
    }

    // The offering listing takes its two dates in any order.
    void theOfferingListingTakesDatesInAnyOrder() {
        auto s = open("TFConsCredOferta");
        typeDates(*s, "31012024", "01012024");
        choose(*s, "congregacao", Sede);
        s->choices().widgetAs<LookupChoiceCombo>("oferta")->setCurrentIndex(0);
        click(*s, "Pesquisar");
        QVERIFY(!desk->messageTexts().contains("Data Inicial Maior que Data Final!"));
        QVERIFY(s->list()->isSearched());
        desk->clearRecord();
    }
    void refusalsSayWhatIsMissing() {
        QFETCH(QString, screen);
        QFETCH(int, step);
        QFETCH(QString, message);
        auto s = open(screen);
        QVERIFY(s);
        QString button = QStringLiteral("OK");
        if (screen == "TFConsCredOferta" || screen == "TFConsCredForPgto" ||
            screen == "TFPrintDoadores" || screen.endsWith("Ref"))
            button = QStringLiteral("Pesquisar");
        if (screen == "TFResumDoador" || screen == "TFConsAnivers")
            button = QStringLiteral("Pesquisa");
        switch (step) {
            case 1:
                typeDates(*s, "01012024", "");
                break;
            case 2:
                typeDates(*s, "31012024", "01012024");
                break;
            case 3:
                pickMonth(*s, 1);
                break;
            case 4:
                // Set without leaving the box: the search's own check.
                s->choices().widgetAs<QLineEdit>("mesref")->setText("13/2024");
                break;
            case 6:
                typeDates(*s, "31022024", "31032024");
                break;
            case 5:
                s->choices().widgetAs<QCheckBox>("todasCongregacoes")->setChecked(true);
                break;
            default:
                break;
        }
        click(*s, button);
        QCOMPARE(desk->lastMessage().text, message);
        QCOMPARE(desk->messages().size(), 1);
        QVERIFY(!s->list()->isSearched());
    }

    // The percentage is empty, not a division by zero, where there are no
    // credits; the summary and the report agree.
    void congregationListingPercentAndReport() {
        auto s = open("TFConsCredCongreg");
        pickMonth(*s, 1);
        click(*s, "Pesquisar");
        QueryList* all = s->list("geral");
        QCOMPARE(headers(all),
                 QStringList({"Cod", "Congregação", "Creditos", "Debitos", "Saldo", "%%%"}));
        // Sede 50 / 100 and Vila Nova 25 / 62 have a percentage. Jardim has no debits and
        // congregation 9 no credits, so both cells stay empty.
        QCOMPARE(column(all, 5), QStringList({"50,00 %", "40,32 %", "", ""}));
        QCOMPARE(column(all, 0).last(), QStringLiteral("9"));
        QCOMPARE(s->findChild<QLabel*>("Resumo Saldo Inicial")->text(), QStringLiteral("500,00"));
        // The opening balance is included: 500 + 192 - 83 = 609.
        QCOMPARE(s->findChild<QLabel*>("Resumo Saldo")->text(), QStringLiteral("609,00"));
        QCOMPARE(s->findChild<QLabel*>("Resumo %%%")->text(), QStringLiteral("43,23 %"));
        QCOMPARE(s->description(),
                 QStringLiteral("Periodo da Pesquisa:  2024 - Janeiro - 01/01/2024 - 31/01/2024"));
        s->ToolPrintClick();
        const QString pdf = lastPdf();
        QVERIFY(pdf.contains("Resumo de Créditos e Débitos por Congregação"));
        QVERIFY(pdf.contains("Período: 01/01/2024 à 31/01/2024"));
        // The line ends with the balance because the empty percentage prints nothing.
        QCOMPARE(line(pdf, "Jardim"), QStringLiteral("3 Jardim 30,00 0,00 30,00"));
        QCOMPARE(line(pdf, "Saldo Inicial"), QStringLiteral("Saldo Inicial 500,00"));
        // The last line holding the sign is the total, so earlier ones, such as a column heading,
        // do not disturb the check.
        QCOMPARE(lines(pdf, "%%%").last(), QStringLiteral("%%% 43,23 %"));
        // A month without entries: the message and the label "? ? ?".
        pickMonth(*s, 6);
        click(*s, "Pesquisar");
        // An empty month is reported after the search, and the label must not go on showing
        // January's period.
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Não Existem lançamentos no período selecionado !"));
        QCOMPARE(s->description(), QStringLiteral("? ? ?"));
    }

    // The expense summary: the group chosen drives its items and debits,
    // and the "Geral" report closes with the balance of the same filter.
    void expenseSummaryFollowsTheGroupAndPrintsTheBalance() {
        auto s = open("TFResumDesp");
        auto* print = static_cast<SummaryScreen*>(s.get())->printAction();
        QVERIFY(!print->isEnabled());
        january(*s);
        click(*s, "OK");
        QVERIFY(print->isEnabled());
        QueryList* groups = s->list("geral");
        QCOMPARE(column(groups, 1), QStringList({"Água e Luz", "Manutenção"}));
        groups->dataset()->moveTo(1);
        QCOMPARE(column(s->list("sub"), 1), QStringList({"Pintura", "Reparos"}));
        QCOMPARE(column(s->list("sub"), 2), QStringList({"40,00", "18,00"}));
        QCOMPARE(column(s->list("lista"), 1), QStringList({"Tinta", "Torneira", "Reparo capela"}));
        s->list("sub")->dataset()->moveTo(1);
        QCOMPARE(column(s->list("listaSub"), 1), QStringList({"Torneira", "Reparo capela"}));
        QCOMPARE(s->description(), QStringLiteral("Período = 01/01/2024  à  31/01/2024"));

        static_cast<SummaryScreen*>(s.get())->PrintMenuClick(0);
        const QString pdf = lastPdf();
        QVERIFY(pdf.contains("Resumo Geral das Despesas"));
        QVERIFY(pdf.contains("Congregação: Todas / Departamento: Todos"));
        QCOMPARE(lines(pdf, "Período =").value(0),
                 QStringLiteral("Período = 01/01/2024 à 31/01/2024"));
        QCOMPARE(line(pdf, "Total das Entradas:"), QStringLiteral("Total das Entradas: 192,00"));
        QCOMPARE(line(pdf, "Total das Saídas:"), QStringLiteral("Total das Saídas: 83,00"));
        QCOMPARE(line(pdf, "Saldo:"), QStringLiteral("Saldo: 109,00"));
        QVERIFY(pdf.contains("Conselho Fiscal"));

        // "Despesas + Lista": each group, its items and their debits.
        static_cast<SummaryScreen*>(s.get())->PrintMenuClick(3);
        const QString list = lastPdf();
        QVERIFY(list.contains("Despesas Descriminadas por Conta"));
        QCOMPARE(line(list, "Valor Total"), QStringLiteral("Valor Total 83,00"));
        QVERIFY(list.indexOf("Pintura") < list.indexOf("Tinta"));

        // A new congregation empties the lists and printing waits for "OK".
        choose(*s, "congregacao", Sede);
        s->clearLists();
        QVERIFY(!print->isEnabled());
    }

    // The general credit listing on the listings' page: the composed church
    // lines, the title, the period and the total.
    void generalCreditReportReadsBack() {
        auto s = open("TFConsCredGeral");
        s->ToolPrintClick();
        // Printing before any search is answered with a message and produces no document.
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não há registro para o relatório!"));
        january(*s);
        click(*s, "OK");
        s->ToolPrintClick();
        const QString pdf = lastPdf();
        QVERIFY(pdf.contains("Rua das Flores, 10 - Centro"));
        // The blanks are simplified before comparing, since the PDF text does not keep the gaps
        // between the parts of the line.
        QCOMPARE(lines(pdf, "Recife").value(0),
                 QStringLiteral("Recife - PE CEP: 50000-000 Fone: 3333-4444"));
        QCOMPARE(line(pdf, "E-mail"), QStringLiteral("E-mail: igreja@exemplo.org"));
        QVERIFY(pdf.contains("Lista Geral de Créditos"));
        QCOMPARE(lines(pdf, "Período =").value(0),
                 QStringLiteral("Período = 01/01/2024 à 31/01/2024"));
        QCOMPARE(line(pdf, "Total do Período:"), QStringLiteral("Total do Período: 192,00"));
        // The line may hold other text besides the number of records, so it is searched rather
        // than compared whole.
        QVERIFY(line(pdf, "Registros:").contains("Registros: 4"));
    }

    // "Todos" prints: every congregation, department or donor from one query.
    void printsOfEveryGroup() {
        auto s = open("TFResumCongreg");
        january(*s);
        click(*s, "OK");
        static_cast<SummaryScreen*>(s.get())->PrintMenuClick(4);  // "Doadores"
        QString pdf = lastPdf();
        QVERIFY(pdf.contains("Resumo de Créditos por Doadores"));
        QCOMPARE(line(pdf, "TOTAL GERAL"), QStringLiteral("TOTAL GERAL 192,00"));
        QVERIFY(pdf.indexOf("Vila Nova") < pdf.indexOf("Bruno Lima"));

        auto d = open("TFResumDoador");
        // An inactive donor is offered too.
        QVERIFY(d->choices().widgetAs<LookupChoiceCombo>("doador")->findText("Carla Dias") >= 0);
        static_cast<SummaryScreen*>(d.get())->PrintMenuClick(1);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Pesquisa não realizada!"));
        choose(*d, "doador", Ana);
        typeDates(*d, "01012024", "31032024");
        click(*d, "Pesquisa");
        static_cast<SummaryScreen*>(d.get())->PrintMenuClick(1);  // "Todos Doadores"
        const QStringList pages = pdftest::pageTexts(desk->documents().last().pdfPath);
        QCOMPARE(pages.size(), 3);  // one statement per donor
        QVERIFY(pages.at(0).contains("Ana Souza"));
        QCOMPARE(line(pages.at(0), "TOTAIS"), QStringLiteral("TOTAIS 370,00"));
        QVERIFY(pages.at(2).contains("Carla Dias"));

        auto dep = open("TFResumDepart");
        static_cast<SummaryScreen*>(dep.get())->PrintMenuClick(0);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Conclua a Pesquisa antes de Continuar!"));
        // The two ways of searching are tabs; changing tab closes the list.
        auto* ways = dep->findChild<QTabWidget*>("PageConsulta");
        QCOMPARE(ways->tabText(0), QStringLiteral("Consulta Ano"));
        QCOMPARE(ways->tabText(1), QStringLiteral("Consulta Período"));
        click(*dep, "Pesquisa");
        QVERIFY(dep->list()->dataset()->recordCount() > 0);
        ways->setCurrentIndex(1);
        QCOMPARE(dep->list()->dataset()->isOpen() ? dep->list()->dataset()->recordCount() : 0, 0);
        ways->setCurrentIndex(0);
        click(*dep, "Pesquisa");
        static_cast<SummaryScreen*>(dep.get())->PrintMenuClick(1);  // "Todos Departamentos"
        pdf = lastPdf();
        QVERIFY(pdf.contains("Extrato de Movimento Resumido"));
        QVERIFY(pdf.contains("Ano: 2024"));
        QVERIFY(pdf.indexOf("Departamento: Geral") < pdf.indexOf("Departamento: Jovens"));
        QCOMPARE(lines(pdf, "Total no Período"),
                 QStringList({"Total no Período 342,00 73,00 0,00 20,00",
                              "Total no Período 50,00 25,00 20,00 0,00"}));
    }

    void fieldSummaryReport() {
        auto s = open("TFConsCampo");
        pickMonth(*s, 1);
        click(*s, "Pesquisar");
        ZV_VERIFY_NO_MESSAGE(*desk);
        static_cast<SummaryScreen*>(s.get())->PrintMenuClick(0);
        const QString pdf = lastPdf();
        QVERIFY(pdf.contains("Resumo Geral por Campo"));
        QCOMPARE(line(pdf, "SOMA GERAL"), QStringLiteral("SOMA GERAL 192,00 83,00 109,00"));
        QCOMPARE(line(pdf, "Sede"), QStringLiteral("1 Sede 100,00 50,00 50,00"));
        // Each field's heading carries its sums.
        QCOMPARE(line(pdf, "Campo Sul"), QStringLiteral("Campo Sul 62,00 25,00"));
        pickMonth(*s, 6);
        click(*s, "Pesquisar");
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não há lançamentos neste período!"));
    }

    // The donor list says its page and date in its heading.
    void donorListHeadingHasPageAndDate() {
        auto s = open("TFPrintDoadores");
        s->choices().widgetAs<QCheckBox>("todasCongregacoes")->setChecked(true);
        s->choices().widgetAs<QCheckBox>("todasFuncoes")->setChecked(true);
        click(*s, "Pesquisar");
        s->ToolPrintClick();
        const QString pdf = lastPdf();
        QVERIFY(pdf.contains("Lista de Doadores"));
        QCOMPARE(line(pdf, "Página:"),
                 QStringLiteral("Página: 1 Data: ") + QDate::currentDate().toString("dd/MM/yyyy"));
    }

    // "Todos" and the drop-down beside it exclude each other.
    void donorListTodosAndChoiceExcludeEachOther() {
        auto s = open("TFPrintDoadores");
        auto* congreg = s->choices().widgetAs<LookupChoiceCombo>("congregacao");
        auto* all = s->choices().widgetAs<QCheckBox>("todasCongregacoes");
        congreg->setKey(Sede);
        // A real click, because it emits clicked, which setChecked does not.
        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(all->isChecked());
        QVERIFY(congreg->key().isNull());
        congreg->setFocus();
        // Focus events can arrive a little later, so the check is repeated while events are
        // processed.
        QTRY_VERIFY(!all->isChecked());
        congreg->setKey(VilaNova);
        s->choices().widgetAs<QCheckBox>("todasFuncoes")->setChecked(true);
        s->choices().widgetAs<QCheckBox>("ativos")->setChecked(false);
        click(*s, "Pesquisar");
        // Vila Nova's one donor, Bruno, is active, and Carla, the inactive one, belongs to Jardim,
        // so the search succeeds with no rows.
        QCOMPARE(s->list()->counterText(), QStringLiteral("000"));
        QCOMPARE(s->description(),
                 QStringLiteral("Congregação: Vila Nova / Função: Todas / Membros Inativo"));
        s->ToolPrintClick();
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Não há registros para gerar o relatório!"));
    }

    // The reference-month listing goes to a spreadsheet as it is shown.
    void referenceListingExports() {
        auto s = open("TFConsDebiRef");
        QTemporaryDir exports;
        // Sends the export to a temporary folder that disappears at the end of the test.
        s->setExportFolder(exports.path());
        auto* month = s->choices().widgetAs<QLineEdit>("mesref");
        month->clear();
        zvtest::typeInto(month, "012024");
        click(*s, "Pesquisar");
        QVERIFY(zvtest::clickAction(s->exportTool()));
        ZV_VERIFY_NO_MESSAGE(*desk);
        XlsxReader sheet;
        QString error;
        // The exported file is opened through the desktop, which records its address; that is
        // where the test learns the file name.
        QVERIFY2(sheet.open(desk->openedUrls().first().toLocalFile(), &error), qPrintable(error));
        QCOMPARE(sheet.rowTexts(1), QStringList({"Mes", "Doc", "Data", "Histórico", "Departamento",
                                                 "Despesa", "SubDespesa", "Obs", "Valor"}));
        // One heading row and the four January debits.
        QCOMPARE(sheet.rowCount(), 5);
        QCOMPARE(sheet.text("D2"), QStringLiteral("Tinta"));
        QCOMPARE(sheet.text("F2"), QStringLiteral("Manutenção"));
        // The amount must be stored as a number, not as the text "40,00", so that the spreadsheet
        // can add it up.
        QCOMPARE(sheet.cell("I2").number, 40.0);
    }

    // The offering list, the field summary and both birthday lists are
    // previewed beside their screen, which goes on searching; the others
    // keep the modal preview.
    void somePreviewsOpenBesideTheScreen() {
        const auto run = [this](const QString& name) {
            for (const Case& c : familyCases())
                if (QLatin1String(c.name) == name) {
                    auto screen = open(c.screen);
                    c.choose(*screen);
                    click(*screen, c.button);
                    return screen;
                }
            return std::unique_ptr<QueryScreen>();
        };
        auto offering = run("credits of an offering, waiting ones too");
        offering->ToolPrintClick();
        QVERIFY(lastPdf().contains("Lista por Oferta"));
        QVERIFY(desk->documents().last().apart);
        click(*offering, "Pesquisar");
        QCOMPARE(offering->list()->count(), 1);

        auto birthdays = run("birthdays at the year's end");
        birthdays->ToolPrintClick(0);
        QVERIFY(desk->documents().last().apart);
        birthdays->ToolPrintClick(1);
        QVERIFY(desk->documents().last().apart);
        QVERIFY(lastPdf().contains("E-mail"));

        auto fields = run("credits of the first field");
        static_cast<SummaryScreen*>(fields.get())->PrintMenuClick(0);
        QVERIFY(lastPdf().contains("Resumo Geral por Campo"));
        QVERIFY(desk->documents().last().apart);

        auto general = run("general credits");
        general->ToolPrintClick();
        QVERIFY(lastPdf().contains("Lista Geral de Créditos"));
        QVERIFY(!desk->documents().last().apart);
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    // "Atualizar" writes the birthday keys, and the list follows them.
    void birthdayUpdateRewritesTheKeys() {
        auto s = open("TFConsAnivers");
        auto* days = s->choices().widgetAs<DayMonthRangePicker>("dias");
        zvtest::typeInto(days->firstEdit(), "2902");
        zvtest::typeInto(days->lastEdit(), "2902");
        click(*s, "Pesquisa");
        // Bruno was born on 29 February, but the search compares the stored key, which still says
        // 01/01, so nothing is found yet.
        QCOMPARE(s->list()->count(), 0);
        click(*s, "Atualizar");
        // The same range now finds him without another click on the search button; the list must
        // have been read again after the keys were written.
        QCOMPARE(column(s->list(), 1), QStringList({"Bruno Lima"}));
        QCOMPARE(tab->db().scalar("Select DiaAniv From Doador Where Cod = ?", {Bruno}).toString(),
                 QStringLiteral("02/29"));
    }
};

// Creates a full application object, which the widgets of these screens need.
QTEST_MAIN(ReportsScreensTest)
#include "reports_screens_test.moc"
