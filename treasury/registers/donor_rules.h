#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

class Database;
class Dataset;

// The birthday key of a donor: month and day of the date of birth as
// "mm/dd", so that text order is calendar order; null without a date.
QVariant birthdayKey(const QVariant& dataNasc);

// Whether a donor other than `ownCod` (null: a new donor) has exactly this
// name; inactive donors count too.
bool donorNameTaken(Database& db, const QString& name, const QVariant& ownCod);

QString donorNameTakenMessage();

// The code of the donor registered last; null when there is none.
QVariant lastDonorCod(Database& db);

// What a donor row gets before it is written: DiaAniv from DataNasc, then the
// duplicate-name test (RuleError on "Nome"). The required fields are the
// register's own check.
void prepareDonorForSave(Dataset& donor);
