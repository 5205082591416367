#include "data/sql_lines.h"

void SqlLines::setLine(int index, const QString& text) {
    while (lines_.size() <= index)
        lines_.append(QString());
    lines_[index] = text;
}
