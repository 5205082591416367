#include "report/treasury_report_header.h"

#include "report/report.h"

namespace {

// Millimetres, from the header's top-left corner.
constexpr double kLogoWidth = 26;
constexpr double kLogoHeight = 19.5;  // the logo is kept at 4 x 3
constexpr double kTextLeft = 28;
constexpr double kLineHeight = 4.6;
constexpr double kRightColumnWidth = 46;
constexpr double kSecondColumnOffset = 62;
constexpr double kStateWidth = 12;
constexpr double kChurchBlockHeight = 20.5;
constexpr double kTitleHeight = 7;
constexpr double kSubtitleHeight = 5;

double rowTop(int line) {
    return 0.6 + line * 4.8;
}

}  // namespace

void setTreasuryReportHeader(Report& report, const ChurchIdentity& church, const QString& title,
                             const QString& subtitle) {
    Band& header = report.pageHeader();
    header.clear();
    const double width = report.contentWidth();
    const double right = width - kRightColumnWidth;
    const double second = kTextLeft + kSecondColumnOffset;
    const double third = second + kStateWidth + 2;

    header.add(ReportItem::picture(church.logoPath, QRectF(0, 0, kLogoWidth, kLogoHeight))
                   .keepingAspect());
    header.add(ReportItem::text(church.igreja, QRectF(kTextLeft, 0, right - kTextLeft, 5.5))
                   .bold()
                   .fontSize(12));
    header.add(ReportItem::text(church.endereco,
                                QRectF(kTextLeft, rowTop(1), right - kTextLeft, kLineHeight)));
    header.add(ReportItem::text(church.bairro,
                                QRectF(kTextLeft, rowTop(2), second - kTextLeft, kLineHeight)));
    header.add(
        ReportItem::text(church.fone, QRectF(second, rowTop(2), right - second, kLineHeight)));
    header.add(ReportItem::text(church.cidade,
                                QRectF(kTextLeft, rowTop(3), second - kTextLeft, kLineHeight)));
    header.add(ReportItem::text(church.uf, QRectF(second, rowTop(3), kStateWidth, kLineHeight)));
    header.add(ReportItem::text(church.cnpj, QRectF(third, rowTop(3), right - third, kLineHeight)));

    header.add(ReportItem::system(SystemValue::RecordCount,
                                  QRectF(right, rowTop(1), kRightColumnWidth, kLineHeight),
                                  QStringLiteral("Registros: ")));
    header.add(ReportItem::system(SystemValue::DateTime,
                                  QRectF(right, rowTop(2), kRightColumnWidth, kLineHeight),
                                  QStringLiteral("Data: ")));
    header.add(ReportItem::system(SystemValue::PageNumber,
                                  QRectF(right, rowTop(3), kRightColumnWidth, kLineHeight),
                                  QStringLiteral("Pag: ")));

    double y = kChurchBlockHeight;
    header.add(ReportItem::line(QPointF(0, y), QPointF(width, y)).withPen(0.3));
    y += 0.8;
    header.add(ReportItem::text(title, QRectF(0, y, width, kTitleHeight))
                   .bold()
                   .fontSize(12)
                   .aligned(Qt::AlignHCenter));
    y += kTitleHeight;
    if (!subtitle.isEmpty()) {
        header.add(ReportItem::text(subtitle, QRectF(0, y, width, kSubtitleHeight))
                       .aligned(Qt::AlignHCenter));
        y += kSubtitleHeight;
    }
    header.setHeight(y + 1);
}
