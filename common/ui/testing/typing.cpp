/*
 * Sends key events to whichever widget has the focus at that moment, and fails the running test
 * when none has.
 */
#include "ui/testing/typing.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zvtest {

void typeText(const QString& text) {
    // The focus is looked up again for each character, since a key may move it to another control.
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            QTest::qFail("typeText: no widget has the focus", __FILE__, __LINE__);
            return;
        }
        // Latin-1 letters have key codes of their own (Qt::Key_Ccedilla, …);
        // the rest go as text with no key.
        const char16_t upper = c.toUpper().unicode();
        // For ç this is U+00C7, the value of Qt::Key_Ccedilla; ÿ becomes U+0178, past Latin-1, so
        // it goes as Key_unknown.
        const Qt::Key code = upper >= 0x20 && upper < 0x100 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
    }
}

void typeInto(QWidget* target, const QString& text) {
    target->setFocus();
    QCoreApplication::processEvents();
    typeText(text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) {
        QTest::qFail("press: no widget has the focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(target, key, modifiers);
    // Handles what the key set off, so the caller finds the screen already changed.
    QCoreApplication::processEvents();
}

QWidget* focused() {
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

}  // namespace zvtest
