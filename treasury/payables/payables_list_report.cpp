/*
 * Lays out a printed list in three bands: captions, a two-line detail for each payable and a
 * closing sum. Items find their columns by name, so the dataset must carry To_tal, k_Congreg,
 * k_Depart and k_ForPagto besides the Pgto columns, as openPaymentList declares them.
 */
#include "payables/payables_list_report.h"

#include "report/dataset_report_source.h"
#include "report/treasury_report_header.h"

std::unique_ptr<Report> payablesListReport(const Dataset& payables, const ChurchIdentity& church) {
    auto report = std::make_unique<Report>(QStringLiteral("Lista de Contas à Pagar"));
    report->setDefaultFont(QFont(QStringLiteral("Arial"), 9));
    setTreasuryReportHeader(*report, church, QStringLiteral("Lista de Contas à Pagar"));

    Band& head = report->columnHeader();
    // Takes left edge and width. The last caption ends at 163 + 27 = 190, where the rule below
    // also ends.
    const auto caption = [&head](const QString& text, double x, double w,
                                 Qt::Alignment a = Qt::AlignLeft) {
        head.add(ReportItem::text(text, {x, 0, w, 5}).bold().aligned(a | Qt::AlignVCenter));
    };
    caption(QStringLiteral("Data Vecto"), 0, 22);
    caption(QStringLiteral("Doc"), 23, 22);
    caption(QStringLiteral("Doador / Observação"), 46, 70);
    caption(QStringLiteral("Oferta / Departamento"), 117, 45);
    caption(QStringLiteral("Valor"), 163, 27, Qt::AlignRight);
    head.add(ReportItem::line({0, 5.5}, {190, 5.5}));

    Band& d = report->detail();
    d.add(ReportItem::field(QStringLiteral("DataVcto"), {0, 0, 22, 4.5},
                            QStringLiteral("dd/MM/yyyy")));
    d.add(ReportItem::field(QStringLiteral("Doc"), {23, 0, 14, 4.5}));
    // Shares the space under "Doc": the document ends at 23 + 14 = 37, and the instalment runs
    // from there to 46, where the supplier starts.
    d.add(ReportItem::field(QStringLiteral("Parcela"), {37, 0, 9, 4.5}));
    // Runs to 162 across two captions, since remark and department stand on the second line.
    d.add(ReportItem::field(QStringLiteral("Fornecedor"), {46, 0, 116, 4.5}));
    d.add(ReportItem::field(QStringLiteral("To_tal"), {163, 0, 27, 4.5}, QStringLiteral(",0.00"))
              .aligned(Qt::AlignRight | Qt::AlignVCenter));
    // The second line stands under the captions that name it: the remark
    // under "Doador / Observação", the department under "Oferta / Departamento".
    d.add(ReportItem::field(QStringLiteral("k_Congreg"), {0, 4.5, 45, 4.5}).fontSize(8));
    d.add(ReportItem::field(QStringLiteral("Obs"), {46, 4.5, 70, 4.5}).fontSize(8));
    d.add(ReportItem::field(QStringLiteral("k_Depart"), {117, 4.5, 45, 4.5}).fontSize(8));
    d.add(ReportItem::field(QStringLiteral("k_ForPagto"), {163, 4.5, 27, 4.5})
              .fontSize(8)
              .aligned(Qt::AlignRight | Qt::AlignVCenter));
    d.add(ReportItem::line({0, 9.6}, {190, 9.6}).withPen(0.1, QColor(180, 180, 180)));
    // The second line ends at 4.5 + 4.5 = 9 and the rule lies at 9.6, so a height of 10 holds
    // both.
    d.setHeight(10);

    Band& s = report->summary();
    s.add(ReportItem::line({120, 0.5}, {190, 0.5}));
    s.add(ReportItem::text(QStringLiteral("TOTAL"), {120, 1, 30, 5}).bold());
    // Sums the same To_tal field the detail prints, so the figure matches the rows above it.
    s.add(ReportItem::total(TotalKind::Sum, QStringLiteral("To_tal"), {150, 1, 40, 5},
                            QStringLiteral(",0.00"))
              .bold()
              .aligned(Qt::AlignRight | Qt::AlignVCenter));

    report->setSource(std::make_shared<DatasetReportSource>(payables));
    return report;
}
