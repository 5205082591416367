/*
 * Lays out the printed list of department balances: the list builder makes the title, header,
 * columns and rows from the dataset, then the summary band is emptied and drawn by hand. The
 * totals come in separately from the rows, so the caller must pass both for the same period.
 */
#include "closing/department_balances_report.h"

#include "data/dataset.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"

namespace {

// The eight columns take 10 + 42 + 6 × 23 = 190 of the page's width. The totals line uses the same
// constants, so a changed width moves both together.
constexpr double kCod = 10;
constexpr double kName = 42;
constexpr double kAmount = 23;  // "1.234.567,89" in bold, and "Transf.Cred"
constexpr double kRow = 5;

}  // namespace

// The dataset must have its name column spelled "Departame_nto", which is the `nameField` to give
// departmentBalances.
std::unique_ptr<Report> departmentBalancesReport(const Dataset& balances,
                                                 const std::optional<BalanceTotals>& totals,
                                                 const ChurchIdentity& church,
                                                 const QString& periodLine) {
    const QString money = QStringLiteral(",0.00");
    auto report =
        ListReportBuilder(DepartmentBalances::reportTitle())
            .subtitle(periodLine)
            .treasuryHeader(church)
            .column(QStringLiteral("Cod"), QStringLiteral("CdDepart"), kCod)
            .column(QStringLiteral("Departamento"), QStringLiteral("Departame_nto"), kName)
            .column(QStringLiteral("Saldo Ini"), QStringLiteral("SaldoIni"), kAmount, money)
            .column(QStringLiteral("Entradas"), QStringLiteral("Entradas"), kAmount, money)
            .column(QStringLiteral("Saidas"), QStringLiteral("Saidas"), kAmount, money)
            .column(QStringLiteral("Transf.Cred"), QStringLiteral("TransCred"), kAmount, money)
            .column(QStringLiteral("Transf.Debi"), QStringLiteral("TransDebi"), kAmount, money)
            .column(QStringLiteral("Saldo Fim"), QStringLiteral("Saldo_Fim"), kAmount, money)
            .build(std::make_shared<DatasetReportSource>(balances));

    // The totals line: the transfers received stand under both transfer
    // columns, and the final balance leaves the transfers out.
    Band& summary = report->summary();
    summary.clear();
    const double width = report->contentWidth();
    summary.add(ReportItem::line(QPointF(0, 0.5), QPointF(width, 0.5)));
    summary.add(
        ReportItem::text(QStringLiteral("TOTAIS"), QRectF(0.6, 1, kCod + kName, kRow)).bold());
    // Without totals the rule and the word "TOTAIS" are still printed, with no figures beside
    // them.
    if (totals) {
        // One value for each amount column, in the order the columns were added above.
        const QList<Money> values = {totals->saldoIni,  totals->entradas,  totals->saidas,
                                     totals->transCred, totals->transCred, totals->saldoFinal()};
        // The first figure starts after the code and name columns, at 52, and each next one 23
        // further on, the sixth at 167. Each box is inset by 0.6 on both sides, so the first runs
        // from 52.6 to 74.4.
        double x = kCod + kName;
        for (const Money& v : values) {
            summary.add(ReportItem::text(v.format(), QRectF(x + 0.6, 1, kAmount - 1.2, kRow))
                            .bold()
                            .aligned(Qt::AlignRight | Qt::AlignVCenter));
            x += kAmount;
        }
    }
    // The text starts at 1 and is 5 high, which leaves 1 free below it in a band of 7.
    summary.setHeight(kRow + 2);
    return report;
}
