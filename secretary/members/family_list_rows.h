#pragma once

#include <QList>
#include <QVariantMap>

class Database;

// What "Cadastro de Famílias" prints: every family leader by name, each with
// the members of its family (the leader among them) and its relatives who
// are not members, by name. Members and relatives come as Nome, Parentesco,
// Fone and Celular; the leader as Registro, Nome and CdFamilia.
namespace familylist {

struct Family {
    QVariantMap leader;
    QList<QVariantMap> members;
    QList<QVariantMap> relatives;
};

// Three statements, whatever the number of families.
QList<Family> read(Database& db);

}  // namespace familylist
