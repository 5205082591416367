#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// A query's template text kept as lines, so a screen can replace whole lines
// (the Where line, the Order by line) with a condition of its own. Values
// never go into the text: they travel as bound parameters.
class SqlLines {
public:
    SqlLines() = default;
    SqlLines(std::initializer_list<QString> lines) : lines_(lines) {}

    void setLines(const QStringList& lines) { lines_ = lines; }
    const QStringList& lines() const { return lines_; }
    // Replaces line `index` (0-based: the line after "Select" and "From" is 2),
    // appending empty lines when the template is shorter.
    void setLine(int index, const QString& text);
    QString line(int index) const { return lines_.value(index); }
    void clear() { lines_.clear(); }
    void append(const QString& line) { lines_.append(line); }
    QString text() const { return lines_.join(QLatin1Char('\n')); }

private:
    QStringList lines_;
};
