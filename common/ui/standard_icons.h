#pragma once

#include <QIcon>
#include <QStyle>

// The style's standard icon, looked up once per program: finding one searches
// the icon theme's folders, and a register asks for the same dozen icons for
// every navigator, date and amount it shows.
QIcon standardIcon(QStyle::StandardPixmap which);
