#pragma once

#include <QList>
#include <QPair>
#include <QString>

class Database;

// The first start of a database without users: the master user and the
// church's identification (row `Zelvara`) are given together, so that no
// caption, login window or report header ever shows an empty church.
namespace FirstStart {

// Column and value of the church's identification: Igreja, Endereco,
// Bairro, Cidade, UF, Cep.
using ChurchValues = QList<QPair<QString, QString>>;

QString churchNameMissingText();  // "Informe o nome da Igreja!"

// Checks the master as "Adicionar" does, then the church's name; writes
// both in one transaction, or nothing.
void create(Database& db, const QString& name, const QString& password, const ChurchValues& church);

// The identification alone (the settings row keeps its other columns).
void writeChurch(Database& db, const ChurchValues& church);

}  // namespace FirstStart
