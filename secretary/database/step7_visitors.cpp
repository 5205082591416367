/*
 * Describes four tables in newTables() and gives that one list to both sides: apply() creates them
 * in the database, and extendSchema() adds them to the in-memory schema. A column changed in the
 * list therefore changes for both. Links such as CdVisita or CdPastor are plain number columns in
 * these definitions, with no reference declared to another table.
 */
#include "step7_visitors.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"

using namespace zvcol;

namespace step7 {

namespace {

QList<TableDef> newTables() {
    return {
        table("Visita",
              {autoNumber("Cod"), text("Nome", 50), byte("CdSexo"), byte("CdEstadoCivil"),
               text("Endereco", 50), int16("CdBairro"), int16("CdCidade"), text("Cep", 15),
               date("DataNasc"), text("DiaAniv", 5), date("DataCad"), text("Fone", 25),
               text("Celular", 25), text("Obs", 50), text("Email", 50), text("ApresentadoPor", 30),
               int16("CdSituacao")},
              {index({"Nome"})}),
        table("VisitaAtiv",
              {autoNumber("Cod"), int32("CdVisita"), date("Data"), text("Atividade", 100)},
              {index({"CdVisita"})}),
        // The counselling record is read only through the pastor's number.
        table("Aconselhamento",
              {autoNumber("Cod"), int16("CdPastor", kRequired), int16("CdMembro", kRequired),
               date("Data", kRequired), text("Descricao", 50, kRequired),
               column("Historico", ColType::Memo, kRequired)},
              {index({"CdPastor", "CdMembro"})}),
        table("PresencaCulto",
              {autoNumber("Cod"), date("Data"), int16("AdultoMem"), int16("AdultoVis"),
               int16("JovemMem"), int16("JovemVis"), int16("CrianMem"), int16("CrianVis"),
               int16("TotalMem"), int16("TotalVis"), int16("TotalGeral")},
              {index({"Data"})}),
    };
}

}  // namespace

// Creates the tables in list order, without first asking whether one is already there.
void apply(Database& db) {
    for (const TableDef& t : newTables())
        createTable(db, t);
}

// Touches only the schema object it is given; no database is needed here.
void extendSchema(Schema& schema) {
    for (const TableDef& t : newTables())
        schema.add(t);
}

}  // namespace step7
