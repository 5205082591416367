/*
 * Describes three scratch tables as data, for totals per expense group and per congregation;
 * step1::allTables() puts them last, and they are created in the database like the other tables,
 * not as temporary ones.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

QList<TableDef> step1::workTables() {
    return {
        table("TmpResuDesp", {autoNumber("Cod"), int16("CdDesp1"), text("Descricao", 50),
                              currency("Valor"), yesNo("Ok")}),
        // Cod of these two is the congregation's code, written by the listing.
        table("TmpDebCred", {autoNumber("Cod"), int16("CdCongreg"), currency("VrCred"),
                             currency("VrDeb"), yesNo("Ok")}),
        table("TmpResCampo",
              {autoNumber("Cod"), int32("CdCampo"), int32("CdCongreg"), currency("VrCred"),
               currency("VrDeb"), currency("VrSaldo"), yesNo("Ok")}),
    };
}
