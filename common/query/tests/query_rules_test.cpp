#include "data/text_fold.h"
#include "query/calendar_month.h"
#include "query/date_range.h"
#include "query/day_month_key.h"
#include "query/series.h"
#include "query/sql_condition.h"
#include "query/text_match.h"

#include "query_fixture.h"

#include <QTest>

using querytest::codesWhere;

class QueryRulesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // A member, not a local of fresh(), because fill() hands its address to the database, which
    // goes on being used after fresh() returns.
    Schema schema;

    // Creates both tables and inserts the rows again on each call. It relies on open() giving an
    // empty database each time, since the expected codes start at 1.
    Database& fresh() {
        Database& db = tdb.open();
        querytest::fill(db, schema);
        return db;
    }

private slots:
    // A null QDate stands for an end left open. The rows aim at the borders, where a wrong
    // comparison would show first.
    void periodConditionFindsTheDaysChosen_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QList<int>>("codes");
        const DateRange year = DateRange::year(2024);
        // Entry 1 (31 December 2023) and entry 7 (1 January 2025) lie one day outside each end and
        // must stay out.
        QTest::newRow("year 2024: 1 January and 31 December, not their neighbours")
            << year.first << year.last << QList<int>{2, 3, 4, 5, 6, 8};
        const DateRange march = DateRange::month(2024, 3);
        QTest::newRow("March: first and last day")
            << march.first << march.last << QList<int>{4, 5, 8};
        const DateRange february = DateRange::month(2024, 2);
        QTest::newRow("leap February ends on the 29th")
            << february.first << february.last << QList<int>{3};
        // With no final date the range runs on past the year: entry 6 is on the day itself and
        // entry 7 is the day after.
        QTest::newRow("only the initial date")
            << QDate(2024, 12, 31) << QDate() << QList<int>{6, 7};
        QTest::newRow("only the final date") << QDate() << QDate(2024, 1, 1) << QList<int>{1, 2};
        QTest::newRow("both empty: every row")
            << QDate() << QDate() << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        // Both ends are inclusive. If the last day were left out, a range of one day would find
        // nothing.
        QTest::newRow("equal dates find that one day")
            << QDate(2024, 3, 31) << QDate(2024, 3, 31) << QList<int>{5};
    }
    void periodConditionFindsTheDaysChosen() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QList<int>, codes);
        Database& db = fresh();
        const SqlCondition c = DateRange{first, last}.condition(QStringLiteral("Data"));
        QCOMPARE(codesWhere(db, c.whereLine(), c.params), codes);
    }

    // A single day counts as ordered, and so does a range with no initial date, so neither may be
    // refused as reversed.
    void finalBeforeInitialIsNotAnOrderedRange() {
        QVERIFY(!(DateRange{QDate(2024, 3, 2), QDate(2024, 3, 1)}.isOrdered()));
        QVERIFY((DateRange{QDate(2024, 3, 1), QDate(2024, 3, 1)}.isOrdered()));
        QVERIFY((DateRange{QDate(), QDate(2024, 3, 1)}.isOrdered()));
    }

    // A calendar row decides which days a month has, and a month with no row gives no range
    // instead of falling back on the civil month.
    void calendarMonthsComeFromTheCalendarAndAMissingOneIsNone() {
        Database& db = fresh();
        const CalendarTable cal{QStringLiteral("Cal"), QStringLiteral("DataIni"),
                                QStringLiteral("DataFim")};
        // Move February's end in the calendar: its days are the calendar's, not the civil ones.
        db.exec(QStringLiteral("UPDATE Cal SET DataFim = ? WHERE DataIni = ?"),
                {QDate(2024, 3, 1), QDate(2024, 2, 1)});
        const std::optional<DateRange> february = calendarMonth(db, cal, 2024, 2);
        QVERIFY(february.has_value());
        QCOMPARE(february->first, QDate(2024, 2, 1));
        QCOMPARE(february->last, QDate(2024, 3, 1));
        // Entry 4 is dated 1 March, so it turns up in "February" just because the calendar row now
        // ends there; civil February would give entry 3 alone.
        const SqlCondition c = february->condition(QStringLiteral("Data"));
        QCOMPARE(codesWhere(db, c.whereLine(), c.params), (QList<int>{3, 4}));

        // April has no row, March exists for 2024 but not for 2023, so the year must match too,
        // and month 13 must not roll over into January.
        QVERIFY(!calendarMonth(db, cal, 2024, 4).has_value());
        QVERIFY(!calendarMonth(db, cal, 2023, 3).has_value());
        QVERIFY(!calendarMonth(db, cal, 2024, 13).has_value());
        QCOMPARE(calendarMonthMissingMessage(),
                 QStringLiteral("Período não encontrado no calendário!"));
    }

    void textMatchTakesTypedCharactersLiterally_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("codes");
        const int exactly = int(MatchForm::Exactly), contains = int(MatchForm::Contains),
                  starts = int(MatchForm::StartsWith), ends = int(MatchForm::EndsWith);
        QTest::newRow("quote") << contains << QStringLiteral("O'B") << QList<int>{5};
        QTest::newRow("percent is not a pattern")
            << starts << QStringLiteral("50%") << QList<int>{3};
        QTest::newRow("underscore is not a pattern")
            << starts << QStringLiteral("ana_") << QList<int>{4};
        QTest::newRow("accents and case ignored")
            << contains << QStringLiteral("erica") << QList<int>{6};
        QTest::newRow("accent typed, plain stored")
            << contains << QStringLiteral("JOSÉ") << QList<int>{2};
        QTest::newRow("exactly, whole name only")
            << exactly << QStringLiteral("josé da silva") << QList<int>{2};
        QTest::newRow("exactly: a word at the start")
            << exactly << QStringLiteral("José") << QList<int>{2};
        QTest::newRow("exactly: a word after a blank")
            << exactly << QStringLiteral("DESCONTO") << QList<int>{3, 8};
        QTest::newRow("exactly is not part of a word")
            << exactly << QStringLiteral("ilv") << QList<int>{};
        QTest::newRow("exactly: no blank beside it")
            << exactly << QStringLiteral("ana") << QList<int>{};
        QTest::newRow("ends with") << ends << QStringLiteral("DESCONTO") << QList<int>{3, 8};
        QTest::newRow("starts with is not contains")
            << starts << QStringLiteral("maria") << QList<int>{};
        QTest::newRow("blank: every row")
            << contains << QStringLiteral("   ") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("backslash typed") << contains << QStringLiteral("\\") << QList<int>{};
    }
    void textMatchTakesTypedCharactersLiterally() {
        QFETCH(int, form);
        QFETCH(QString, typed);
        QFETCH(QList<int>, codes);
        Database& db = fresh();
        const SqlCondition c = textMatch(QStringLiteral("Nome"), MatchForm(form), typed);
        if (typed.trimmed().size() > 1)  // what was typed travels as a value only
            QVERIFY(!c.text.contains(typed.trimmed()));
        QCOMPARE(codesWhere(db, c.whereLine(), c.params), codes);
    }

    void foldingTakesEveryMarkOffOnBothEngines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("Portuguese") << QStringLiteral("ÉRICA Conceição Ângela Ñ")
                                    << QStringLiteral("erica conceicao angela n");
        QTest::newRow("Ÿ and ÿ") << QStringLiteral("ŸVONNE ÿ") << QStringLiteral("yvonne y");
        QTest::newRow("macrons and carons") << QStringLiteral("Ā ā Ē ē Ō ō Ū ū Š š Ž ž")
                                            << QStringLiteral("a a e e o o u u s s z z");
        QTest::newRow("letters without a decomposition")
            << QStringLiteral("ŁUKASZ Øyvind ÆSA Œuvre straße Đorđe")
            << QStringLiteral("lukasz oyvind aesa oeuvre strasse dorde");
        QTest::newRow("marks typed apart")
            << QStringLiteral("Jose\u0301 Ana\u0303") << QStringLiteral("jose ana");
        QTest::newRow("plain text and signs kept")
            << QStringLiteral("O'Brien 50% a_b") << QStringLiteral("o'brien 50% a_b");
    }
    void foldingTakesEveryMarkOffOnBothEngines() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        Database& db = fresh();
        QCOMPARE(foldText(text), folded);
        QCOMPARE(db.scalar(QStringLiteral("SELECT zv_fold(?)"), {text}).toString(), folded);
        // A name typed without its marks is found.
        db.exec(QStringLiteral("INSERT INTO Lanc (Nome) VALUES (?)"), {text});
        const SqlCondition c = textMatch(QStringLiteral("Nome"), MatchForm::Contains, folded);
        QCOMPARE(db.scalar(QStringLiteral("SELECT Nome FROM Lanc ") + c.whereLine(), c.params)
                     .toString(),
                 text);
    }

    // Placeholders are bound by position, so joining conditions must join their values in the same
    // order: the two ends of the year, then the name, then the code 2. Entries 3 and 8 match by
    // name and entry 2 by code.
    void conditionsCombineWithTheirValuesInOrder() {
        Database& db = fresh();
        const SqlCondition c =
            DateRange::year(2024)
                .condition(QStringLiteral("Data"))
                .andAlso(textMatch(QStringLiteral("Nome"), MatchForm::Contains,
                                   QStringLiteral("desconto"))
                             .orElse(SqlCondition::equals(QStringLiteral("Cod"), 2)));
        QCOMPARE(codesWhere(db, c.whereLine(), c.params), (QList<int>{2, 3, 8}));
    }

    // Term k is counted from the first date, not from the term before it. Chained from 29
    // February, the second term after 31 January would be 29 March; counted from the start it is
    // 31 March.
    void monthSeriesKeepsTheFirstDay_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("every");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("31 Jan + 1 → 29 Feb (leap)")
            << QDate(2024, 1, 31) << 1 << 1 << QDate(2024, 2, 29);
        QTest::newRow("31 Jan + 2 → 31 Mar, no drift")
            << QDate(2024, 1, 31) << 2 << 1 << QDate(2024, 3, 31);
        QTest::newRow("30 Jan + 1 → 28 Feb (common)")
            << QDate(2023, 1, 30) << 1 << 1 << QDate(2023, 2, 28);
        QTest::newRow("30 Jan + 2 → 30 Mar") << QDate(2023, 1, 30) << 2 << 1 << QDate(2023, 3, 30);
        QTest::newRow("29 Feb + 12 → 28 Feb")
            << QDate(2024, 2, 29) << 12 << 1 << QDate(2025, 2, 28);
        QTest::newRow("29 Feb + 48 → 29 Feb")
            << QDate(2024, 2, 29) << 48 << 1 << QDate(2028, 2, 29);
        QTest::newRow("31 Dec + 1 → next year")
            << QDate(2024, 12, 31) << 1 << 1 << QDate(2025, 1, 31);
        // Two steps of three months make six: August 2024 leads to February 2025, where day 31 is
        // cut to 28.
        QTest::newRow("every 3 months from 31 Aug")
            << QDate(2024, 8, 31) << 2 << 3 << QDate(2025, 2, 28);
    }
    void monthSeriesKeepsTheFirstDay() {
        QFETCH(QDate, first);
        QFETCH(int, k);
        QFETCH(int, every);
        QFETCH(QDate, expected);
        QCOMPARE(monthSeriesDate(first, k, every), expected);
    }

    // The long run crosses several leap years, so each kind of month end comes up many times.
    void longMonthSeriesNeverDrift_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("12 terms") << 12;
        QTest::newRow("360 terms") << 360;
    }
    void longMonthSeriesNeverDrift() {
        QFETCH(int, count);
        const QDate first(2024, 1, 31);
        const QList<QDate> dates = monthSeries(first, count);
        QCOMPARE(dates.size(), count);
        for (int k = 0; k < count; ++k) {
            // Goes back to day 1 before adding months, because every month has a day 1 and
            // addMonths() then has nothing to cut. That keeps the expected month independent of
            // the rule under test.
            const QDate month = first.addDays(1 - first.day()).addMonths(k);
            QCOMPARE(dates.at(k).year(), month.year());
            QCOMPARE(dates.at(k).month(), month.month());
            QCOMPARE(dates.at(k).day(), qMin(31, month.daysInMonth()));
        }
        // The last term is count - 1 months after the first: 11 months reach December 2024, and
        // 359 months, 29 years and 11 months, reach December 2053.
        QCOMPARE(dates.last(), count == 12 ? QDate(2024, 12, 31) : QDate(2053, 12, 31));
    }

    // The second case is two steps of two weeks: 28 days from 30 December give 27 January.
    void weekSeriesCountsFromTheFirstDate() {
        QCOMPARE(weekSeriesDate(QDate(2024, 2, 26), 1), QDate(2024, 3, 4));
        QCOMPARE(weekSeriesDate(QDate(2024, 12, 30), 2, 2), QDate(2025, 1, 27));
    }

    // Keys put the month first with two digits each, so comparing them as text follows the
    // calendar.
    void dayMonthKeys_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::newRow("29/02 is a day") << QStringLiteral("29/02") << QStringLiteral("02/29");
        QTest::newRow("day first, key month first")
            << QStringLiteral("05/01") << QStringLiteral("01/05");
        QTest::newRow("31/04 is not") << QStringLiteral("31/04") << QString();
        QTest::newRow("mask blanks") << QStringLiteral("  /  ") << QString();
        QTest::newRow("month 13") << QStringLiteral("01/13") << QString();
    }
    void dayMonthKeys() {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QCOMPARE(DayMonthKey::fromTyped(typed), key);
    }

    void dayMonthKeyOfADate() {
        QCOMPARE(DayMonthKey::fromDate(QDate(2024, 2, 29)), QStringLiteral("02/29"));
        QCOMPARE(DayMonthKey::fromDate(QDate()), QString());  // an emptied date clears the key
        // A key has no year, so a date for it needs one; 2000 is a leap year, which lets 02/29
        // exist.
        QCOMPARE(DayMonthKey::referenceDate(QStringLiteral("02/29")), QDate(2000, 2, 29));
    }

    // When the first key is greater than the last, the window wraps round the year's end. Entries
    // 6 (12/19) and 7 (01/11) sit one day outside it on either side.
    void dayMonthWindowAcrossTheYearsEnd_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QList<int>>("codes");
        // Keys: 1 12/31, 2 01/01, 3 02/29, 4 12/20, 5 01/10, 6 12/19, 7 01/11, 8 06/15
        QTest::newRow("20 December to 10 January")
            << QStringLiteral("12/20") << QStringLiteral("01/10") << QList<int>{1, 2, 4, 5};
        QTest::newRow("within the year")
            << QStringLiteral("01/01") << QStringLiteral("06/15") << QList<int>{2, 3, 5, 7, 8};
        QTest::newRow("29 February alone")
            << QStringLiteral("02/29") << QStringLiteral("02/29") << QList<int>{3};
    }
    void dayMonthWindowAcrossTheYearsEnd() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QList<int>, codes);
        Database& db = fresh();
        const SqlCondition c =
            DayMonthKey::condition(QStringLiteral("DiaAniv"), DayMonthKey::window(from, to));
        QCOMPARE(codesWhere(db, c.whereLine(), c.params), codes);
    }

    // Shows the split behind the wrap: one range up to 12/31 and another from 01/01. A whole year
    // is already in order and stays a single range.
    void dayMonthWindowOfDates() {
        const auto w = DayMonthKey::window(QDate(2024, 12, 20), QDate(2025, 1, 10));
        QCOMPARE(w.size(), 2);
        QCOMPARE(w.at(0).first, QStringLiteral("12/20"));
        QCOMPARE(w.at(0).last, QStringLiteral("12/31"));
        QCOMPARE(w.at(1).first, QStringLiteral("01/01"));
        QCOMPARE(w.at(1).last, QStringLiteral("01/10"));
        QCOMPARE(DayMonthKey::window(QDate(2024, 1, 1), QDate(2024, 12, 31)).size(), 1);
    }
};

// These tests need no widgets, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(QueryRulesTest)
#include "query_rules_test.moc"
