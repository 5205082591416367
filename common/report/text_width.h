#pragma once

#include <QFont>
#include <QString>

// How wide a line of text prints, in millimetres, measured as the PDF pages
// are drawn (300 dots to the inch): for places that must hold a caption whole.
double printedTextWidth(const QString& text, const QFont& font);

// A text up to this much too wide for its place is drawn with narrower
// letters to fit it; a wider one is cut off at the place's edge.
constexpr double kMostTextSqueeze = 0.85;
