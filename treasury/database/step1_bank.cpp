/*
 * Describes the bank tables as plain data and touches no database. step1::allTables() joins this
 * list to the other groups, and step1::apply() creates each table from it. Links such as CdBanco
 * and CdAdmConta are plain 16-bit columns with no foreign key declared, so these definitions do
 * not stop a row from naming a parent that does not exist.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

// BanMov and ChqEmit stay here without what step 2 adds (FitId with its index, and the unique
// index on CdAgencia and NrChq). With FitId already listed, step 2's ADD COLUMN would fail on a
// new database.
QList<TableDef> step1::bankTables() {
    return {
        table("BanNome", {autoNumber("Cod"), text("Banco", 50, kRequired)}),
        table("BanAgen", {autoNumber("Cod"), int16("CdBanco"), text("Agencia", 7, kRequired),
                          text("Conta", 12, kRequired), text("Nome", 30, kRequired),
                          date("InicioAtividade"), yesNo("Abertura"), yesNo("Ativo")}),
        table("BanHist", {autoNumber("Cod"), text("Historico", 20), yesNo("Cred"), yesNo("Deb")}),
        // Movements are read per account and month, for years on end.
        table("BanMov",
              {autoNumber("Cod"), int16("CdAdmConta"), date("Data"), int16("CdHistorico"),
               text("Doc", 10), text("Obs", 50), dbl("Credito"), dbl("Debito"), dbl("Saldo"),
               yesNo("Cred"), yesNo("Baixa")},
              {index({"CdAdmConta", "Data"})}),
        table("BanFech",
              {autoNumber("Cod"), int16("CdAdmConta"), int16("CdPeriodo"), int16("CdMes"),
               dbl("SaldoIni"), dbl("Creditos"), dbl("Debitos"), dbl("SaldoFim"), yesNo("Ok")},
              {index({"CdAdmConta", "CdPeriodo"})}),
        table("ChqEmit", {autoNumber("Cod"), int16("CdAgencia"), text("NrChq", 8),
                          date("DataEmissao"), date("BomPara"), text("PagoPara", 50),
                          text("Obs", 50), dbl("Valor"), date("DataCompens"), yesNo("Ok")}),
        table("ChqReceb",
              {autoNumber("Cod"), int16("CdDoador"), int16("Recibo"), int16("CdBanco"),
               text("Agencia", 6), text("Cheque", 8), text("Correntista", 40), dbl("Valor"),
               date("Data"), date("BomPara"), date("DataMov"), text("Movimento", 40), yesNo("Ok")}),
    };
}
