/*
 * Defines the small lists of names that other tables refer to by code. Those with the common shape
 * come from simpleRegister(), given a name and a text size; the ones with further columns or a key
 * of their own are spelled out with table().
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

QList<TableDef> step1::registerTables() {
    // Ceps has text as its key, so the typed form matters: "12345-678" and "12345678" would be two
    // different rows. CelulaTipo has no autoNumber, so whoever inserts a type supplies its Cod.
    return {
        simpleRegister("Bairro", 30),
        table("Cidade", {autoNumber("Cod"), text("Nome", 30), text("UF", 2)}),
        // Postal codes are keyed by the code itself, typed as "99999-999".
        table("Ceps",
              {text("Cep", 12), text("Nome", 50), text("Obs", 30), int16("CdBairro"),
               int16("CdCidade")},
              {}, "Cep"),
        simpleRegister("EstadoCivil", 20),
        simpleRegister("Sexo", 15),
        simpleRegister("Profissao", 30),
        simpleRegister("NivelEscolar", 30),
        simpleRegister("Nacionalidade", 20),
        simpleRegister("Sangue", 15),
        simpleRegister("Congreg", 20),
        simpleRegister("Admissao", 30),
        simpleRegister("Remocao", 30),
        simpleRegister("SituEclesia1", 20),
        table("SituEclesia2", {autoNumber("Cod"), int16("CdEclesia"), text("Nome", 30)}),
        simpleRegister("FuncEcles1", 30),
        table("FuncEcles2", {autoNumber("Cod"), int16("CdFuncao"), text("Nome", 25)}),
        table("Credencial", {autoNumber("Cod"), text("Nome", 30), date("DataValidade")}),
        simpleRegister("Parentesco", 15),
        simpleRegister("FaixaEtaria", 20),
        simpleRegister("Religiao", 50),
        simpleRegister("VisitaSitu", 20),
        simpleRegister("ContatosAtiv", 30, kRequired),
        // Cell types carry codes of their own, given by their register.
        table("CelulaTipo", {int32("Cod"), text("Nome", 50)}, {}, "Cod"),
        simpleRegister("CelulaChamada", 50),
        simpleRegister("EscolaTipo", 50, kRequired),
        simpleRegister("EscolaChamada", 20, kRequired),
    };
}
