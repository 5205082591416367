/*
 * Checks the spelling of amounts in Portuguese words in two ways: against fixed rows of exact
 * text, and by parsing the words back into a number. The fixed rows cover singular and plural,
 * rounding to cents and the range limits. The parser is first shown to refuse faulty words, then
 * judges every cent amount up to 9,99 and a seeded random spread. Amounts go in both as double and
 * as Money, and the two forms must agree where both are tried.
 */
#include "receipts/amount_in_words.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// A small reader of receipt words, written apart from the code under test:
// it turns words back into a number and refuses anything a receipt must never
// print (a stray or missing "e", a wrong singular or plural, doubled or
// trailing blanks, words out of order).
class WordReader {
public:
    // Splitting keeps empty parts, so a leading, doubled or trailing blank becomes an empty token
    // that matches no word. "Um  Real" gives "Um", "" and "Real", and is refused where "Real" is
    // expected.
    explicit WordReader(const QString& text) : tokens_(text.split(QLatin1Char(' '))) {}

    // A whole amount in cents, or nothing if the words are faulty.
    std::optional<qint64> amountInCents() {
        const std::optional<qint64> first = number();
        // number() gives 0 when no number word comes first, as in "Mil Reais", where "Mil" lacks
        // its "Um".
        if (!first || *first == 0)
            return std::nullopt;
        // Cents alone ("Cinquenta Centavos") or reais with optional cents.
        if (peek().startsWith(QStringLiteral("Centavo")))
            return cents(*first);
        // Only an amount of exactly one takes the singular: 1001 ends in "Um" but still needs
        // "Reais".
        if (!take(*first == 1 ? "Real" : "Reais"))
            return std::nullopt;
        if (atEnd())
            return *first * 100;
        if (!take("e"))
            return std::nullopt;
        // A missing number reads as 0 here and is left for cents() to refuse, as in "Um Real e
        // Centavos".
        const std::optional<qint64> rest = number();
        if (!rest)
            return std::nullopt;
        const std::optional<qint64> c = cents(*rest);
        if (!c)
            return std::nullopt;
        return *first * 100 + *c;
    }

    // The output of NumberInWords: empty, or words each followed by a blank.
    static std::optional<qint64> bareNumber(const QString& text) {
        // Zero has no words at all, so only the empty text may stand for it.
        if (text.isEmpty())
            return 0;
        if (!text.endsWith(QLatin1Char(' ')))
            return std::nullopt;
        // Exactly one blank is dropped; a second would stay behind as an empty token and fail the
        // atEnd() test below.
        WordReader reader(text.chopped(1));
        const std::optional<qint64> value = reader.number();
        if (!value || *value == 0 || !reader.atEnd())
            return std::nullopt;
        return value;
    }

private:
    // Closes an amount: the value must be 1 to 99, the noun must agree with it, and nothing may
    // follow. "Cem Centavos" is refused because a hundred cents must read as a real.
    std::optional<qint64> cents(qint64 value) {
        if (value < 1 || value > 99)
            return std::nullopt;
        if (!take(value == 1 ? "Centavo" : "Centavos") || !atEnd())
            return std::nullopt;
        return value;
    }
    bool atEnd() const { return pos_ == tokens_.size(); }
    // Gives an empty string past the end, which lets callers look ahead without a bounds check.
    QString peek() const { return atEnd() ? QString() : tokens_.at(pos_); }
    // Moves on only when the word matches, so a failed call leaves the position for the next
    // alternative to try.
    bool take(const char* word) {
        if (peek() != QString::fromUtf8(word))
            return false;
        ++pos_;
        return true;
    }
    // Gives 0 for a word that is not in the table. "Cem" and "Cento" are not there, because
    // group() reads them itself under different rules.
    int valueOf(const QString& word) const {
        static const QHash<QString, int> values = [] {
            QHash<QString, int> h;
            const char* units[] = {"Um",        "Dois",      "Três",    "Quatro",   "Cinco",
                                   "Seis",      "Sete",      "Oito",    "Nove",     "Dez",
                                   "Onze",      "Doze",      "Treze",   "Quatorze", "Quinze",
                                   "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
            for (int i = 0; i < 19; ++i)
                h.insert(QString::fromUtf8(units[i]), i + 1);
            const char* tens[] = {"Vinte",    "Trinta",  "Quarenta", "Cinquenta",
                                  "Sessenta", "Setenta", "Oitenta",  "Noventa"};
            // The tens start at twenty, hence the offset: index 0 is 2 * 10 = 20 and index 7 is 9
            // * 10 = 90. The hundreds below work alike, from 200 to 900.
            for (int i = 0; i < 8; ++i)
                h.insert(QString::fromUtf8(tens[i]), (i + 2) * 10);
            const char* hundreds[] = {"Duzentos",   "Trezentos",  "Quatrocentos", "Quinhentos",
                                      "Seiscentos", "Setecentos", "Oitocentos",   "Novecentos"};
            for (int i = 0; i < 8; ++i)
                h.insert(QString::fromUtf8(hundreds[i]), (i + 2) * 100);
            return h;
        }();
        return values.value(word, 0);
    }

    // 1..99: a word below twenty, or a tens word with an optional "e" and unit.
    std::optional<int> belowHundred() {
        const int v = valueOf(peek());
        // 0 means that nothing was read and the position has not moved, while nullopt means faulty
        // words. The caller decides whether 0 is acceptable.
        if (v == 0 || v >= 100)
            return 0;
        ++pos_;
        // Without an "e" the tens word stands alone, so "Vinte Um Reais" stops at 20 and fails
        // later, when "Reais" is expected but "Um" comes.
        if (v < 20 || peek() != QStringLiteral("e"))
            return v;
        ++pos_;
        const int unit = valueOf(peek());
        // Only 1 to 9 may follow a tens word, which refuses "Vinte e Dez".
        if (unit < 1 || unit > 9)
            return std::nullopt;
        ++pos_;
        return v + unit;
    }

    // 1..999, or 0 when no number word comes next.
    std::optional<int> group() {
        // "Cem" is complete in itself; in "Cem e Um Reais" the "e" stays unread and the amount is
        // refused.
        if (take("Cem"))
            return 100;
        // "Cento" is the opposite case: it must be followed by "e" and 1 to 99, so "Cento Reais"
        // is faulty.
        if (take("Cento")) {
            if (!take("e"))
                return std::nullopt;
            const std::optional<int> rest = belowHundred();
            if (!rest || *rest == 0)
                return std::nullopt;
            return 100 + *rest;
        }
        const int v = valueOf(peek());
        if (v >= 200) {
            ++pos_;
            // The round hundreds may stand alone or take a rest: "Duzentos" is 200, "Duzentos e
            // Cinquenta" is 200 + 50.
            if (!take("e"))
                return v;
            const std::optional<int> rest = belowHundred();
            if (!rest || *rest == 0)
                return std::nullopt;
            return v + *rest;
        }
        return belowHundred();
    }

    // Groups with their scale words, largest first; a group without a scale
    // word ends the number.
    std::optional<qint64> number() {
        // For "Um Mil Duzentos e Trinta e Quatro" the first pass adds 1 * 1000; the second reads
        // 234, finds no scale word and returns 1234.
        qint64 total = 0;
        // Starts above every scale, so that the first scale word is accepted whichever it is.
        qint64 lastScale = std::numeric_limits<qint64>::max();
        for (;;) {
            const std::optional<int> g = group();
            if (!g)
                return std::nullopt;
            // Ends a number that closes on a scale word, such as "Um Milhão" before "Reais". An
            // "e" after "Mil" also lands here and then fails in the caller, which expects the
            // currency.
            if (*g == 0)
                return total;
            const QString w = peek();
            qint64 scale = 1;
            bool singular = *g == 1;
            if (w == QStringLiteral("Mil")) {
                scale = 1000;
                singular = true;  // "Um Mil", "Dois Mil": no plural form
            } else if (w == QString::fromUtf8("Milhão") || w == QString::fromUtf8("Milhões")) {
                scale = 1000000;
            } else if (w == QString::fromUtf8("Bilhão") || w == QString::fromUtf8("Bilhões")) {
                scale = 1000000000;
            }
            if (scale == 1)
                return total + *g;
            const bool pluralWord = w.endsWith(QString::fromUtf8("ões"));
            // Scales must fall strictly, which refuses "Um Mil Um Milhão". Above a thousand the
            // noun must agree: 1 with "Milhões" makes both flags true and 2 with "Milhão" makes
            // both false, so equal flags mean a mismatch.
            if (scale >= lastScale || (scale > 1000 && singular == pluralWord))
                return std::nullopt;
            ++pos_;
            total += *g * scale;
            lastScale = scale;
        }
    }

    // The position never passes the end of the list, because it advances only over a word that was
    // just recognised.
    QStringList tokens_;
    qsizetype pos_ = 0;
};

// Takes a fresh reader for each text, since reading uses up the position.
std::optional<qint64> readAmount(const QString& words) {
    return WordReader(words).amountInCents();
}

// Starts with a blank because each expected message puts the refused amount in front of it.
const QString kRange = QStringLiteral(" Valor fora da faixa 0,01..4294967295,99");

}  // namespace

// Qt Test runs the slots in this order and calls a slot once for each row of its "_data" partner.
// The reader's own refusals are therefore checked before the two sweeps that depend on it.
class AmountInWordsTest : public QObject {
    Q_OBJECT

private slots:
    void numberInWords_data();
    void numberInWords();
    void amountInWords_data();
    void amountInWords();
    void roundsToCents_data();
    void roundsToCents();
    void rangeErrors_data();
    void rangeErrors();
    void moneyOutOfRange();
    void readerRefusesFaultyWords_data();
    void readerRefusesFaultyWords();
    void everyCentUpToTenReais();
    void seededRandomAmounts();
};

// Each expected text ends in a blank, which belongs to the output of NumberInWords.
void AmountInWordsTest::numberInWords_data() {
    QTest::addColumn<quint32>("n");
    QTest::addColumn<QString>("words");
    QTest::newRow("zero is empty") << 0u << QString();
    QTest::newRow("one") << 1u << QStringLiteral("Um ");
    QTest::newRow("nineteen") << 19u << QStringLiteral("Dezenove ");
    QTest::newRow("twenty") << 20u << QStringLiteral("Vinte ");
    QTest::newRow("ninety-nine") << 99u << QStringLiteral("Noventa e Nove ");
    QTest::newRow("hundred") << 100u << QStringLiteral("Cem ");
    QTest::newRow("hundred and nineteen") << 119u << QStringLiteral("Cento e Dezenove ");
    QTest::newRow("nine hundred") << 900u << QStringLiteral("Novecentos ");
    // No "e" links the thousands to what follows; it joins words only within a group of three
    // digits.
    QTest::newRow("thousand and ten") << 1010u << QStringLiteral("Um Mil Dez ");
    QTest::newRow("million and one") << 1000001u << QString::fromUtf8("Um Milhão Um ");
    QTest::newRow("just under two million")
        << 1999999u
        << QString::fromUtf8(
               "Um Milhão Novecentos e Noventa e Nove Mil Novecentos e Noventa e Nove ");
    QTest::newRow("two billion, three thousand")
        << 2000003000u << QString::fromUtf8("Dois Bilhões Três Mil ");
    // The highest value a quint32 can hold, with all four groups filled: 4, 294, 967 and 295.
    QTest::newRow("largest") << 4294967295u
                             << QString::fromUtf8(
                                    "Quatro Bilhões Duzentos e Noventa e Quatro Milhões "
                                    "Novecentos e Sessenta e Sete Mil Duzentos e Noventa e Cinco ");
}

void AmountInWordsTest::numberInWords() {
    QFETCH(quint32, n);
    QFETCH(QString, words);
    QCOMPARE(NumberInWords(n), words);
}

void AmountInWordsTest::amountInWords_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    // The expected words double as the row's name, so a failure shows which amount it was.
    const auto row = [](double amount, const char* words) {
        QTest::newRow(words) << amount << QString::fromUtf8(words);
    };
    row(0.01, "Um Centavo");
    // In binary, 0.29 * 100 comes out just below 29, so cutting off the fraction would print 28
    // cents.
    row(0.29, "Vinte e Nove Centavos");
    row(0.5, "Cinquenta Centavos");
    row(1, "Um Real");
    row(1.01, "Um Real e Um Centavo");
    row(2, "Dois Reais");
    row(21, "Vinte e Um Reais");
    row(100, "Cem Reais");
    row(101, "Cento e Um Reais");
    row(110, "Cento e Dez Reais");
    row(250.5, "Duzentos e Cinquenta Reais e Cinquenta Centavos");
    row(1000, "Um Mil Reais");
    row(1001, "Um Mil Um Reais");
    row(1100, "Um Mil Cem Reais");
    row(1234.56, "Um Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos");
    // The noun follows a round million directly, without "de".
    row(1000000, "Um Milhão Reais");
    row(2500000, "Dois Milhões Quinhentos Mil Reais");
    row(1000000000, "Um Bilhão Reais");
    row(2000000000, "Dois Bilhões Reais");
    row(4294967295.99,
        "Quatro Bilhões Duzentos e Noventa e Quatro Milhões Novecentos e Sessenta e Sete Mil "
        "Duzentos e Noventa e Cinco Reais e Noventa e Nove Centavos");
}

void AmountInWordsTest::amountInWords() {
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(AmountInWords(amount), words);
    QCOMPARE(AmountInWords(Money::fromDouble(amount)), words);
}

// Amounts with more than two decimals are rounded to cents, half to even,
// before they are spelt; the cents never read "Cem" or go missing.
void AmountInWordsTest::roundsToCents_data() {
    // A unit is a ten-thousandth of a real, so 19990 units are 1,9990 and 100 units make one cent.
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("words");
    QTest::newRow("1,999") << qint64(19990) << QStringLiteral("Dois Reais");
    QTest::newRow("1,001") << qint64(10010) << QStringLiteral("Um Real");
    QTest::newRow("1,005 half to even down") << qint64(10050) << QStringLiteral("Um Real");
    // 101,5 cents lie between 101 and 102 and go to the even 102, whereas 100,5 in the row above
    // goes down to 100.
    QTest::newRow("1,015 half to even up")
        << qint64(10150) << QStringLiteral("Um Real e Dois Centavos");
    QTest::newRow("1,0051 above half") << qint64(10051) << QStringLiteral("Um Real e Um Centavo");
    QTest::newRow("0,015") << qint64(150) << QStringLiteral("Dois Centavos");
    QTest::newRow("0,0101") << qint64(101) << QStringLiteral("Um Centavo");
    QTest::newRow("9,995 carries into reais") << qint64(99950) << QStringLiteral("Dez Reais");
    // 99.999.999,99 cents round up to 100.000.000, so the carry runs through every digit and
    // brings in a new scale word.
    QTest::newRow("999999,9999 carries into a million")
        << qint64(9999999999) << QString::fromUtf8("Um Milhão Reais");
    QTest::newRow("largest, half to even down")
        << qint64(42949672959850)
        << QString::fromUtf8(
               "Quatro Bilhões Duzentos e Noventa e Quatro Milhões Novecentos e Sessenta e Sete "
               "Mil Duzentos e Noventa e Cinco Reais e Noventa e Oito Centavos");
}

void AmountInWordsTest::roundsToCents() {
    QFETCH(qint64, units);
    QFETCH(QString, words);
    const Money amount = Money::fromUnits(units);
    QCOMPARE(AmountInWords(amount), words);
    // The double nearest to 1,015 lies slightly below it, yet the words must still say two cents,
    // as for the exact Money.
    QCOMPARE(AmountInWords(amount.toDouble()), words);
}

void AmountInWordsTest::rangeErrors_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0") + kRange;
    // 0,009 would round to one cent but is still refused, so the range applies to the amount
    // before rounding.
    QTest::newRow("below a cent") << 0.009 << QStringLiteral("0,009") + kRange;
    QTest::newRow("half a cent") << 0.005 << QStringLiteral("0,005") + kRange;
    QTest::newRow("negative") << -12.5 << QStringLiteral("-12,5") + kRange;
    QTest::newRow("one real above the largest")
        << 4294967296.0 << QStringLiteral("4294967296") + kRange;
    QTest::newRow("half a cent above the largest")
        << 4294967295.995 << QStringLiteral("4294967295,995") + kRange;
    QTest::newRow("huge") << 1e300 << QStringLiteral("1E+300") + kRange;
    QTest::newRow("not a number") << std::nan("") << QStringLiteral("nan") + kRange;
}

void AmountInWordsTest::rangeErrors() {
    QFETCH(double, amount);
    QFETCH(QString, message);
    try {
        const QString words = AmountInWords(amount);
        // QFAIL leaves the test at once, so reaching the end means that the error was thrown.
        QFAIL(qPrintable(QStringLiteral("no error, got \"%1\"").arg(words)));
    } catch (const AmountRangeError& e) {
        QCOMPARE(e.text(), message);
        QCOMPARE(QString::fromStdString(e.what()), message);
    }
}

void AmountInWordsTest::moneyOutOfRange() {
    // These are zero, 0,0099 just under a cent, minus one cent, and 4294967295,9901, one unit
    // above the largest amount.
    for (const qint64 units : {qint64(0), qint64(99), qint64(-100), qint64(42949672959901)}) {
        QVERIFY_THROWS_EXCEPTION(AmountRangeError, AmountInWords(Money::fromUnits(units)));
    }
    // Exactly one cent is the lower limit and must be accepted.
    QCOMPARE(AmountInWords(Money::fromUnits(100)), QStringLiteral("Um Centavo"));
}

// The checks below rely on the reader; it must refuse what the old faults
// and careless joining would print.
void AmountInWordsTest::readerRefusesFaultyWords_data() {
    QTest::addColumn<QString>("words");
    // Each row holds one kind of fault, and the faulty text also names the row.
    const auto row = [](const char* words) { QTest::newRow(words) << QString::fromUtf8(words); };
    row("Um Real e Centavos");
    row("Um Real e Cem Centavos");
    row("Um Reais");
    row("Dois Real");
    row("Um Centavos");
    row("Vinte Um Reais");
    row("Um Mil e Cem Reais");
    row("Cento Reais");
    row("Cem e Um Reais");
    row("Dois Milhão Reais");
    row("Um Milhões Reais");
    row("Mil Reais");
    row("Um Mil Um Milhão Reais");
    row(" Um Real");
    row("Um Real ");
    row("Um  Real");
    row("Um Real Um Centavo");
    // A number without its currency is not an amount.
    row("Um");
}

void AmountInWordsTest::readerRefusesFaultyWords() {
    QFETCH(QString, words);
    QCOMPARE(readAmount(words), std::nullopt);
}

// Covers 0,01 to 9,99 without gaps, so every cents wording appears both alone and after reais.
void AmountInWordsTest::everyCentUpToTenReais() {
    for (qint64 cents = 1; cents <= 999; ++cents) {
        const double amount = static_cast<double>(cents) / 100.0;
        const QString words = AmountInWords(amount);
        QVERIFY2(readAmount(words) == cents,
                 qPrintable(QStringLiteral("%1 -> \"%2\"").arg(cents).arg(words)));
        // One cent is 100 units, hence the factor; the exact Money must give the same words as the
        // double.
        QCOMPARE(AmountInWords(Money::fromUnits(cents * 100)), words);
    }
}

void AmountInWordsTest::seededRandomAmounts() {
    // The fixed seed repeats the same amounts on every run, so a failure can be reproduced.
    QRandomGenerator rng(20240509);
    // 4294967295,99 in cents, the upper end of the accepted range.
    constexpr qint64 largestCents = 429496729599;
    for (int i = 0; i < 4000; ++i) {
        // Spread over magnitudes, so that small amounts are as common as large.
        const int digits = 1 + static_cast<int>(rng.bounded(12));
        // With 3 digits the range is 100 up to, but not including, 1000 cents. With 12 digits the
        // upper end is cut to largestCents + 1, as bounded() leaves out its limit.
        const qint64 low = static_cast<qint64>(std::pow(10.0, digits - 1));
        const qint64 high =
            std::min<qint64>(static_cast<qint64>(std::pow(10.0, digits)), largestCents + 1);
        const qint64 cents = low + static_cast<qint64>(rng.bounded(quint64(high - low)));
        const double amount = static_cast<double>(cents) / 100.0;
        const QString words = AmountInWords(amount);
        QVERIFY2(readAmount(words) == cents,
                 qPrintable(QStringLiteral("%1 -> \"%2\"").arg(cents).arg(words)));

        // Draws from the full 32 bits; should 0 come up, the empty text reads back as 0.
        const quint32 n = rng.generate();
        const QString numberWords = NumberInWords(n);
        QVERIFY2(WordReader::bareNumber(numberWords) == qint64(n),
                 qPrintable(QStringLiteral("%1 -> \"%2\"").arg(n).arg(numberWords)));
    }
}

// Needs no GUI application, since only text and numbers are tested. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(AmountInWordsTest)
#include "amount_in_words_test.moc"
