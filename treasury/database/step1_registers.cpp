/*
 * Describes the registers that the rest of the treasury refers to by code: settings, donors,
 * places, departments, expense groups, suppliers, assets, users and the access log.
 * step1::allTables() puts this group first, and step1::apply() then creates the tables and fills
 * Sexo and the settings row. Other tables store the Cod of a row here in a Cd column, without a
 * declared foreign key, so a register row can be deleted while its code is still in use elsewhere.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

// Zelvara and Login have no auto-number column, so they pass the name of their key as the last
// argument. In Zelvara no column is marked required, which lets step1::apply() insert the settings
// row with Cod 1 and nothing else. An Ativo flag is not required either, so a row inserted without
// it holds no value; the data module filters donors and departments on Ativo = true and would not
// list such a row, hence its insert handlers set the flag. Patrim has no unique index on Numero
// here because step 6 adds it. CdCampo in Congreg is 32 bits wide, unlike the 16-bit links around
// it.
QList<TableDef> step1::registerTables() {
    return {
        // The church's settings: one row, keyed by the church's code.
        table("Zelvara", {int16("Cod"),          text("Igreja", 70),      text("Endereco", 60),
                          text("Bairro", 40),    text("Cidade", 40),      text("UF", 2),
                          text("Cep", 12),       text("CNPJ", 20),        text("Fone", 20),
                          text("Mail", 40),      text("Site", 40),        text("TelaFundo", 150),
                          text("Logotipo", 150), int16("CdPastor"),       int16("CdSecretario"),
                          int16("CdTesoureiro"), text("BackupOrig", 150), text("BackupDest", 150),
                          text("Mensage1", 100), text("Mensage2", 100)},
              {}, "Cod"),
        table("Doador", {autoNumber("Cod"),     int16("CdCongreg"),
                         int16("CdMinisterio"), text("Nome", 70, kRequired),
                         text("Endereco", 50),  int16("CdBairro"),
                         int16("CdCidade"),     text("Cep", 12),
                         text("Fone", 12),      text("Celular", 12),
                         text("Email", 50),     date("DataNasc"),
                         text("CPF", 15),       text("RG", 25),
                         yesNo("Ativo"),        text("NossoNr", 12),
                         text("Obs", 100),      int16("CdSexo"),
                         text("DiaAniv", 5),    yesNo("Mensalidade")}),
        table("Cidade", {autoNumber("Cod"), text("Nome", 50, kRequired), text("UF", 2)}),
        table("Bairro", {autoNumber("Cod"), text("Nome", 50, kRequired)}),
        table("Oferta",
              {autoNumber("Cod"), text("Nome", 40, kRequired), yesNo("Ativo"), yesNo("Chk")}),
        table("Depart", {autoNumber("Cod"), text("Nome", 30, kRequired), yesNo("Ativo")}),
        table("Desp1", {autoNumber("Cod"), text("Nome", 70, kRequired), yesNo("Ativo")}),
        table("Desp2",
              {autoNumber("Cod"), int16("CdDesp1"), text("Nome", 70, kRequired), yesNo("Ativo")}),
        table("Congreg",
              {autoNumber("Cod"), text("Nome", 50, kRequired), yesNo("Ativo"), int32("CdCampo")}),
        table("FormaPgto", {autoNumber("Cod"), text("Nome", 20, kRequired)}),
        table("Ministerio", {autoNumber("Cod"), text("Nome", 15, kRequired), yesNo("Ativo")}),
        table("FornecAtividade", {autoNumber("Cod"), text("Nome", 30, kRequired)}),
        table("Sexo", {autoNumber("Cod"), text("Nome", 12)}),
        table("Campo", {autoNumber("Cod"), text("Nome", 40, kRequired)}),
        table("AgeFon", {autoNumber("Cod"), text("Nome", 40), text("Fone1", 20), text("Fone2", 20),
                         text("Celular", 20), text("Email", 40), text("Obs", 30)}),
        table("Fornec",
              {autoNumber("Cod"), text("Nome", 40), text("Contato", 25), text("Endereco", 40),
               int16("CdBairro"), int16("CdCidade"), text("Cep", 10), text("Fone1", 14),
               text("Fone2", 14), text("Celular", 14), text("Email", 50), text("HomePage", 50),
               int16("CdAtividade"), text("Servicos", 50), memo("Obs")}),
        table("Patrim", {autoNumber("Cod"), dbl("Numero"), text("Nome", 40), text("Marca", 20),
                         text("Modelo", 20), text("Serie", 20), dbl("Quantidade"), dbl("Valor"),
                         text("Estado", 30), int16("CdDepart"), text("Responsavel", 30),
                         text("Local", 30), date("DataEntrada"), text("Fornecedor", 40),
                         date("DataSaida"), text("Motivo", 40), yesNo("Ativo")}),
        // Users, keyed by name. Senha holds an argon2id hash string, never the
        // password itself.
        table("Login",
              {text("Usuario", 12, kRequired), text("Senha", 128, kRequired), yesNo("Master"),
               yesNo("Salvar"), text("Doc", 20), date("DataNasc"), text("NomeMae", 20)},
              {}, "Usuario"),
        // One row per session; the hours are times of day.
        table("Acesso", {autoNumber("Cod"), text("Usuario", 12), date("DataIni"), time("HoraIni"),
                         date("DataFim"), time("HoraFim"), time("Tempo")}),
    };
}
