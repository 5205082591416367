#include "step3_payables.h"

#include "data/database.h"
#include "data/table_def.h"

namespace {

// An instalment's label "k/N" needs more than five characters once a series
// passes 99 instalments ("120/360").
constexpr int kInstalmentLabel = 10;

}  // namespace

namespace step3 {

void apply(Database& db) {
    // SQLite keeps text of any length in the column as it is.
    if (db.engine() == Engine::PostgreSQL)
        db.exec(QStringLiteral("ALTER TABLE Pgto ALTER COLUMN Parcela TYPE VARCHAR(%1)")
                    .arg(kInstalmentLabel));
}

void extendSchema(Schema& schema) {
    if (const TableDef* payables = schema.table(QStringLiteral("Pgto"))) {
        TableDef changed = *payables;
        for (ColumnDef& column : changed.columns)
            if (column.name.compare(QStringLiteral("Parcela"), Qt::CaseInsensitive) == 0)
                column.size = kInstalmentLabel;
        schema.add(changed);
    }
}

}  // namespace step3
