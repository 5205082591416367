#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// What the "  Lançamento de Datas  " panel reads and writes: a meeting time,
// and five week rows filled by clicking days of the calendar.
namespace launcher {

constexpr int kWeeks = 5;

// The week row a day of the month fills: 1-7 the first, 8-14 the second,
// ... 29-31 the fifth (0-based).
int weekOfDay(int day);

// The time edit holds nothing but its mask's blanks.
bool isBlankTime(const QString& text);
// "19:30"; invalid when it is no time of day.
QTime parseTime(const QString& text);
// "05/03/2024 19:30"; invalid when it is no date and time.
QDateTime parseMoment(const QString& text);
// What a week row receives for a clicked day.
QString momentText(const QDate& day, const QString& timeText);

QString hintText();
QString noTimeText();                             // the calendar clicked without a time
QString badTimeText(const QString& text);         // the calendar clicked with a wrong time
QString badTimeOnLeaveText(const QString& text);  // leaving the time edit

}  // namespace launcher
