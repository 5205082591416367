#pragma once

#include <QColor>

// How a number cell shows its value. The formats are the ones the office
// reads everywhere else in the programs: "1.234,56" and "05/03/2024" (the
// spreadsheet program puts its own separators in).
enum class NumberFormat {
    General,
    Amount,    // "#,##0.00"
    Date,      // "dd/mm/yyyy"
    DateTime,  // "dd/mm/yyyy hh:mm"
};

// The look of one cell. An invalid colour means the spreadsheet's default.
struct CellStyle {
    QColor fontColor;
    QColor fillColor;
    bool bold = false;
    NumberFormat format = NumberFormat::General;

    bool operator==(const CellStyle& o) const {
        return fontColor == o.fontColor && fillColor == o.fillColor && bold == o.bold &&
               format == o.format;
    }
};
