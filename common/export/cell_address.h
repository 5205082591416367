#pragma once

#include <QString>
#include <QStringView>

// A cell as the screens count it: row and column from 1 ("B3" is row 3,
// column 2). Anything outside the largest sheet a spreadsheet file holds
// is not valid.
struct CellAddress {
    static constexpr int kMaxRow = 1048576;
    static constexpr int kMaxColumn = 16384;

    int row = 0;
    int column = 0;

    constexpr CellAddress() = default;
    constexpr CellAddress(int r, int c) : row(r), column(c) {}

    constexpr bool isValid() const {
        return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn;
    }
    // "B3", "aa10" and "$B$3" are accepted; anything else gives an invalid
    // address.
    static CellAddress fromName(QStringView name);
    QString name() const;

    constexpr bool operator==(const CellAddress&) const = default;
};

// A rectangle of cells, "A1:E1" or a single "B3".
struct CellRange {
    CellAddress first;
    CellAddress last;

    constexpr CellRange() = default;
    constexpr CellRange(CellAddress one) : first(one), last(one) {}
    constexpr CellRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
        : first(firstRow, firstColumn), last(lastRow, lastColumn) {}

    constexpr bool isValid() const {
        return first.isValid() && last.isValid() && first.row <= last.row &&
               first.column <= last.column;
    }
    // Corners may be given in any order ("E1:A1" is "A1:E1").
    static CellRange fromName(QStringView name);

    constexpr bool operator==(const CellRange&) const = default;
};

// 1 -> "A", 27 -> "AA"; empty for a column out of range.
QString columnName(int column);
