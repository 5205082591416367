#pragma once

#include "data/money.h"
#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QDate>
#include <QString>
#include <QVariant>

class Database;

// The firstfruits offerings (table Primicias): the period a listing covers,
// which also bounds the dates that may be saved, what is listed for it, and
// the checks of a row before it is saved.
namespace firstfruits {

// A month of `year` (1..12), or the whole year (0, "Geral").
DateRange monthPeriod(int year, int month);
// The rows of the period, of one donor when `donor` is not null.
SqlCondition listCondition(const DateRange& period, const QVariant& donor = QVariant());
// Sum of Valor over the rows listed.
Money total(Database& db, const SqlCondition& condition);

// A new row's date with "Auto Data": today, kept inside the period.
QDate autoDate(const QDate& today, const DateRange& period);
// The checks of "Salvar" in their order; throws RuleError (message and
// field) for a date outside the period or an amount of zero or less.
void checkSave(const QVariant& date, const QVariant& valor, const DateRange& period);

// The information line: "Valores Referente:   Março - 2024".
QString monthDescription(const QString& monthWord, int year);
// "Valores Referente período:   01/03/2024 - 15/03/2024 de: Ana Souza".
QString datesDescription(const QString& first, const QString& last,
                         const QString& donorName = QString());

QString beforePeriodText();     // "Data não pode ser menor que a Data inicial do período!"
QString afterPeriodText();      // "Data não pode ser maior que a Data final do período!"
QString notPositiveText();      // "Valor não pode ser igual ou menor que zero!"
QString nothingToDeleteText();  // "Não existe Registro para Deletar!"
QString deleteQuestion();       // "Tem certeza que deseja Deletar este Registro?"

}  // namespace firstfruits
