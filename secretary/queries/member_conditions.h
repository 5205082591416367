#pragma once

#include "query/sql_condition.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// The conditions the member query screens choose members by. Codes come
// from lists and choices; every value travels bound, never in the text.
namespace memberquery {

// The main situation of removed members (the dead archive) and the one the
// children's list shows.
constexpr int kRemovedSituation = 4;
constexpr int kChildrenSituation = 2;

// The situation filter of most lists: every current member (null code),
// the dead archive (the removed situation), or the current members of one
// situation.
SqlCondition situation(const QVariant& code);
// The lists where a chosen situation is not restricted to current members
// (phones, e-mails, birthdays): null gives the current members, a code
// every member of that situation, removed or not.
SqlCondition situationAnyState(const QVariant& code);
// The report's line for the filter: "Todos Membros" or
// "Situação Eclesiástica: " + name.
QString situationLine(bool all, const QString& name);

// CdSexo: 0 any sex (a sex is always recorded: CdSexo > 0), 1 male, 2 female.
SqlCondition sex(int code);

// Whether a text column holds something. An empty column is the empty text
// or null: a member whose phone was never typed has no phone either.
enum class Presence { Any, Filled, Blank };
SqlCondition presence(const QString& column, Presence presence);

// The phone list's "  Opções  " with the report line of each.
QStringList phoneChoices();
SqlCondition phoneChoice(int index);
QString phoneChoiceLine(int index);
constexpr int kCompletePhoneList = 7;

}  // namespace memberquery
