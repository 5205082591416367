/*
 * Defines the twelve tables behind cells and Bible-school classes, six for each, as column and
 * index lists that step1::allTables() joins with the other groups. Inside each set the rows are
 * tied together by number columns: members, friends and meetings carry the code of their group in
 * CdCelula or CdEscola, and a roll-call row carries the group, the person and the meeting. The
 * definitions declare no foreign keys, so the code that writes or deletes rows has to keep these
 * links whole.
 */
#include "data/column_helpers.h"
#include "step1_tables.h"

using namespace zvcol;

// Cells and Bible-school classes share one shape: the group, its members, its
// friends who are not members, its meetings and one roll-call row per person
// and meeting.
QList<TableDef> step1::groupTables() {
    // In the roll-call tables CdData is the Cod of a row in the matching DataReu table, not a
    // date, and CdChamada is a mark inserted by step1::apply(). If member 12 is present at meeting
    // 40 of cell 3, CelulaPresMem holds CdCelula 3, CdMembro 12, CdData 40 and CdChamada 1; an
    // absence would be 2. The index on CdData serves the sheet of one meeting, the paired index
    // the history of one person in one group. CelulaAmigos passes "Cod" as its key by name because
    // that column is a plain int32: an insert must supply the code, while EscolaAmigos gets its
    // own from autoNumber.
    return {
        table("CelulaLider",
              {autoNumber("Cod"), text("Nome", 50, kRequired), text("Endereco", 50),
               int16("CdBairro"), int16("CdCidade"), int32("CdAnfitriao"), int32("CdLider1"),
               int32("CdLider2"), int32("CdLider3"), int32("CdSecretario"), int32("CdTesoureiro"),
               byte("TipoCelula"), date("DataCriacao"), date("DataEncerramento"), byte("QtdMembro"),
               text("FotoGrupo", 50), memo("Obs"), yesNo("Ativo")}),
        table(
            "CelulaMembros",
            {autoNumber("Cod"), int16("CdCelula", kRequired), text("Ordem", 3),
             int32("CdMembro", kRequired), date("DataInclusao"), date("DataSaida"), yesNo("Ativo")},
            {index({"CdCelula"}), index({"CdMembro"})}),
        // Friends are numbered by the cell screen, not by the database.
        table("CelulaAmigos",
              {int32("Cod"), int16("CdCelula", kRequired), text("Nome", 50, kRequired),
               text("Foto", 50), date("DataNasc"), date("DataEntrada"), date("DataSaida"),
               text("Fone", 50), text("Celular", 50), text("Religiao", 50), text("Email", 50),
               yesNo("EnviarMail"), yesNo("Ativo"), text("Endereco", 50), int16("CdBairro")},
              {index({"CdCelula"})}, "Cod"),
        table("CelulaDataReu",
              {autoNumber("Cod"), int32("CdCelula", kRequired), dateTime("Data", kRequired)},
              {index({"CdCelula"})}),
        table("CelulaPresMem",
              {autoNumber("Cod"), int16("CdCelula", kRequired), int32("CdMembro", kRequired),
               int32("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdCelula", "CdMembro"})}),
        table("CelulaPresAmig",
              {autoNumber("Cod"), int16("CdCelula", kRequired), int32("CdAmigo", kRequired),
               int32("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdCelula", "CdAmigo"})}),

        table("EscolaLider",
              {autoNumber("Cod"), text("Nome", 50, kRequired), int32("CdLider1", kRequired),
               int32("CdLider2"), int32("CdLider3"), int32("CdLider4"), byte("TipoEscola"),
               date("DataCriacao"), date("DataEncerramento"), byte("QtdMembro"),
               text("FotoClasse", 50), memo("Obs"), yesNo("Ativo")}),
        table(
            "EscolaMembros",
            {autoNumber("Cod"), int16("CdEscola", kRequired), text("Ordem", 3),
             int32("CdMembro", kRequired), date("DataInclusao"), date("DataSaida"), yesNo("Ativo")},
            {index({"CdEscola"}), index({"CdMembro"})}),
        table("EscolaAmigos",
              {autoNumber("Cod"), int16("CdEscola", kRequired), text("Nome", 50, kRequired),
               date("DataNasc"), text("Fone", 50), text("Celular", 50), text("Religiao", 50),
               text("Email", 50), yesNo("EnviarMail"), text("Foto", 50), date("DataEntrada"),
               date("DataSaida"), yesNo("Ativo"), text("Endereco", 50), int16("CdBairro")},
              {index({"CdEscola"})}),
        table("EscolaDataReu",
              {autoNumber("Cod"), int32("CdEscola", kRequired), dateTime("Data", kRequired)},
              {index({"CdEscola"})}),
        table("EscolaPresMem",
              {autoNumber("Cod"), int16("CdEscola", kRequired), int32("CdData", kRequired),
               int32("CdMembro", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdEscola", "CdMembro"})}),
        table("EscolaPresAmig",
              {autoNumber("Cod"), int16("CdEscola", kRequired), int32("CdAmigo", kRequired),
               int32("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdEscola", "CdAmigo"})}),
    };
}
