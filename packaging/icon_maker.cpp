// Draws the two programs' icons at the sizes the desktop asks for:
//   zv_icon_maker <folder> <size>...
// writes <folder>/<n>x<n>/apps/zelvara.png and orvel-sec.png for each size.
// The icons are drawn from shapes only (no text, no fonts), so each size is
// drawn sharp instead of scaled from one big picture.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <functional>

namespace {

// The rounded tile both icons stand on, in a 100 × 100 design square.
void drawTile(QPainter& p, const QColor& top, const QColor& bottom) {
    QLinearGradient fill(0, 4, 0, 96);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(4, 4, 92, 92), 18, 18);
}

void drawCross(QPainter& p, const QPointF& centre, double height, const QColor& colour) {
    const double bar = height / 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(centre.x() - bar / 2, centre.y() - height / 2, bar, height));
    p.drawRect(QRectF(centre.x() - height * 0.33, centre.y() - height * 0.2, height * 0.66, bar));
}

// Treasury: a gold coin with a cross on a green tile.
void drawTreasury(QPainter& p) {
    drawTile(p, QColor(0x23, 0x85, 0x5c), QColor(0x0f, 0x4a, 0x33));
    const QPointF centre(50, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0x7a, 0x12));
    p.drawEllipse(centre, 34, 34);
    p.setBrush(QColor(0xf0, 0xc2, 0x4b));
    p.drawEllipse(centre, 30, 30);
    p.setPen(QPen(QColor(0xc9, 0x95, 0x1f), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 24, 24);
    drawCross(p, QPointF(50, 51), 30, QColor(0x8a, 0x62, 0x0c));
}

// Secretary: an open book under a cross on a blue tile.
void drawSecretary(QPainter& p) {
    drawTile(p, QColor(0x2f, 0x6b, 0xb8), QColor(0x16, 0x3a, 0x69));
    drawCross(p, QPointF(50, 27), 26, QColor(0xf0, 0xc2, 0x4b));

    const QColor page(0xfa, 0xfa, 0xf5);
    const QColor edge(0xb8, 0xc4, 0xd6);
    QPainterPath left;
    left.moveTo(48, 50);
    left.cubicTo(38, 44, 26, 44, 14, 48);
    left.lineTo(14, 82);
    left.cubicTo(26, 78, 38, 78, 48, 84);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(52, 50);
    right.cubicTo(62, 44, 74, 44, 86, 48);
    right.lineTo(86, 82);
    right.cubicTo(74, 78, 62, 78, 52, 84);
    right.closeSubpath();
    p.setPen(QPen(edge, 2));
    p.setBrush(page);
    p.drawPath(left);
    p.drawPath(right);

    // A few written lines on each page.
    p.setPen(QPen(edge, 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const double y = 57 + i * 7;
        p.drawLine(QPointF(20, y), QPointF(42, y + 2));
        p.drawLine(QPointF(58, y + 2), QPointF(80, y));
    }
}

QImage draw(int size, const std::function<void(QPainter&)>& picture) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 100.0, size / 100.0);
    picture(p);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    QTextStream err(stderr);
    QList<int> sizes;
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            err << "zv_icon_maker: not an icon size: " << argv[i] << "\n";
            return 2;
        }
        sizes << size;
    }
    if (sizes.isEmpty()) {
        err << "usage: zv_icon_maker <folder> <size>...\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        void (*picture)(QPainter&);
    } icons[] = {{"zelvara", drawTreasury}, {"orvel-sec", drawSecretary}};

    for (int size : sizes) {
        const QString folder = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder)) {
            err << "zv_icon_maker: cannot create " << folder << "\n";
            return 1;
        }
        for (const auto& icon : icons) {
            const QString file =
                QDir(folder).filePath(QLatin1String(icon.name) + QLatin1String(".png"));
            if (!draw(size, icon.picture).save(file, "PNG")) {
                err << "zv_icon_maker: cannot write " << file << "\n";
                return 1;
            }
        }
    }
    return 0;
}
