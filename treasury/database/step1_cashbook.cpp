#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

QList<TableDef> step1::cashBookTables() {
    return {
        // The calendar of accounting months; month closing takes Cod + 1 as the
        // next period, so Cod is the key.
        table("Periodo",
              {int16("Cod"), int16("CdMes"), date("DataIni"), date("DataFim"), yesNo("Ok")}, {},
              "Cod"),
        table("Mes", {autoNumber("Cod"), text("Nome", 10)}),
        // The screens read waiting entries by Baixa and date, and a donor's history.
        table("Creditos",
              {autoNumber("Cod"), date("Data"), int16("CdDoador", kRequired),
               int16("CdOferta", kRequired), int16("CdDepart", kRequired),
               int16("CdCongreg", kRequired), int16("CdMinisterio", kRequired), text("Obs", 50),
               dbl("Credito", kRequired), yesNo("Baixa"), text("Doc", 10), text("MesRef", 7),
               int16("CdForPagto"), yesNo("Print"), byte("CdMes")},
              {index({"Baixa", "Data"}), index({"CdDoador"})}),
        table("Debitos",
              {autoNumber("Cod"), int16("CdDepart", kRequired), int16("CdDesp1", kRequired),
               int16("CdDesp2", kRequired), int16("CdCongreg", kRequired), text("Doc", 10),
               date("Data", kRequired), text("Historico", 50, kRequired), text("Obs", 50),
               dbl("Debito", kRequired), yesNo("Baixa"), text("MesRef", 7), int16("CdForPagto"),
               text("Imagem", 150)},
              {index({"Baixa", "Data"})}),
        // One row per opened period: the unique index keeps two workstations
        // from opening the same month twice.
        table("CaixaFech",
              {autoNumber("Cod"), int16("CdPeriodo"), int16("CdMes"), dbl("SaldoIni"),
               dbl("Creditos"), dbl("Debitos"), dbl("SaldoFim"), yesNo("Ok")},
              {uniqueIndex({"CdPeriodo"})}),
        // At most one balance row per department and period, whoever writes it.
        table("DepartSaldo",
              {autoNumber("Cod"), int16("CdPeriodo"), int16("CdMes"), int16("CdDepart"),
               dbl("SaldoIni"), dbl("Entradas"), dbl("Saidas"), dbl("TransCred"), dbl("TransDebi")},
              {uniqueIndex({"CdPeriodo", "CdDepart"})}),
        table("DepartTrans",
              {autoNumber("Cod"), int16("CdPeriodo"), int16("CdMes"), date("Data", kRequired),
               int16("CdDepDebi"), int16("CdDepCred"), text("Motivo", 50), dbl("Valor", kRequired),
               yesNo("Blz")},
              {index({"CdPeriodo"})}),
        table("Pend", {autoNumber("Cod"), int16("CdCongreg"), int16("CdDepart"), int16("CdDesp1"),
                       int16("CdDesp2"), text("Doc", 10), date("Data"), text("Historico", 40),
                       text("Obs", 40), dbl("Valor"), date("DataBaixa"), yesNo("Baixa")}),
        table("CaixaResumo",
              {autoNumber("Cod"), date("Data"), text("Doc", 10), text("Historico", 50),
               text("Mov1", 70), text("Mov2", 70), text("Obs", 50), dbl("Credito"), dbl("Debito"),
               dbl("Saldo"), yesNo("Ativo")}),
    };
}
