/*
 * Lays out the two printouts of the minutes. Each builder places fixed captions and data fields on
 * bands, and the field names must match the keys of the rows handed over at the end.
 * minuteReport() makes its single row from the MinutePrint, while yearVotesReport() takes rows the
 * caller has prepared. Both return a finished report that the caller owns and still has to show or
 * print.
 */
#include "records/minute_reports.h"

#include "report/flowing_text_report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"

namespace {

constexpr double kLargeType = 16;
constexpr double kType = 10;

}  // namespace

std::unique_ptr<FlowingTextReport> minuteReport(const ChurchIdentity& church,
                                                const MinutePrint& minute) {
    const QString title = QStringLiteral("Ata da Igreja");
    auto doc = std::make_unique<FlowingTextReport>(title);
    // Points into the object doc owns. Returning doc moves only the pointer, so this reference and
    // the bands stay valid.
    Report& report = doc->report();
    setSecretaryReportHeader(report, church, QString());
    const double width = report.contentWidth();

    Band& top = doc->beforeText();
    top.add(ReportItem::text(title, QRectF(0, 0, width, 10))
                .fontSize(kLargeType)
                .bold()
                .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    top.add(ReportItem::text(QStringLiteral("Ano:"), QRectF(0, 12, 12, 6)).fontSize(kType).bold());
    top.add(ReportItem::field(QStringLiteral("Ano"), QRectF(12, 12, 20, 6)).fontSize(kType));
    // Caption and value sit side by side: this caption starts at 40 and is 14 wide, so its value
    // starts at 54.
    top.add(
        ReportItem::text(QStringLiteral("Data:"), QRectF(40, 12, 14, 6)).fontSize(kType).bold());
    top.add(ReportItem::field(QStringLiteral("Data"), QRectF(54, 12, 30, 6),
                              QStringLiteral("dd/MM/yyyy"))
                .fontSize(kType));
    top.add(
        ReportItem::text(QStringLiteral("Ata nº:"), QRectF(95, 12, 18, 6)).fontSize(kType).bold());
    top.add(ReportItem::field(QStringLiteral("Num"), QRectF(113, 12, 20, 6)).fontSize(kType));
    // The lowest items end at 12 + 6 = 18, which leaves 4 before the text.
    top.setHeight(22);

    doc->setText(0, width, QFont(QStringLiteral("Arial"), 11));
    // The last argument names the key that holds the flowing text; the other three keys feed the
    // fields above.
    doc->setRows({{{QStringLiteral("Ano"), minute.year},
                   {QStringLiteral("Data"), minute.date},
                   {QStringLiteral("Num"), minute.number},
                   {QStringLiteral("Ata"), minute.text}}},
                 QStringLiteral("Ata"));
    return doc;
}

std::unique_ptr<Report> yearVotesReport(const ChurchIdentity& church, int year,
                                        const QList<QVariantMap>& votes) {
    auto report = std::make_unique<Report>(QStringLiteral("Votos das Atas de %1").arg(year));
    setSecretaryReportHeader(*report, church, QString());
    const double width = report->contentWidth();
    Band& title = report->title();
    title.add(
        ReportItem::text(QStringLiteral("Votos das Atas de %1").arg(year), QRectF(0, 0, width, 10))
            .fontSize(kLargeType)
            .bold()
            .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    title.setHeight(12);
    Band& heads = report->columnHeader();
    heads.add(ReportItem::text(QStringLiteral("Voto"), QRectF(0, 0, 30, 6)).bold().fontSize(kType));
    heads.add(ReportItem::text(QStringLiteral("Ata"), QRectF(32, 0, 20, 6)).bold().fontSize(kType));
    heads.add(
        ReportItem::text(QStringLiteral("Descrição"), QRectF(54, 0, 0, 6)).bold().fontSize(kType));
    heads.add(ReportItem::line(QPointF(0, 6.5), QPointF(width, 6.5)));
    heads.setHeight(7);
    // The offsets 0, 32 and 54 repeat those of the headings, so a column has to be moved in both
    // bands.
    Band& line = report->detail();
    line.add(ReportItem::field(QStringLiteral("Voto"), QRectF(0, 0, 30, 5)).fontSize(kType));
    line.add(ReportItem::field(QStringLiteral("CdAta"), QRectF(32, 0, 20, 5)).fontSize(kType));
    line.add(ReportItem::field(QStringLiteral("Descricao"), QRectF(54, 0, 0, 5)).fontSize(kType));
    report->setSource(std::make_shared<MemoryReportSource>(votes));
    return report;
}
