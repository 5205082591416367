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
        QTest::newRow("first check digit 0") << "111.444.777-35" << true << false;
        QTest::newRow("wrong last digit") << "529.982.247-26" << false << true;
        QTest::newRow("wrong first check digit") << "529.982.247-15" << false << true;
        QTest::newRow("two digits swapped") << "259.982.247-25" << false << true;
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
