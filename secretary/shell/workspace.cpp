/*
 * Keeps child windows inside the visible work area and paints a picture behind them. The
 * constructor draws the picture once at a fixed 1600 by 1000 and keeps it; painting uses a second
 * copy, stretched to the viewport and rebuilt when the sizes differ. Placing a window is a
 * separate call that changes its size and position only where they do not fit.
 */
#include "shell/workspace.h"

#include <QLinearGradient>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

MdiWorkspace::MdiWorkspace(QWidget* parent) : QMdiArea(parent), picture_(builtInPicture()) {
    setObjectName(QStringLiteral("Workspace"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void MdiWorkspace::placeSubWindow(QMdiSubWindow* sub) {
    const QSize room = contentsRect().size();
    // The larger of the layout's hint and the window's own minimum is the floor. It is applied
    // after the limit to the room, so it wins: in a room 800 wide, a window 1000 wide becomes 800,
    // or 900 if it needs 900.
    const QSize needed = sub->minimumSizeHint().expandedTo(sub->minimumSize());
    const QSize size = sub->size().boundedTo(room).expandedTo(needed);
    if (size != sub->size())
        sub->resize(size);
    QPoint at = sub->pos();
    // The zero is applied last: a window of 900 in a room of 800 gives a limit of -100, and its
    // left edge still goes to 0.
    at.setX(std::max(0, std::min(at.x(), room.width() - size.width())));
    at.setY(std::max(0, std::min(at.y(), room.height() - size.height())));
    if (at != sub->pos())
        sub->move(at);
}

QPixmap MdiWorkspace::builtInPicture() {
    const QSize size(1600, 1000);
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x10, 0x2a, 0x4c));
    sky.setColorAt(0.55, QColor(0x1d, 0x52, 0x7a));
    sky.setColorAt(1.0, QColor(0x2b, 0x7a, 0x8c));
    p.fillRect(pixmap.rect(), sky);

    // A soft light behind the cross.
    const QPointF centre(size.width() * 0.70, size.height() * 0.42);
    QRadialGradient glow(centre, size.height() * 0.55);
    glow.setColorAt(0.0, QColor(255, 244, 214, 120));
    glow.setColorAt(1.0, QColor(255, 244, 214, 0));
    p.fillRect(pixmap.rect(), glow);

    // The cross, in outline.
    const double w = 56, h = 420, arm = 260, armY = centre.y() - 90;
    QPainterPath cross;
    cross.addRect(centre.x() - w / 2, centre.y() - h / 2, w, h);
    cross.addRect(centre.x() - arm / 2, armY - w / 2, arm, w);
    // With the default odd-even rule the square where upright and arm overlap would be a hole.
    // Filled, it lets simplified() merge both into one outline without inner edges.
    cross.setFillRule(Qt::WindingFill);
    p.setPen(QPen(QColor(255, 255, 255, 150), 4));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(cross.simplified());

    // Gentle hills along the foot of the picture.
    QPainterPath hills;
    hills.moveTo(0, size.height() * 0.82);
    hills.cubicTo(size.width() * 0.30, size.height() * 0.72, size.width() * 0.55,
                  size.height() * 0.92, size.width(), size.height() * 0.80);
    hills.lineTo(size.width(), size.height());
    hills.lineTo(0, size.height());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0d, 0x2e, 0x3a, 170));
    p.drawPath(hills);

    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(96);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255, 200));
    p.drawText(QRectF(80, size.height() * 0.30, 900, 120), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Orvel"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(40);
    p.setFont(subtitle);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(QRectF(86, size.height() * 0.30 + 120, 900, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Secretaria de Igreja"));
    return pixmap;
}

void MdiWorkspace::paintEvent(QPaintEvent* event) {
    QWidget* area = viewport();
    // Scaled from the full picture, not from the last copy, so repeated resizing does not blur it.
    if (scaled_.size() != area->size())
        scaled_ = picture_.scaled(area->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(area);
    p.drawPixmap(event->rect(), scaled_, event->rect());
}
