#include "schema_columns.h"
#include "step1_tables.h"

using namespace seccol;

// Cells and Bible-school classes share one shape: the group, its members, its
// friends who are not members, its meetings and one roll-call row per person
// and meeting.
QList<TableDef> step1::groupTables() {
    return {
        table("CelulaLider", {autoNumber("Cod"), text("Nome", 50, kRequired), text("Endereco", 50),
                              integer("CdBairro"), integer("CdCidade"), longInt("CdAnfitriao"),
                              longInt("CdLider1"), longInt("CdLider2"), longInt("CdLider3"),
                              longInt("CdSecretario"), longInt("CdTesoureiro"), byte("TipoCelula"),
                              date("DataCriacao"), date("DataEncerramento"), byte("QtdMembro"),
                              text("FotoGrupo", 50), memo("Obs"), yesNo("Ativo")}),
        table("CelulaMembros",
              {autoNumber("Cod"), integer("CdCelula", kRequired), text("Ordem", 3),
               longInt("CdMembro", kRequired), date("DataInclusao"), date("DataSaida"),
               yesNo("Ativo")},
              {index({"CdCelula"}), index({"CdMembro"})}),
        // Friends are numbered by the cell screen, not by the database.
        table("CelulaAmigos",
              {longInt("Cod"), integer("CdCelula", kRequired), text("Nome", 50, kRequired),
               text("Foto", 50), date("DataNasc"), date("DataEntrada"), date("DataSaida"),
               text("Fone", 50), text("Celular", 50), text("Religiao", 50), text("Email", 50),
               yesNo("EnviarMail"), yesNo("Ativo"), text("Endereco", 50), integer("CdBairro")},
              {index({"CdCelula"})}, "Cod"),
        table("CelulaDataReu",
              {autoNumber("Cod"), longInt("CdCelula", kRequired), dateTime("Data", kRequired)},
              {index({"CdCelula"})}),
        table("CelulaPresMem",
              {autoNumber("Cod"), integer("CdCelula", kRequired), longInt("CdMembro", kRequired),
               longInt("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdCelula", "CdMembro"})}),
        table("CelulaPresAmig",
              {autoNumber("Cod"), integer("CdCelula", kRequired), longInt("CdAmigo", kRequired),
               longInt("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdCelula", "CdAmigo"})}),

        table("EscolaLider",
              {autoNumber("Cod"), text("Nome", 50, kRequired), longInt("CdLider1", kRequired),
               longInt("CdLider2"), longInt("CdLider3"), longInt("CdLider4"), byte("TipoEscola"),
               date("DataCriacao"), date("DataEncerramento"), byte("QtdMembro"),
               text("FotoClasse", 50), memo("Obs"), yesNo("Ativo")}),
        table("EscolaMembros",
              {autoNumber("Cod"), integer("CdEscola", kRequired), text("Ordem", 3),
               longInt("CdMembro", kRequired), date("DataInclusao"), date("DataSaida"),
               yesNo("Ativo")},
              {index({"CdEscola"}), index({"CdMembro"})}),
        table("EscolaAmigos",
              {autoNumber("Cod"), integer("CdEscola", kRequired), text("Nome", 50, kRequired),
               date("DataNasc"), text("Fone", 50), text("Celular", 50), text("Religiao", 50),
               text("Email", 50), yesNo("EnviarMail"), text("Foto", 50), date("DataEntrada"),
               date("DataSaida"), yesNo("Ativo"), text("Endereco", 50), integer("CdBairro")},
              {index({"CdEscola"})}),
        table("EscolaDataReu",
              {autoNumber("Cod"), longInt("CdEscola", kRequired), dateTime("Data", kRequired)},
              {index({"CdEscola"})}),
        table("EscolaPresMem",
              {autoNumber("Cod"), integer("CdEscola", kRequired), longInt("CdData", kRequired),
               longInt("CdMembro", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdEscola", "CdMembro"})}),
        table("EscolaPresAmig",
              {autoNumber("Cod"), integer("CdEscola", kRequired), longInt("CdAmigo", kRequired),
               longInt("CdData", kRequired), byte("CdChamada")},
              {index({"CdData"}), index({"CdEscola", "CdAmigo"})}),
    };
}
