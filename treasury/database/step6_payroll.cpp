/*
 * Rebuilds HoleriteItem with an auto-number key and makes patrimony numbers unique, first in the
 * database and, through extendSchema(), in the in-memory schema. itemsTable() supplies the
 * definition for both, so the rebuilt table and the schema agree.
 */
#include "step6_payroll.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"
#include "data/table_def.h"
#include "patrimony/patrimony_numbers.h"

using namespace zvcol;

namespace {

const QString kItems = QStringLiteral("HoleriteItem");
const QStringList kItemColumns = {QStringLiteral("IdFolha"), QStringLiteral("IdDesc"),
                                  QStringLiteral("Referencia"), QStringLiteral("Credito"),
                                  QStringLiteral("Debito")};

TableDef itemsTable(const QString& name, bool withIndex) {
    TableDef t = table(name, {autoNumber("IdItem"), int32("IdFolha"), int32("IdDesc"),
                              text("Referencia", 12), dbl("Credito"), dbl("Debito")});
    if (withIndex)
        t.indexes = {index({"IdFolha"})};
    return t;
}

}  // namespace

namespace step6 {

void apply(Database& db) {
    // The lines are copied into a table with the key, in their old order.
    const QString columns = kItemColumns.join(QStringLiteral(", "));
    const QString building = QStringLiteral("HoleriteItemNovo");
    // Built without its index, which is created at the end under the final table name.
    createTable(db, itemsTable(building, false));
    // The five columns fill %2 in both places, so each value lands in its own column; IdItem is
    // left out and numbers itself.
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(building, columns, kItems));
    // Dropping the old table frees its name for the rename and removes its indexes too.
    db.exec(QStringLiteral("DROP TABLE %1").arg(kItems));
    db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(building, kItems));
    for (const QString& index : db.dialect().createIndexes(itemsTable(kItems, true)))
        db.exec(index);

    makePatrimonyNumbersUnique(db, QStringLiteral("Patrim"), 1);
}

void extendSchema(Schema& schema) {
    schema.add(itemsTable(kItems, true));
    if (const TableDef* patrim = schema.table(QStringLiteral("Patrim"))) {
        TableDef changed = *patrim;
        changed.indexes << IndexDef{{QStringLiteral("Numero")}, true};
        schema.add(changed);
    }
}

}  // namespace step6
