/*
 * Describes the payroll tables as data: a slip in HoleriteFolha names its employee by IdFunc, and
 * its lines in HoleriteItem name the slip by IdFolha and the description by IdDesc.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

// HoleriteItem must stay keyless with these five columns, since step 6 copies them by name into a
// new table that adds IdItem.
QList<TableDef> step1::payrollTables() {
    return {
        table("HoleriteFunc",
              {autoNumber("IdFunc"), text("Nome", 100, kRequired), text("Cpf", 15, kRequired),
               text("Identidade", 25), date("DataNasc"), text("Mae", 50), text("Pai", 50),
               yesNo("Ativo"), dbl("Inss"), dbl("Fgts")}),
        table("HoleriteDesc", {autoNumber("IdDesc"), text("Descricao", 50), yesNo("Ativo")}),
        table("HoleriteFolha",
              {autoNumber("IdFolha"), int32("IdFunc"), date("DataCad"), int32("MesRef", kRequired),
               int16("AnoRef", kRequired), dbl("Inss", kRequired), dbl("Fgts", kRequired)}),
        // Slip lines have no key of their own; they are found by their slip.
        table("HoleriteItem",
              {int32("IdFolha"), int32("IdDesc"), text("Referencia", 12), dbl("Credito"),
               dbl("Debito")},
              {index({"IdFolha"})}),
    };
}
