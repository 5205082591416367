/*
 * Declares two listing reports as columns on a ListReportBuilder, which then builds them over the
 * caller's rows. A column gives its caption, the field read from the rows, a width and, for dates
 * and amounts, a format, so the rows must carry those field names. The credit list takes its page
 * heading after the build, the donor statement within the builder chain.
 */
#include "reports/listing_reports.h"

#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/report_pages.h"

// The widths add up to 190 (24 + 14 + 72 + 50 + 30), as they do in the statement below.
std::unique_ptr<Report> generalCreditReport(std::shared_ptr<const ReportSource> rows,
                                            const ChurchIdentity& church, const QString& subtitle) {
    const QString title = QStringLiteral("Lista Geral de Créditos");
    auto report =
        ListReportBuilder(title)
            .column(QStringLiteral("Data"), QStringLiteral("Data"), 24,
                    QStringLiteral("dd/MM/yyyy"))
            .column(QStringLiteral("Cod"), QStringLiteral("CdDoador"), 14)
            .column(QStringLiteral("Doador"), QStringLiteral("Doa_dor"), 72)
            .column(QStringLiteral("Observação"), QStringLiteral("Obs"), 50)
            .column(QStringLiteral("Valor"), QStringLiteral("Credito"), 30, QStringLiteral(",0.00"))
            .total()
            .totalCaption(QStringLiteral("Total do Período:"))
            .build(std::move(rows));
    // Needs the built report, since it clears the title band and page header before drawing its
    // own.
    useListingPage(*report, church, title, subtitle);
    return report;
}

// Groups on the donor's code, so two donors with the same name keep separate pages and totals.
std::unique_ptr<Report> donorStatementReport(std::shared_ptr<const ReportSource> rows,
                                             const ChurchIdentity& church,
                                             const QString& subtitle) {
    return ListReportBuilder(QStringLiteral("Extrato de Ofertas"))
        .treasuryHeader(church)
        .subtitle(subtitle)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 25, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 25)
        .column(QStringLiteral("Oferta"), QStringLiteral("Oferta"), 55)
        .column(QStringLiteral("Departamento"), QStringLiteral("Departamento"), 50)
        .column(QStringLiteral("Valor"), QStringLiteral("Credito"), 35, QStringLiteral(",0.00"))
        .total()
        .groupBy(QStringLiteral("CdDoador"), QString(), QStringLiteral("Doador"))
        .groupFooterCaption(QStringLiteral("TOTAIS"))
        .newPagePerGroup()
        .build(std::move(rows));
}
