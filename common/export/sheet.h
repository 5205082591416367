#pragma once

#include "export/cell_address.h"
#include "export/cell_style.h"

#include <QString>
#include <QVariant>

#include <vector>

class QDate;
class QDateTime;

// One sheet of a workbook being built. Cells are kept here until the
// workbook is saved, so colours and widths may be set before or after the
// values, as the export screens do. Setters return false and change
// nothing when the address is out of the sheet.
class Sheet {
public:
    struct Cell {
        enum class Kind : quint8 { Empty, Text, Number };
        Kind kind = Kind::Empty;
        quint32 style = 0;  // index into styles(); 0 is the default look
        double number = 0;
        QString text;
    };

    explicit Sheet(const QString& name);

    QString name() const { return name_; }

    bool setText(int row, int column, const QString& text);
    bool setText(QStringView cellName, const QString& text);
    // A number that is not finite cannot be stored in the file: refused.
    // The General format leaves a format already given to the cell (by
    // setNumberFormat, say) in place.
    bool setNumber(int row, int column, double value, NumberFormat format = NumberFormat::General);
    bool setNumber(QStringView cellName, double value, NumberFormat format = NumberFormat::General);
    bool setAmount(int row, int column, double value);
    bool setAmount(QStringView cellName, double value);
    // Dates become real date cells shown as dd/mm/yyyy; a date before March
    // 1900 has no such cell and is written as its text.
    bool setDate(int row, int column, const QDate& date);
    bool setDate(QStringView cellName, const QDate& date);
    bool setDateTime(int row, int column, const QDateTime& when);
    // Text, numbers, dates and booleans by their type; a null value empties
    // the cell.
    bool setValue(int row, int column, const QVariant& value);
    bool clear(int row, int column);

    bool setFontColor(const CellRange& range, const QColor& color);
    bool setFontColor(QStringView rangeName, const QColor& color);
    bool setFillColor(const CellRange& range, const QColor& color);
    bool setFillColor(QStringView rangeName, const QColor& color);
    bool setBold(const CellRange& range, bool bold = true);
    bool setBold(QStringView rangeName, bool bold = true);
    bool setNumberFormat(const CellRange& range, NumberFormat format);

    // Widens or narrows every used column to its longest value written so
    // far; columns written later keep the default width.
    void fitColumns();
    bool setColumnWidth(int column, double width);
    // The first rows stay in view while scrolling (the header row).
    void freezeRows(int rows);

    // What has been written, for the file writer.
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int columnCount() const { return columnCount_; }
    const Cell* cell(int row, int column) const;
    const std::vector<CellStyle>& styles() const { return styles_; }
    const std::vector<double>& columnWidths() const { return widths_; }  // 0 = default
    int frozenRows() const { return frozenRows_; }

    // The text a cell shows, used to fit the columns.
    QString displayText(const Cell& cell) const;

private:
    Cell* cellAt(const CellAddress& address);
    bool setNumberCell(const CellAddress& address, double value, NumberFormat format);
    quint32 styleIndex(const CellStyle& style);
    template <typename Change>
    bool restyle(const CellRange& range, Change change);

    QString name_;
    std::vector<std::vector<Cell>> rows_;
    int columnCount_ = 0;
    std::vector<CellStyle> styles_{CellStyle{}};
    std::vector<double> widths_;
    int frozenRows_ = 0;
};
