#pragma once

#include "database/tab.h"
#include "shell_fixture.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// A treasury database with its data module, and the scripted desktop.
struct ScreenFixture : ShellFixture {
    std::unique_ptr<TTab> tab;
    std::unique_ptr<ScriptedDesktop> desk;

    void start() {
        QApplication::setApplicationDisplayName(QStringLiteral("Zelvara"));
        open();
        tab = std::make_unique<TTab>(*db);
        desk = std::make_unique<ScriptedDesktop>();
    }
    void stop() {
        desk.reset();
        tab.reset();
    }
};

using zvtest::whenModal;

template <class T>
T* child(QWidget* parent, const QString& name) {
    T* found = parent->findChild<T*>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}
