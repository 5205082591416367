#include "step11_history.h"

#include "treasury_schema.h"

#include "data/database.h"
#include "data/table_def.h"
#include "history/history_triggers.h"

namespace step11 {

void apply(Database& db) {
    HistoryTriggers::createHistory(db);
    QList<HistoryTriggers::Tracked> tables;
    for (const char* name : {"Creditos", "Debitos", "DepartTrans", "BanMov", "Pgto", "ReciboPgto",
                             "Mensalidades", "CaixaFech", "DepartSaldo", "BanFech"}) {
        HistoryTriggers::Tracked t;
        t.table = QLatin1String(name);
        tables << t;
    }
    HistoryTriggers::track(db, tables, &treasurySchema());
}

void extendSchema(Schema& schema) {
    schema.add(HistoryTriggers::historyTable());
}

}  // namespace step11
