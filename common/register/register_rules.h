#pragma once

#include "data/table_def.h"

#include <QList>
#include <QString>
#include <QVariant>

class Database;
class Dataset;
class DbError;

// A column that a register will not save while it is empty, and what the
// user reads then.
struct RequiredField {
    QString field;
    QString message;
};

// Whether a value counts as not filled in: nothing, a text of blanks only,
// or the code 0 of a reference column (0 means "none").
bool isMissingValue(const QVariant& value, ColType type);

// Refuses (RuleError with the field's message, focus on the field) when the
// row being edited lacks the field.
void checkRequiredField(const Dataset& row, const RequiredField& required);

// Writes a text field back without its leading and trailing blanks.
void trimTextField(Dataset& row, const QString& field);

// How two names are taken to be the same.
enum class NameMatch {
    Exact,      // character for character
    IgnoreCase  // without regard to case and accents, blanks around left out
};

// Whether a row of `table` other than the one keyed `ownKey` (null: the row
// is new) already has that name. Table and column names are the program's
// own, never typed by the user; the name travels as a parameter.
bool nameTaken(Database& db, const QString& table, const QString& nameColumn, const QString& name,
               const QVariant& ownKey, NameMatch match,
               const QString& keyColumn = QStringLiteral("Cod"));

// Whether the engine refused a row because a unique key of the table is
// taken (another workstation saved the same number a moment before).
bool isUniqueKeyRefusal(const DbError& error);

// The column the engine found empty where it must be filled ("NOT NULL
// constraint failed: BanMov.CdHistorico", "null value in column
// \"cdhistorico\""); empty when the refusal is another.
QString refusedEmptyColumn(const DbError& error);
