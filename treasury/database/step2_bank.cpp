/*
 * Applies the second bank step twice over: apply() alters the database and extendSchema() makes
 * the same change in the in-memory schema. Both take the FitId column and the CSV layout table
 * from the same two helpers, so a change to either reaches both sides; the indexes are written out
 * separately and must be kept alike by hand.
 */
#include "step2_bank.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"

using namespace zvcol;

namespace {

ColumnDef fitId() {
    return text(QStringLiteral("FitId"), 40);
}

// What each account's CSV statement looks like: the 1-based columns of the
// date, the description and the amount, the separator and how many heading
// lines to pass over.
TableDef csvLayoutTable() {
    return table(QStringLiteral("BanExtratoCsv"),
                 {autoNumber(QStringLiteral("Cod")), int16(QStringLiteral("CdAdmConta")),
                  int16(QStringLiteral("ColData")), int16(QStringLiteral("ColDescricao")),
                  int16(QStringLiteral("ColValor")), text(QStringLiteral("Separador"), 1),
                  int16(QStringLiteral("Cabecalho"))},
                 {uniqueIndex({QStringLiteral("CdAdmConta")})});
}

}  // namespace

void step2::apply(Database& db) {
    // The index can be built only while no account has the same cheque number twice. Rows with a
    // null number do not clash.
    db.exec(QStringLiteral("CREATE UNIQUE INDEX ux_ChqEmit_Cheque ON ChqEmit (CdAgencia, NrChq)"));
    db.exec(QStringLiteral("ALTER TABLE BanMov ADD COLUMN FitId ") +
            db.dialect().columnType(fitId()));
    // Has to follow the ALTER TABLE, as it names the new column.
    db.exec(QStringLiteral("CREATE INDEX ix_BanMov_FitId ON BanMov (CdAdmConta, FitId)"));
    createTable(db, csvLayoutTable());
}

void step2::extendSchema(Schema& schema) {
    // The check for FitId keeps the column from being appended twice.
    if (const TableDef* movements = schema.table(QStringLiteral("BanMov"));
        movements && !movements->column(QStringLiteral("FitId"))) {
        TableDef changed = *movements;
        changed.columns.append(fitId());
        changed.indexes.append(index({QStringLiteral("CdAdmConta"), QStringLiteral("FitId")}));
        schema.add(changed);
    }
    if (const TableDef* cheques = schema.table(QStringLiteral("ChqEmit"))) {
        TableDef changed = *cheques;
        changed.indexes.append(uniqueIndex({QStringLiteral("CdAgencia"), QStringLiteral("NrChq")}));
        schema.add(changed);
    }
    schema.add(csvLayoutTable());
}
