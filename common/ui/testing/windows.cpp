/*
 * Shows windows, clicks their buttons and waits for modal ones by letting Qt's event loop run in
 * between.
 */
#include "ui/testing/windows.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <memory>

namespace zvtest {

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool clickAction(QAction* action) {
    for (QObject* object : action->associatedObjects()) {
        auto* button = qobject_cast<QWidget*>(object);
        // The tool bar is itself among the action's objects, and clicking it would miss the
        // button.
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

QPointer<QTimer> whenModal(std::function<void(QWidget*)> action, int intervalMs, int giveUpMs) {
    auto* timer = new QTimer;
    timer->setInterval(intervalMs);
    // 5000 ms at 10 ms gives 500 tries, so the 501st look without a modal gives up; qMax avoids
    // dividing by zero.
    const int tries = giveUpMs / qMax(1, intervalMs);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, waited, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++*waited > tries) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        // Stopped before the action runs, since the action may run an event loop where another
        // tick would call it again.
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
    return timer;
}

}  // namespace zvtest
