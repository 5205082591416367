#pragma once

#include "export/sheet_table.h"

#include <QList>
#include <QString>

class Dataset;

// One column of a list sent to a spreadsheet: the caption of its header
// cell, the dataset field it reads and how the value is written (codes as
// numbers, dates as dates). Text columns get the field's text as the
// program shows it (its display format, "0001"), so phones, CEPs and
// numbers with leading zeros arrive as typed.
struct ListExportColumn {
    QString caption;
    QString field;
    SheetColumn::Kind kind = SheetColumn::Kind::Auto;
};

// The list's rows from the first to the last, in the list's order, ready
// for exportSheetTable(). Read by position, so the list's current row, and
// with it every control bound to it, stays where the user left it.
// A field the dataset does not have is a fault of the caller: throws
// RuleError naming it, before anything is written.
SheetTable listSheetTable(const Dataset& list, const QList<ListExportColumn>& columns,
                          const QString& sheetName = QString());
