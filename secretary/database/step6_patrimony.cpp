/*
 * Describes one table in patrimonyTable() and uses that description both to create it in the
 * database and to add it to the in-memory schema. A table of that name already in the database is
 * left as it is.
 */
#include "step6_patrimony.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"
#include "data/table_def.h"

using namespace zvcol;

namespace {

TableDef patrimonyTable() {
    TableDef t =
        table("Patrimonio",
              {autoNumber("Cod"), dbl("Numero"), text("Nome", 40, kRequired), text("Marca", 20),
               text("Modelo", 20), text("Serie", 20), dbl("Quantidade", kRequired), dbl("Valor"),
               text("Estado", 30), int16("CdFunEcles"), text("Responsavel", 30), text("Local", 30),
               date("DataEntrada"), text("Fornecedor", 40), date("DataSaida"), text("Motivo", 40),
               yesNo("Ativo")});
    // The closing true is what makes the index on Numero unique.
    t.indexes = {IndexDef{{QStringLiteral("Numero")}, true}};
    return t;
}

}  // namespace

namespace step6 {

void apply(Database& db) {
    if (!db.tableExists(QStringLiteral("Patrimonio")))
        createTable(db, patrimonyTable());
}

void extendSchema(Schema& schema) {
    schema.add(patrimonyTable());
}

}  // namespace step6
