#include "closing/monthly_analytic_report.h"

#include "report/list_report_builder.h"
#include "report/report_context.h"
#include "report/report_source.h"

namespace {

const QString kMoney = QStringLiteral(",0.00");

// A month with no giving becomes a null value, not 0.00.
QVariant amount(const std::optional<Money>& m) {
    return m ? QVariant(m->toDouble()) : QVariant();
}

// The heading's "Registros: " counts the donors of the table, with four
// digits ("0042"), not the lines printed: the "-" and "Total Mensal" rows
// are no donors.
void countDonorsInHeading(Report& report, int donors) {
    Band& header = report.pageHeader();
    const std::vector<ReportItem> items = header.items();
    const double height = header.height();
    ReportContext probe;
    probe.recordCount = -987654;  // tells the line counter from the other system values
    const QString marker = QString::number(probe.recordCount);
    header.clear();
    for (const ReportItem& item : items) {
        if (item.kind() == ReportItem::Kind::System && item.displayText(probe).contains(marker)) {
            header.add(ReportItem::text(
                QStringLiteral("Registros: %1").arg(donors, 4, 10, QLatin1Char('0')),
                item.place()));
            continue;
        }
        header.add(item);
    }
    header.setHeight(height);
}

}  // namespace

QString monthlyAnalyticTitle() {
    return QStringLiteral("Analítico Mensal de Ofertas");
}

std::unique_ptr<Report> monthlyAnalyticReport(const monthlyanalytic::Table& table,
                                              const ChurchIdentity& church,
                                              const QString& chartPicture) {
    QStringList fields = {QStringLiteral("Cod"), QStringLiteral("Nome")};
    for (int m = 1; m <= 12; ++m)
        fields << monthlyanalytic::monthAbbreviation(m);
    fields << QStringLiteral("Tot");
    auto rows = std::make_shared<MemoryReportSource>(fields, QList<QVariantList>{});
    for (const monthlyanalytic::Row& r : table.donors) {
        QVariantList values = {r.donor ? QVariant(r.donor) : QVariant(), r.name};
        for (const std::optional<Money>& m : r.months)
            values << amount(m);
        values << r.total().toDouble();
        rows->appendRow(values);
    }
    QVariantList dash = {QVariant(), QStringLiteral("-")};
    QVariantList totals = {QVariant(), QStringLiteral("Total Mensal")};
    for (int m = 0; m < 12; ++m) {
        dash << QVariant();
        totals << table.monthTotals[m].toDouble();
    }
    dash << QVariant();
    totals << table.grandTotal.toDouble();
    rows->appendRow(dash);
    rows->appendRow(totals);

    ListReportBuilder builder(monthlyAnalyticTitle());
    builder.subtitle(QStringLiteral("Resumo Mensal:  ") + table.caption())
        .treasuryHeader(church)
        .landscape()
        .fontSize(7)
        .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 10)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 50);
    for (int m = 1; m <= 12; ++m)
        builder.column(QStringLiteral("%1 - %2")
                           .arg(m, 2, 10, QLatin1Char('0'))
                           .arg(monthlyanalytic::monthAbbreviation(m)),
                       monthlyanalytic::monthAbbreviation(m), 16.5, kMoney);
    builder.column(QStringLiteral("Total"), QStringLiteral("Tot"), 19, kMoney);
    auto report = builder.build(rows);
    countDonorsInHeading(*report, int(table.donors.size()));

    Band& summary = report->summary();
    summary.clear();
    const double width = report->contentWidth();
    summary.add(ReportItem::line(QPointF(0, 0.5), QPointF(width, 0.5)));
    summary.add(
        ReportItem::text(QStringLiteral("TOTAL GERAL R$"), QRectF(width - 90, 1.5, 50, 5)).bold());
    summary.add(ReportItem::text(table.grandTotal.format(), QRectF(width - 40, 1.5, 40, 5))
                    .bold()
                    .aligned(Qt::AlignRight | Qt::AlignVCenter));
    double y = 7;
    if (!chartPicture.isEmpty()) {
        const double height = width * 0.35;
        summary.add(
            ReportItem::picture(chartPicture, QRectF(width * 0.15, y + 2, width * 0.7, height)));
        y += 2 + height;
    }
    summary.setHeight(y + 1);
    return report;
}
