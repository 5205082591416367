#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

class QPaintDevice;
class QPainter;

// What items need to measure and draw themselves on one device.
struct ItemPaintEnv {
    QPaintDevice* device = nullptr;  // font metrics and rich-text layout
    QPainter* painter = nullptr;     // null while only measuring
    double dotsPerMm = 1;
    QFont defaultFont;
    // Pictures read once per printing; a null image stands for a missing file.
    QHash<QString, QImage>* pictures = nullptr;

    double toDots(double mm) const { return mm * dotsPerMm; }
};
