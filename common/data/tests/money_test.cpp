/*
 * Checks the fixed-point Money type, which counts whole units of a ten-thousandth, so 1 is held as
 * 10000 units. Values enter through fromDouble() or parse(), are added or rounded as integers, and
 * leave through units() or format(). Ties go to the even neighbour both on entry and when cutting
 * to cents.
 */
#include "data/money.h"

#include <QTest>

class MoneyTest : public QObject {
    Q_OBJECT
private slots:
    void fromDoubleRoundsHalfToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("units");
        QTest::newRow("plain") << 1234.56 << qint64(12345600);
        // Comes to 0.00025, or 2.5 units, and the tie goes to 2.
        QTest::newRow("exact tie goes to even, down") << 2.5 / 1e4 * 1e4 / 1e4 << qint64(2);
        QTest::newRow("below the tie") << 0.00014 << qint64(1);
        // 0.29 has no exact binary form, so scaling must round; cutting off could give 2899.
        QTest::newRow("binary artefact of 0.29") << 0.29 << qint64(2900);
        QTest::newRow("negative") << -10.1 << qint64(-101000);
        QTest::newRow("large") << 4294967295.99 << qint64(42949672959900);
    }
    void fromDoubleRoundsHalfToEven() {
        QFETCH(double, value);
        QFETCH(qint64, units);
        QCOMPARE(Money::fromDouble(value).units(), units);
    }

    void addingManySmallAmountsIsExact() {
        Money total;
        // Each 0.1 enters as exactly 1000 units, so the sum is 100,000,000 units with no drift.
        for (int i = 0; i < 100000; ++i)
            total += Money::fromDouble(0.1);
        QCOMPARE(total, Money::fromDouble(10000.0));
        double naive = 0;
        for (int i = 0; i < 100000; ++i)
            naive += 0.1;
        QVERIFY(naive != 10000.0);  // what the fixed point protects against
    }

    void format_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands") << 1234567.891 << QStringLiteral("1.234.567,89");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0,00");
        QTest::newRow("negative") << -5.5 << QStringLiteral("-5,50");
        QTest::newRow("cent tie to even") << 0.125 << QStringLiteral("0,12");
        // Rounding to cents comes before grouping: 999.999 becomes 1000.00 and only then gets its
        // thousands point.
        QTest::newRow("below thousand") << 999.999 << QStringLiteral("1.000,00");
    }
    void format() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Money::fromDouble(value).format(), text);
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("units");
        QTest::newRow("brazilian") << QStringLiteral("1.234,56") << true << qint64(12345600);
        QTest::newRow("point as decimal") << QStringLiteral("10.5") << true << qint64(105000);
        // A point is a thousands mark only when a comma follows: 1.000 is one, while 1.000,00 is a
        // thousand.
        QTest::newRow("lone point is decimal") << QStringLiteral("1.000") << true << qint64(10000);
        QTest::newRow("thousands with comma")
            << QStringLiteral("1.000,00") << true << qint64(10000000);
        // Half a unit, a tie that goes to the even 0.
        QTest::newRow("five decimals tie") << QStringLiteral("0,00005") << true << qint64(0);
        QTest::newRow("letters") << QStringLiteral("12a") << false << qint64(0);
        QTest::newRow("empty") << QString() << false << qint64(0);
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, units);
        Money m;
        QCOMPARE(Money::parse(text, &m), ok);
        if (ok)
            QCOMPARE(m.units(), units);
    }

    void roundedToCents() {
        // 100.5 cents goes to 100 and, in the next line, 101.5 to 102; 199.9 is no tie and becomes
        // 200.
        QCOMPARE(Money::fromDouble(1.005).roundedToCents().units(), qint64(10000));
        QCOMPARE(Money::fromDouble(1.015).roundedToCents().units(), qint64(10200));
        QCOMPARE(Money::fromDouble(1.999).roundedToCents().units(), qint64(20000));
    }
};

QTEST_GUILESS_MAIN(MoneyTest)
#include "money_test.moc"
