#pragma once

#include "cashbook/entry_book.h"
#include "cashbook/open_period.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class Database;
class Dataset;

// A message for the user and the field to put the focus on afterwards.
struct Notice {
    enum class Kind { Information, Warning, Plain };
    Notice(const QString& text, const QString& focus = QString(), Kind boxKind = Kind::Information,
           const QString& boxTitle = QString())
        : message(text), field(focus), kind(boxKind), title(boxTitle) {}
    QString message;
    QString field;
    Kind kind = Kind::Information;
    QString title;  // empty: the program's name
};

namespace entries {

// --- free rows ----------------------------------------------------------------
// Takes the free row with the lowest Cod for a new entry: it becomes a waiting
// entry of the period (Baixa False, the period's reference month, `date` when
// given) with the book's claim columns emptied. Two workstations never take
// the same row. Nothing when there is no free row.
std::optional<int> claimFreeRow(Database& db, const EntryBook& book, const CashPeriod& period,
                                const std::optional<QDate>& date);
// Turns a waiting entry back into a free row: Baixa and `nulls` emptied,
// `zeros` set to 0. False (and nothing changed) when the entry is no longer
// waiting: confirmed or removed meanwhile at another workstation.
bool releaseRow(Database& db, const EntryBook& book, int cod, const QStringList& nulls,
                const QStringList& zeros);

// --- saving -------------------------------------------------------------------
// Saves the entry being edited or inserted, its amount rounded to four
// decimals. `row` writes only entries that still wait (its write condition
// "Baixa = false", which EntryData sets): one that another workstation
// confirmed or removed since it was read is not overwritten, the save is
// refused with noLongerWaitingMessage() and the row stays in edit.
// An entry of a month that another workstation has closed since the screen
// opened is refused with monthClosedElsewhereText().
void saveWaitingEntry(Dataset& row, const EntryBook& book, const CashPeriod& period);
QString noLongerWaitingMessage();

// --- checks on leaving a field --------------------------------------------------
// A date after today is refused on leaving the date edit (the screen then
// puts today in its place).
std::optional<Notice> dateOnLeaving(const QDate& date, const QDate& today);
// The reference month on leaving its edit: not a month at all, or suspiciously
// far from the period (the value stays, the user is only warned).
std::optional<Notice> referenceMonthOnLeaving(const QString& mesRef, const CashPeriod& period);

// --- the caption reminder -------------------------------------------------------
// The current waiting entry is a week old or more.
bool confirmationReminderDue(const QDate& entryDate, const QDate& today);
QString reminderCaption(const QString& caption);

// A code column read as a number: 0 for none (null or 0).
int codeOf(const QVariant& value);

}  // namespace entries
