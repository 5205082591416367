#pragma once

#include <QList>
#include <QVariantMap>

class Database;

// The rows of the printed member list, by name: Registro, Nome, Email,
// Endereco, Bairro, Cep, Cidade, UF, Fone, Celular, FoneComercial (the
// neighbourhood's and city's names come with the row).
namespace memberlist {

enum class Members { Current, DeadArchive, FamilyLeaders };

QList<QVariantMap> rows(Database& db, Members members);

}  // namespace memberlist
