#pragma once

#include <QString>
#include <QVariant>

class Database;
class Dataset;

// The minutes are numbered within their year: a minute's number is the
// highest number of its year + 1, and the table keeps one minute per
// number and year (UNIQUE(Ano, Num)), so two workstations adding minutes at
// once never share a number.
namespace minutes {

// The number the next minute of `year` gets.
int nextNumber(Database& db, int year);

// "A ata nº 3 de 2025 já existe."
QString numberTakenMessage(int number, int year);
QString missingDateMessage();
// The refusal of a save that could not get a free number.
QString numberNotGivenMessage();

// Before a minute is written (it runs inside the save's transaction): Ano
// becomes the year of Data; a new minute that still has the number it was
// given when started, a minute without a number, and a minute whose date
// moved to another year (with the number it had) take the next number of
// their year. A number typed by hand that another minute of the year has is
// refused (RuleError on "Num").
void beforeSave(Dataset& atas, const QVariant& proposedNumber);

// Saves the current minute with beforeSave(), which holds the year's lock
// (so workstations saving minutes of one year at once number them one after
// the other); should another workstation still take the same number, the
// save is tried again with the next one. Throws what post() throws, or
// numberNotGivenMessage() when no number could be had.
void save(Dataset& atas, const QVariant& proposedNumber);

}  // namespace minutes
