/*
 * Draws the shell's icons in code, without picture files. shellIcon() is the way in: it returns a
 * cached icon or has a pixmap painted for each of four sizes. Each pixmap gets a rounded tile in
 * the colour of the icon's group and then a white sign on top. Shapes are given in units of a 24
 * by 24 canvas, and the painter scales them to the pixel size. The cache and the pixmaps belong to
 * the GUI thread, so icons are to be asked for there, once the application object exists.
 */
#include "shell/shell_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Icons of one group share a colour. The default also takes any value without a case, so a new
// icon gets the registers' blue until it is listed. drawSign() uses the same colour for details on
// top of white shapes, which makes them look cut out.
QColor tileColour(ShellIcon icon) {
    switch (icon) {
        case ShellIcon::Credits:
        case ShellIcon::DonorReceipt:
        case ShellIcon::Firstfruits:
        case ShellIcon::Dues:
            return QColor(46, 125, 50);  // money in
        case ShellIcon::Debits:
        case ShellIcon::PaymentReceipt:
        case ShellIcon::PayableEntry:
        case ShellIcon::PayablePay:
        case ShellIcon::Cheque:
            return QColor(198, 40, 40);  // money out
        case ShellIcon::Pending:
        case ShellIcon::Month:
        case ShellIcon::Transfer:
            return QColor(239, 108, 0);
        case ShellIcon::Query:
        case ShellIcon::Report:
            return QColor(94, 53, 177);
        case ShellIcon::Backup:
        case ShellIcon::Access:
        case ShellIcon::Calendar:
        case ShellIcon::Picture:
            return QColor(69, 90, 100);
        case ShellIcon::Exit:
            return QColor(120, 30, 30);
        case ShellIcon::Tutorial:
        case ShellIcon::About:
        case ShellIcon::Help:
        case ShellIcon::Mail:
        case ShellIcon::Site:
            return QColor(2, 119, 189);
        default:
            return QColor(21, 101, 192);  // registers
    }
}

// Signs are drawn on a 24 by 24 canvas.
void drawSign(QPainter& p, ShellIcon icon) {
    const QColor white(255, 255, 255);
    // The usual pen for line signs. A case may replace it without putting it back, because each
    // pixmap has a painter of its own and draws one sign.
    QPen pen(white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // drawIcon() leaves the tile's gradient set as the brush; without this line, outlined boxes
    // and circles would be filled with it.
    p.setBrush(Qt::NoBrush);
    auto fill = [&](const QPainterPath& path) { p.fillPath(path, white); };
    // There is no default here: an icon without a case ends up as a plain tile.
    switch (icon) {
        case ShellIcon::None:
            break;
        case ShellIcon::Donors: {
            QPainterPath head;
            head.addEllipse(QPointF(12, 8.5), 3.6, 3.6);
            fill(head);
            QPainterPath body;
            body.moveTo(5, 20);
            // The control points at y 13 pull the shoulders up to y 14.75 in the middle, (20 +
            // 3*13 + 3*13 + 20) / 8. The head ends at 12.1, so a gap remains between the two.
            body.cubicTo(5, 13, 19, 13, 19, 20);
            body.closeSubpath();
            fill(body);
            break;
        }
        case ShellIcon::Congregations:
        case ShellIcon::Church: {
            QPainterPath church;
            church.moveTo(5, 20);
            church.lineTo(5, 12);
            church.lineTo(12, 7);
            church.lineTo(19, 12);
            church.lineTo(19, 20);
            church.closeSubpath();
            fill(church);
            p.drawLine(QPointF(12, 2.5), QPointF(12, 7));
            p.drawLine(QPointF(10, 4.3), QPointF(14, 4.3));
            // The door is painted in the tile colour over the white wall, so it has to follow the
            // fill. It spans x 10.5 to 13.5, centred on 12, and ends on the base line at y 20.
            p.fillRect(QRectF(10.5, 15, 3, 5), tileColour(icon));
            break;
        }
        case ShellIcon::Supplier: {
            p.drawRect(QRectF(5, 8, 14, 11));
            p.drawLine(QPointF(5, 8), QPointF(8, 5));
            p.drawLine(QPointF(19, 8), QPointF(16, 5));
            p.drawLine(QPointF(8, 5), QPointF(16, 5));
            p.drawLine(QPointF(12, 8), QPointF(12, 12));
            break;
        }
        case ShellIcon::Firstfruits: {
            QPainterPath leaf;
            leaf.moveTo(6, 19);
            leaf.cubicTo(6, 9, 12, 5, 19, 5);
            leaf.cubicTo(19, 13, 14, 19, 6, 19);
            fill(leaf);
            // The vein lies on the white leaf, where the white pen would not show.
            p.setPen(QPen(tileColour(icon), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7.5, 17.5), QPointF(15, 9));
            break;
        }
        case ShellIcon::Credits:
            p.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(12, 6), QPointF(12, 18));
            p.drawLine(QPointF(6, 12), QPointF(18, 12));
            break;
        case ShellIcon::Debits:
            p.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6, 12), QPointF(18, 12));
            break;
        case ShellIcon::Dues:
        case ShellIcon::Calendar:
        case ShellIcon::Month: {
            p.drawRoundedRect(QRectF(5, 6, 14, 13), 1.5, 1.5);
            p.fillRect(QRectF(5, 6, 14, 4), white);
            p.drawLine(QPointF(9, 4), QPointF(9, 7));
            p.drawLine(QPointF(15, 4), QPointF(15, 7));
            // Six day squares: x is 7.5, 11 and 14.5, y is 12 and 15.5. With a side of 2 the last
            // one ends at 16.5 and 17.5, inside the frame that reaches 19.
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    p.fillRect(QRectF(7.5 + c * 3.5, 12 + r * 3.5, 2, 2), white);
            break;
        }
        case ShellIcon::DonorReceipt:
        case ShellIcon::PaymentReceipt: {
            QPainterPath paper;
            paper.moveTo(6, 4);
            paper.lineTo(15, 4);
            paper.lineTo(18, 7);
            paper.lineTo(18, 20);
            paper.lineTo(6, 20);
            paper.closeSubpath();
            fill(paper);
            // The lines of text are drawn on white paper, so the pen changes to the tile colour.
            p.setPen(QPen(tileColour(icon), 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8.5, 10), QPointF(15.5, 10));
            p.drawLine(QPointF(8.5, 13), QPointF(15.5, 13));
            p.drawLine(QPointF(8.5, 16), QPointF(13, 16));
            break;
        }
        case ShellIcon::PayableEntry:
        case ShellIcon::PayablePay:
        case ShellIcon::Cheque: {
            p.drawRoundedRect(QRectF(3.5, 7, 17, 10), 1.5, 1.5);
            // The three icons share the frame and differ in what is inside: a tick, the lines of a
            // cheque, or a circle for PayableEntry, which takes the last branch.
            if (icon == ShellIcon::PayablePay) {
                p.setPen(QPen(white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF({QPointF(8, 12), QPointF(11, 15), QPointF(16.5, 9)}));
            } else if (icon == ShellIcon::Cheque) {
                p.drawLine(QPointF(6.5, 14), QPointF(13, 14));
                p.drawLine(QPointF(15, 10), QPointF(18, 10));
            } else {
                p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
            }
            break;
        }
        case ShellIcon::Pending: {
            p.drawEllipse(QPointF(12, 12), 7.5, 7.5);
            p.drawLine(QPointF(12, 12), QPointF(12, 7.5));
            p.drawLine(QPointF(12, 12), QPointF(15.5, 14));
            break;
        }
        case ShellIcon::Patrimony:
        case ShellIcon::Bank: {
            QPainterPath roof;
            roof.moveTo(4, 9);
            roof.lineTo(12, 4);
            roof.lineTo(20, 9);
            roof.closeSubpath();
            fill(roof);
            // Four columns at x 5.5, 9.3, 13.1 and 16.9; the last ends at 18.7, under the roof
            // that spans 4 to 20.
            for (int i = 0; i < 4; ++i)
                p.fillRect(QRectF(5.5 + i * 3.8, 10.5, 1.8, 6.5), white);
            p.fillRect(QRectF(4, 18, 16, 2), white);
            break;
        }
        case ShellIcon::Query: {
            p.setPen(QPen(white, 2.2));
            p.drawEllipse(QPointF(10.5, 10.5), 5, 5);
            p.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap));
            // The ring's edge on the diagonal lies at about 14.04 (10.5 + 5 * 0.707), so the
            // handle starts just beyond it and its round cap closes the gap.
            p.drawLine(QPointF(14.5, 14.5), QPointF(19, 19));
            break;
        }
        case ShellIcon::Backup: {
            p.drawEllipse(QRectF(6, 4, 12, 4));
            p.drawLine(QPointF(6, 6), QPointF(6, 17));
            p.drawLine(QPointF(18, 6), QPointF(18, 17));
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. Starting at 180 and running for 180 degrees draws the lower half of the
            // ellipse, the front rim of the drum.
            p.drawArc(QRectF(6, 15, 12, 4), 180 * 16, 180 * 16);
            p.drawArc(QRectF(6, 10, 12, 4), 180 * 16, 180 * 16);
            break;
        }
        case ShellIcon::Tutorial: {
            QPainterPath play;
            play.moveTo(9, 6);
            play.lineTo(18, 12);
            play.lineTo(9, 18);
            play.closeSubpath();
            fill(play);
            break;
        }
        case ShellIcon::Exit: {
            // The arc starts at 120 degrees and runs for 300, ending at 420, which is 60. That
            // leaves an opening of 60 degrees centred at the top, where the upright line goes.
            p.drawArc(QRectF(5.5, 5.5, 13, 13), 120 * 16, 300 * 16);
            p.drawLine(QPointF(12, 4), QPointF(12, 11));
            break;
        }
        case ShellIcon::Phone: {
            p.drawRoundedRect(QRectF(8, 4, 8, 16), 2, 2);
            p.drawLine(QPointF(11, 17), QPointF(13, 17));
            break;
        }
        case ShellIcon::Tables:
        case ShellIcon::Report: {
            if (icon == ShellIcon::Report) {
                p.fillRect(QRectF(6, 12, 3, 7), white);
                p.fillRect(QRectF(10.5, 7, 3, 12), white);
                p.fillRect(QRectF(15, 10, 3, 9), white);
            } else {
                p.drawRect(QRectF(5, 6, 14, 12));
                p.drawLine(QPointF(5, 10), QPointF(19, 10));
                p.drawLine(QPointF(5, 14), QPointF(19, 14));
                p.drawLine(QPointF(10, 6), QPointF(10, 18));
            }
            break;
        }
        case ShellIcon::Access: {
            p.drawEllipse(QPointF(8.5, 12), 3.5, 3.5);
            p.drawLine(QPointF(12, 12), QPointF(20, 12));
            p.drawLine(QPointF(17, 12), QPointF(17, 15));
            p.drawLine(QPointF(19.5, 12), QPointF(19.5, 14.5));
            break;
        }
        case ShellIcon::Picture: {
            p.drawRect(QRectF(4.5, 6, 15, 12));
            QPainterPath hills;
            hills.moveTo(5.5, 17);
            hills.lineTo(10, 11);
            hills.lineTo(13, 14.5);
            hills.lineTo(15, 12.5);
            hills.lineTo(18.5, 17);
            hills.closeSubpath();
            fill(hills);
            break;
        }
        case ShellIcon::About:
        case ShellIcon::Help: {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setBold(true);
            // A pixel size is measured in canvas units here and grows with the painter's scale; a
            // point size would also depend on the screen's resolution.
            f.setPixelSize(16);
            p.setFont(f);
            p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter,
                       icon == ShellIcon::Help ? QStringLiteral("?") : QStringLiteral("i"));
            break;
        }
        case ShellIcon::Mail: {
            p.drawRect(QRectF(4.5, 7, 15, 10));
            p.drawPolyline(QPolygonF({QPointF(4.5, 7), QPointF(12, 13), QPointF(19.5, 7)}));
            break;
        }
        case ShellIcon::Site: {
            p.setPen(QPen(white, 1.6));
            p.drawEllipse(QPointF(12, 12), 7.5, 7.5);
            // A narrow ellipse as tall as the circle makes the meridians of a globe, and the line
            // below is its equator.
            p.drawEllipse(QPointF(12, 12), 3.2, 7.5);
            p.drawLine(QPointF(4.5, 12), QPointF(19.5, 12));
            break;
        }
        case ShellIcon::Transfer: {
            p.drawLine(QPointF(5, 9), QPointF(18, 9));
            // The middle point of each arrowhead is the tip of its shaft: (18, 9) for the arrow to
            // the right, (6, 15) for the one to the left.
            p.drawPolyline(QPolygonF({QPointF(15, 6), QPointF(18, 9), QPointF(15, 12)}));
            p.drawLine(QPointF(19, 15), QPointF(6, 15));
            p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(6, 15), QPointF(9, 18)}));
            break;
        }
    }
}

QPixmap drawIcon(ShellIcon icon, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, and the tile leaves its margin and corners unpainted,
    // so they must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = size / 24.0;
    // From here on all coordinates and pen widths are in canvas units. At size 48 the scale is 2,
    // so the tile from 1 to 23 covers pixels 2 to 46; at size 16 a pen of 2 units comes out about
    // 1.33 pixels wide.
    p.scale(scale, scale);
    const QColor base = tileColour(icon);
    QLinearGradient g(0, 0, 0, 24);
    // The gradient runs from a lighter shade at the top to a darker one at the bottom, while
    // details inside the signs use the flat base colour.
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    drawSign(p, icon);
    return pixmap;
}

}  // namespace

// Returns the icon for a menu item or button, drawing it at the first request only. None gives a
// null icon and never reaches the cache or the drawing code.
QIcon shellIcon(ShellIcon icon) {
    if (icon == ShellIcon::None)
        return QIcon();
    static QHash<int, QIcon> cache;
    auto it = cache.find(int(icon));
    if (it != cache.end())
        return *it;
    QIcon result;
    // With several sizes at hand, QIcon can pick a pixmap drawn for the size it needs instead of
    // shrinking a single large one, which would blur the thin lines.
    for (int size : {16, 24, 32, 48})
        result.addPixmap(drawIcon(icon, size));
    // QIcon shares its data between copies, so the cached icon and the returned one hold the same
    // pixmaps.
    cache.insert(int(icon), result);
    return result;
}
