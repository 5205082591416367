/*
 * Checks that the greeting depends on the hour alone, with changes at 06:00, 12:00 and 18:00. A
 * table supplies times on both sides of these limits, and one slot compares the text for each.
 */
#include "ui/greeting.h"

#include <QTest>

class GreetingTest : public QObject {
    Q_OBJECT
private slots:
    void greetingFollowsTheHour_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("midnight") << QTime(0, 0) << "JÁ É MADRUGADA !";
        // The last second before six still belongs to the night, so each limit is the first moment
        // of the new greeting.
        QTest::newRow("05:59") << QTime(5, 59, 59) << "JÁ É MADRUGADA !";
        QTest::newRow("06:00") << QTime(6, 0) << "BOM DIA !";
        QTest::newRow("11:59") << QTime(11, 59) << "BOM DIA !";
        QTest::newRow("11:59:59") << QTime(11, 59, 59) << "BOM DIA !";
        QTest::newRow("12:00") << QTime(12, 0) << "BOA TARDE !";
        QTest::newRow("17:59") << QTime(17, 59, 59) << "BOA TARDE !";
        QTest::newRow("18:00") << QTime(18, 0) << "BOA NOITE !";
        QTest::newRow("23:59") << QTime(23, 59) << "BOA NOITE !";
    }
    void greetingFollowsTheHour() {
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        QCOMPARE(greetingFor(time), greeting);
    }
};

QTEST_APPLESS_MAIN(GreetingTest)
#include "greeting_test.moc"
