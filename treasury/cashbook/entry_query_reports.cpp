/*
 * Turns the rows found by a credit or debit search into a printable report, with one
 * ListReportBuilder chain per kind of entry. Plain columns read one field by name, while the
 * paired columns get their text from a closure that joins two fields of the current row. The two
 * layouts share the same five widths, adding up to 178, so the printed lists line up alike.
 */
#include "cashbook/entry_query_reports.h"

#include "data/dataset.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report_context.h"

namespace {

// One column showing one field over another ("Doador / Observação").
ReportItem::Compute twoLines(const QString& upper, const QString& lower) {
    // The names are captured by copy because the closure is kept in the report and may run after
    // the caller's temporary strings are gone.
    return [upper, lower](const ReportContext& c) {
        // An empty field still leaves its line: "Maria" with no remark gives "Maria" and a blank
        // second line.
        return c.value(upper).toString() + QLatin1Char('\n') + c.value(lower).toString();
    };
}

}  // namespace

std::unique_ptr<Report> creditQueryReport(const Dataset& credits, const ChurchIdentity& church,
                                          const QString& description) {
    // Doa_dor, Ofer_ta and Departamen_to are the lookup names TFConsCreDeb gives its credit list,
    // so a rename has to be made in both places.
    return ListReportBuilder(QStringLiteral("Lista de Créditos: ") + description)
        .treasuryHeader(church)
        .rowHeight(8.6)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 22, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
        .computedColumn(QStringLiteral("Doador / Observação"),
                        twoLines(QStringLiteral("Doa_dor"), QStringLiteral("Obs")), 62)
        .computedColumn(QStringLiteral("Oferta / Departamento"),
                        twoLines(QStringLiteral("Ofer_ta"), QStringLiteral("Departamen_to")), 50)
        .column(QStringLiteral("Valor"), QStringLiteral("Credito"), 26, QStringLiteral(",0.00"))
        .total()
        .totalCaption(QStringLiteral("TOTAL"))
        .build(std::make_shared<DatasetReportSource>(credits));
}

std::unique_ptr<Report> debitQueryReport(const Dataset& debits, const ChurchIdentity& church,
                                         const QString& description) {
    return ListReportBuilder(QStringLiteral("Lista de Débitos: ") + description)
        .treasuryHeader(church)
        .rowHeight(8.6)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 22, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
        .computedColumn(QStringLiteral("Histórico / Obs"),
                        twoLines(QStringLiteral("Historico"), QStringLiteral("Obs")), 62)
        .computedColumn(QStringLiteral("Despesa / Departamento"),
                        twoLines(QStringLiteral("Despe_sa"), QStringLiteral("Departamen_to")), 50)
        .column(QStringLiteral("Valor"), QStringLiteral("Debito"), 26, QStringLiteral(",0.00"))
        .total()
        .totalCaption(QStringLiteral("TOTAL"))
        .build(std::make_shared<DatasetReportSource>(debits));
}
