#include "report/item_paint_env.h"
#include "report/report.h"
#include "report/report_layout.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTransform>

namespace {

double bandHeight(const Band& band, const ReportContext& context, double width,
                  const ItemPaintEnv& env) {
    // The declared height is a minimum; an item that needs more room makes the band grow.
    double height = band.height();
    for (const ReportItem& item : band.items())
        height = std::max(height, item.neededBottom(env, context, width));
    return height;
}

// Warns of single-line texts of one band printed over one another ("Valor"
// over "Data").
void warnOfOverlaps(const std::vector<std::pair<QRectF, QString>>& drawn, double dotsPerMm) {
    const double slack = 0.3 * dotsPerMm;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const QRectF both = drawn[i].first.intersected(drawn[j].first);
            const double lower = std::min(drawn[i].first.height(), drawn[j].first.height());
            // Texts that merely touch are ignored: with heights of 40 and 30 dots, the shared part
            // must be taller than 15.
            if (both.width() > slack && both.height() > lower / 2)
                qCWarning(lcReportFit, "overlap: \"%s\" and \"%s\"", qPrintable(drawn[i].second),
                          qPrintable(drawn[j].second));
        }
}

// How much narrower the report must be drawn so that no item reaches past
// the right margin: a band declared wider than the page (columns adding up to
// more than the printable width) would otherwise print to the paper's edge,
// where a printer cuts it off. 1 when everything fits.
double horizontalFit(const ReportPages& laidOut) {
    double factor = 1;
    QSet<const Band*> seen;
    for (const LaidOutPage& page : laidOut.pages)
        for (const PlacedBand& placed : page.bands) {
            if (placed.width <= 0 || seen.contains(placed.band))
                continue;
            seen.insert(placed.band);
            double right = 0;
            for (const ReportItem& item : placed.band->items()) {
                const QRectF& place = item.place();
                right = std::max(right, place.width() > 0 ? place.right()
                                                          : std::max(place.left(), placed.width));
            }
            if (right > placed.width + 0.01)
                factor = std::min(factor, placed.width / right);
        }
    return factor;
}

}  // namespace

int Report::render(QPagedPaintDevice& device) {
    device.setPageLayout(pageLayout());
    const QDateTime when = printedAt_.isValid() ? printedAt_ : QDateTime::currentDateTime();

    QHash<QString, QImage> pictures;
    ItemPaintEnv env;
    env.device = &device;
    env.dotsPerMm = device.logicalDpiX() / 25.4;
    env.defaultFont = defaultFont_;
    env.pictures = &pictures;

    const BandMeasure measure = [&env](const Band& band, const ReportContext& context,
                                       double width) {
        return bandHeight(band, context, width, env);
    };
    const ReportPages laidOut = layoutReport(*this, when, measure);

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    PainterState state;
    std::vector<std::pair<QRectF, QString>> drawn;
    if (lcReportFit().isWarningEnabled())
        state.drawn = &drawn;
    env.painter = &painter;
    env.state = &state;

    // A printer may refuse margins narrower than its own; keep the report
    // where it was laid out on the sheet.
    const QMarginsF actual = device.pageLayout().margins(QPageLayout::Millimeter);
    const QPointF shift(margins_.left() - actual.left(), margins_.top() - actual.top());
    const double fit = horizontalFit(laidOut);
    if (fit < 1)
        qCInfo(lcReportFit, "wider than the page: drawn at %.1f%% of its width", fit * 100);

    for (std::size_t page = 0; page < laidOut.pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            break;
        // Narrowed from the left margin, which stays where it is.
        if (fit < 1)
            painter.setWorldTransform(QTransform::fromScale(fit, 1));
        for (const PlacedBand& placed : laidOut.pages[page].bands) {
            drawn.clear();
            for (const ReportItem& item : placed.band->items())
                item.paint(env, placed.origin + shift, placed.width, placed.height, placed.context);
            if (state.drawn)
                warnOfOverlaps(drawn, env.dotsPerMm);
        }
    }
    painter.end();
    return static_cast<int>(laidOut.pages.size());
}
