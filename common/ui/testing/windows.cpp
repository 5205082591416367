#include "ui/testing/windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <QWidget>

namespace zvtest {

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool clickAction(QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* button = qobject_cast<QWidget*>(object);
        if (!button || qobject_cast<QToolBar*>(button) || button->isHidden())
            continue;
        if (!button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }
    return false;
}

}  // namespace zvtest
