/*
 * Checks EditMask through two tables, without any widget. The first covers parsing: a mask with up
 * to three parts, split by semicolons, becomes a Qt input mask, a flag for storing literals and a
 * count of places to type in. The second covers values, taking what a masked field shows to what
 * is stored and back again, so each of its rows must hold in both directions.
 */
#include "ui/edit_mask.h"

#include <QTest>

class EditMaskTest : public QObject {
    Q_OBJECT
private slots:
    void masksBecomeQtInputMasks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("inputMask");
        QTest::addColumn<bool>("storesLiterals");
        QTest::addColumn<int>("places");
        // 0 turns into 9, Qt's sign for a required digit. The leading ! is dropped, the 1 says
        // literals are stored, and two plus four digits make 6 places.
        QTest::newRow("reference month") << "!00/0000;1;_"
                                         << "99/9999;_" << true << 6;
        // The 0 in the second part means that literals are not stored; the dots, slash and hyphen
        // are not counted in the 14 places.
        QTest::newRow("CNPJ") << "00.000.000/0000-00;0;_"
                              << "99.999.999/9999-99;_" << false << 14;
        QTest::newRow("CPF") << "000.000.000-00;0;_"
                             << "999.999.999-99;_" << false << 11;
        // The digits swap meaning: 9 is optional in the source mask, and Qt writes an optional
        // digit as 0.
        QTest::newRow("CEP, optional digits") << "99999-999;1;_"
                                              << "00000-000;_" << true << 8;
        QTest::newRow("time") << "!90:00;1;_"
                              << "09:99;_" << true << 4;
        // The case signs > and < pass through and take no place, so only the four letters count.
        QTest::newRow("letters and case") << ">LL<ll;1;_"
                                          << ">AA<aa;_" << true << 4;
        // A bare D would ask for a digit in a Qt mask, so the backslash must survive for it to
        // stay a literal; that leaves 2 places.
        QTest::newRow("literal that Qt reads as a command") << "\\D-00;0;_"
                                                            << "\\D-99;_" << false << 2;
        // With the other parts left out, literals are stored and the blank is an underscore.
        QTest::newRow("no fields: literals stored") << "00-00"
                                                    << "99-99;_" << true << 4;
        QTest::newRow("other blank") << "00/00;1; "
                                     << "99/99; " << true << 4;
        QTest::newRow("empty") << ""
                               << "" << true << 0;
    }
    void masksBecomeQtInputMasks() {
        QFETCH(QString, mask);
        QFETCH(QString, inputMask);
        QFETCH(bool, storesLiterals);
        QFETCH(int, places);
        const EditMask m = EditMask::parse(mask);
        QCOMPARE(m.inputMask(), inputMask);
        QCOMPARE(m.storesLiterals(), storesLiterals);
        QCOMPARE(m.inputPlaces(), places);
    }

    // What a masked QLineEdit shows (blanks as "_") and what is stored.
    void storedValuesFollowTheLiteralRule_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("month keeps the slash") << "!00/0000;1;_"
                                               << "12/2026"
                                               << "12/2026";
        // Only the 14 digits are stored, so displayFromValue has to put the punctuation back from
        // the mask.
        QTest::newRow("CNPJ keeps the digits") << "00.000.000/0000-00;0;_"
                                               << "12.345.678/0001-90"
                                               << "12345678000190";
        QTest::newRow("CPF keeps the digits") << "000.000.000-00;0;_"
                                              << "123.456.789-09"
                                              << "12345678909";
        QTest::newRow("CEP keeps the hyphen") << "99999-999;1;_"
                                              << "01310-100"
                                              << "01310-100";
        QTest::newRow("time keeps the colon") << "!90:00;1;_"
                                              << "08:30"
                                              << "08:30";
        // The slash alone does not count as a value, although this mask stores literals.
        QTest::newRow("nothing typed stores nothing") << "!00/0000;1;_"
                                                      << "__/____"
                                                      << "";
        QTest::newRow("nothing typed, digits only") << "00.000.000/0000-00;0;_"
                                                    << "__.___.___/____-__"
                                                    << "";
        // A gap in the middle is stored as a space, which keeps the later digits in place for the
        // way back.
        QTest::newRow("half typed month") << "!00/0000;1;_"
                                          << "1_/2026"
                                          << "1 /2026";
        // Blanks at the end are dropped, and displayFromValue fills them in again up to the length
        // of the mask.
        QTest::newRow("end left empty") << "!00/0000;1;_"
                                        << "12/20__"
                                        << "12/20";
    }
    void storedValuesFollowTheLiteralRule() {
        QFETCH(QString, mask);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        const EditMask m = EditMask::parse(mask);
        QCOMPARE(m.valueFromDisplay(shown), stored);
        // And back: the stored value shows as it was typed.
        QCOMPARE(m.displayFromValue(stored), shown);
    }
};

// Creates no application object, which is enough while the cases handle only strings; one that
// builds a widget would need another main.
QTEST_APPLESS_MAIN(EditMaskTest)
#include "edit_mask_test.moc"
