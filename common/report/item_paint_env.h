#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Texts cut off by their place or printed over one another; off unless asked
// for (QT_LOGGING_RULES="zv.report.fit.warning=true").
Q_DECLARE_LOGGING_CATEGORY(lcReportFit)

class QPaintDevice;
class QPainter;

// What was last set on the painter, so that items set a font, a pen or a
// clip only when it changes: a PDF page of a list has thousands of texts in
// a handful of fonts.
struct PainterState {
    std::optional<QFont> font;
    std::optional<QFontMetricsF> metrics;  // of `font` on the device
    double widestLetter = 0;               // its widest character, in dots
    std::optional<QColor> textPen;         // empty after a line or box set another
    bool clipped = false;
    // While checking the fit: where each single-line text of the band being
    // drawn went, in dots.
    std::vector<std::pair<QRectF, QString>>* drawn = nullptr;
};

// What items need to measure and draw themselves on one device.
struct ItemPaintEnv {
    QPaintDevice* device = nullptr;  // font metrics and rich-text layout
    QPainter* painter = nullptr;     // null while only measuring
    double dotsPerMm = 1;
    QFont defaultFont;
    // Pictures read once per printing; a null image stands for a missing file.
    QHash<QString, QImage>* pictures = nullptr;
    PainterState* state = nullptr;  // with the painter

    double toDots(double mm) const { return mm * dotsPerMm; }
};
