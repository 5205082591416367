/*
 * Builds a printed bank list by letting a copy of the caller's list builder lay out the report,
 * then growing the finished page header by one centred line for the period.
 */
#include "bank/bank_report.h"

#include "report/report.h"
#include "ui/formats.h"

std::unique_ptr<Report> buildBankReport(const ListReportBuilder& columns,
                                        const QString& accountLine, const QString& periodLine,
                                        const ReportSource& rows) {
    ListReportBuilder builder = columns;
    builder.subtitle(accountLine);
    std::unique_ptr<Report> report = builder.build(rows);
    Band& header = report->pageHeader();
    // The period line starts 1 unit inside the existing header and is 5 high. A header of 30 gives
    // top 29, and the new height becomes 35.
    const double top = header.height() - 1;
    header.add(ReportItem::text(periodLine, QRectF(0, top, report->contentWidth(), 5))
                   .aligned(Qt::AlignHCenter));
    header.setHeight(top + 6);
    return report;
}

QString bankPeriodLine(const QString& monthName, const QDate& first, const QDate& last) {
    return QStringLiteral("Período: ") + monthName + QStringLiteral(" / Data Inicio: ") +
           formats::date(first) + QStringLiteral(" / Data Fim: ") + formats::date(last);
}
