#pragma once

#include "database/tab.h"
#include "shell_fixture.h"
#include "ui/testing/scripted_desktop.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// A treasury database with its data module `Tab`, and the scripted desktop.
struct ScreenFixture : ShellFixture {
    std::unique_ptr<TTab> tab;
    std::unique_ptr<ScriptedDesktop> desk;

    void start() {
        QApplication::setApplicationDisplayName(QStringLiteral("Zelvara"));
        open();
        tab = std::make_unique<TTab>(*db);
        Tab = tab.get();
        desk = std::make_unique<ScriptedDesktop>();
    }
    void stop() {
        desk.reset();
        tab.reset();
        Tab = nullptr;
    }
};

// Runs `action` on the next modal window to open (a screen shown with
// exec()), once it is on screen. The test then goes on with the window's
// modal loop running under it.
inline void whenModal(std::function<void(QWidget*)> action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, waited] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            // Gives up after five seconds, so it cannot act in a later test.
            if (++*waited > 500) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

template <class T>
T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}
