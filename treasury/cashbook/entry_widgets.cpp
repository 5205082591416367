#include "cashbook/entry_widgets.h"

#include <QMouseEvent>

RegisterLabel::RegisterLabel(const QString& caption, const QString& hint, QWidget* parent)
    : QLabel(caption, parent) {
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

void RegisterLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
