#include "reports/summary_screens.h"

#include "data/dataset.h"
#include "database/cash_period.h"
#include "database/tab.h"
#include "query/calendar_month.h"
#include "query/date_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/donor_statement.h"
#include "reports/entry_rows.h"
#include "reports/expense_summary.h"
#include "reports/grouped_query.h"
#include "reports/listing_choices.h"
#include "reports/listing_reports.h"
#include "reports/report_filters.h"
#include "reports/report_pages.h"
#include "ui/screen.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using listingchoice::addClearableLookup;
using listingchoice::addGroupedList;

namespace {

// The name under which the searches and reports below read the period. It has to match the name
// that addPlainPeriod() gives its picker.
const QString kDates = QStringLiteral("datas");

// The summaries' report: the standard heading, the filter or period line.
ListReportBuilder summaryReport(TTab& tab, const QString& title, const QString& subtitle) {
    // Returned without columns, so that each report chains its own onto the shared heading.
    ListReportBuilder builder(title);
    builder.treasuryHeader(reportChurch(tab)).subtitle(subtitle);
    return builder;
}

// An outer group's own items: the group's rows and their total.
void addInnerGroup(Report& report, const QString& field, const QString& nameField,
                   const QString& totalField, double totalLeft, double totalWidth) {
    // Takes a finished Report, so it is called after build(), once the builder's own group is in
    // place. The caption starts at 6 and is totalLeft - 8 wide, so it ends 2 short of the total:
    // with totalLeft 125 it runs from 6 to 123.
    Group& group = report.addGroup(field);
    group.header.add(ReportItem::field(nameField, QRectF(6, 0.5, 120, 4.8)).bold().italic());
    group.header.setHeight(5.5);
    group.footer.add(ReportItem::text(QStringLiteral("Total"), QRectF(6, 0.5, totalLeft - 8, 4.8))
                         .aligned(Qt::AlignRight));
    group.footer.add(
        ReportItem::total(TotalKind::Sum, totalField, QRectF(totalLeft, 0.5, totalWidth, 4.8))
            .aligned(Qt::AlignRight));
    group.footer.setHeight(6);
}

}  // namespace

// --- Resumo :: Despesas ----------------------------------------------------

TFResumDesp::TFResumDesp(TTab& tab, QWidget* parent) : SummaryScreen(tab, parent) {
    setObjectName(QStringLiteral("TFResumDesp"));
    setWindowTitle(QStringLiteral("Resumo :: Despesas"));
    LookupChoiceCombo* congreg =
        addClearableLookup(*this, QStringLiteral("congregacao"), QStringLiteral("Congregação"),
                           QStringLiteral("Congreg"));
    LookupChoiceCombo* depart =
        addClearableLookup(*this, QStringLiteral("departamento"), QStringLiteral("Departamento"),
                           QStringLiteral("Depart"));
    newChoiceRow();
    listingchoice::addPlainPeriod(*this);
    addSearchButton(QStringLiteral("OK"));
    setSummaryCondition([](const QueryChoices& c) {
        const ClosedEntries filter{c.range(kDates), c.key(QStringLiteral("congregacao")),
                                   c.key(QStringLiteral("departamento"))};
        return QueryCondition(filter.condition(), QString(), listingchoice::plainPeriodText(c));
    });

    QueryList* groups =
        addGroupedList(*this, QStringLiteral("geral"), expensesummary::byGroup(),
                       QStringLiteral("Resumo Geral das Despesas"), QStringLiteral("Despesa"));
    groups->total(QStringLiteral("Total"), QStringLiteral("Total"));
    QueryList* items =
        addGroupedList(*this, QStringLiteral("sub"), expensesummary::byItem(),
                       QStringLiteral("Resumo por Sub Despesa"), QStringLiteral("Sub Despesa"));
    const SqlLines debits = {QStringLiteral("Select *"), QStringLiteral("From Debitos"),
                             QStringLiteral("Where 1 = 0"), QStringLiteral("Order by Data")};
    QueryList* groupDebits =
        addList(QStringLiteral("lista"), debits, QStringLiteral("Lista Geral por Despesa"));
    QueryList* itemDebits =
        addList(QStringLiteral("listaSub"), debits, QStringLiteral("Lista por Sub Despesa"));
    for (QueryList* l : {groupDebits, itemDebits})
        l->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
            .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 300)
            .column(QStringLiteral("Debito"), QStringLiteral("Débito"), 110,
                    QStringLiteral(",0.00"));
    followCode(groups, items, QStringLiteral("Cod"), QStringLiteral("CdDesp1"));
    followCode(groups, groupDebits, QStringLiteral("Cod"), QStringLiteral("CdDesp1"));
    followCode(items, itemDebits, QStringLiteral("Cod"), QStringLiteral("CdDesp2"));

    const auto heading = [this, congreg, depart](const QString& title) {
        ListReportBuilder b = summaryReport(
            this->tab(), title, expensesummary::filterLine(congreg->name(), depart->name()));
        return b;
    };
    const auto withPeriod = [this](std::unique_ptr<Report> report) {
        addHeadingLine(*report, description());
        return report;
    };
    addReport(QStringLiteral("Geral"), [=, this] {
        const ClosedEntries filter{choices().range(kDates), congreg->key(), depart->key()};
        const expensesummary::Totals t = expensesummary::totals(database(), filter);
        auto report = withPeriod(heading(QStringLiteral("Resumo Geral das Despesas"))
                                     .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                                     .column(QStringLiteral("Despesa"), QStringLiteral("Nome"), 120)
                                     .column(QStringLiteral("Total"), QStringLiteral("Total"), 40,
                                             QStringLiteral(",0.00"))
                                     .build(std::make_shared<DatasetReportSource>(
                                         *list(QStringLiteral("geral"))->dataset())));
        Band& summary = report->summary();
        const QList<QPair<QString, Money>> lines = {
            {QStringLiteral("Total das Entradas:"), t.credits},
            {QStringLiteral("Total das Saídas:"), t.expenses},
            {QStringLiteral("Saldo:"), t.balance()}};
        summary.add(
            ReportItem::text(QStringLiteral("Resumo do Período:"), QRectF(0, 3, 80, 5)).bold());
        for (int i = 0; i < lines.size(); ++i) {
            summary.add(ReportItem::text(lines.at(i).first, QRectF(60, 9 + i * 5, 60, 5))
                            .aligned(Qt::AlignRight));
            summary.add(ReportItem::text(lines.at(i).second.format(), QRectF(122, 9 + i * 5, 38, 5))
                            .aligned(Qt::AlignRight)
                            .bold());
        }
        summary.setHeight(9 + 3 * 5 + 2);
        addSignatures(*report, {QStringLiteral("Tesoureiro"), QStringLiteral("Pastor"),
                                QStringLiteral("Conselho Fiscal")});
        return report;
    });
    addReport(QStringLiteral("Geral + Lista"), [=, this] {
        auto rows = ownedRows(
            openEntries(database(), expensesummary::debits(false), lastCondition().where));
        return withPeriod(
            heading(QStringLiteral("Resumo Geral - Sub Despesas"))
                .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 25)
                .column(QStringLiteral("Histórico"), QStringLiteral("Historico"), 100)
                .column(QStringLiteral("Débito"), QStringLiteral("Debito"), 35,
                        QStringLiteral(",0.00"))
                .total()
                .column(QStringLiteral("Data"), QStringLiteral("Data"), 25,
                        QStringLiteral("dd/MM/yyyy"))
                .groupBy(QStringLiteral("CdDesp1"), QString(), QStringLiteral("Despesa"))
                .totalCaption(QStringLiteral("Valor Total"))
                .build(rows));
    });
    addReport(QStringLiteral("Despesas"), [=, this] {
        auto rows = ownedRows(
            openGrouped(database(), expensesummary::byItemWithinGroup(), lastCondition().where));
        return withPeriod(
            heading(QStringLiteral("Resumo das Despesas"))
                .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                .column(QStringLiteral("Sub Despesa"), QStringLiteral("Nome"), 120)
                .column(QStringLiteral("Total"), QStringLiteral("Total"), 40,
                        QStringLiteral(",0.00"))
                .total()
                .groupBy(QStringLiteral("Grupo"), QString(), QStringLiteral("NomeGrupo"))
                .totalCaption(QStringLiteral("Valor Total"))
                .build(rows));
    });
    addReport(QStringLiteral("Despesas + Lista"), [=, this] {
        auto rows =
            ownedRows(openEntries(database(), expensesummary::debits(true), lastCondition().where));
        auto report =
            withPeriod(heading(QStringLiteral("Despesas Descriminadas por Conta"))
                           .column(QStringLiteral("Data"), QStringLiteral("Data"), 25,
                                   QStringLiteral("dd/MM/yyyy"))
                           .column(QStringLiteral("Histórico"), QStringLiteral("Historico"), 100)
                           .column(QStringLiteral("Débito"), QStringLiteral("Debito"), 35,
                                   QStringLiteral(",0.00"))
                           .total()
                           .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 25)
                           .groupBy(QStringLiteral("CdDesp1"), QString(), QStringLiteral("Despesa"))
                           .totalCaption(QStringLiteral("Valor Total"))
                           .build(rows));
        addInnerGroup(*report, QStringLiteral("CdDesp2"), QStringLiteral("SubDespesa"),
                      QStringLiteral("Debito"), 125, 35);
        return report;
    });
}

// --- Resumo :: Oferta --------------------------------------------------------

TFResumOferta::TFResumOferta(TTab& tab, QWidget* parent) : SummaryScreen(tab, parent) {
    // The plainest of the screens: one period, one list and one report, with no following lists.
    // Having a single report, its print button gets no drop-down.
    setObjectName(QStringLiteral("TFResumOferta"));
    setWindowTitle(QStringLiteral("Resumo :: Oferta"));
    listingchoice::addPlainPeriod(*this);
    addSearchButton(QStringLiteral("OK"));
    setSummaryCondition([](const QueryChoices& c) {
        return QueryCondition(reportfilter::closedIn(c.range(kDates)), QString(),
                              listingchoice::plainPeriodText(c));
    });
    // Groups Creditos by CdOferta and sums Credito, with the names taken from Oferta. The result
    // is read through the columns Cod, Nome and Total, which the list's total and the report below
    // refer to.
    QueryList* offerings =
        addGroupedList(*this, QStringLiteral("ofertas"),
                       GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"),
                                        QStringLiteral("CdOferta"), QStringLiteral("Oferta")),
                       QString(), QStringLiteral("Oferta"));
    offerings->total(QStringLiteral("TOTAL"), QStringLiteral("Total"));
    // Reads the list's own dataset, so paper and screen show the same rows without a second query.
    addReport(QStringLiteral("Imprimir"), [this, offerings] {
        auto report =
            summaryReport(this->tab(), QStringLiteral("Resumo Geral das Ofertas"), description())
                .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                .column(QStringLiteral("Oferta"), QStringLiteral("Nome"), 120)
                .column(QStringLiteral("Total"), QStringLiteral("Total"), 40,
                        QStringLiteral(",0.00"))
                .total()
                .totalCaption(QStringLiteral("Valor Total"))
                .build(std::make_shared<DatasetReportSource>(*offerings->dataset()));
        return report;
    });
}

// --- Resumo por departamento -----------------------------------------------

namespace {

// The range has to be set before the value. A new QSpinBox runs from 0 to 99, so a year such as
// 2030 set first would be cut to 99 and then raised to the low bound, 2000. A value outside low to
// high is clamped to the nearer end.
QSpinBox* spin(QWidget* parent, const QString& name, int low, int high, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

}  // namespace

TFResumDepart::TFResumDepart(TTab& tab, QWidget* parent) : SummaryScreen(tab, parent) {
    setObjectName(QStringLiteral("TFResumDepart"));
    setWindowTitle(QStringLiteral("Resumo por departamento"));
    setPrintNeedsSearch(false);
    const QDate today = tab.today();
    LookupChoiceCombo* depart =
        addLookup(QStringLiteral("departamento"), QStringLiteral("Departamento"),
                  QStringLiteral("Depart"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    depart->setKey(1);
    newChoiceRow();
    QGroupBox* byYear = beginGroup(QString());
    EdAno = spin(this, QStringLiteral("EdAno"), 2000, 2050, today.year());
    addChoice(QStringLiteral("ano"), EdAno, QStringLiteral("Ano"));
    addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("ano"));
    endGroup();
    QGroupBox* byMonths = beginGroup(QString());
    EdMesIni = spin(this, QStringLiteral("EdMesIni"), 1, 12, 1);
    EdAnoIni = spin(this, QStringLiteral("EdAnoIni"), 2000, 2100, today.year());
    EdMesFim = spin(this, QStringLiteral("EdMesFim"), 1, 12, today.month());
    EdAnoFim = spin(this, QStringLiteral("EdAnoFim"), 2000, 2100, today.year());
    addChoice(QStringLiteral("mesIni"), EdMesIni, QStringLiteral("Mes / Ano : Inicio"));
    addChoice(QStringLiteral("anoIni"), EdAnoIni);
    addChoice(QStringLiteral("mesFim"), EdMesFim, QStringLiteral("Mes / Ano : Fim"));
    addChoice(QStringLiteral("anoFim"), EdAnoFim);
    addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("periodo"));
    endGroup();
    // The two ways of searching are two tabs; changing tab closes the list.
    auto* ways = new QTabWidget(this);
    ways->setObjectName(QStringLiteral("PageConsulta"));
    layout()->replaceWidget(byYear, ways);
    layout()->removeWidget(byMonths);
    for (QGroupBox* box : {byYear, byMonths})
        box->setFlat(true);
    ways->addTab(byYear, QStringLiteral("Consulta Ano"));
    ways->addTab(byMonths, QStringLiteral("Consulta Período"));
    connect(ways, &QTabWidget::currentChanged, this, [this] {
        span_.reset();
        clearLists();
    });
    // Any change of the choices closes the list until the next search.
    for (QSpinBox* box : {EdAno, EdMesIni, EdAnoIni, EdMesFim, EdAnoFim})
        connect(box, &QSpinBox::valueChanged, this, [this] {
            span_.reset();
            clearLists();
        });

    const auto searchOf = [this,
                           depart](std::function<std::optional<departmentsummary::Span>()> find) {
        return [this, depart, find](const QueryChoices&) {
            span_.reset();
            if (depart->key().isNull())
                throw QueryRefusal(QStringLiteral("Escolha um Departamento !"),
                                   QStringLiteral("departamento"));
            const std::optional<departmentsummary::Span> span = find();
            if (!span)
                throw QueryRefusal(calendarMonthMissingMessage(), QStringLiteral("ano"),
                                   Desktop::Kind::Warning);
            span_ = span;
            return QueryCondition(departmentsummary::rowsOf(depart->key(), *span), QString(),
                                  span->description);
        };
    };
    addSearch(QStringLiteral("ano"),
              searchOf([this] { return departmentsummary::yearSpan(database(), EdAno->value()); }));
    addSearch(QStringLiteral("periodo"), searchOf([this] {
                  return departmentsummary::monthSpan(database(), EdAnoIni->value(),
                                                      EdMesIni->value(), EdAnoFim->value(),
                                                      EdMesFim->value());
              }));

    QueryList* rows = addList(QStringLiteral("saldos"), departmentsummary::lines());
    departmentsummary::declareBalance(*rows->dataset());
    rows->lookupColumn(QStringLiteral("Me_s"), QStringLiteral("CdMes"), QStringLiteral("Mes"),
                       QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Mês"), 100)
        .column(QStringLiteral("SaldoIni"), QStringLiteral("Saldo Inicial"), 100)
        .column(QStringLiteral("Entradas"), QStringLiteral("Entradas"), 100)
        .column(QStringLiteral("Saidas"), QStringLiteral("Saidas"), 100)
        .column(QStringLiteral("TransCred"), QStringLiteral("Trans. Cred"), 100)
        .column(QStringLiteral("TransDebi"), QStringLiteral("Trans. Debi"), 100)
        .column(QStringLiteral("Saldo"), QStringLiteral("Saldo"), 100);

    const auto extract = [this](std::shared_ptr<const ReportSource> source, bool grouped) {
        ListReportBuilder b(QStringLiteral("Extrato de Movimento Resumido"));
        b.treasuryHeader(reportChurch(this->tab()))
            .subtitle(QStringLiteral("Período da Pesquisa  ") + span_->description)
            .column(QStringLiteral("Mês"), QStringLiteral("Me_s"), 26)
            .column(QStringLiteral("Saldo Ini"), QStringLiteral("SaldoIni"), 27,
                    QStringLiteral(",0.00"))
            .column(QStringLiteral("Entradas"), QStringLiteral("Entradas"), 27,
                    QStringLiteral(",0.00"))
            .total()
            .column(QStringLiteral("Saidas"), QStringLiteral("Saidas"), 27, QStringLiteral(",0.00"))
            .total()
            .column(QStringLiteral("Trans. Cred"), QStringLiteral("TransCred"), 27,
                    QStringLiteral(",0.00"))
            .total()
            .column(QStringLiteral("Trans. Debi"), QStringLiteral("TransDebi"), 27,
                    QStringLiteral(",0.00"))
            .total()
            .column(QStringLiteral("Saldo"), QStringLiteral("Saldo"), 27, QStringLiteral(",0.00"))
            .totalCaption(QStringLiteral("Total no Período"));
        if (grouped)
            b.groupBy(QStringLiteral("CdDepart"), QStringLiteral("Departamento: "),
                      QStringLiteral("Departamento"))
                .groupFooterCaption(QStringLiteral("Total no Período"));
        auto report = b.build(std::move(source));
        if (grouped)
            report->summary().clear();
        return report;
    };
    const auto ready = [this](int count) {
        if (!span_ || !list()->isSearched()) {
            desktop().information(QStringLiteral("Conclua a Pesquisa antes de Continuar!"));
            return false;
        }
        if (count == 0) {
            desktop().information(QStringLiteral("Não há registros para impressão!"));
            return false;
        }
        return true;
    };
    addReport(QStringLiteral("Departamento Atual"), [=, this]() -> std::unique_ptr<Report> {
        if (!ready(rows->count()))
            return nullptr;
        auto report = extract(std::make_shared<DatasetReportSource>(*rows->dataset()), false);
        addHeadingLine(*report, QStringLiteral("Departamento: ") + depart->name());
        return report;
    });
    addReport(QStringLiteral("Todos Departamentos"), [=, this]() -> std::unique_ptr<Report> {
        if (!ready(1))
            return nullptr;
        auto all = departmentsummary::allDepartments(database(), *span_);
        all->addKeyLookup(QStringLiteral("Me_s"), QStringLiteral("CdMes"), QStringLiteral("Mes"),
                          QStringLiteral("Cod"), QStringLiteral("Nome"));
        all->refresh();
        if (!ready(all->recordCount()))
            return nullptr;
        return extract(ownedRows(std::move(all)), true);
    });
}

// --- Resumo :: Congregação :: Créditos --------------------------------------

TFResumCongreg::TFResumCongreg(TTab& tab, QWidget* parent) : SummaryScreen(tab, parent) {
    // One master list of congregations with four lists following it, each grouping the same
    // credits by another column. The congregations are added first, so they are the list that
    // governs the print button.
    setObjectName(QStringLiteral("TFResumCongreg"));
    setWindowTitle(QStringLiteral("Resumo :: Congregação :: Créditos"));
    listingchoice::addPlainPeriod(*this);
    addSearchButton(QStringLiteral("OK"));
    setSummaryCondition([](const QueryChoices& c) {
        return QueryCondition(reportfilter::closedIn(c.range(kDates)), QString(),
                              listingchoice::plainPeriodText(c));
    });
    // Every grouping here sums Credito over Creditos; only the column grouped on and the table
    // that names it change.
    const auto credits = [](const QString& column, const QString& registry) {
        return GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"), column,
                                registry);
    };
    QueryList* congregations =
        addGroupedList(*this, QStringLiteral("congregacoes"),
                       credits(QStringLiteral("CdCongreg"), QStringLiteral("Congreg")),
                       QStringLiteral("Congregações"), QStringLiteral("Congregação"));
    congregations->total(QStringLiteral("Soma total do período"), QStringLiteral("Total"));
    // One row describes both a list and a report: name, column, registry, page and caption build
    // the list, while column, registry, caption, report and title build the report.
    struct Detail {
        const char* name;
        const char* column;
        const char* registry;
        const char* page;
        const char* caption;
        const char* report;
        const char* title;
    };
    static const Detail details[] = {
        {"doadores", "CdDoador", "Doador", "Doadores", "Doador", "Doadores",
         "Resumo de Créditos por Doadores"},
        {"ofertas", "CdOferta", "Oferta", "Resumo por oferta", "Oferta", "Ofertas",
         "Resumo de Créditos por Oferta"},
        {"departamentos", "CdDepart", "Depart", "Resumo por departamento", "Departamento",
         "Departamentos", "Resumo de Créditos por Departamento"},
        {"ministerios", "CdMinisterio", "Ministerio", "Resumo por ministério", "Ministério",
         "Ministério", "Resumo de Créditos por Ministério"},
    };
    // Adds each list and links it to the congregations in one step. With congregation 4 current,
    // all four lists are narrowed to CdCongreg = 4 within the period searched.
    for (const Detail& d : details)
        followCode(
            congregations,
            addGroupedList(*this, QString::fromUtf8(d.name),
                           credits(QString::fromUtf8(d.column), QString::fromUtf8(d.registry)),
                           QString::fromUtf8(d.page), QString::fromUtf8(d.caption)),
            QStringLiteral("Cod"), QStringLiteral("CdCongreg"));

    addReport(QStringLiteral("Congregação"), [this, congregations] {
        return summaryReport(this->tab(), QStringLiteral("Resumo de Créditos por Congregação"),
                             description())
            .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
            .column(QStringLiteral("Congregação"), QStringLiteral("Nome"), 120)
            .column(QStringLiteral("Total"), QStringLiteral("Total"), 40, QStringLiteral(",0.00"))
            .total()
            .totalCaption(QStringLiteral("Valor Total"))
            .build(std::make_shared<DatasetReportSource>(*congregations->dataset()));
    });
    // Ofertas, Departamentos, Ministério, Doadores: every congregation with
    // its lines, from one query.
    for (int i : {1, 2, 3, 0}) {
        // Copied, and captured by value below, since the loop's variable is gone when the report
        // is printed. The text pointers inside stay valid because they point to string literals.
        const Detail d = details[i];
        addReport(QString::fromUtf8(d.report), [this, d, credits] {
            // within() adds the congregation as an outer group, read below as Grupo and NomeGrupo.
            // The query takes the search's condition without the key of the current congregation,
            // which is what brings in all the others.
            auto rows = ownedRows(
                openGrouped(database(),
                            credits(QString::fromUtf8(d.column), QString::fromUtf8(d.registry))
                                .within(QStringLiteral("CdCongreg"), QStringLiteral("Congreg")),
                            lastCondition().where));
            return summaryReport(this->tab(), QString::fromUtf8(d.title), description())
                .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                .column(QString::fromUtf8(d.caption), QStringLiteral("Nome"), 120)
                .column(QStringLiteral("Total"), QStringLiteral("Total"), 40,
                        QStringLiteral(",0.00"))
                .total()
                .groupBy(QStringLiteral("Grupo"), QString(), QStringLiteral("NomeGrupo"))
                .groupFooterCaption(QStringLiteral("Total"))
                .totalCaption(QStringLiteral("TOTAL GERAL"))
                .build(rows);
        });
    }
}

// --- Resumo do Doador ------------------------------------------------------

TFResumDoador::TFResumDoador(TTab& tab, QWidget* parent) : SummaryScreen(tab, parent) {
    setObjectName(QStringLiteral("TFResumDoador"));
    setWindowTitle(QStringLiteral("Resumo do Doador"));
    setPrintNeedsSearch(false);
    // Every donor, active or not: a statement may be asked for anyone who gave.
    addLookup(QStringLiteral("doador"), QStringLiteral("Doador"), QStringLiteral("Doador"),
              QStringLiteral("Cod"), QStringLiteral("Nome"));
    DateRangePicker* dates = listingchoice::addPlainPeriod(*this);
    const QList<CashPeriod> periods = CashPeriods::all(tab.db());
    if (!periods.isEmpty())
        dates->setRange({periods.last().first, periods.last().last});
    addSearchButton(QStringLiteral("Pesquisa"));
    addTool(QStringLiteral("Período"), [this] { ToolPeriodoClick(); });
    setSummaryCondition([](const QueryChoices& c) {
        const QVariant who = c.key(QStringLiteral("doador"));
        if (who.isNull())
            throw QueryRefusal(QStringLiteral("Escolha o Doador antes de continuar!"),
                               QStringLiteral("doador"));
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdDoador"), who)
                .andAlso(reportfilter::datedIn(c.range(kDates))),
            QString(),
            QStringLiteral("Período: ") + c.widgetAs<DateRangePicker>(kDates)->describe());
    });
    QueryList* credits = addList(QStringLiteral("creditos"),
                                 {QStringLiteral("Select *"), QStringLiteral("From Creditos"),
                                  QStringLiteral("Where 1 = 0"), QStringLiteral("Order by Data")});
    credits->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
        .lookupColumn(QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"),
                      QStringLiteral("Oferta"), QStringLiteral("Cod"), QStringLiteral("Nome"),
                      QStringLiteral("Oferta"), 160)
        .lookupColumn(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"),
                      QStringLiteral("Depart"), QStringLiteral("Cod"), QStringLiteral("Nome"),
                      QStringLiteral("Departamento"), 160)
        .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 200)
        .column(QStringLiteral("Credito"), QStringLiteral("Crédito"), 100, QStringLiteral(",0.00"));

    const auto statement = [this](const SqlCondition& where) -> std::unique_ptr<Report> {
        if (!hasSearch()) {
            desktop().information(QStringLiteral("Pesquisa não realizada!"));
            return nullptr;
        }
        auto rows = openEntries(database(), donorstatement::credits(), where);
        if (rows->isEmpty()) {
            desktop().information(QStringLiteral("Não há registro para impressão!"));
            return nullptr;
        }
        return donorStatementReport(ownedRows(std::move(rows)), reportChurch(this->tab()),
                                    description());
    };
    addReport(QStringLiteral("Doador Atual"),
              [this, statement] { return statement(lastCondition().where); });
    addReport(QStringLiteral("Todos Doadores"), [this, statement] {
        return statement(reportfilter::datedIn(choices().range(kDates)));
    });
}

// Lets the user pick a cash period from a small table and copies its first and last day into the
// period choice. Row i of the table is periods.at(i), so the table must not be sorted or filtered,
// or the wrong dates would be taken.
void TFResumDoador::ToolPeriodoClick() {
    const QList<CashPeriod> periods = CashPeriods::all(database());
    // Lives on the stack and owns its layout and table, so the table can still be read after
    // exec() returns and goes away with the function.
    QDialog popup(this);
    popup.setWindowTitle(QStringLiteral("Período"));
    auto* layout = new QVBoxLayout(&popup);
    auto* table = new QTableWidget(int(periods.size()), 3, &popup);
    table->setObjectName(QStringLiteral("GridPeriodo"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Mês"), QStringLiteral("Data Inicial"), QStringLiteral("Data Final")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < periods.size(); ++i) {
        const CashPeriod& p = periods.at(i);
        table->setItem(i, 0, new QTableWidgetItem(p.title()));
        table->setItem(i, 1, new QTableWidgetItem(p.first.toString(QStringLiteral("dd/MM/yyyy"))));
        table->setItem(i, 2, new QTableWidgetItem(p.last.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    table->horizontalHeader()->setStretchLastSection(true);
    // Selects the last period, so closing the popup without touching the table takes that one.
    if (!periods.isEmpty())
        table->selectRow(int(periods.size()) - 1);
    layout->addWidget(table);
    // A double click or Enter chooses; leaving the list keeps the row chosen too.
    connect(table, &QTableWidget::itemActivated, &popup, &QDialog::accept);
    popup.resize(380, 300);
    popup.exec();
    // The result of exec() is not looked at, so the current row counts however the popup was
    // closed. With no periods the table is empty, currentRow() is -1 and the choice stays as it
    // was.
    const int row = table->currentRow();
    if (row < 0 || row >= periods.size())
        return;
    choices().widgetAs<DateRangePicker>(kDates)->setRange(
        {periods.at(row).first, periods.at(row).last});
    // The rows on screen belong to the earlier dates. Emptying the list means a new search has to
    // be made before statement() will print.
    clearLists();
}
