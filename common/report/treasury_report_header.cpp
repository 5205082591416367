#include "report/treasury_report_header.h"

#include "report/report.h"

#include <QStringList>

namespace {

// Millimetres, from the header's top-left corner.
constexpr double kLogoWidth = 26;
constexpr double kLogoHeight = 19.5;  // the logo is kept at 4 x 3
constexpr double kTextLeft = 28;
constexpr double kLineHeight = 4.6;
constexpr double kRightColumnWidth = 46;
constexpr double kChurchBlockHeight = 20.5;
constexpr double kTitleHeight = 7;
constexpr double kSubtitleHeight = 5;

double rowTop(int line) {
    return 0.6 + line * 4.8;
}

// The filled parts of one line of the church's block, so that an empty
// setting leaves neither a gap nor a stray separator.
QString joined(const QStringList& parts, const QString& separator) {
    QStringList filled;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            filled << part.trimmed();
    return filled.join(separator);
}

QString captioned(const QString& caption, const QString& value) {
    return value.trimmed().isEmpty() ? QString() : caption + value.trimmed();
}

}  // namespace

void setTreasuryReportHeader(Report& report, const ChurchIdentity& church, const QString& title,
                             const QString& subtitle) {
    Band& header = report.pageHeader();
    header.clear();
    const double width = report.contentWidth();
    const double right = width - kRightColumnWidth;
    const double blockWidth = right - kTextLeft - 2;

    header.add(ReportItem::picture(church.logoPath, QRectF(0, 0, kLogoWidth, kLogoHeight))
                   .keepingAspect());

    // The church's block beside the logo: name, address, where it is, how to
    // reach it and its tax number, one under the other.
    // The name's line has nothing at its right, so a long name may use it all.
    header.add(ReportItem::text(church.igreja, QRectF(kTextLeft, 0, width - kTextLeft, 5.5))
                   .bold()
                   .fontSize(12));
    // Lines left empty close up, so that the block stays together.
    QStringList lines = {
        church.endereco.trimmed(),
        joined({church.bairro, church.cidade, church.uf}, QStringLiteral(" - ")),
        joined({captioned(QStringLiteral("Fone: "), church.fone),
                captioned(QStringLiteral("CNPJ: "), church.cnpj)},
               QStringLiteral("    ")),
    };
    lines.removeAll(QString());
    for (int line = 0; line < lines.size(); ++line)
        header.add(ReportItem::text(lines.at(line),
                                    QRectF(kTextLeft, rowTop(line + 1), blockWidth, kLineHeight)));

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
