#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class Database;
class Dataset;

// The rules of the visitor register ("Cadastro de Visitas").
namespace visitorrules {

// Before a visitor is saved: the birthday key DiaAniv ("MM/DD") follows the
// birth date, and an emptied birth date empties it (a stale key would keep
// the visitor in the birthday lists).
void beforeSave(Dataset& visitor);

// A visitor with activities cannot be removed (RuleError with the message).
void checkRemove(Database& db, const QVariant& visitorCod);
QString removeRefusal();

// The e-mail tool: the visitor's address, or the message when there is none.
QString noEmailMessage();
// "Enviar" with an empty list, or without subject.
QString noAddressesMessage();
QString noSubjectMessage();

}  // namespace visitorrules
