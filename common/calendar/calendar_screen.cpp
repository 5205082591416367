/*
 * Puts a month calendar in a window of its own, with both constructors sharing one setup that ends
 * on today's date.
 */
#include "calendar/calendar_screen.h"

#include <QCalendarWidget>
#include <QDate>
#include <QVBoxLayout>

QString TFCalendario::caption() {
    return QStringLiteral("Calendário");
}

TFCalendario::TFCalendario(QWidget* parent) : Screen(parent) {
    setObjectName(QStringLiteral("TFCalendario"));
    setWindowTitle(caption());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MonthCalendar = new QCalendarWidget(this);
    MonthCalendar->setObjectName(QStringLiteral("MonthCalendar"));
    MonthCalendar->setGridVisible(true);
    // The calendar uses Enter itself; it is the window's only control.
    keepEnterIn(MonthCalendar);
    layout->addWidget(MonthCalendar);
    resize(420, 300);
    showToday();
}

TFCalendario::TFCalendario(DataModule&, QWidget* parent) : TFCalendario(parent) {}

void TFCalendario::showToday() {
    // The date is read once, so the selected day and the page agree even if midnight passes
    // between the two calls.
    const QDate today = QDate::currentDate();
    MonthCalendar->setSelectedDate(today);
    MonthCalendar->setCurrentPage(today.year(), today.month());
}

void openCalendarScreen(QWidget* parent) {
    // The screen lives on the stack, so it is destroyed as soon as exec() returns.
    TFCalendario screen(parent);
    screen.exec();
}
