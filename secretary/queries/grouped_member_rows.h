#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

class Database;

// Rows of the lists that print members under headings (a function, a
// city, an age band), read in one statement for all the headings.
namespace groupedrows {

// Current ministries (FuncEclesMem with Ativo) of one main function, or of
// every function when `function` is null: Funcao, Nome, SubFuncao,
// DataConsag, DataInicio, Obs; by function name, then the list's order.
QList<QVariantMap> ministries(Database& db, const QVariant& function);

// Writes each ministry's member name, cut to 12 characters, into its
// `Ordem`, the order the list reads them in. Returns the ministries
// touched (0: nothing to order).
int orderMinistriesByName(Database& db);

// The members of main situation 1 of every city: Cidade, Nome; by city
// name, then member name.
QList<QVariantMap> membersByCity(Database& db);

// Members of main situations 1 to 3 by the main function on their
// credential, one function or every function (null): Func_1, CdFuncEcl1,
// Registro, Codigo, Nome, Endereco, Bair_ro, Cida_de, Fone, Celular,
// FoneComercial, Email, DataNascimento; by function name, then member name.
QList<QVariantMap> membersByMainFunction(Database& db, const QVariant& function);

// Current members of one age band, or of every band when `band` is null:
// Faixa, CdFaixaEtaria, Registro, Nome, Fone, Celular; by band name, then
// member name.
QList<QVariantMap> membersByAgeBand(Database& db, const QVariant& band);

}  // namespace groupedrows
