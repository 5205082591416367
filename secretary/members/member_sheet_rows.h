#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Database;

// What the member sheet ("Ficha de Membro") prints of each member: the
// member's columns, the names its codes stand for (Sexo, CidadeNasc,
// UFNasc, EstadoCivil, Bairro, Cidade, UF, Profissao, NivelEscolar,
// Nacionalidade, Sangue, Situacao1, Situacao2, Admissao, Funcao1, Funcao2),
// "NomeRegistro" ("0042 - Maria"), the family's leader ("Lider") and the
// family as one text ("Familia", see familyText).
namespace membersheet {

// One row per member number, in the order given; numbers of no member are
// left out.
QList<QVariantMap> rows(Database& db, const QVariantList& registros);

// The family as the sheet prints it: each member of the family (the member
// included) as "name - kinship / " on one line, then, when the family has
// relatives who are not members, "Outros Familiares:" and the relatives the
// same way. Empty without a family.
QString familyText(Database& db, const QVariant& cdFamilia);

}  // namespace membersheet
