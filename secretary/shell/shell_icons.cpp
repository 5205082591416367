/*
 * Draws an icon from a colour and a sign at the first request and hands out the kept copy
 * afterwards. shellIcon() looks in its cache, asks lookOf() for the colour and sign when nothing
 * is there, and has tile() paint them once for each size. The cache is a plain static without a
 * lock and pixmaps belong to the user interface, so calls are meant for the GUI thread after
 * QApplication exists.
 */
#include "shell/shell_icons.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// What tells one icon from another; the shape, the shading and the white of the sign are the same
// for all and live in tile().
struct Look {
    QColor color;
    QString sign;  // a letter or a symbol of the DejaVu fonts
};

// Some looks are shared on purpose of the table: MemberQuery and Queries give the same colour and
// sign, and so do Letters and Mail. The switch has no default label, so a compiler can warn when a
// new icon has no case here.
Look lookOf(ShellIcon icon) {
    switch (icon) {
        case ShellIcon::Members:
            return {QColor(0x1f, 0x6f, 0xb2), QStringLiteral("☺")};
        case ShellIcon::MemberQuery:
            return {QColor(0x17, 0x8a, 0x9a), QStringLiteral("☷")};
        case ShellIcon::Families:
            return {QColor(0xc0, 0x39, 0x5b), QStringLiteral("♥")};
        case ShellIcon::Cells:
            return {QColor(0x2e, 0x8b, 0x57), QStringLiteral("⌂")};
        case ShellIcon::BibleSchool:
            return {QColor(0x8e, 0x5b, 0x2e), QStringLiteral("✝")};
        case ShellIcon::Visitors:
            return {QColor(0xd3, 0x7a, 0x1d), QStringLiteral("☻")};
        case ShellIcon::PostalCodes:
            return {QColor(0x4b, 0x6a, 0x2f), QStringLiteral("⚑")};
        case ShellIcon::Patrimony:
            return {QColor(0x6b, 0x4f, 0x9e), QStringLiteral("⚖")};
        case ShellIcon::Minutes:
            return {QColor(0x55, 0x60, 0x70), QStringLiteral("✎")};
        case ShellIcon::Events:
            return {QColor(0xb8, 0x86, 0x0b), QStringLiteral("★")};
        case ShellIcon::Contacts:
            return {QColor(0x00, 0x7c, 0x7c), QStringLiteral("☎")};
        case ShellIcon::Agenda:
            return {QColor(0x3a, 0x7d, 0x44), QStringLiteral("✔")};
        case ShellIcon::BackupFolder:
            return {QColor(0x8a, 0x6d, 0x3b), QStringLiteral("❐")};
        case ShellIcon::Calendar:
            return {QColor(0xa2, 0x3b, 0x3b), QStringLiteral("▦")};
        case ShellIcon::Backup:
            return {QColor(0x2f, 0x4f, 0x8f), QStringLiteral("⇩")};
        case ShellIcon::Help:
            return {QColor(0x1c, 0x75, 0xbc), QStringLiteral("?")};
        case ShellIcon::Exit:
            return {QColor(0xb0, 0x2a, 0x2a), QStringLiteral("✖")};
        case ShellIcon::Access:
            return {QColor(0x44, 0x44, 0x88), QStringLiteral("⚷")};
        case ShellIcon::Church:
            return {QColor(0x35, 0x5e, 0x9c), QStringLiteral("✝")};
        case ShellIcon::Letters:
            return {QColor(0x7a, 0x55, 0x30), QStringLiteral("✉")};
        case ShellIcon::Labels:
            return {QColor(0x5e, 0x7a, 0x30), QStringLiteral("▤")};
        case ShellIcon::Reports:
            return {QColor(0x4a, 0x4a, 0x4a), QStringLiteral("▤")};
        case ShellIcon::Queries:
            return {QColor(0x17, 0x8a, 0x9a), QStringLiteral("☷")};
        case ShellIcon::Site:
            return {QColor(0x1c, 0x75, 0xbc), QStringLiteral("⌘")};
        case ShellIcon::Mail:
            return {QColor(0x7a, 0x55, 0x30), QStringLiteral("✉")};
        case ShellIcon::None:
            break;
    }
    // Reached for None: an invalid colour and an empty sign. shellIcon() returns before asking for
    // it.
    return {};
}

QPixmap tile(const Look& look, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap holds undefined pixels; without this the corners outside the rounded tile would
    // show them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Moved in by half a pixel so the one-pixel border falls on whole pixels and stays inside the
    // pixmap: at size 16 the box runs from 0.5 to 15.5.
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    // Lighter at the top and darker at the bottom, both taken from the one colour; the border
    // below is darker still.
    fill.setColorAt(0, look.color.lighter(135));
    fill.setColorAt(1, look.color.darker(115));
    p.setPen(QPen(look.color.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, size / 5.0, size / 5.0);
    QFont font(QStringLiteral("DejaVu Sans"));
    // The sign takes about two thirds of the tile: 11 pixels high at size 16, 16 at 24 and 21 at
    // 32.
    font.setPixelSize(qRound(size * 0.66));
    // Only a single letter or digit is set in bold; symbols and punctuation such as "?" keep the
    // normal weight. The size is tested first, so an empty sign is not indexed.
    font.setBold(look.sign.size() == 1 && look.sign.at(0).isLetterOrNumber());
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, look.sign);
    return pixmap;
}

}  // namespace

QIcon shellIcon(ShellIcon icon) {
    if (icon == ShellIcon::None)
        return QIcon();
    // Keyed by the enum's number and kept until the program ends. Copies of a QIcon share their
    // pixmaps, so returning one by value is cheap.
    static QHash<int, QIcon> made;
    const auto it = made.constFind(int(icon));
    if (it != made.constEnd())
        return *it;
    const Look look = lookOf(icon);
    QIcon out;
    // Each size is painted on its own rather than scaled, which keeps the border and the sign
    // sharp.
    for (int size : {16, 24, 32})
        out.addPixmap(tile(look, size));
    made.insert(int(icon), out);
    return out;
}
