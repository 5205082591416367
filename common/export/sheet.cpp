#include "export/sheet.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// The longest text a cell of the file can hold; longer texts are cut there
// rather than making the whole export fail.
constexpr qsizetype kMaxTextLength = 32767;
// The widest column a spreadsheet program accepts.
constexpr double kMaxColumnWidth = 255;

// Day numbers count from 30/12/1899; before 01/03/1900 they are off by one
// in every spreadsheet program (the 29/02/1900 that never was).
const QDate kDayZero(1899, 12, 30);
const QDate kFirstSafeDay(1900, 3, 1);

QString cleanText(const QString& text) {
    QString clean = text;
    // A NUL would end the text early in the file writer.
    clean.remove(QChar(u'\0'));
    if (clean.size() > kMaxTextLength) {
        qsizetype cut = kMaxTextLength;
        if (clean[cut - 1].isHighSurrogate())
            --cut;
        clean.truncate(cut);
    }
    return clean;
}

}  // namespace

Sheet::Sheet(const QString& name) : name_(name) {}

Sheet::Cell* Sheet::cellAt(const CellAddress& address) {
    if (!address.isValid())
        return nullptr;
    if (rows_.size() < static_cast<size_t>(address.row))
        rows_.resize(address.row);
    auto& row = rows_[address.row - 1];
    if (row.size() < static_cast<size_t>(address.column))
        row.resize(address.column);
    columnCount_ = std::max(columnCount_, address.column);
    return &row[address.column - 1];
}

const Sheet::Cell* Sheet::cell(int row, int column) const {
    if (row < 1 || column < 1 || static_cast<size_t>(row) > rows_.size())
        return nullptr;
    const auto& cells = rows_[row - 1];
    if (static_cast<size_t>(column) > cells.size())
        return nullptr;
    return &cells[column - 1];
}

bool Sheet::setText(int row, int column, const QString& text) {
    Cell* c = cellAt({row, column});
    if (!c)
        return false;
    c->kind = Cell::Kind::Text;
    c->text = cleanText(text);
    c->number = 0;
    return true;
}

bool Sheet::setText(QStringView cellName, const QString& text) {
    const CellAddress a = CellAddress::fromName(cellName);
    return setText(a.row, a.column, text);
}

bool Sheet::setNumberCell(const CellAddress& address, double value, NumberFormat format) {
    if (!std::isfinite(value) || !address.isValid())
        return false;
    Cell* c = cellAt(address);
    c->kind = Cell::Kind::Number;
    c->number = value;
    c->text.clear();
    if (format != NumberFormat::General) {
        CellStyle style = styles_[c->style];
        style.format = format;
        c->style = styleIndex(style);
    }
    return true;
}

bool Sheet::setNumber(int row, int column, double value, NumberFormat format) {
    return setNumberCell({row, column}, value, format);
}

bool Sheet::setNumber(QStringView cellName, double value, NumberFormat format) {
    return setNumberCell(CellAddress::fromName(cellName), value, format);
}

bool Sheet::setAmount(int row, int column, double value) {
    return setNumberCell({row, column}, value, NumberFormat::Amount);
}

bool Sheet::setAmount(QStringView cellName, double value) {
    return setNumberCell(CellAddress::fromName(cellName), value, NumberFormat::Amount);
}

bool Sheet::setDate(int row, int column, const QDate& date) {
    if (!date.isValid())
        return clear(row, column);
    if (date < kFirstSafeDay)
        return setText(row, column, date.toString(QStringLiteral("dd/MM/yyyy")));
    return setNumberCell({row, column}, static_cast<double>(kDayZero.daysTo(date)),
                         NumberFormat::Date);
}

bool Sheet::setDate(QStringView cellName, const QDate& date) {
    const CellAddress a = CellAddress::fromName(cellName);
    return setDate(a.row, a.column, date);
}

bool Sheet::setDateTime(int row, int column, const QDateTime& when) {
    if (!when.isValid())
        return clear(row, column);
    if (when.date() < kFirstSafeDay)
        return setText(row, column, when.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    const double day = static_cast<double>(kDayZero.daysTo(when.date())) +
                       when.time().msecsSinceStartOfDay() / 86400000.0;
    return setNumberCell({row, column}, day, NumberFormat::DateTime);
}

bool Sheet::setValue(int row, int column, const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return clear(row, column);
    switch (value.typeId()) {
        case QMetaType::QDate:
            return setDate(row, column, value.toDate());
        case QMetaType::QDateTime:
            return setDateTime(row, column, value.toDateTime());
        case QMetaType::Bool:
            return setText(row, column,
                           value.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não"));
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
            return setNumber(row, column, value.toDouble());
        default:
            return setText(row, column, value.toString());
    }
}

bool Sheet::clear(int row, int column) {
    const CellAddress a(row, column);
    if (!a.isValid())
        return false;
    // Clearing keeps the cell's look, as deleting a value does on screen.
    if (static_cast<size_t>(row) > rows_.size() ||
        static_cast<size_t>(column) > rows_[row - 1].size())
        return true;
    Cell& c = rows_[row - 1][column - 1];
    c.kind = Cell::Kind::Empty;
    c.text.clear();
    c.number = 0;
    return true;
}

quint32 Sheet::styleIndex(const CellStyle& style) {
    const auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found != styles_.end())
        return static_cast<quint32>(found - styles_.begin());
    styles_.push_back(style);
    return static_cast<quint32>(styles_.size() - 1);
}

template <typename Change>
bool Sheet::restyle(const CellRange& range, Change change) {
    if (!range.isValid())
        return false;
    for (int r = range.first.row; r <= range.last.row; ++r) {
        for (int c = range.first.column; c <= range.last.column; ++c) {
            Cell* target = cellAt({r, c});
            CellStyle style = styles_[target->style];
            change(style);
            target->style = styleIndex(style);
        }
    }
    return true;
}

bool Sheet::setFontColor(const CellRange& range, const QColor& color) {
    return restyle(range, [&](CellStyle& s) { s.fontColor = color; });
}

bool Sheet::setFontColor(QStringView rangeName, const QColor& color) {
    return setFontColor(CellRange::fromName(rangeName), color);
}

bool Sheet::setFillColor(const CellRange& range, const QColor& color) {
    return restyle(range, [&](CellStyle& s) { s.fillColor = color; });
}

bool Sheet::setFillColor(QStringView rangeName, const QColor& color) {
    return setFillColor(CellRange::fromName(rangeName), color);
}

bool Sheet::setBold(const CellRange& range, bool bold) {
    return restyle(range, [&](CellStyle& s) { s.bold = bold; });
}

bool Sheet::setBold(QStringView rangeName, bool bold) {
    return setBold(CellRange::fromName(rangeName), bold);
}

bool Sheet::setNumberFormat(const CellRange& range, NumberFormat format) {
    return restyle(range, [&](CellStyle& s) { s.format = format; });
}

QString Sheet::displayText(const Cell& c) const {
    switch (c.kind) {
        case Cell::Kind::Empty:
            return {};
        case Cell::Kind::Text:
            return c.text;
        case Cell::Kind::Number:
            break;
    }
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    switch (styles_[c.style].format) {
        case NumberFormat::Amount:
            return brazil.toString(c.number, 'f', 2);
        case NumberFormat::Date:
            return QStringLiteral("00/00/0000");
        case NumberFormat::DateTime:
            return QStringLiteral("00/00/0000 00:00");
        case NumberFormat::General:
            break;
    }
    // A general cell shows at most about eleven digits.
    return QString::number(c.number, 'g', 11);
}

void Sheet::fitColumns() {
    std::vector<double> longest(columnCount_, 0.0);
    for (const auto& row : rows_) {
        for (size_t c = 0; c < row.size(); ++c) {
            const Cell& cell = row[c];
            if (cell.kind == Cell::Kind::Empty)
                continue;
            const QString shown = displayText(cell);
            qsizetype length = 0;
            for (const auto line : QStringView(shown).split(u'\n'))
                length = std::max(length, line.size());
            // Bold letters are wider; the spreadsheet's own fit gives them about
            // a tenth more room.
            const double width =
                static_cast<double>(length) * (styles_[cell.style].bold ? 1.1 : 1.0);
            longest[c] = std::max(longest[c], width);
        }
    }
    if (widths_.size() < longest.size())
        widths_.resize(longest.size(), 0.0);
    for (size_t c = 0; c < longest.size(); ++c) {
        if (longest[c] > 0)
            widths_[c] = std::min(kMaxColumnWidth, longest[c] + 2.0);
    }
}

bool Sheet::setColumnWidth(int column, double width) {
    if (column < 1 || column > CellAddress::kMaxColumn || !std::isfinite(width) || width < 0)
        return false;
    if (widths_.size() < static_cast<size_t>(column))
        widths_.resize(column, 0.0);
    widths_[column - 1] = std::min(kMaxColumnWidth, width);
    return true;
}

void Sheet::freezeRows(int rows) {
    frozenRows_ = std::clamp(rows, 0, CellAddress::kMaxRow - 1);
}
