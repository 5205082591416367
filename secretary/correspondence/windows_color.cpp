#include "correspondence/windows_color.h"

QColor colorFromStored(const QString& decimal) {
    bool ok = false;
    const qint64 value = decimal.trimmed().toLongLong(&ok);
    // Empty, not a number, or one of the old program's system colours
    // (negative, or above 0xFFFFFF): black, as "0" is.
    if (!ok || value < 0 || value > 0xFFFFFF)
        return Qt::black;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString colorToStored(const QColor& color) {
    const qint64 value =
        qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
    return QString::number(value);
}
