/*
 * Checks how values become display text and how typed text becomes values again: amounts, codes,
 * dates, times and month references. Table-driven slots come in pairs, where the _data slot fills
 * rows and the slot of the same name runs once for a row, fetching its columns by name. The class
 * has no fields, so nothing carries over from one row to the next. Simulated typing is the
 * exception within a single row: there the test itself passes text and cursor from one key to the
 * next.
 */
#include "ui/formats.h"

#include <QTest>

class FormatsTest : public QObject {
    Q_OBJECT
private slots:
    void amountsAreWrittenWithCommaAndPoints_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0,00";
        QTest::newRow("cents") << 0.5 << "0,50";
        QTest::newRow("thousands") << 1234.56 << "1.234,56";
        QTest::newRow("millions") << 1234567.8 << "1.234.567,80";
        QTest::newRow("negative") << -1234.5 << "-1.234,50";
        // 0.125 is exact in binary, so this is a true tie: 12.5 cents lies between 12 and 13 and
        // goes to the even 12. Rounding half up would give "0,13" and fail here.
        QTest::newRow("half cent to even, down") << 0.125 << "0,12";
        // 13.5 cents goes to the even 14, so together with the row above this shows that ties do
        // not all go the same way.
        QTest::newRow("half cent to even, up") << 0.135 << "0,14";
    }
    void amountsAreWrittenWithCommaAndPoints() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formats::amount(value), text);
    }

    void aNullAmountIsEmpty() {
        // A null value must give empty text rather than "0,00", so that an amount never filled in
        // can be told from a real zero.
        QCOMPARE(formats::amount(QVariant()), QString());
        QCOMPARE(formats::amount(QVariant(12.5)), QStringLiteral("12,50"));
    }

    void typedAmountsAreRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        // Whole numbers make the comparison exact, with no floating-point tolerance: 1234,5 is
        // 1234.5 x 10000 = 12345000 units.
        QTest::addColumn<qint64>("units");  // ten-thousandths
        QTest::newRow("comma") << "1234,5" << true << qint64(12345000);
        QTest::newRow("points and comma") << "1.234,56" << true << qint64(12345600);
        // A single point followed by one digit is read as the decimal mark, giving 1234.5 and not
        // 12345. In the row above, where a comma is present too, the point is a thousands mark and
        // is dropped.
        QTest::newRow("a lone point is the comma") << "1234.5" << true << qint64(12345000);
        QTest::newRow("minus dropped") << "-50,00" << true << qint64(500000);
        QTest::newRow("four decimals kept") << "0,1234" << true << qint64(1234);
        // 0,00005 is half a unit, a tie between 0 and 1, and goes to the even 0. The next row is
        // 1.5 units, a tie between 1 and 2, and goes to 2.
        QTest::newRow("fifth decimal half to even") << "0,00005" << true << qint64(0);
        QTest::newRow("fifth decimal up") << "0,00015" << true << qint64(2);
        QTest::newRow("trailing comma") << "12," << true << qint64(120000);
        // For the invalid rows the units column is just filler: the test compares it only when a
        // value is expected.
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("blank") << "  " << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
    }
    void typedAmountsAreRead() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        const std::optional<Money> value = formats::parseAmount(typed);
        // Comparing has_value() first matters, because a mismatch leaves the slot here and the
        // empty optional is never dereferenced below.
        QCOMPARE(value.has_value(), valid);
        if (valid)
            QCOMPARE(value->units(), units);
    }

    // Keys typed one after the other into an empty amount box.
    void amountKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "1234"
                                << "1234";
        QTest::newRow("point becomes comma") << "12.5"
                                             << "12,5";
        QTest::newRow("minus ignored") << "-12-5"
                                       << "125";
        QTest::newRow("letters ignored") << "1a2"
                                         << "12";
        // The meaning of a mark can change as typing goes on. A lone point ends up as a comma, as
        // in "12.5", yet here the first mark ends as a thousands point once three digits and a
        // second mark have followed it.
        QTest::newRow("thousands point typed") << "1.234,5"
                                               << "1.234,5";
        QTest::newRow("two thousands points") << "1.234.567,89"
                                              << "1.234.567,89";
        // Just two digits follow the first comma, so it cannot be a thousands mark; the second
        // comma is dropped and the 4 joins the decimals.
        QTest::newRow("second comma after two decimals ignored") << "1,23,4"
                                                                 << "1,234";
        // The limit of four decimals matches the ten-thousandths that parseAmount keeps, so typing
        // cannot enter a digit that reading would round away.
        QTest::newRow("fifth decimal ignored") << "0,12345"
                                               << "0,1234";
    }
    void amountKeys() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QString current;
        int cursor = 0;
        for (const QChar key : keys) {
            const formats::AmountKey r = formats::typeAmountKey(current, cursor, key);
            // A refused key leaves text and cursor as they were, so the next key is judged against
            // the last accepted state.
            if (r.changed) {
                current = r.text;
                cursor = r.cursor;
            }
        }
        QCOMPARE(current, text);
    }

    void aKeyGoesWhereTheCursorIs() {
        // The cursor counts characters before it: at 1 in "15" the comma goes between the digits,
        // and the cursor moves on to 2, just behind it.
        const formats::AmountKey r = formats::typeAmountKey(QStringLiteral("15"), 1, QChar(u','));
        QVERIFY(r.changed);
        QCOMPARE(r.text, QStringLiteral("1,5"));
        QCOMPARE(r.cursor, 2);
    }

    void datesAreDayMonthYear_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("full") << "31/12/2026" << QDate(2026, 12, 31);
        QTest::newRow("single digits") << "1/2/2026" << QDate(2026, 2, 1);
        QTest::newRow("blanks left by the mask") << " 5/ 1/2026" << QDate(2026, 1, 5);
        // The short year 26 has to land in 2026, not in 1926.
        QTest::newRow("two-digit year") << "05/01/26" << QDate(2026, 1, 5);
        // An impossible day is refused and not rolled over into March. The expected QDate() is
        // invalid, and two such dates compare equal.
        QTest::newRow("no 31st of February") << "31/02/2026" << QDate();
        QTest::newRow("month 13") << "01/13/2026" << QDate();
        QTest::newRow("incomplete") << "01/02/" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void datesAreDayMonthYear() {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QCOMPARE(formats::parseDate(typed), date);
        // Valid dates are written back too, always with two-digit day and month, so "1/2/2026"
        // comes back as "01/02/2026".
        if (date.isValid())
            QCOMPARE(formats::date(date), date.toString(QStringLiteral("dd/MM/yyyy")));
    }

    void codesTimesAndMonthsHaveFixedShapes() {
        QCOMPARE(formats::code(42), QStringLiteral("000042"));
        QCOMPARE(formats::code(QVariant()), QString());
        QCOMPARE(formats::time(QTime(8, 5)), QStringLiteral("08:05"));
        QCOMPARE(formats::time(QTime(23, 50)), QStringLiteral("23:50"));
        QCOMPARE(formats::parseTime(QStringLiteral("8:30")), QTime(8, 30));
        QVERIFY(!formats::parseTime(QStringLiteral("25:00")).isValid());
        // The day is lost on the way out, and parseMonthRef puts the first of the month in its
        // place, so a round trip turns 17 March into 1 March.
        QCOMPARE(formats::monthRef(QDate(2026, 3, 17)), QStringLiteral("03/2026"));
        QCOMPARE(formats::parseMonthRef(QStringLiteral("12/2026")), QDate(2026, 12, 1));
        QVERIFY(!formats::parseMonthRef(QStringLiteral("13/2026")).isValid());
        // A month reference needs its four-digit year, unlike parseDate, which accepts two digits.
        QVERIFY(!formats::parseMonthRef(QStringLiteral("1/26")).isValid());
        QVERIFY(!formats::parseMonthRef(QString()).isValid());
    }

    void displayFormatsApplyToValues_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << QVariant(1234.5) << ",0.00"
                                << "1.234,50";
        QTest::newRow("code") << QVariant(7) << "000000"
                              << "000007";
        QTest::newRow("date") << QVariant(QDate(2026, 1, 2)) << "dd/MM/yyyy"
                              << "02/01/2026";
        // Without a format, the type of the value decides: a date still comes out as day, month
        // and year.
        QTest::newRow("date, no format") << QVariant(QDate(2026, 1, 2)) << ""
                                         << "02/01/2026";
        QTest::newRow("time of the afternoon") << QVariant(QTime(15, 7)) << "hh:mm"
                                               << "15:07";
        // Null wins over the format, so the amount pattern does not turn it into "0,00".
        QTest::newRow("null") << QVariant() << ",0.00"
                              << "";
        QTest::newRow("text") << QVariant(QStringLiteral("Sé")) << ""
                              << "Sé";
    }
    void displayFormatsApplyToValues() {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(formats::withFormat(value, format), text);
    }
};

QTEST_APPLESS_MAIN(FormatsTest)
#include "formats_test.moc"
