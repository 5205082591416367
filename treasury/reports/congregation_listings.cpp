// Credits and debits side by side: per congregation, and per field or district.
#include "reports/listing_families.h"
#include "reports/listing_screens.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "query/date_range_picker.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/congregation_balance.h"
#include "reports/grouped_query.h"
#include "reports/listing_choices.h"
#include "reports/report_pages.h"
#include "ui/desktop.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Key of the period choice. printedPeriod looks up the DateRangePicker under it, so it has to be
// the key under which addMonthPeriod registers the picker.
const QString kDates = QStringLiteral("datas");

// One row per congregation code, with the sum of the given amount column and the name from
// Congreg. Both screens build their credit and debit lists from it.
GroupedQuery perCongregation(const QString& table, const QString& amount) {
    return GroupedQuery::of(table, amount, QStringLiteral("CdCongreg"), QStringLiteral("Congreg"));
}

// "Período:  01/03/2024 à 31/03/2024", the dates as typed.
QString printedPeriod(const QueryChoices& c) {
    const auto* dates = c.widgetAs<DateRangePicker>(kDates);
    return QStringLiteral("Período:  ") + dates->firstText() + QStringLiteral(" à ") +
           dates->lastText();
}

}  // namespace

// Three lists share one period: credits and debits side by side, credits alone and debits alone.
// Each search also refills the summary block, and the report prints that same block below its
// rows.
TFConsCredCongreg::TFConsCredCongreg(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredCongreg"),
                    QStringLiteral("Consulta de Creditos e Debitos por Congregação"), parent) {
    listingchoice::addMonthPeriod(*this, today().year());
    addSearchButton(QStringLiteral("Pesquisar"));
    // Held by shared pointer because the lambdas run long after the constructor has returned. The
    // condition writes the range at each search, and the searched handler reads its first day for
    // the opening balance.
    auto days = std::make_shared<DateRange>();
    // The range is stored before entriesOf uses it, so the lists and the opening balance work from
    // the same days.
    setCondition([this, days](const QueryChoices& c) {
        *days = listingchoice::monthPeriodRange(c, today());
        return QueryCondition(congregationbalance::entriesOf(*days), QString(),
                              listingchoice::monthPeriodLabel(c));
    });
    QueryList* all = addList(QStringLiteral("geral"), congregationbalance::lines(),
                             QStringLiteral("Lista Geral"));
    // Tells the list which lines of the SQL it may replace: the condition takes the place of
    // "Where 1 = 0", and the order line is the last one. Both numbers depend on how lines()
    // arranges its text.
    all->setConditionLines(congregationbalance::kWhereLine, congregationbalance::kOrderLine);
    // Has to come before the dataset opens; the k_Saldo and k_PorCent columns below show fields
    // that exist only through this call.
    congregationbalance::declareComputed(*all->dataset());
    // The captions "Créditos" and "Débitos" given to total() are also the keys by which the
    // searched handler asks for the totals, so a caption changed here must be changed there too.
    all->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), QStringLiteral("Congregação"), 220)
        .column(QStringLiteral("VrCred"), QStringLiteral("Creditos"), 100, QStringLiteral(",0.00"))
        .column(QStringLiteral("VrDeb"), QStringLiteral("Debitos"), 100, QStringLiteral(",0.00"))
        .column(QStringLiteral("k_Saldo"), QStringLiteral("Saldo"), 100, QStringLiteral(",0.00"))
        .column(QStringLiteral("k_PorCent"), QStringLiteral("%%%"), 80)
        .setCounterVisible(false)
        .total(QStringLiteral("Créditos"), QStringLiteral("VrCred"))
        .total(QStringLiteral("Débitos"), QStringLiteral("VrDeb"))
        .exportAs(QStringLiteral("Créditos e Débitos por Congregação"));
    QueryList* credits = listingchoice::addGroupedList(
        *this, QStringLiteral("creditos"),
        perCongregation(QStringLiteral("Creditos"), QStringLiteral("Credito")),
        QStringLiteral("Lista de Créditos"), QStringLiteral("Congregação"),
        QStringLiteral("Receitas"));
    QueryList* debits = listingchoice::addGroupedList(
        *this, QStringLiteral("debitos"),
        perCongregation(QStringLiteral("Debitos"), QStringLiteral("Debito")),
        QStringLiteral("Lista de Débitos"), QStringLiteral("Congregação"),
        QStringLiteral("Despesas"));
    for (QueryList* l : {credits, debits})
        l->setCounterVisible(false).exportAs(l == credits
                                                 ? QStringLiteral("Créditos por Congregação")
                                                 : QStringLiteral("Débitos por Congregação"));

    // The summary block under the lists.
    auto* box = new QGroupBox(this);
    // Captions go in row 0 and their values in row 1 of the same column. The order of captions is
    // the order in which the searched handler fills the labels.
    auto* grid = new QGridLayout(box);
    const QStringList captions = {QStringLiteral("Saldo Inicial"), QStringLiteral("Créditos"),
                                  QStringLiteral("Débitos"), QStringLiteral("Saldo"),
                                  QStringLiteral("%%%")};
    QList<QLabel*> shown;
    for (int i = 0; i < captions.size(); ++i) {
        grid->addWidget(new QLabel(captions.at(i), box), 0, i);
        auto* value = new QLabel(box);
        // The caption makes the name unique, as in "Resumo Saldo", so that a single value can be
        // found by object name.
        value->setObjectName(QStringLiteral("Resumo ") + captions.at(i));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, 1, i);
        shown.append(value);
    }
    body()->addWidget(box);
    // Filled after each search and read again when printing, so the report repeats the figures of
    // the block without adding them up a second time.
    auto totals = std::make_shared<congregationbalance::Totals>();
    // The braces fill Totals by position: credits, debits, opening. The opening balance is found
    // only when a cash period starts exactly on the first day searched; otherwise it is zero. With
    // an opening of 100, credits of 200 and debits of 50, the block shows a balance of 250 and a
    // percentage of 25.
    connect(this, &QueryScreen::searched, this, [this, days, all, shown, totals] {
        *totals = congregationbalance::Totals{
            all->totalValue(QStringLiteral("Créditos")), all->totalValue(QStringLiteral("Débitos")),
            congregationbalance::openingBalanceOn(database(), days->first)};
        // Same order as captions, because value i goes into label i.
        const QStringList values = {totals->opening.format(), totals->credits.format(),
                                    totals->debits.format(), totals->balance().format(),
                                    totals->percentText()};
        for (int i = 0; i < shown.size(); ++i)
            shown.at(i)->setText(values.at(i));
    });
    listingfamily::sayWhenNothingFound(*this, {credits, debits});

    all->report(
        QStringLiteral("Imprimir"),
        [this, totals](const QueryReportRequest& r) {
            const QString title = QStringLiteral("Resumo de Créditos e Débitos por Congregação");
            // The percentage is a text field, so its right alignment is asked for explicitly to
            // make it line up like the amounts.
            auto report = onPage(
                ListReportBuilder(title)
                    .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 15)
                    .column(QStringLiteral("Congregação"), QStringLiteral("Nome"), 65)
                    .column(QStringLiteral("Creditos"), QStringLiteral("VrCred"), 27,
                            QStringLiteral(",0.00"))
                    .column(QStringLiteral("Debitos"), QStringLiteral("VrDeb"), 27,
                            QStringLiteral(",0.00"))
                    .column(QStringLiteral("Saldo"), QStringLiteral("k_Saldo"), 27,
                            QStringLiteral(",0.00"))
                    .column(QStringLiteral("%%%"), QStringLiteral("k_PorCent"), 25)
                    .align(Qt::AlignRight),
                title, printedPeriod(r.choices), std::make_shared<DatasetReportSource>(r.rows));
            Band& summary = report->summary();
            const QList<QPair<QString, QString>> lines = {
                {QStringLiteral("Saldo Inicial"), totals->opening.format()},
                {QStringLiteral("Creditos"), totals->credits.format()},
                {QStringLiteral("Debitos"), totals->debits.format()},
                {QStringLiteral("Saldo"), totals->balance().format()},
                {QStringLiteral("%%%"), totals->percentText()}};
            // Label and value stand side by side, the label from 80 to 120 and the value from 122
            // to 162. Row i starts at 3 + 5i, so the fifth starts at 23 and ends at 28.
            for (int i = 0; i < lines.size(); ++i) {
                summary.add(ReportItem::text(lines.at(i).first, QRectF(80, 3 + i * 5, 40, 5))
                                .aligned(Qt::AlignRight));
                summary.add(ReportItem::text(lines.at(i).second, QRectF(122, 3 + i * 5, 40, 5))
                                .aligned(Qt::AlignRight)
                                .bold());
            }
            // Top margin 3, five rows of 5 and 2 left below make 30. Another row in lines needs a
            // larger height here.
            summary.setHeight(3 + 5 * 5 + 2);
            return report;
        },
        QStringLiteral("Não Existem registros para gerar o relatório !"));
}

TFConsCampo::TFConsCampo(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCampo"),
                    QStringLiteral("Consulta - Resumo por Campo/Distrito"), parent) {
    listingchoice::addMonthPeriod(*this, today().year());
    addSearchButton(QStringLiteral("Pesquisar"));
    auto days = std::make_shared<DateRange>();
    setSummaryCondition([this, days](const QueryChoices& c) {
        *days = listingchoice::monthPeriodRange(c, today());
        return QueryCondition(congregationbalance::entriesOf(*days), QString(),
                              listingchoice::monthPeriodLabel(c))
            .forList(QStringLiteral("campos"), SqlCondition());
    });
    QueryList* fields = addList(QStringLiteral("campos"), congregationbalance::fieldLines(),
                                QStringLiteral("Campos"));
    fields->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), QStringLiteral("Campo / Distrito"), 260)
        .setCounterVisible(false);
    setListsInPages(false);
    QueryList* credits = listingchoice::addGroupedList(
        *this, QStringLiteral("creditos"),
        perCongregation(QStringLiteral("Creditos"), QStringLiteral("Credito")),
        QStringLiteral("Créditos"), QStringLiteral("Congregação"));
    QueryList* debits = listingchoice::addGroupedList(
        *this, QStringLiteral("debitos"),
        perCongregation(QStringLiteral("Debitos"), QStringLiteral("Debito")),
        QStringLiteral("Débitos"), QStringLiteral("Congregação"));
    for (QueryList* l : {credits, debits}) {
        l->setCounterVisible(false)
            .total(QStringLiteral("Total"), QStringLiteral("Total"))
            .exportAs(l == credits ? QStringLiteral("Créditos do Campo")
                                   : QStringLiteral("Débitos do Campo"));
        followRow(fields, l, [](const Dataset& field) {
            return congregationbalance::ofField(field.value(QStringLiteral("Cod")));
        });
    }
    const auto nothing = [this, days] {
        if (!congregationbalance::read(database(), *days, true).isEmpty())
            return false;
        desktop().information(QStringLiteral("Não há lançamentos neste período!"),
                              QGuiApplication::applicationDisplayName(), this);
        return true;
    };
    connect(this, &QueryScreen::searched, this, [this, nothing] { attempt([&] { nothing(); }); });
    const auto print = [this, days, nothing]() -> std::unique_ptr<Report> {
        if (nothing())
            return nullptr;
        auto rows = std::make_unique<Dataset>(database());
        SqlLines lines = congregationbalance::lines(true);
        const SqlCondition where = congregationbalance::entriesOf(*days);
        lines.setLine(congregationbalance::kWhereLine, where.whereLine());
        rows->sql().setLines(lines.lines());
        rows->setParams(where.params);
        congregationbalance::declareComputed(*rows);
        rows->open();
        const QString title = QStringLiteral("Resumo Geral por Campo");
        auto report =
            onPage(ListReportBuilder(title)
                       .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 15)
                       .column(QStringLiteral("Congregação"), QStringLiteral("Nome"), 80)
                       .column(QStringLiteral("Entradas"), QStringLiteral("VrCred"), 30,
                               QStringLiteral(",0.00"))
                       .total()
                       .column(QStringLiteral("Saidas"), QStringLiteral("VrDeb"), 30,
                               QStringLiteral(",0.00"))
                       .total()
                       .column(QStringLiteral("Resultado"), QStringLiteral("k_Saldo"), 30,
                               QStringLiteral(",0.00"))
                       .total()
                       .groupBy(QStringLiteral("CdCampo"), QString(), QStringLiteral("Campo"))
                       .groupFooterCaption(QStringLiteral("Total"))
                       .totalCaption(QStringLiteral("SOMA GERAL")),
                   title, printedPeriod(choices()), ownedRows(std::move(rows)));
        addSignatures(*report, {QStringLiteral("Tesoureiro"), QStringLiteral("Pastor")});
        // Each field's heading carries its credits and debits beside its name,
        // under the columns they sum.
        if (!report->groups().empty()) {
            Band& heading = report->groups().front()->header;
            const double height = heading.height();
            for (const auto& [field, left] : {std::pair{QStringLiteral("VrCred"), 95.0},
                                              std::pair{QStringLiteral("VrDeb"), 125.0}})
                heading.add(ReportItem::total(TotalKind::Sum, field,
                                              QRectF(left, 1, 30, height - 1),
                                              QStringLiteral(",0.00"))
                                .bold()
                                .aligned(Qt::AlignRight | Qt::AlignVCenter));
            heading.setHeight(height);
        }
        return report;
    };
    addReport(QStringLiteral("Imprimir"), print, true);  // beside the screen
}
