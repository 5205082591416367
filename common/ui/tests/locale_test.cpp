/*
 * Checks that the program speaks Brazilian Portuguese whatever the environment says. The locale is
 * installed once, before the other slots run; they then build a default QLocale or Qt's own
 * dialogs and compare the text. Every check after the first slot therefore depends on that
 * installation having succeeded.
 */
#include "ui/locale.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class LocaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The test runs under LC_ALL=C.UTF-8: the program must not follow it.
        QVERIFY(installPortugueseLocale(*qobject_cast<QApplication*>(qApp)));
    }

    void numbersAndDatesAreBrazilian() {
        const QLocale locale;
        QCOMPARE(locale.toString(1234567.5, 'f', 2), QStringLiteral("1.234.567,50"));
        QCOMPARE(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy"));
        // Day 9 and month 3 differ, so swapped fields would show up.
        QCOMPARE(locale.toString(QDate(2026, 3, 9), QLocale::ShortFormat),
                 QStringLiteral("09/03/2026"));
    }

    void monthsAndDaysHavePortugueseNames() {
        const QLocale locale;
        // Case is ignored, as only the wording matters here. Months count from 1.
        QCOMPARE(locale.monthName(3).toLower(), QStringLiteral("março"));
        QCOMPARE(locale.standaloneMonthName(12).toLower(), QStringLiteral("dezembro"));
        // Qt counts days from Monday as 1, so 6 is Saturday.
        QCOMPARE(locale.dayName(1).toLower(), QStringLiteral("segunda-feira"));
        QCOMPARE(locale.dayName(6, QLocale::ShortFormat).toLower(), QStringLiteral("sáb."));
    }

    void qtsOwnButtonsReadInPortuguese() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The ampersand marks the shortcut letter, and its place may vary; it is removed so that
        // just the word is compared.
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Sim"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Não"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Cancelar"));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Close);
        QCOMPARE(buttons.button(QDialogButtonBox::Close)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Fechar"));
    }
};

QTEST_MAIN(LocaleTest)
#include "locale_test.moc"
