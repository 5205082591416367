#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The churches the church corresponds with ("Cadastro de Igrejas").
namespace churches {

// The four addresses of a church, in the order the "TODOS" message takes
// them: Email, PrEmail, SecEmail, TesEmail.
QStringList addresses(const QVariantMap& church);
QStringList addressColumns();

// "GERAL": the heading, two empty lines, then every address that is not
// empty, church by church.
QStringList generalEmailLines(const QList<QVariantMap>& churches);

// The label kinds of "Etiquetas": 0 "Igreja", 1 "Pastor", 2 "Secretario",
// 3 "Tesoureiro"; the lines above the street.
QStringList labelNameLines(int kind);

}  // namespace churches
