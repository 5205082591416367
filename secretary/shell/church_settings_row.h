#pragma once

class AppSettings;
class Database;

// The church's identification (name, mission, address, neighbourhood, city,
// state, postal code) is shown by the program but edited by none of its
// screens. An installation gives it in section [Igreja] of the settings file
// (keys Igreja, Missao, Endereco, Bairro, Cidade, Uf, Cep); it is copied into
// the settings row while that row has no church name yet. Returns true when
// it was copied.
namespace ChurchSettingsRow {
bool fillFromSettings(Database& db, const AppSettings& settings);
}
