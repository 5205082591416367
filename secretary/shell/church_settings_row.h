#pragma once

#include <QList>
#include <QPair>
#include <QString>

class AppSettings;
class Database;

// The church's identification (name, mission, address, neighbourhood, city,
// state, postal code) is typed on the first start with the master user and
// changed later by a master in "Registro". An installation may also give it in section [Igreja] of
// the settings file (keys Igreja, Missao, Endereco, Bairro, Cidade, Uf, Cep); it is copied into the
// settings row while that row has no church name yet. Returns true when it was copied.
namespace ChurchSettingsRow {
bool fillFromSettings(Database& db, const AppSettings& settings);

// Column and value of the identification typed on the first start or by a
// master in "Registro": Igreja, Endereco, Bairro, Cidade, Uf, Cep. Other
// columns are refused; the row keeps what it has beyond these.
using Values = QList<QPair<QString, QString>>;
void write(Database& db, const Values& values);
QString churchNameMissingText();  // "Informe o nome da Igreja!"
}  // namespace ChurchSettingsRow
