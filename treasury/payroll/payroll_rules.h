#pragma once

#include "data/money.h"
#include "query/sql_condition.h"

#include <QDate>
#include <QString>
#include <QVariant>

class Database;
class Dataset;

// The payroll's rules: slips of one person and reference month, made of
// lines of earnings and deductions. Refusals are RuleError with the text the
// user sees and the field to focus.
namespace payroll {

// --- slips ----------------------------------------------------------------
// What "Salvar" checks and mends on a slip before it is written: a person,
// a valid date not after today; negative month, year, INSS and FGTS made
// positive; a month of 1 to 12 and a year of 2010 to 2100.
void prepareSlipForSave(Dataset& slip, const QDate& today);

// A new slip: today, the current month and year, INSS and FGTS 0.
void startSlip(Dataset& slip, const QDate& today);
// Choosing the person of a slip being inserted proposes their usual INSS and FGTS.
void proposePersonValues(Database& db, Dataset& slip);

struct SlipTotals {
    Money cred;
    Money deb;
    Money total() const { return cred - deb; }
};
SlipTotals slipTotals(Database& db, const QVariant& idFolha);

// --- lines ----------------------------------------------------------------
// A description and at least one of the amounts; amounts never negative.
void prepareLineForSave(Dataset& line);

// --- searches of the "CONSULTA" panel -----------------------------------------
// Each gives the condition of the slips' Where line, or a RuleError with the
// panel's message. Slips are listed newest first.
SqlCondition slipsByCode(const QString& first, const QString& last);
SqlCondition slipsByReference(const QString& month, const QString& year);
SqlCondition slipsByPerson(const QVariant& idFunc);
// "Padrão": how many of the newest slips are listed.
constexpr int kLatestSlips = 15;

// Removes a slip and its lines, in one transaction.
void removeSlip(Database& db, const QVariant& idFolha);

// --- people -----------------------------------------------------------------
// Name and CPF required ("Preencha o Campo Nome !", "Preencha o Campo CPF !"),
// the CPF kept as digits only and not another person's ("Este CPF já está
// cadastrado."). Returns whether another person has the same name (the
// screen then asks).
bool preparePersonForSave(Database& db, Dataset& person);
// Removes a person with all their slips and the slips' lines, in one transaction.
void removePerson(Database& db, const QVariant& idFunc);

// --- descriptions -------------------------------------------------------------
// A description required and unique, compared by the database on the whole text.
void prepareDescriptionForSave(Database& db, Dataset& description);
// Whether any slip line uses the description.
bool descriptionInUse(Database& db, const QVariant& idDesc);

// A CPF stored as its eleven digits, shown with its dots and dash
// ("123.456.789-09"); anything else as it is.
QString cpfShown(const QString& digits);

}  // namespace payroll
