// The credit listings: general, per donor, per kind of offering, per form of
// receipt and per reference month.
#include "reports/listing_families.h"
#include "reports/listing_screens.h"

#include "data/dataset.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/grouped_query.h"
#include "reports/listing_choices.h"
#include "reports/listing_reports.h"
#include "reports/report_filters.h"
#include "reports/report_pages.h"

#include <QCheckBox>

namespace {

// Key of the period choice, read back by the conditions of the screens with a plain period.
const QString kDates = QStringLiteral("datas");

}  // namespace

// Lists the credits one by one, with the donor's name looked up for each, and adds them up below.
TFConsCredGeral::TFConsCredGeral(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredGeral"),
                    QStringLiteral("Consulta :: Créditos :: Geral"), parent) {
    listingchoice::addPlainPeriod(*this);
    addSearchButton(QStringLiteral("OK"));
    // Runs at each search, so the range is the one chosen at that moment.
    setCondition([](const QueryChoices& c) {
        return QueryCondition(reportfilter::closedIn(c.range(kDates)), QString(),
                              listingchoice::plainPeriodText(c));
    });
    // The three names define a looked-up field: Doa_dor takes the code in CdDoador and finds its
    // name in Doador. The columns can then show Doa_dor next to the code as if it were a field of
    // Creditos.
    addEntryList(
        QStringLiteral("creditos"), QStringLiteral("Creditos"),
        {{QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), QStringLiteral("Doador")}})
        ->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
        .column(QStringLiteral("CdDoador"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Doa_dor"), QStringLiteral("Doador"), 300)
        .column(QStringLiteral("Credito"), QStringLiteral("Crédito"), 110, QStringLiteral(",0.00"))
        .setCounterVisible(false)
        .rowField(QStringLiteral("Obs"), QStringLiteral("Obs"))
        .total(QStringLiteral("Total"), QStringLiteral("Credito"))
        .exportAs(QStringLiteral("Lista Geral de Créditos"))
        .report(
            QStringLiteral("Imprimir"),
            [this](const QueryReportRequest& r) {
                return generalCreditReport(std::make_shared<DatasetReportSource>(r.rows),
                                           reportChurch(this->tab()), r.description);
            },
            QStringLiteral("Não há registro para o relatório!"));
}

// One row per donor with the sum of the credits, in name order. Both reports print these rows:
// "Valores" with the sums, "Nomes" without them.
TFConsCredDoadores::TFConsCredDoadores(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredDoadores"),
                    QStringLiteral("Consulta :: Créditos :: Doadores"), parent) {
    listingchoice::addPlainPeriod(*this);
    // The combo is kept because the report title needs its key and name later; the condition reads
    // the same choice through its key "congregacao".
    LookupChoiceCombo* congreg = listingchoice::addClearableLookup(
        *this, QStringLiteral("congregacao"), QStringLiteral("Congregação"),
        QStringLiteral("Congreg"), QStringLiteral("!"));
    // Choosing a congregation searches at once.
    setOnChange(QStringLiteral("congregacao"), OnChange::Search);
    addSearchButton(QStringLiteral("OK"));
    setCondition([](const QueryChoices& c) {
        return QueryCondition(
            reportfilter::codeIs(QStringLiteral("CdCongreg"), c.key(QStringLiteral("congregacao")))
                .andAlso(reportfilter::closedIn(c.range(kDates))),
            QString(), listingchoice::plainPeriodText(c));
    });
    // Adds up Credito per CdDoador and takes the name from Doador; the reports read the results as
    // Cod, Nome and Total.
    QueryList* donors = listingchoice::addGroupedList(
        *this, QStringLiteral("doadores"),
        GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"),
                         QStringLiteral("CdDoador"), QStringLiteral("Doador"))
            .inNameOrder(),
        QString(), QStringLiteral("Doador"));
    donors->setCounterVisible(false)
        .total(QStringLiteral("Total"), QStringLiteral("Total"))
        .exportAs(QStringLiteral("Lista de Doadores"));
    // Worked out at printing time, not when the screen is built, because the choice can change
    // between reports. With no congregation chosen the title is the general one; otherwise the
    // congregation's name is added after the dash.
    const auto title = [congreg] {
        return congreg->key().isNull() ? QStringLiteral("Lista Geral de Doadores")
                                       : QStringLiteral("Lista de Doadores - ") + congreg->name();
    };
    const QString empty = QStringLiteral("Não há registro para o relatório!");
    donors->report(
        QStringLiteral("Valores"),
        [this, title](const QueryReportRequest& r) {
            return onPage(ListReportBuilder(title())
                              .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                              .column(QStringLiteral("Doador"), QStringLiteral("Nome"), 120)
                              .column(QStringLiteral("Valor"), QStringLiteral("Total"), 40,
                                      QStringLiteral(",0.00"))
                              .total()
                              .totalCaption(QStringLiteral("Total do Período:")),
                          title(), r.description, std::make_shared<DatasetReportSource>(r.rows));
        },
        empty);
    // Uses the same rows as "Valores" but leaves out the amounts, which makes room for a second
    // column of names.
    donors->report(
        QStringLiteral("Nomes"),
        [this, title](const QueryReportRequest& r) {
            // Names only, in two columns a page.
            auto report =
                onPage(ListReportBuilder(title())
                           .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 15)
                           .column(QStringLiteral("Doador"), QStringLiteral("Nome"), 80),
                       title(), r.description, std::make_shared<DatasetReportSource>(r.rows));
            // The second column begins at half the content width.
            const double half = report->contentWidth() / 2;
            report->setLabelLayout(LabelLayout{2, 0, half, 0, 0, 0});
            // The builder writes headings for the left column only, so those of the right one are
            // added by hand. They stand 15 apart (0.6 and 15.6 after the middle), which is the
            // width of the "Cod" column above; if that width changes, these positions must change
            // with it.
            Band& header = report->columnHeader();
            header.add(
                ReportItem::text(QStringLiteral("Cod"), QRectF(half + 0.6, 0, 14, 5.3)).bold());
            header.add(
                ReportItem::text(QStringLiteral("Doador"), QRectF(half + 15.6, 0, 78, 5.3)).bold());
            return report;
        },
        empty);
}

// Shows the donors of one kind of offering at a time. Printing can go further than the list: with
// "Imprimir Todas" it covers all the kinds in the period, grouped by kind.
TFConsDoadOfe::TFConsDoadOfe(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDoadOfe"),
                    QStringLiteral("Consulta :: Doadores por Oferta"), parent) {
    listingchoice::addPlainPeriod(*this);
    newChoiceRow();
    // Kept for the condition, which may select an entry in it, and for the report, which reads its
    // key.
    LookupChoiceCombo* kind =
        addLookup(QStringLiteral("oferta"), QStringLiteral("Oferta"), QStringLiteral("Oferta"),
                  QStringLiteral("Cod"), QStringLiteral("Nome"));
    setOnChange(QStringLiteral("oferta"), OnChange::Search);
    addSearchButton(QStringLiteral("OK"));
    QCheckBox* all = addCheck(QStringLiteral("todas"), QStringLiteral("Imprimir Todas"));
    QCheckBox* pages = addCheck(QStringLiteral("folhas"), QStringLiteral("Separar Folhas"));
    // Both boxes matter only to the report, which reads them when it is made, so ticking them must
    // not start a search.
    setOnChange(QStringLiteral("todas"), OnChange::Nothing);
    setOnChange(QStringLiteral("folhas"), OnChange::Nothing);
    // The key is read from the combo itself and not from the choices passed in, because the lines
    // below may have just selected its first entry.
    setCondition([kind](const QueryChoices& c) {
        const DateRange days = c.range(kDates);
        // "OK" starts with the first kind; the drop-down then moves through them.
        if (kind->key().isNull() && kind->count() > 0)
            kind->setCurrentIndex(0);
        // Still null here when the combo has no entries to select. The refusal names the choice
        // "oferta" along with its message.
        if (kind->key().isNull())
            throw QueryRefusal(QStringLiteral("Escolha uma Oferta !"), QStringLiteral("oferta"));
        return QueryCondition(SqlCondition::equals(QStringLiteral("CdOferta"), kind->key())
                                  .andAlso(reportfilter::closedIn(days)),
                              QString(), listingchoice::plainPeriodText(c));
    });
    // Kept as a value because the report extends this same query with a grouping by kind.
    const GroupedQuery perDonor =
        GroupedQuery::of(QStringLiteral("Creditos"), QStringLiteral("Credito"),
                         QStringLiteral("CdDoador"), QStringLiteral("Doador"))
            .inNameOrder();
    QueryList* donors =
        listingchoice::addGroupedList(*this, QStringLiteral("doadores"), perDonor, QString(),
                                      QStringLiteral("Doador"), QStringLiteral("Total"));
    donors->setCounterVisible(false)
        .total(QStringLiteral("Total"), QStringLiteral("Total"))
        .exportAs(QStringLiteral("Doadores por Oferta"));
    // The rows of the list are not used: they cover one kind and carry no group. The report opens
    // its own query, but takes the period from the request.
    donors->report(
        QStringLiteral("Imprimir"),
        [this, perDonor, kind, all, pages](const QueryReportRequest& r) {
            // Every kind, or only the one shown, in one query.
            SqlCondition where = reportfilter::closedIn(r.choices.range(kDates));
            // With the box ticked only the days limit the query; without it, the kind now shown in
            // the combo is added.
            if (!all->isChecked())
                where =
                    where.andAlso(SqlCondition::equals(QStringLiteral("CdOferta"), kind->key()));
            // within() adds the kind as an outer group, and its code and name are read below as
            // Grupo and NomeGrupo. The opened dataset goes to ownedRows because no list keeps it
            // for the report.
            auto rows = ownedRows(openGrouped(
                database(), perDonor.within(QStringLiteral("CdOferta"), QStringLiteral("Oferta")),
                where));
            const QString title = QStringLiteral("Resumo de Créditos por Oferta");
            // One group per kind, each with its own total, and a grand total at the end. When a
            // single kind is printed there is one group, so both totals show the same amount.
            // "Separar Folhas" starts each group on a new page.
            return onPage(
                ListReportBuilder(title)
                    .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 20)
                    .column(QStringLiteral("Doador"), QStringLiteral("Nome"), 120)
                    .column(QStringLiteral("Total"), QStringLiteral("Total"), 40,
                            QStringLiteral(",0.00"))
                    .total()
                    .groupBy(QStringLiteral("Grupo"), QString(), QStringLiteral("NomeGrupo"))
                    .groupFooterCaption(QStringLiteral("Total"))
                    .newPagePerGroup(pages->isChecked())
                    .totalCaption(QStringLiteral("TOTAL GERAL")),
                title, r.description, rows);
        },
        QStringLiteral("Não há registro para o relatório!"));
}

TFConsCredOferta::TFConsCredOferta(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredOferta"),
                    QStringLiteral("Consulta por tipo de Ofertas"), parent) {
    listingchoice::addMonthPeriod(*this, today().year(), true, true);
    newChoiceRow();
    LookupChoiceCombo* congreg =
        addLookup(QStringLiteral("congregacao"), QStringLiteral("Congregação"),
                  QStringLiteral("Congreg"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    LookupChoiceCombo* kind =
        addLookup(QStringLiteral("oferta"), QStringLiteral("Oferta"), QStringLiteral("Oferta"),
                  QStringLiteral("Cod"), QStringLiteral("Nome"));
    addSearchButton(QStringLiteral("Pesquisar"));
    setCondition([this](const QueryChoices& c) {
        const DateRange days = listingchoice::monthPeriodRange(c, today(), false);
        if (c.key(QStringLiteral("congregacao")).isNull())
            throw QueryRefusal(QStringLiteral("Escolha uma Congregação !"),
                               QStringLiteral("congregacao"));
        if (c.key(QStringLiteral("oferta")).isNull())
            throw QueryRefusal(QStringLiteral("Escolha uma Oferta !"), QStringLiteral("oferta"));
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdCongreg"), c.key(QStringLiteral("congregacao")))
                .andAlso(SqlCondition::equals(QStringLiteral("CdOferta"),
                                              c.key(QStringLiteral("oferta"))))
                .andAlso(reportfilter::datedIn(days)),
            QString(),
            listingchoice::monthPeriodLabel(c, QStringLiteral("Período da Pesquisa:  ")));
    });
    QueryList* credits = addEntryList(
        QStringLiteral("creditos"), QStringLiteral("Creditos"),
        {{QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"), QStringLiteral("Oferta")},
         {QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), QStringLiteral("Doador")}});
    credits->column(QStringLiteral("Data"), QStringLiteral("Data"), 85)
        .column(QStringLiteral("Ofer_ta"), QStringLiteral("Oferta"), 130)
        .column(QStringLiteral("Doa_dor"), QStringLiteral("Doador"), 220)
        .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 150)
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 70)
        .column(QStringLiteral("MesRef"), QStringLiteral("Mês Ref"), 70)
        .column(QStringLiteral("Credito"), QStringLiteral("Crédito"), 100, QStringLiteral(",0.00"))
        .setCounterVisible(false)
        .total(QStringLiteral("Total"), QStringLiteral("Credito"))
        .exportAs(QStringLiteral("Lista por Oferta"))
        .report(
            QStringLiteral("Imprimir"),
            [this, congreg, kind](const QueryReportRequest& r) {
                const QString title = QStringLiteral("Lista por Oferta :  ") + congreg->name() +
                                      QStringLiteral(" / ") + kind->name();
                return onPage(ListReportBuilder(title)
                                  .column(QStringLiteral("Data"), QStringLiteral("Data"), 24,
                                          QStringLiteral("dd/MM/yyyy"))
                                  .column(QStringLiteral("Doador"), QStringLiteral("Doa_dor"), 62)
                                  .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 40)
                                  .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
                                  .column(QStringLiteral("Mês Ref"), QStringLiteral("MesRef"), 18)
                                  .column(QStringLiteral("Valor"), QStringLiteral("Credito"), 28,
                                          QStringLiteral(",0.00"))
                                  .total()
                                  .totalCaption(QStringLiteral("TOTAL")),
                              title, r.description, std::make_shared<DatasetReportSource>(r.rows));
            },
            QStringLiteral("Não Existem registros para gerar o relatório !"))
        .apart();
    listingfamily::sayWhenNothingFound(*this, {credits});
}

// The whole screen is declared by the shared payment-form family; this class supplies only the
// table it reads and the captions for credits.
TFConsCredForPgto::TFConsCredForPgto(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredForPgto"),
                    QStringLiteral("Consulta Créditos por Forma de Recebimento"), parent) {
    listingfamily::declarePaymentForm(
        *this, {QStringLiteral("Creditos"), QStringLiteral("Forma de Recebimento"),
                QStringLiteral("Lista de Créditos por Forma")});
}

// Nothing is set up here beyond the title: creditReferenceMonth() describes the credit side, and
// the shared declareReferenceMonth builds the screen from it.
TFConsCredRef::TFConsCredRef(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsCredRef"),
                    QStringLiteral("Consulta de Créditos por Mês/Ano de Referência"), parent) {
    listingfamily::declareReferenceMonth(*this, listingfamily::creditReferenceMonth());
}
