#include "report/secretary_report_header.h"

#include "report/band.h"
#include "report/report.h"
#include "report/report_source.h"
#include "ui/desktop.h"

#include <algorithm>

namespace {

// The header was drawn on a screen-resolution page layout, 96 units to the
// inch; the engine places items in millimetres.
constexpr double mm(double units) {
    return units * 25.4 / 96.0;
}

// 13-pixel type at 96 pixels to the inch.
constexpr double kTypePoints = 13.0 * 72.0 / 96.0;

// Where the places of one layout are, in units.
struct Layout {
    double logoWidth;
    double logoHeight;
    double column1;
    double column2;
    double column3;
    double rightColumn;
    double rows[4];  // name, address, neighbourhood, city
    double rowHeight;
    double valueRows[3];  // "Pag: ", "Registros: ", "Data: "
    double height;
};

constexpr Layout kStandard{100, 75, 106, 339, 403, 551, {2, 20, 38, 56}, 17, {20, 38, 56}, 80};
// The half-page member sheet: two sheets share a page.
constexpr Layout kCompact{80, 60, 86, 319, 383, 551, {2, 17, 32, 47}, 15, {2, 20, 38}, 64};

// The values' column reaches the right edge; it keeps its place on a
// portrait page and moves right on a landscape one.
constexpr double kValueColumnWidth = 167;
constexpr double kTitleHeight = 22;
constexpr double kGap = 4;

ReportItem headerText(const QString& text, double x, double y, double right, double height) {
    return ReportItem::text(text, QRectF(mm(x), mm(y), std::max(0.0, mm(right - x)), mm(height)))
        .fontSize(kTypePoints);
}

}  // namespace

double addSecretaryHeader(Band& band, double width, const ChurchIdentity& church,
                          const QString& title, const SecretaryHeaderOptions& options) {
    const Layout& l = options.compact ? kCompact : kStandard;
    const double widthUnits = width * 96.0 / 25.4;
    const bool letter = options.variant == SecretaryHeaderVariant::Letter;

    // The church's block ends where the values (or, on letters, the second logo) begin.
    const double valuesLeft = std::max(l.rightColumn, widthUnits - kValueColumnWidth);
    const double secondLogoLeft = widthUnits - l.logoWidth;
    const double blockRight = letter ? secondLogoLeft - (l.column1 - l.logoWidth) : valuesLeft;

    band.add(ReportItem::picture(church.logoPath, QRectF(0, 0, mm(l.logoWidth), mm(l.logoHeight))));
    if (letter && !options.secondLogoPath.isEmpty())
        band.add(
            ReportItem::picture(options.secondLogoPath,
                                QRectF(mm(secondLogoLeft), 0, mm(l.logoWidth), mm(l.logoHeight))));

    const double h = l.rowHeight;
    // The name's line reaches the right edge when no value shares it.
    const bool nameLineFree = letter || l.valueRows[0] >= l.rows[0] + h;
    const double nameRight = letter ? blockRight : nameLineFree ? widthUnits : valuesLeft;
    band.add(headerText(church.igreja, l.column1, l.rows[0], nameRight, h).bold());
    band.add(headerText(church.endereco, l.column1, l.rows[1], blockRight, h));
    band.add(headerText(church.bairro, l.column1, l.rows[2], l.column2, h));
    band.add(headerText(church.fone, l.column2, l.rows[2], blockRight, h));
    band.add(headerText(church.cidade, l.column1, l.rows[3], l.column2, h));
    band.add(headerText(church.uf, l.column2, l.rows[3], l.column3, h));
    band.add(headerText(church.cnpj, l.column3, l.rows[3], blockRight, h));

    const auto value = [&](SystemValue what, double y, const QString& caption) {
        band.add(ReportItem::system(
                     what,
                     QRectF(mm(valuesLeft), mm(y), std::max(0.0, width - mm(valuesLeft)), mm(h)),
                     caption)
                     .fontSize(kTypePoints));
    };
    const SecretaryHeaderVariant variant = options.variant;
    if (variant == SecretaryHeaderVariant::Standard ||
        variant == SecretaryHeaderVariant::NoRecordCount)
        value(SystemValue::PageNumber, l.valueRows[0], QStringLiteral("Pag: "));
    if (variant == SecretaryHeaderVariant::Standard)
        value(SystemValue::RecordCount, l.valueRows[1], QStringLiteral("Registros: "));
    if (variant != SecretaryHeaderVariant::Letter)
        value(SystemValue::DateTime, l.valueRows[2], QStringLiteral("Data: "));

    // The title strip belongs to the header, so it repeats with it.
    double bottom = l.height;
    const auto titleLine = [&](const QString& text, bool bold) {
        if (text.isEmpty())
            return;
        band.add(ReportItem::text(text, QRectF(0, mm(bottom), width, mm(kTitleHeight - kGap)))
                     .fontSize(kTypePoints)
                     .bold(bold)
                     .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
        bottom += kTitleHeight;
    };
    titleLine(title, options.boldTitle);
    titleLine(options.subtitle, false);
    const double height = mm(bottom + kGap);
    band.setHeight(std::max(band.height(), height));
    return height;
}

void setSecretaryReportHeader(Report& report, const ChurchIdentity& church, const QString& title,
                              const SecretaryHeaderOptions& options) {
    Band& header = report.pageHeader();
    header.clear();
    addSecretaryHeader(header, report.contentWidth(), church, title, options);
}

bool previewSecretaryReport(Report& report, const QString& emptyMessage, QWidget* parent) {
    if (!report.source() || report.source()->rowCount() == 0) {
        desktop().information(emptyMessage, QString(), parent);
        return false;
    }
    desktop().preview(report, parent);
    return true;
}
