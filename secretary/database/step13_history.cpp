#include "step13_history.h"

#include "membership_schema.h"

#include "data/database.h"
#include "data/table_def.h"
#include "history/history_triggers.h"

namespace step13 {

void apply(Database& db) {
    HistoryTriggers::createHistory(db);
    HistoryTriggers::Tracked members;
    members.table = QStringLiteral("Membros");
    members.key = QStringLiteral("Registro");
    members.inserts = false;
    members.updateColumns = {QStringLiteral("CdSituEcl1"), QStringLiteral("CdSituEcl2"),
                             QStringLiteral("Ativo")};
    members.deleteColumns = {QStringLiteral("Nome")};
    HistoryTriggers::Tracked counselling;
    counselling.table = QStringLiteral("Aconselhamento");
    counselling.updates = false;
    counselling.deletes = false;
    counselling.insertColumns = {};
    HistoryTriggers::track(db, {members, counselling}, &membershipSchema());
}

void extendSchema(Schema& schema) {
    schema.add(HistoryTriggers::historyTable());
}

}  // namespace step13
