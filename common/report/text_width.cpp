/*
 * Measures text against a one-pixel image that only lends its resolution of 300 dots to the inch;
 * an advance of 300 dots gives 25.4 mm.
 */
#include "report/text_width.h"

#include <QFontMetricsF>
#include <QImage>

double printedTextWidth(const QString& text, const QFont& font) {
    constexpr int kDotsPerInch = 300;
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
        image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
        return image;
    }();
    const QFontMetricsF metrics(font, &device);
    return metrics.horizontalAdvance(text) * 25.4 / kDotsPerInch;
}
