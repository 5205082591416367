/*
 * Defines the tables for the agenda, the minutes and their votes, contacts, documents, churches
 * and a separate address list, which step1::allTables() puts last. Contatos and Igrejas store
 * CdBairro and CdCidade as codes, so showing the names takes a lookup in the registers;
 * AgendaContato stores Bairro, Cidade and Uf as text and needs none.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

QList<TableDef> step1::recordTables() {
    // An agenda row cannot be saved without Data, Hora and Atividade, and the index on Data serves
    // lookups by day. Votes hang on their minutes through CdAta: minutes with Cod 7 and two votes
    // have two AtasVoto rows with CdAta 7, which the index finds together. CdAta refers to Cod,
    // not to Num, the number that Atas keeps beside the year.
    return {
        // Hora holds a time of day; the main window's reminder reads Data and
        // Realizado.
        table("Agenda",
              {autoNumber("Cod"), date("Data", kRequired), time("Hora", kRequired),
               text("Atividade", 60, kRequired), memo("Obs"), text("Fone", 20), text("Celular", 20),
               yesNo("Realizado"), date("DataOk")},
              {index({"Data"})}),
        table("Atas", {autoNumber("Cod"), date("Data"), int16("Ano"), int16("Num"), memo("Ata")}),
        table("AtasVoto",
              {autoNumber("Cod"), int16("CdAta"), text("Voto", 15), text("Descricao", 40)},
              {index({"CdAta"})}),
        table("Contatos",
              {autoNumber("Cod"), text("Nome", 70, kRequired), text("Contato", 25),
               text("Endereco", 40), int16("CdBairro"), int16("CdCidade"), text("Cep", 10),
               text("Fone1", 14), text("Fone2", 14), text("Celular", 14), text("Email", 70),
               text("HomePage", 50), int16("CdAtividade"), text("Servicos", 70), memo("Obs"),
               date("DataCadastro")}),
        table("Documento", {autoNumber("Cod"), text("Nome", 30), memo("Texto"), date("Data")}),
        table("Igrejas", {autoNumber("Cod"),      text("Nome", 60),       text("Missao", 40),
                          text("Endereco", 50),   int16("CdBairro"),      int16("CdCidade"),
                          text("CEP", 12),        text("Fone", 12),       text("Site", 50),
                          text("Email", 50),      text("Pastor", 50),     text("PrFone", 12),
                          text("PrCelular", 12),  text("PrEmail", 50),    text("Secretario", 50),
                          text("SecFone", 12),    text("SecCelular", 12), text("SecEmail", 50),
                          text("Tesoureiro", 50), text("TesFone", 12),    text("TesCelular", 12),
                          text("TesEmail", 50)}),
        table("AgendaContato",
              {autoNumber("Registro"), text("Igreja", 40), text("Nome", 50), text("Endereco", 50),
               text("Bairro", 40), text("Cidade", 40), text("Uf", 2), text("Fone1", 12),
               text("Local1", 20), text("Fone2", 12), text("Local2", 20), text("Fone3", 12),
               text("Local3", 20), text("Fone4", 12), text("Email1", 50), text("Email2", 50)}),
    };
}
