#pragma once

#include <QColor>
#include <QString>

// Colours of the invitations are kept as the decimal text of the old
// program's colour value, which holds blue, green and red from the high
// byte down (255 is red, 16711680 blue). Both ways keep that form, so rows
// written by either program read alike.
QColor colorFromStored(const QString& decimal);
QString colorToStored(const QColor& color);
