// The birthday and age screens: members by age with the age calculator,
// birthdays between two days, the birthdays of a month (lists, photos,
// labels and a calendar page) and the members of each age band.
#include "queries/grouped_member_rows.h"
#include "queries/member_ages.h"
#include "queries/member_conditions.h"
#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/label_sheet.h"
#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using Choices = QueryChoices;

const QString kRegistro = QStringLiteral("Registro");
const QString kDiaAniv = QStringLiteral("DiaAniv");
// The key of a check box in byAge and of a search in birthdayRange; in birthdays it is the check
// box of the situation filter.
const QString kTodos = QStringLiteral("todos");
const QString kSituacao = QStringLiteral("situacao");
const QString kNoData = QStringLiteral("Não exite dados para impressão!");

std::shared_ptr<const ReportSource> rowsOf(const QueryReportRequest& r) {
    return reportRows(r.rows);
}

// The day/month boxes of the birthday screens. A start after the end is a
// window across the year's end (20/12 to 10/01).
DayMonthRangePicker* addBirthdayDays(MemberQueryScreen& s) {
    // The key "dias" ties this picker to typedDays and to the dayWindow calls in the conditions,
    // so it has to change in all of them together.
    DayMonthRangePicker* days = s.addDayMonthRange(
        QStringLiteral("dias"), QStringLiteral("Data Início"), QStringLiteral("Data Final"));
    days->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                       .emptyLast = QStringLiteral("Defina a data final"),
                       .reversed = QString()});
    return days;
}

// Takes the text from the picker itself, so headings repeat the days as they stand in the boxes.
// It needs a screen set up with addBirthdayDays, because the widget is used without a null test.
QString typedDays(const Choices& c) {
    const auto* d = c.widgetAs<DayMonthRangePicker>(QStringLiteral("dias"));
    return d->firstText() + QStringLiteral(" a ") + d->lastText();
}

// Keys are month-first text such as "02/01", so a filled key begins with 0 or 1 and passes the
// comparison with "0". A null key fails it too, by SQL's rules.
SqlCondition everyBirthday() {
    // An empty key sorts below "0": members without a birth date are left out.
    return SqlCondition::equals(QStringLiteral("Ativo"), true)
        .andAlso(SqlCondition(QStringLiteral("DiaAniv >= ?"), {QStringLiteral("0")}));
}

// Returns the builder unfinished: the caller passes its own subtitle and ends the chain with
// build() on its rows.
ListReportBuilder birthdayList(MemberQueryScreen& s, const QString& subtitle) {
    return s.listReport(QStringLiteral("Consulta por Data de Nascimento"), subtitle)
        .column(QStringLiteral("Data"), QStringLiteral("DataNascimento"), 18,
                QStringLiteral("dd/MM"))
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 92)
        .column(QStringLiteral("Telefone"), QStringLiteral("Fone"), 40)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 40);
}

// Used by both birthday screens, so each of their selects must deliver these five fields. The date
// column shows day and month only, although the field holds the year as well.
void birthdayGrid(QueryList& list) {
    list.column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("DataNascimento"), QStringLiteral("Data Nasc"), 70,
                QStringLiteral("dd/MM"))
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"));
}

// --- ages ---------------------------------------------------------------------------

QGroupBox* ageCalculator(MemberQueryScreen& s) {
    auto* box = new QGroupBox(QStringLiteral("Qual é a idade?"), &s);
    auto* row = new QHBoxLayout(box);
    auto* date = new QLineEdit(box);
    date->setObjectName(QStringLiteral("calcData"));
    // With this mask an untouched box returns "//" and not an empty text, so the check on click
    // goes through parseTypedDate instead of testing for emptiness.
    date->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* run = new QPushButton(QStringLiteral("Calcular"), box);
    run->setObjectName(QStringLiteral("calcular"));
    auto* result = new QLineEdit(box);
    result->setObjectName(QStringLiteral("calcResultado"));
    result->setReadOnly(true);
    result->setMinimumWidth(340);
    row->addWidget(date);
    row->addWidget(run);
    row->addWidget(result, 1);
    // The screen is the context object, so the connection ends with it. A refused date returns
    // before setText and puts the focus back in the date box.
    QObject::connect(run, &QPushButton::clicked, &s, [&s, date, result] {
        bool ok = false;
        const QDate birth = parseTypedDate(date->text(), &ok);
        // A null date is turned away even when ok is true, since the age breakdown needs a real
        // birth date.
        if (!ok || birth.isNull()) {
            desktop().warning(memberage::invalidDateMessage(), QString(), &s);
            date->setFocus();
            return;
        }
        // Read once, so the test for a future date and the breakdown use the same day even if
        // midnight passes between them. A birth date equal to today is accepted.
        const QDate today = QDate::currentDate();
        if (birth > today) {
            desktop().warning(memberage::futureDateMessage(), QString(), &s);
            date->setFocus();
            return;
        }
        result->setText(memberage::describe(memberage::breakdown(birth, today)));
    });
    return box;
}

void byAge(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta por Idade"));
    s.setMode(QueryScreen::Mode::OnButton);
    auto* first = new QSpinBox(&s);
    auto* last = new QSpinBox(&s);
    for (QSpinBox* age : {first, last}) {
        age->setRange(-1, 150);
        // The screen searches on its button, so a changed age clears the lists; otherwise rows
        // found for the old ages would stand beside the new ones.
        QObject::connect(age, &QSpinBox::valueChanged, &s, [&s] { s.clearLists(); });
    }
    s.addChoice(QStringLiteral("inicio"), first, QStringLiteral("Idade Inicio"));
    s.addChoice(QStringLiteral("fim"), last, QStringLiteral("Idade Fim"));
    s.addItems(QStringLiteral("sexo"), QStringLiteral("Sexo"),
               {QStringLiteral("Masculino"), QStringLiteral("Feminino"), QStringLiteral("Todos")},
               2);
    QCheckBox* all = s.addCheck(kTodos, QStringLiteral("Todo Cadastro"), true);
    LookupChoiceCombo* situation =
        s.addLookup(kSituacao, QStringLiteral("Membro"), QStringLiteral("SituEclesia1"),
                    QStringLiteral("Cod"), QStringLiteral("Nome"));
    situation->setToolTip(QStringLiteral("Escolha o tipo de membro para a consulta"));
    // The check box starts ticked, and toggled fires only on a change, so the matching disabled
    // state has to be set by hand here.
    situation->setEnabled(false);
    QObject::connect(all, &QCheckBox::toggled, situation,
                     [situation](bool on) { situation->setEnabled(!on); });
    QGroupBox* order = s.addRadio(QStringLiteral("ordem"), QStringLiteral(" Ondes dos Dados "),
                                  {QStringLiteral("Nome >"), QStringLiteral("Nome <"),
                                   QStringLiteral("Idade >"), QStringLiteral("Idade <")});
    // The order reads the list again with the search it last ran.
    s.setOnChange(QStringLiteral("ordem"), QueryScreen::OnChange::Nothing);
    // Uses clicked because toggled would fire twice for one change, once for the button going off
    // and once for the one coming on. The list is fetched inside the handler since it is added
    // only further down. Before a first search there is nothing to reorder, so the click does
    // nothing.
    for (QRadioButton* radio : order->findChildren<QRadioButton*>())
        QObject::connect(radio, &QRadioButton::clicked, &s, [&s] {
            if (s.list()->isSearched())
                s.search(s.lastSearch());
        });
    s.newChoiceRow();
    s.addChoiceWidget(ageCalculator(s));
    s.setDescriptionPanel(QStringLiteral("Pesquisa"));
    s.addSearchTool(QStringLiteral("Pesquisar"));
    s.addSearchTool(QStringLiteral("Ver Tudos"), QStringLiteral("tudo"));
    s.setPrintCaption(QStringLiteral("Relatório"));

    // Must keep the order of the radio captions, because the chosen index picks the clause. Ages
    // sort by birth date: "Idade >" is DataNascimento ascending, which puts the oldest members
    // first.
    static const QStringList orders = {
        QStringLiteral("Order by Nome"), QStringLiteral("Order by Nome Desc"),
        QStringLiteral("Order by DataNascimento"), QStringLiteral("Order by DataNascimento Desc")};
    const auto orderOf = [](const Choices& c) {
        // An index outside the four clauses falls back to ordering by name.
        return orders.value(c.index(QStringLiteral("ordem")), orders.at(0));
    };
    s.setCondition([first, last, orderOf](const Choices& c) {
        // The age boxes go down to -1, which is searched as 0; the description below shows the
        // raised value too.
        const int from = std::max(0, first->value());
        const int to = std::max(0, last->value());
        // The ages become a range of birth dates because Idade is calculated in the dataset and is
        // no column that the SQL could filter on.
        const DateRange born = memberage::birthRange(from, to, QDate::currentDate());
        SqlCondition where = SqlCondition::equals(QStringLiteral("Ativo"), true)
                                 .andAlso(born.condition(QStringLiteral("DataNascimento")));
        const int sex = c.index(QStringLiteral("sexo"));
        QString who;
        // Ticked, the search leaves out only the situation kChildrenSituation, plus rows with a
        // null CdSituEcl1, since SQL's <> is not true for null. Unticked, one situation must be
        // chosen.
        if (c.checked(kTodos)) {
            where = where.andAlso(
                SqlCondition(QStringLiteral("CdSituEcl1 <> ?"), {memberquery::kChildrenSituation}));
            who = QStringLiteral(", Todo Cadastro");
        } else {
            const QVariant code = c.key(kSituacao);
            // Throwing leaves the lambda before a condition exists, so no search is built on a
            // missing code. The key passed along names the choice that the refusal is about.
            if (code.isNull())
                throw QueryRefusal(QStringLiteral("Escolha o tipo de membro!"), kSituacao);
            where = where.andAlso(SqlCondition::equals(QStringLiteral("CdSituEcl1"), code));
            who = QStringLiteral(", Membro: ") + c.text(kSituacao);
        }
        if (sex == 0 || sex == 1)
            where = where.andAlso(memberquery::sex(sex + 1));
        // The situation's text is appended after the arg() calls, so a percent sign followed by a
        // digit in its name is not taken for a placeholder.
        return QueryCondition(where, orderOf(c),
                              QStringLiteral("Pesquisa: Idade de: %1 à %2 anos, Sexo: %3")
                                      .arg(from)
                                      .arg(to)
                                      .arg(c.text(QStringLiteral("sexo"))) +
                                  who);
    });
    // Ignores the ages, sex and situation boxes; of the choices only the order counts. It asks for
    // a CdSituEcl1 above 0 instead of excluding the children's situation.
    s.addSearch(QStringLiteral("tudo"), [orderOf](const Choices& c) {
        return QueryCondition(SqlCondition::equals(QStringLiteral("Ativo"), true)
                                  .andAlso(SqlCondition(QStringLiteral("CdSituEcl1 > ?"), {0})),
                              orderOf(c), QStringLiteral("Lista Geral"));
    });

    // As written the select matches no row. Se_xo is not among its fields and is supplied by
    // addMemberNames below, before the grid names it as a column.
    QueryList* list = s.addList(
        QStringLiteral("membros"),
        SqlLines{QStringLiteral("Select Registro, Nome, DataNascimento, Fone, Celular, CdSexo, "
                                "CdSituEcl1"),
                 QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                 QStringLiteral("Order by Nome")});
    Dataset* rows = list->dataset();
    // The field has to be declared before calcFields can fill it. The age is worked out from the
    // current date and never stored, which is why the orders above sort on DataNascimento.
    rows->addCalculated(QStringLiteral("Idade"), ColType::Int32, QStringLiteral("Idade"));
    rows->calcFields = [](Dataset& d) {
        d.setCalculated(QStringLiteral("Idade"),
                        memberage::calendarAge(d.value(QStringLiteral("DataNascimento")).toDate(),
                                               QDate::currentDate()));
    };
    MemberQueryScreen::addMemberNames(*list, {QStringLiteral("Se_xo")});
    list->column(QStringLiteral("Idade"), QString(), 50)
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("DataNascimento"), QStringLiteral("Data Nasc"))
        .column(QStringLiteral("Se_xo"), QStringLiteral("Sexo"))
        .report(
            QStringLiteral("Relatório"),
            [&s](const QueryReportRequest& r) {
                // The subtitle is the description made with the condition, so the printout states
                // the ages, sex and situation that were searched.
                return s.listReport(QStringLiteral("Consulta por Idade"), r.description)
                    .column(QStringLiteral("Idade"), QStringLiteral("Idade"), 16)
                    .column(QStringLiteral("Data Nasc"), QStringLiteral("DataNascimento"), 24,
                            QStringLiteral("dd/MM/yyyy"))
                    .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 140)
                    .build(rowsOf(r));
            },
            kNoData);
}

// --- birthdays between two days ---------------------------------------------------------

void birthdayRange(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta por Data de Aniversário"));
    s.setMode(QueryScreen::Mode::OnButton);
    addBirthdayDays(s);
    s.addSearchButton(QStringLiteral("Pesquisa"));
    s.addSearchButton(QStringLiteral("Todos"), kTodos);
    // The window is compared with DiaAniv, whose text puts the month first, so that comparing text
    // follows the calendar; with the day first, "02/01" and "02/12" would be neighbours.
    s.setCondition([](const Choices& c) {
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("Ativo"), true)
                .andAlso(DayMonthKey::condition(kDiaAniv, c.dayWindow(QStringLiteral("dias")))));
    });
    // Reads no choices, so the two day boxes have no part in this condition.
    s.addSearch(kTodos, [](const Choices&) { return QueryCondition(everyBirthday()); });
    QueryList* list = s.addList(
        QStringLiteral("membros"),
        SqlLines{QStringLiteral("Select Registro, Nome, Endereco, Fone, Celular, DataNascimento, "
                                "DiaAniv"),
                 QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                 QStringLiteral("Order By DiaAniv")});
    birthdayGrid(*list);
    list->report(QStringLiteral("Imprimir"),
                 [&s](const QueryReportRequest& r) {
                     return birthdayList(s, QStringLiteral("( ") + typedDays(r.choices) +
                                                QStringLiteral(" )"))
                         .build(rowsOf(r));
                 })
        .exportAs(QStringLiteral("Cadastro de Membros"),
                  {{kDiaAniv, QStringLiteral("Dia"), SheetColumn::Kind::Text},
                   {QStringLiteral("Nome"), QStringLiteral("Nome")},
                   {QStringLiteral("Fone"), QStringLiteral("Fone")},
                   {QStringLiteral("Celular"), QStringLiteral("Celular")}});
}

// --- birthdays of a month -------------------------------------------------------------------

const QStringList& monthItems() {
    // The position is the meaning: 0 is the whole year, and each month sits at its own number,
    // Janeiro at 1 and Dezembro at 12. birthdayCalendar uses a month number as index and
    // monthBirthdays takes the index as a month, so an item inserted before Dezembro would shift
    // both.
    static const QStringList items = {
        QStringLiteral("Anual"),    QStringLiteral("Janeiro"),     QStringLiteral("Fevereiro"),
        QStringLiteral("Março"),    QStringLiteral("Abril"),       QStringLiteral("Maio"),
        QStringLiteral("Junho"),    QStringLiteral("Julho"),       QStringLiteral("Agosto"),
        QStringLiteral("Setembro"), QStringLiteral("Outubro"),     QStringLiteral("Novembro"),
        QStringLiteral("Dezembro"), QStringLiteral("Indefinidos"), QStringLiteral("Todos")};
    return items;
}
constexpr int kUndefinedMonth = 13;
constexpr int kEveryMonth = 14;

// The birthdays of the month list's item: the keys of the year, of one
// month ("02/01" to "02/31"), none ("Indefinidos"), or no condition.
SqlCondition monthBirthdays(int item) {
    if (item == 0)
        return SqlCondition(QStringLiteral("DiaAniv >= ? and DiaAniv <= ?"),
                            {QStringLiteral("01/01"), QStringLiteral("12/31")});
    if (item >= 1 && item <= 12) {
        // The zero matters because the keys compare as text: item 9 gives "09/01" to "09/31",
        // whereas "9/01" would sort after "12/31". The fixed 31 suits short months too, as no key
        // lies between their last day and 31.
        const QString month = QStringLiteral("%1").arg(item, 2, 10, QLatin1Char('0'));
        return SqlCondition(QStringLiteral("DiaAniv >= ? and DiaAniv <= ?"),
                            {month + QStringLiteral("/01"), month + QStringLiteral("/31")});
    }
    if (item == kUndefinedMonth)
        return SqlCondition::isBlank(kDiaAniv);
    return {};
}

// A page of the month with the names on their days, for the notice board.
std::unique_ptr<Report> birthdayCalendar(const QueryReportRequest& r) {
    const int item = r.choices.index(QStringLiteral("mes"));
    const QDate today = QDate::currentDate();
    const int month = item >= 1 && item <= 12 ? item : today.month();
    const QDate first(today.year(), month, 1);
    // Keyed by day of the month; several names on one day keep the order of the rows.
    QMap<int, QStringList> names;
    const int birth = r.rows.fieldIndex(QStringLiteral("DataNascimento"));
    const int name = r.rows.fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < r.rows.recordCount(); ++row) {
        // A row without a birth date yields an invalid QDate and is passed over, as is one from
        // another month, so the rows need not be filtered beforehand.
        const QDate day = r.rows.valueAt(row, birth).toDate();
        // A 29 February birthday goes on the 28th in the other years.
        if (day.isValid() && day.month() == month)
            names[std::min(day.day(), first.daysInMonth())] << r.rows.valueAt(row, name).toString();
    }
    const QString title = QStringLiteral("Aniversariantes de ") + monthItems().at(month) +
                          QStringLiteral(" - ") + QString::number(today.year());
    auto report = std::make_unique<Report>(title);
    report->setOrientation(QPageLayout::Landscape);
    report->setMargins(QMarginsF(10, 8, 10, 8));
    Band& page = report->title();
    const double width = report->contentWidth();
    page.add(
        ReportItem::text(title, {0, 0, width, 10}).bold().fontSize(18).aligned(Qt::AlignCenter));
    const QStringList weekdays = {"Domingo", "Segunda", "Terça", "Quarta",
                                  "Quinta",  "Sexta",   "Sábado"};
    const double cell = width / 7;
    // dayOfWeek() runs from Monday 1 to Sunday 7, so % 7 counts the empty cells before the 1st in
    // a week starting on Sunday. Adding 6 rounds up: 31 days from a Saturday give (6 + 31 + 6) / 7
    // = 6 rows, 28 days from a Sunday (0 + 28 + 6) / 7 = 4.
    const int weeks = (first.dayOfWeek() % 7 + first.daysInMonth() + 6) / 7;
    // The title takes 0 to 10 and the weekday names 12 to 17, so the grid begins below both.
    const double top = 18;
    // The rows share the height left under the headings, less 2 kept free at the foot, so a month
    // of four weeks gets taller cells than one of six.
    const double height = (report->contentHeight() - top - 2) / weeks;
    for (int d = 0; d < 7; ++d)
        page.add(ReportItem::text(weekdays.at(d), {d * cell, 12, cell, 5})
                     .bold()
                     .aligned(Qt::AlignCenter));
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // In a month that starts on a Wednesday, day 1 has place 3, the fourth cell of the first
        // row, and day 5 has place 7, which wraps to the first cell of the second row.
        const int place = first.dayOfWeek() % 7 + day - 1;  // Sunday first
        const double x = (place % 7) * cell;
        const double y = top + (place / 7) * height;
        page.add(ReportItem::box({x, y, cell, height}));
        page.add(
            ReportItem::text(QString::number(day), {x + 1, y + 0.5, 10, 6}).bold().fontSize(12));
        // The names start 6.5 down, under the day number, and their box ends 0.5 above the cell's
        // lower edge.
        if (names.contains(day))
            page.add(ReportItem::text(names.value(day).join(QLatin1Char('\n')),
                                      {x + 1, y + 6.5, cell - 2, height - 7})
                         .fontSize(8)
                         .wrapped());
    }
    // The whole page is drawn in the title band from the names gathered above, so the source has
    // no rows and nothing is repeated below it.
    report->setSource(std::make_shared<MemoryReportSource>(QList<QVariantMap>{}));
    return report;
}

// The detail band describes one member in one column, and the label layout places it in two
// columns. The captions above are not laid out that way, so the loop draws them for each column.
std::unique_ptr<Report> birthdayPhotos(MemberQueryScreen& s, const QueryReportRequest& r) {
    const QString title = QStringLiteral("Consulta por Data de Nascimento");
    auto report = std::make_unique<Report>(title);
    report->setMargins(QMarginsF(10, 5, 10, 10));
    SecretaryHeaderOptions options;
    options.subtitle = r.description;
    setSecretaryReportHeader(*report, s.church(), title, options);
    Band& captions = report->columnHeader();
    constexpr double kGap = 4;
    // What remains of the content width after the gap, halved. Detail items have to end within it,
    // because the second column begins at width + kGap.
    const double width = (report->contentWidth() - kGap) / 2;
    for (int column = 0; column < 2; ++column) {
        // The 24 clears the photo, which is 22 wide, and matches the x of the date field in the
        // detail; the name follows at 24 + 14 = 38 in both bands.
        const double x = column * (width + kGap) + 24;
        captions.add(ReportItem::text(QStringLiteral("Data"), {x, 0, 14, 5}).bold());
        captions.add(ReportItem::text(QStringLiteral("Nome"), {x + 14, 0, width - 38, 5}).bold());
    }
    captions.add(ReportItem::text(QStringLiteral("Telefone / Celular"), {24, 5, 60, 5}).bold());
    Band& detail = report->detail();
    detail.add(ReportItem::pictureField(QStringLiteral("Foto"), {0, 1, 22, 26}).keepingAspect());
    detail.add(ReportItem::field(QStringLiteral("DataNascimento"), {24, 1, 14, 5},
                                 QStringLiteral("dd/MM")));
    detail.add(ReportItem::field(QStringLiteral("Nome"), {38, 1, width - 38, 5}).bold());
    detail.add(ReportItem::field(QStringLiteral("Fone"), {24, 7, 34, 5}));
    detail.add(ReportItem::field(QStringLiteral("Celular"), {58, 7, width - 58, 5}));
    detail.add(ReportItem::field(QStringLiteral("Email"), {24, 13, width - 24, 5}));
    // The photo starts at 1 and is 26 high, so it ends at 27 and leaves 2 before the next member.
    detail.setHeight(29);
    LabelLayout layout;
    layout.columns = 2;
    // Has to be the gap used for width above, or the second column's captions would no longer
    // stand over its fields.
    layout.columnGap = kGap;
    report->setLabelLayout(layout);
    report->setSource(rowsOf(r));
    return report;
}

// Prints straight from the dataset of the screen's list, so the labels carry the rows of the last
// search in their current order.
void birthdayLabels(MemberQueryScreen& s, int columns) {
    QueryList* list = s.list();
    const bool two = columns == 2;
    LabelSheet sheet(
        QStringLiteral("Aniversariantes"),
        two ? LabelSheetGeometry::letterTwoColumns() : LabelSheetGeometry::letterThreeColumns());
    sheet.setDefaultFont(QFont(QStringLiteral("Arial"), two ? 9 : 7));
    // The two-column label has the larger letter but the tighter pitch because it holds six lines,
    // 6 * 3.9 = 23.4, against five on the other, 5 * 4.4 = 22.
    const double line = two ? 3.9 : 4.4;
    sheet.addFieldLines({QStringLiteral("Nome"), QStringLiteral("Endereco"),
                         QStringLiteral("Bair_ro"), QStringLiteral("Cep")},
                        QPointF(3, 1.5), line);
    // The first position below the four field lines: 17.1 with two columns, where the birth date
    // goes first and moves the city to 21, or 19.1 with three, where the city follows directly.
    double y = 1.5 + 4 * line;
    if (two) {
        sheet.label().add(ReportItem::field(QStringLiteral("DataNascimento"), {3, y, 0, line},
                                            QStringLiteral("dd/MM/yyyy")));
        y += line;
    }
    sheet.label().add(ReportItem::computed(
        [](const ReportContext& c) {
            return c.value(QStringLiteral("Cida_de")).toString() + QStringLiteral(" - ") +
                   c.value(QStringLiteral("UF_Cid")).toString();
        },
        {3, y, 0, line}));
    // The sheet receives a bare pointer to this local source, so the source must stay in scope
    // until preview has returned.
    DatasetReportSource rows(*list->dataset());
    sheet.setSource(&rows);
    s.preview(sheet);
}

void birthdays(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Aniversariantes"));
    s.setMode(QueryScreen::Mode::OnButton);
    addBirthdayDays(s);
    s.addSearchButton(QStringLiteral("Pesquisa"));
    // This search has a key of its own, as kTodos here belongs to the check box of the situation
    // filter.
    s.addSearchButton(QStringLiteral("Todos"), QStringLiteral("cadastrados"));
    s.newChoiceRow();
    QComboBox* month = s.addItems(QStringLiteral("mes"), QStringLiteral("Mês"), monthItems(), 0);
    month->setToolTip(QStringLiteral("Define mês de consulta"));
    // Must come before the tooltips below, which look up the kTodos and kSituacao widgets that it
    // adds.
    s.addSituationFilter(QStringLiteral("Situação"));
    s.choices().widget(kTodos)->setToolTip(QStringLiteral("Se selecionado, consulta todos..."));
    s.choices().widget(kSituacao)->setToolTip(
        QStringLiteral("Define categoria de membro a ser pesquisado"));
    s.addSearchButton(QStringLiteral("Listar"), QStringLiteral("mes"));
    s.setDescriptionPanel(QStringLiteral("Pesquisa"));

    // The day search and "cadastrados" ask for active members and ignore the situation filter;
    // only the month search reads it.
    s.setCondition([](const Choices& c) {
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("Ativo"), true)
                .andAlso(DayMonthKey::condition(kDiaAniv, c.dayWindow(QStringLiteral("dias")))),
            QString(), QStringLiteral("Aniversariantes de ") + typedDays(c));
    });
    s.addSearch(QStringLiteral("cadastrados"), [](const Choices&) {
        return QueryCondition(everyBirthday(), QString(),
                              QStringLiteral("Todos Aniversariantes Cadastrados"));
    });
    // Sets no Ativo condition of its own, unlike the other two searches; that part is left to
    // situationAnyState. The situation's name goes in front of the description unless kTodos is
    // ticked.
    s.addSearch(QStringLiteral("mes"), [](const Choices& c) {
        const int item = c.index(QStringLiteral("mes"));
        const QString label = QStringLiteral("Aniversariantes de ") + c.text(QStringLiteral("mes"));
        return QueryCondition(
            MemberQueryScreen::situationAnyState(c).andAlso(monthBirthdays(item)), QString(),
            c.checked(kTodos) ? label : c.text(kSituacao) + QLatin1Char(' ') + label);
    });

    // Selects more than the grid shows: Email and Foto are for the photo list, Endereco and Cep
    // for the labels. The labels also read the names added just below, so dropping one of these
    // fields affects a printout and not the grid.
    QueryList* list = s.addList(
        QStringLiteral("membros"),
        SqlLines{QStringLiteral("Select Registro, Nome, DataNascimento, DiaAniv, Fone, Celular, "
                                "Email, Foto, Endereco, CdBairro, CdCidade, Cep"),
                 QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                 QStringLiteral("Order By DiaAniv")});
    MemberQueryScreen::addMemberNames(
        *list, {QStringLiteral("Bair_ro"), QStringLiteral("Cida_de"), QStringLiteral("UF_Cid")});
    birthdayGrid(*list);
    list->report(QStringLiteral("Lista de Aniversariantes"),
                 [&s](const QueryReportRequest& r) {
                     return birthdayList(s, r.description).build(rowsOf(r));
                 })
        .report(QStringLiteral("Lista com Fotos"),
                [&s](const QueryReportRequest& r) { return birthdayPhotos(s, r); })
        .report(QStringLiteral("Calendário do Mês"),
                [](const QueryReportRequest& r) { return birthdayCalendar(r); });

    QAction* labels =
        s.addMenuTool(QStringLiteral("Etiqueta"),
                      {{QStringLiteral("Etiqueta 2 Colunas"), [&s] { birthdayLabels(s, 2); }},
                       {QStringLiteral("Etiqueta 3 Colunas"), [&s] { birthdayLabels(s, 3); }}});
    labels->setObjectName(QStringLiteral("ToolEtiqueta"));
    labels->setVisible(false);
    // Opened from the labels menu, the screen shows its labels button for
    // as long as it stays open.
    s.onRequest = [labels](const QString& variant) {
        if (variant == QLatin1String("Etiqueta"))
            labels->setVisible(true);
    };
}

// --- age bands ------------------------------------------------------------------------------

std::unique_ptr<Report> bandReport(MemberQueryScreen& s, const QueryReportRequest& r) {
    // A null band asks for all of them; otherwise the band is the one chosen in the combo.
    const QVariant band = r.choices.checked(QStringLiteral("todas"))
                              ? QVariant()
                              : r.choices.key(QStringLiteral("faixa"));
    // Reads the database again instead of using r.rows, because the screen's list holds a single
    // band and lacks the band fields that the grouping needs.
    QList<QVariantMap> rows = groupedrows::membersByAgeBand(s.database(), band);
    // Two passes are needed, since the group heading shows a total that must be known before the
    // group's first row prints. Three rows of a band "X" each get the heading "X  -  3 membro(s)".
    QHash<QString, int> counts;
    for (const QVariantMap& row : rows)
        ++counts[row.value(QStringLiteral("CdFaixaEtaria")).toString()];
    for (QVariantMap& row : rows)
        row.insert(QStringLiteral("Cabecalho"),
                   row.value(QStringLiteral("Faixa")).toString() + QStringLiteral("  -  ") +
                       QString::number(
                           counts.value(row.value(QStringLiteral("CdFaixaEtaria")).toString())) +
                       QStringLiteral(" membro(s)"));
    return s.listReport(QStringLiteral("LISTA POR FAIXA ETÁRIA:"))
        .groupBy(QStringLiteral("CdFaixaEtaria"), QString(), QStringLiteral("Cabecalho"))
        .newPagePerGroup(r.choices.checked(QStringLiteral("separar")))
        .column(QStringLiteral("Registro"), kRegistro, 20, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 90)
        .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 40)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 40)
        .build(std::make_shared<MemoryReportSource>(rows));
}

void ageBands(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Lista por Faixa Etária"));
    LookupChoiceCombo* band =
        s.addLookup(QStringLiteral("faixa"), QString(), QStringLiteral("FaixaEtaria"),
                    QStringLiteral("Cod"), QStringLiteral("Nome"));
    // The bands in a grid with its navigator; the members of the one selected.
    s.showLookupAsGrid(
        band, {SqlLines{QStringLiteral("Select Cod, Nome"), QStringLiteral("From FaixaEtaria"),
                        QStringLiteral("Order by ") + Dialect::fold(QStringLiteral("Nome"))},
               {},
               QStringLiteral("Cod"),
               {QStringLiteral("Nome")},
               {QStringLiteral("Faixa Etária")},
               /*navigator*/ true});
    s.addCheck(QStringLiteral("todas"), QStringLiteral("Imprimir Todos"));
    s.addCheck(QStringLiteral("separar"), QStringLiteral("Separar por Folha"));
    s.setOnChange(QStringLiteral("todas"), QueryScreen::OnChange::Nothing);
    s.setOnChange(QStringLiteral("separar"), QueryScreen::OnChange::Nothing);
    s.setCondition([](const Choices& c) {
        const QVariant code = c.key(QStringLiteral("faixa"));
        return QueryCondition(SqlCondition::equals(QStringLiteral("Ativo"), true)
                                  .andAlso(SqlCondition::equals(QStringLiteral("CdFaixaEtaria"),
                                                                code.isNull() ? 0 : code.toInt())));
    });
    s.setSearchOnOpen(true);
    s.addList(QStringLiteral("membros"),
              SqlLines{QStringLiteral("Select Registro, Nome, Fone, Celular"),
                       QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                       QStringLiteral("Order by Nome")})
        ->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"))
        .report(QStringLiteral("Imprimir"),
                [&s](const QueryReportRequest& r) { return bandReport(s, r); });
}

}  // namespace

// The one function here visible outside the unnamed namespace; the screens' set-up functions are
// reached through the pointers it returns, each paired with its screen's identifier.
QList<MemberQueryDef> birthdayQueries() {
    return {
        {QStringLiteral("TFConsIdade"), &byAge},
        {QStringLiteral("TFConsAniversario"), &birthdayRange},
        {QStringLiteral("TFAniversariantes"), &birthdays},
        {QStringLiteral("TFFaixaEtaria"), &ageBands},
    };
}
