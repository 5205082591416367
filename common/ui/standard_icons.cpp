/*
 * Keeps one copy of each icon, keyed by its enum number, and empties the cache when the
 * application's style object is a different one.
 */
#include "ui/standard_icons.h"

#include <QApplication>
#include <QHash>

QIcon standardIcon(QStyle::StandardPixmap which) {
    static QHash<int, QIcon> icons;
    static const QStyle* madeWith = nullptr;
    QStyle* style = QApplication::style();
    if (style != madeWith) {
        icons.clear();
        madeWith = style;
    }
    auto found = icons.constFind(int(which));
    if (found == icons.constEnd())
        found = icons.insert(int(which), style->standardIcon(which));
    return *found;
}
