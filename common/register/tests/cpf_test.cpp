/*
 * Runs isValidCpf() and cpfNeedsMark() over one table of typed texts. The two answers are
 * opposites except for an empty or blank text, which is neither valid nor marked. The rows accept
 * bare digits or the full dotted form, with white space around but not inside.
 */
#include "register/cpf.h"

#include <QTest>

class CpfTest : public QObject {
    Q_OBJECT
private slots:
    void validity_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("marked");
        QTest::newRow("digits only") << "52998224725" << true << false;
        QTest::newRow("dots and dash") << "529.982.247-25" << true << false;
        // The first nine digits weighted 10 down to 2 add up to 210, which leaves 1 when divided
        // by 11; a remainder below 2 gives the check digit 0, not 11 - 1 = 10.
        QTest::newRow("first check digit 0") << "123.456.789-09" << true << false;
        QTest::newRow("first check digit 0, digits only") << "12345678909" << true << false;
        QTest::newRow("blanks, tab and line break around") << " \t529.982.247-25\r\n"
                                                           << true << false;
        QTest::newRow("non-breaking spaces around")
            << QStringLiteral("\u00a0529.982.247-25\u00a0") << true << false;
        // Unicode classes these as decimal digits, so a test with QChar::isDigit() would let them
        // through.
        QTest::newRow("full-width digits")
            << QStringLiteral("\uff15\uff12\uff19\uff19\uff18\uff12\uff12\uff14\uff17\uff12\uff15")
            << false << true;
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("\u0665\u0662\u0669\u0669\u0668\u0662\u0662\u0664\u0667\u0662\u0665")
            << false << true;
        QTest::newRow("dash only") << "529982247-25" << false << true;
        QTest::newRow("dots out of place") << "5299.82.247-25" << false << true;
        QTest::newRow("blank inside") << "529 982 247 25" << false << true;
        QTest::newRow("wrong last digit") << "529.982.247-26" << false << true;
        QTest::newRow("wrong first check digit") << "529.982.247-15" << false << true;
        QTest::newRow("two digits swapped") << "259.982.247-25" << false << true;
        // The check digits do work out here (54 and 65 both leave 10 modulo 11, giving 1), so the
        // sums alone would not refuse it.
        QTest::newRow("all the same") << "111.111.111-11" << false << true;
        QTest::newRow("too short") << "5299822472" << false << true;
        QTest::newRow("too long") << "529982247250" << false << true;
        QTest::newRow("a letter") << "529.982.24A-25" << false << true;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blanks") << "   " << false << false;
    }
    void validity() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(bool, marked);
        QCOMPARE(isValidCpf(typed), valid);
        QCOMPARE(cpfNeedsMark(typed), marked);
    }
};

QTEST_GUILESS_MAIN(CpfTest)
#include "cpf_test.moc"
