#pragma once

#include "data/money.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

// How the programs write and read amounts, dates, codes and times. Qt Core
// only, so that rules code can format messages the same way the screens do.
namespace formats {

// ",0.00": "1.234,56", "-0,50", "0,00". A null value gives an empty text.
QString amount(double value);
QString amount(const QVariant& value);

// An amount as the user typed it: "1.234,56", "1234,5", "1234.5" (a lone
// point is the decimal comma the user meant), "" (nothing: no value). A minus
// sign is dropped, as the amount edits never take one. Four decimals are
// kept, the fifth rounded half to even. Nothing on anything else.
std::optional<Money> parseAmount(const QString& text);

// What a key typed in an amount edit does to its text. Digits go in as typed;
// "." and "," both give the decimal comma; "-" and every other character are
// dropped. A second separator typed right after a group of three digits turns
// the earlier comma into a thousands point, so "1.234,5" typed key by key
// reads 1.234,5 and not 1,2345.
struct AmountKey {
    QString text;
    int cursor = 0;
    bool changed = false;  // false: the key is ignored
};
AmountKey typeAmountKey(const QString& text, int cursor, QChar key, int maxDecimals = 4);

// "dd/MM/yyyy"; a null or invalid date gives an empty text.
QString date(const QDate& value);
// "31/12/2026", "1/2/2026", "01/02/26" (years of two digits fall within fifty
// years of today); an invalid QDate on anything else.
QDate parseDate(const QString& text);

// "000000": codes padded to six digits (the church's code).
QString code(qint64 value, int digits = 6);
QString code(const QVariant& value, int digits = 6);

// "hh:mm" (24 hours).
QString time(const QTime& value);
QTime parseTime(const QString& text);

// Reference month "mm/yyyy" of a date, and the first day of the month that
// such a text names (invalid when it names none: "13/2026", "1/26", "").
QString monthRef(const QDate& day);
QDate parseMonthRef(const QString& text);

// A value in a display format: ",0.00" (and other amount formats),
// "000000", "dd/MM/yyyy" or any QDate/QTime pattern, "hh:mm". An empty format
// writes the value plainly (dates dd/MM/yyyy). Null gives "".
QString withFormat(const QVariant& value, const QString& format);

}  // namespace formats
