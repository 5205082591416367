#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class Sheet;

// One column of an exported list: its caption in the header row and how
// its values are written.
struct SheetColumn {
    enum class Kind {
        Auto,    // by the value's type: text, number, date, "Sim"/"Não"
        Text,    // always as text (document numbers, phones, CEP keep their zeros)
        Number,  // a plain number
        Amount,  // a number shown "1.234,56"
        Date,    // a date shown dd/mm/yyyy; also read from "yyyy-MM-dd" or "dd/MM/yyyy" text
    };
    QString caption;
    Kind kind = Kind::Auto;
};

// A list as it goes to a spreadsheet: the header in row 1 (bold, in the
// header colours) and one row per record from row 2, in list order.
struct SheetTable {
    QString sheetName;  // "Planilha1" when empty
    QList<SheetColumn> columns;
    QList<QVariantList> rows;
    QColor headerFontColor = Qt::white;
    QColor headerFillColor = Qt::black;
};

// Called after each record is written with the number written so far.
using SheetProgress = std::function<void(int rowsWritten)>;

// Writes the table into sheet and fits its columns. A value that cannot be
// read as its column's kind is written as its text, so nothing is lost.
void writeSheetTable(Sheet& sheet, const SheetTable& table, const SheetProgress& progress = {});

// Writes the table as a new workbook in the exports folder, named after the
// list and the time (see exportFileName); never replaces an earlier file.
// Returns false with a sentence for the user in *error.
bool exportSheetTable(const SheetTable& table, const QString& folder, const QString& listName,
                      const QDateTime& when, QString* savedPath, QString* error = nullptr,
                      const SheetProgress& progress = {});
