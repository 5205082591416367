#pragma once

#include "ui/screen.h"

class DataModule;
class QCalendarWidget;

// "Calendário": a month calendar filling the window, on today's month with
// today selected. The treasury opens it as a modal window; the secretary
// keeps it as one of its MDI children (the shell lists it under "Janelas").
class TFCalendario : public Screen {
    Q_OBJECT
public:
    explicit TFCalendario(QWidget* parent = nullptr);
    // The secretary builds each of its screens with the data module; the
    // calendar has no use for it.
    explicit TFCalendario(DataModule& tab, QWidget* parent = nullptr);

    static QString caption();
    QCalendarWidget* calendar() const { return MonthCalendar; }
    // Back to today (what the window shows when it is created).
    void showToday();

private:
    QCalendarWidget* MonthCalendar;
};

// The treasury's "Ferramentas" / "Calendário".
void openCalendarScreen(QWidget* parent);
