/*
 * Describes the tables of payables, payment receipts, dues and firstfruits as data, which
 * step1::allTables() adds after the bank group. Pgto keeps its amounts in dbl columns while the
 * other three use currency, so a value that passes between them changes column type.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

// Parcela in Pgto stays at five characters here because step 3 widens it to ten; "12/36" fits,
// "120/360" needs seven. The index on PgtoOk and DataVcto lets a query fix the paid state and read
// the rows by due date.
QList<TableDef> step1::payableTables() {
    return {
        table(
            "Pgto",
            {autoNumber("Cod"), text("Doc", 10), text("Fornecedor", 40), int16("CdDesp1"),
             int16("CdDesp2"), int16("CdDepartamento"), int16("CdForPgto"), int16("CdCongreg"),
             date("DataReg"), date("DataVcto"), date("DataPgto"), text("Parcela", 5), dbl("Valor"),
             dbl("Juros"), dbl("Desconto"), dbl("Total"), text("Obs", 40), yesNo("PgtoOk")},
            {index({"PgtoOk", "DataVcto"})}),
        table("ReciboPgto",
              {autoNumber("Cod"), date("Data"), currency("Valor"), memo("Descric"),
               text("Favorecido", 100), text("Endereco", 100), text("Bairro", 50),
               text("Cidade", 50), text("Doc", 30), int16("CdCongreg"), int16("CdDepart"),
               int16("CdDesp1"), int16("CdDesp2"), text("Histor", 50), text("Obs", 50),
               yesNo("Utilizado"), yesNo("BaixaOk")}),
        // Codes of 16 bits without sign are kept in 32-bit columns, which hold
        // their whole range.
        table("Mensalidades",
              {autoNumber("Cod"), int32("CdDoador"), text("Parcela", 5), date("DataCd"),
               date("DataVc"), date("DataPg"), currency("Valor"), currency("Desconto"),
               currency("Acrescimo"), currency("Total"), int32("CdOferta"), int32("CdDepart"),
               int32("CdCongreg"), yesNo("LancadoCaixa"), int32("CdFormaPagto"), int32("Status")},
              {index({"CdDoador"})}),
        table("Primicias", {autoNumber("Cod"), int32("CdDoador", kRequired),
                            date("Data", kRequired), currency("Valor", kRequired)}),
    };
}
