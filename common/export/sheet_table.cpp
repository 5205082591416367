#include "export/sheet_table.h"

#include "export/cell_address.h"
#include "export/sheet.h"
#include "export/spreadsheet.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace {

QDate readDate(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return date;
}

void writeValue(Sheet& sheet, int row, int column, SheetColumn::Kind kind, const QVariant& value) {
    if (value.isNull() || !value.isValid() || value.toString().isEmpty()) {
        sheet.clear(row, column);
        return;
    }
    switch (kind) {
        case SheetColumn::Kind::Auto:
            sheet.setValue(row, column, value);
            return;
        case SheetColumn::Kind::Text:
            if (value.typeId() == QMetaType::QDate)
                sheet.setText(row, column, value.toDate().toString(QStringLiteral("dd/MM/yyyy")));
            else
                sheet.setText(row, column, value.toString());
            return;
        case SheetColumn::Kind::Number:
        case SheetColumn::Kind::Amount: {
            bool ok = false;
            double number = 0;
            const QString text = value.toString().trimmed();
            if (value.typeId() == QMetaType::QString && text.contains(u',')) {
                // Amounts as the screens show them: "1.234,56".
                static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
                number = brazil.toDouble(text, &ok);
            } else {
                number = value.toDouble(&ok);
            }
            const bool written =
                ok && sheet.setNumber(row, column, number,
                                      kind == SheetColumn::Kind::Amount ? NumberFormat::Amount
                                                                        : NumberFormat::General);
            if (!written)
                sheet.setText(row, column, value.toString());
            return;
        }
        case SheetColumn::Kind::Date: {
            const QDate date = readDate(value);
            if (date.isValid())
                sheet.setDate(row, column, date);
            else
                sheet.setText(row, column, value.toString());
            return;
        }
    }
}

}  // namespace

void writeSheetTable(Sheet& sheet, const SheetTable& table, const SheetProgress& progress) {
    const int columns = static_cast<int>(table.columns.size());
    for (int c = 0; c < columns; ++c)
        sheet.setText(1, c + 1, table.columns[c].caption);
    if (columns > 0) {
        const CellRange header(1, 1, 1, columns);
        sheet.setBold(header);
        sheet.setFontColor(header, table.headerFontColor);
        sheet.setFillColor(header, table.headerFillColor);
        sheet.freezeRows(1);
    }

    int row = 2;
    for (const QVariantList& record : table.rows) {
        const int count = std::min(columns, static_cast<int>(record.size()));
        for (int c = 0; c < count; ++c)
            writeValue(sheet, row, c + 1, table.columns[c].kind, record[c]);
        if (progress)
            progress(row - 1);
        ++row;
    }
    sheet.fitColumns();
}

bool exportSheetTable(const SheetTable& table, const QString& folder, const QString& listName,
                      const QDateTime& when, QString* savedPath, QString* error,
                      const SheetProgress& progress) {
    if (table.rows.size() >= CellAddress::kMaxRow ||
        table.columns.size() > CellAddress::kMaxColumn) {
        if (error)
            *error =
                QStringLiteral("A lista tem mais linhas ou colunas do que uma planilha comporta.");
        return false;
    }
    Spreadsheet book;
    writeSheetTable(book.sheet(table.sheetName), table, progress);
    return book.saveNewExport(folder, listName, when, savedPath, error);
}
