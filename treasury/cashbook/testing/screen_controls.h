#pragma once

#include "ui/testing/typing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

// The controls of a screen under test, found by their object names and
// filled in as a user would.
namespace treasurytest {

// A name the screen does not have stops the test run at once.
template <typename T>
T* control(const QWidget* screen, const char* name) {
    T* found = screen->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Types `text` over what the control holds, as a user who selects it first.
inline void retype(QWidget* target, const QString& text) {
    target->setFocus();
    QCoreApplication::processEvents();
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->selectAll();
    zvtest::typeText(text);
}

// Puts the focus on the drop-down and picks `name` in it; false when it
// does not list it.
inline bool pick(QComboBox* combo, const QString& name) {
    combo->setFocus();
    QCoreApplication::processEvents();
    const int i = combo->findText(name);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

}  // namespace treasurytest
