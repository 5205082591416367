#pragma once

#include "query/calendar_month.h"
#include "query/date_range.h"

#include <QString>
#include <QWidget>

#include <functional>

class Database;
class QComboBox;
class QLabel;
class QSpinBox;

// A month of a year, or the whole year: the month drop-down ("Janeiro" …
// "Dezembro", headed by "Ano" or "Geral" where the screen offers the whole
// year) beside a year spinner. Either caption shows as a label before its
// control; empty captions show no label.
//
//     auto* period = new MonthYearPicker(QStringLiteral("Ano"));   // "Ano", "Janeiro", …
//     period->setCurrent(QDate::currentDate().year(), QDate::currentDate().month());
//     period->useCalendar(db, {"Periodo", "DataIni", "DataFim"});
//     DateRange days = period->range();   // throws QueryRefusal
class MonthYearPicker : public QWidget {
    Q_OBJECT
public:
    // `wholeYearItem`: the first item standing for the whole year ("Ano",
    // "Geral"), or empty when the screen offers months only.
    explicit MonthYearPicker(const QString& wholeYearItem = QString(), QWidget* parent = nullptr);

    void setCaptions(const QString& monthCaption, const QString& yearCaption);
    QComboBox* monthCombo() const { return month_; }
    QSpinBox* yearSpin() const { return year_; }

    // month 0: the whole year (only when offered); month -1: no entry chosen.
    void setCurrent(int year, int month);
    void setYear(int year);
    int year() const;
    // 1..12, 0 for the whole year, -1 when no entry is chosen.
    int month() const;
    bool isWholeYear() const { return month() == 0; }
    // Leaves the drop-down with no entry chosen (after a search by dates).
    void clearMonth();

    // The refusal when no entry is chosen ("Defina o Período!" unless the
    // screen gives its own).
    void setNoMonthMessage(const QString& text) { noMonthMessage_ = text; }
    // Months are read from the program's calendar instead of the civil one;
    // a month missing there is refused with `missingMessage`. The whole year
    // stays 1 January to 31 December.
    void useCalendar(Database& db, const CalendarTable& calendar,
                     const QString& missingMessage = calendarMonthMissingMessage());
    // Any other way of finding a month's days (a test, a work table).
    void setMonthDays(std::function<std::optional<DateRange>(int year, int month)> days,
                      const QString& missingMessage = calendarMonthMissingMessage());

    // The days chosen. Throws QueryRefusal (focused on the drop-down) when no
    // entry is chosen or the calendar lacks the month.
    DateRange range() const;
    // The shown item: "Ano", "Geral" or the month's name; empty when none.
    QString periodWord() const;
    // periodWord() + separator + year: "Março - 2024".
    QString describe(const QString& separator = QStringLiteral(" - ")) const;

signals:
    // The user chose an entry of the drop-down (also the one already shown).
    void monthChosen();
    void yearChanged(int year);
    // Either changed, by the user or by the program.
    void changed();

private:
    QLabel* monthLabel_;
    QLabel* yearLabel_;
    QComboBox* month_;
    QSpinBox* year_;
    bool wholeYearOffered_;
    QString noMonthMessage_;
    QString missingMessage_;
    std::function<std::optional<DateRange>(int, int)> monthDays_;
};
