/*
 * Drives the calendar window with simulated keys to check its starting date and how it treats
 * Enter and Esc.
 */
#include "calendar/calendar_screen.h"

#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

class CalendarScreenTest : public QObject {
    Q_OBJECT

private slots:
    void opensOnTodayAndEscCloses() {
        ScriptedDesktop desk;
        TFCalendario screen;
        QCOMPARE(screen.windowTitle(), QStringLiteral("Calendário"));
        QVERIFY(zvtest::showActive(&screen));
        const QDate today = QDate::currentDate();
        QCOMPARE(screen.calendar()->selectedDate(), today);
        QCOMPARE(screen.calendar()->monthShown(), today.month());
        QCOMPARE(screen.calendar()->yearShown(), today.year());
        // Enter stays with the calendar (it picks the day); Esc closes.
        screen.calendar()->setFocus();
        zvtest::press(Qt::Key_Return);
        QVERIFY(screen.isVisible());
        // Attached after the Enter check, so the single signal counted below belongs to Esc.
        QSignalSpy closed(&screen, &Screen::closed);
        zvtest::press(Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QCOMPARE(closed.count(), 1);
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

// The macro supplies main() and the application object that widgets need. The .moc include has to
// follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(CalendarScreenTest)
#include "calendar_screen_test.moc"
