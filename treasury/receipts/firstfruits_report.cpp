/*
 * Builds the printed list of offerings from the rows it is given, with the church's heading, an
 * information line and a total under the amounts. The layout decides only whether the donor's name
 * stands between date and amount.
 */
#include "receipts/firstfruits_report.h"

#include "data/dataset.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"

std::unique_ptr<Report> firstfruitsReport(const Dataset& rows, const ChurchIdentity& church,
                                          const QString& information, FirstfruitsLayout layout) {
    ListReportBuilder report(QStringLiteral("PRIMÍCIAS"));
    report.treasuryHeader(church).subtitle(information);
    report.column(QStringLiteral("Data"), QStringLiteral("Data"), 30, QStringLiteral("dd/MM/yyyy"));
    // The columns are 30 and 35 wide without the name, and 30, 110 and 35 with it.
    if (layout == FirstfruitsLayout::DateNameValue)
        report.column(QStringLiteral("Nome"), QStringLiteral("No_me"), 110);
    report.column(QStringLiteral("Valor"), QStringLiteral("Valor"), 35, QStringLiteral(",0.00"))
        .total()
        .totalCaption(QStringLiteral("Valor Total"));
    return report.build(std::make_shared<DatasetReportSource>(rows));
}
