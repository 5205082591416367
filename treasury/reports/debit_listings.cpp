// The debit listings: general, per congregation, per congregation and
// department, per form of payment and per reference month.
#include "reports/listing_families.h"
#include "reports/listing_screens.h"

#include "data/dataset.h"
#include "query/lookup_choice_combo.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/entry_rows.h"
#include "reports/expense_summary.h"
#include "reports/listing_choices.h"
#include "reports/report_filters.h"
#include "reports/report_pages.h"

#include <QCheckBox>

namespace {

// The conditions and the grouped report read the period under this key, so it has to match the
// name that listingchoice::addPlainPeriod gives its range.
const QString kDates = QStringLiteral("datas");

// Date, document, history, remark and amount of each debit.
ListReportBuilder& debitColumns(ListReportBuilder& b) {
    // Captions come first and dataset fields second here, the reverse of the list columns below:
    // "Histórico" is the heading, "Historico" the field read. The builder is returned so that a
    // caller can chain its own totalCaption. Any dataset printed through these columns has to
    // carry Data, Doc, Historico, Obs and Debito. The widths add up to 190.
    return b
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 24, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 20)
        .column(QStringLiteral("Histórico"), QStringLiteral("Historico"), 70)
        .column(QStringLiteral("Observação"), QStringLiteral("Obs"), 46)
        .column(QStringLiteral("Valor"), QStringLiteral("Debito"), 30, QStringLiteral(",0.00"))
        .total();
}

}  // namespace

// A search turns the period into a condition on closed entries and fills the list; printing reuses
// the rows already found, with no second query.
TFConsDebito::TFConsDebito(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDebito"),
                    QStringLiteral("Consulta Geral de Débitos"), parent) {
    listingchoice::addPlainPeriod(*this);
    addSearchButton(QStringLiteral("OK"));
    // The three arguments are the filter, the order and the text that describes the search. This
    // screen names no order, and the text reaches the printed page as r.description.
    setCondition([](const QueryChoices& c) {
        return QueryCondition(reportfilter::closedIn(c.range(kDates)), QString(),
                              listingchoice::plainPeriodText(c));
    });
    // Obs has no column in this list, yet debitColumns prints it. The rowField entry makes it part
    // of the rows all the same, so dropping it would leave the report's "Observação" column
    // without its source.
    addEntryList(QStringLiteral("debitos"), QStringLiteral("Debitos"))
        ->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 80)
        .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 320)
        .column(QStringLiteral("Debito"), QStringLiteral("Débito"), 110, QStringLiteral(",0.00"))
        .setCounterVisible(false)
        .rowField(QStringLiteral("Obs"), QStringLiteral("Obs"))
        .total(QStringLiteral("Total"), QStringLiteral("Debito"))
        .exportAs(QStringLiteral("Lista Geral de Débitos"))
        // Printed even when nothing was found.
        .report(QStringLiteral("Imprimir"), [this](const QueryReportRequest& r) {
            const QString title = QStringLiteral("Lista Geral de Débitos");
            ListReportBuilder b(title);
            debitColumns(b).totalCaption(QStringLiteral("Total do Período:"));
            return onPage(b, title, r.description, std::make_shared<DatasetReportSource>(r.rows));
        });
}

TFConsDespCongreg::TFConsDespCongreg(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDespCongreg"),
                    QStringLiteral("Consulta :: Despesa por Congregação"), parent) {
    // The values are positional: entry table, code column, lookup table, label of the choice,
    // report title, a flag that TFDoadorDepart sets and this screen leaves off, and the message
    // for a reversed period. Several neighbours are plain strings, so swapping two of them still
    // compiles.
    listingfamily::declarePerCode(
        *this, {QStringLiteral("Debitos"), QStringLiteral("CdCongreg"), QStringLiteral("Congreg"),
                QStringLiteral("Congregação"), QStringLiteral("Lista de Débitos por Congregação"),
                false, QStringLiteral("Data Inicial Maior que Data Final!")});
}

// Printing has two paths. Normally the report shows the listed rows; with "Imprimir Todas" ticked
// it runs a query of its own and groups the result by department. The report lambda keeps pointers
// to the drop-downs and boxes and reads them at the moment of printing.
TFConsDespDepart::TFConsDespDepart(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDespDepart"),
                    QStringLiteral("Consulta :: Despesa por Congregação / Departamento"), parent) {
    listingchoice::addPlainPeriod(*this);
    newChoiceRow();
    LookupChoiceCombo* congreg =
        listingchoice::addClearableLookup(*this, QStringLiteral("congregacao"),
                                          QStringLiteral("Congregação"), QStringLiteral("Congreg"));
    LookupChoiceCombo* depart =
        listingchoice::addClearableLookup(*this, QStringLiteral("departamento"),
                                          QStringLiteral("Departamento"), QStringLiteral("Depart"));
    addSearchButton(QStringLiteral("OK"));
    QCheckBox* all = addCheck(QStringLiteral("todas"), QStringLiteral("Imprimir Todas"));
    QCheckBox* pages = addCheck(QStringLiteral("folhas"), QStringLiteral("Separar Folhas"));
    // Both boxes shape the printed report and play no part in the condition, so ticking one must
    // not touch the list already searched.
    setOnChange(QStringLiteral("todas"), OnChange::Nothing);
    setOnChange(QStringLiteral("folhas"), OnChange::Nothing);
    setCondition([](const QueryChoices& c) {
        // The members are the period, the congregation key and the department key, in that order.
        // The grouped report builds the same structure again with the department left null.
        return QueryCondition(ClosedEntries{c.range(kDates), c.key(QStringLiteral("congregacao")),
                                            c.key(QStringLiteral("departamento"))}
                                  .condition(),
                              QString(), listingchoice::plainPeriodText(c));
    });
    addEntryList(QStringLiteral("debitos"), QStringLiteral("Debitos"))
        ->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 80)
        .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 260)
        .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 180)
        .column(QStringLiteral("Debito"), QStringLiteral("Débito"), 110, QStringLiteral(",0.00"))
        .setCounterVisible(false)
        .total(QStringLiteral("Total"), QStringLiteral("Debito"))
        .exportAs(QStringLiteral("Lista de Débitos"))
        .report(
            QStringLiteral("Imprimir"),
            [this, congreg, depart, all, pages](const QueryReportRequest& r) {
                const QString title =
                    QStringLiteral("Lista de Débitos de: ") +
                    (congreg->name().isEmpty() ? QStringLiteral("Todas") : congreg->name()) +
                    QStringLiteral(" - ") +
                    (depart->name().isEmpty() ? QStringLiteral("Todos") : depart->name());
                ListReportBuilder b(title);
                debitColumns(b).totalCaption(QStringLiteral("TOTAL GERAL"));
                // Without the tick, the listed rows are printed as they stand, in one run with a
                // single grand total, and the "Separar Folhas" box has no effect.
                if (!all->isChecked())
                    return onPage(b, title, r.description,
                                  std::make_shared<DatasetReportSource>(r.rows));
                // A group per department, from one query.
                EntryRows rows;
                // Each entry of names gives the output field, the code column and the lookup
                // table. This one supplies the Departamento text that the group heading prints.
                rows.table = QStringLiteral("Debitos");
                rows.names = {{QStringLiteral("Departamento"), QStringLiteral("CdDepart"),
                               QStringLiteral("Depart")}};
                // Groups are formed on CdDepart, so the rows of one code must stand together.
                // Sorting by name alone would not ensure that: if codes 3 and 7 shared a name,
                // their rows would mix by date and the groups would break up. The code after the
                // name prevents this; date and Cod then order the rows within a department.
                rows.order =
                    QStringLiteral("Order by ") +
                    EntryRows::sortedNameOf(QStringLiteral("Depart"), QStringLiteral("CdDepart")) +
                    QStringLiteral(", t.CdDepart, t.Data, t.Cod");
                // The null in the department's place leaves that filter out, so each department
                // gets its group even when one is chosen on the screen. The congregation still
                // applies.
                const SqlCondition where =
                    ClosedEntries{r.choices.range(kDates), congreg->key(), QVariant()}.condition();
                b.groupBy(QStringLiteral("CdDepart"), QStringLiteral("Departamento: "),
                          QStringLiteral("Departamento"))
                    .groupFooterCaption(QStringLiteral("Total"))
                    .newPagePerGroup(pages->isChecked());
                // These rows come from a query made for this report, not from the list, so they
                // are handed over through ownedRows instead of being wrapped like r.rows above.
                return onPage(b, title, r.description,
                              ownedRows(openEntries(database(), rows, where)));
            },
            QStringLiteral("Não há registro para o relatório!"));
}

TFConsDebForPgto::TFConsDebForPgto(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDebForPgto"),
                    QStringLiteral("Consulta dos Débitos por Forma de Pagamento"), parent) {
    // Only the entry table, the label and the report title are given here; the choices, list and
    // printing come from the shared payment form family.
    listingfamily::declarePaymentForm(
        *this, {QStringLiteral("Debitos"), QStringLiteral("Forma de Pagamento"),
                QStringLiteral("Lista de Débitos por Forma")});
}

TFConsDebiRef::TFConsDebiRef(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsDebiRef"),
                    QStringLiteral("Consulta de Débitos por Mês/Ano de Referência"), parent) {
    // What is particular to debits is held in the value that debitReferenceMonth() returns, so
    // changes to this screen belong there or in the shared family.
    listingfamily::declareReferenceMonth(*this, listingfamily::debitReferenceMonth());
}
