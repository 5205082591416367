/*
 * Copies a dataset into a sheet table in two passes: the columns are resolved to field positions
 * first, then each row is read by those positions, so an unknown field throws before any row is
 * read.
 */
#include "queries/list_export.h"

#include "data/dataset.h"
#include "data/db_error.h"

SheetTable listSheetTable(const Dataset& list, const QList<ListExportColumn>& columns,
                          const QString& sheetName) {
    SheetTable table;
    table.sheetName = sheetName;
    QList<int> fields;
    QList<bool> asShown;
    for (const ListExportColumn& column : columns) {
        const int index = list.fieldIndex(column.field);
        if (index < 0)
            throw RuleError(
                QStringLiteral("A lista não tem o campo \"%1\" para exportar.").arg(column.field));
        fields.append(index);
        // Kept in step with `fields`: entry c of both lists describes the same output column,
        // which the row loop relies on.
        asShown.append(column.kind == SheetColumn::Kind::Text);
        table.columns.append(SheetColumn{column.caption, column.kind});
    }
    const int rows = list.recordCount();
    table.rows.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        values.reserve(fields.size());
        for (qsizetype c = 0; c < fields.size(); ++c)
            values.append(asShown[c] ? QVariant(list.displayTextAt(row, fields[c]))
                                     : list.valueAt(row, fields[c]));
        table.rows.append(values);
    }
    return table;
}
