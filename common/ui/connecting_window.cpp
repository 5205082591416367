/*
 * Puts up a small notice before a connection attempt and leaves its lifetime to the caller.
 */
#include "ui/connecting_window.h"

#include <QApplication>
#include <QLabel>

std::unique_ptr<QWidget> showConnectingWindow(const QString& title) {
    // Widgets need a QApplication; a plain QCoreApplication, or none, makes the cast null.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    auto window = std::make_unique<QLabel>(QStringLiteral("Conectando ao servidor …"));
    window->setObjectName(QStringLiteral("ConnectingWindow"));
    window->setWindowTitle(title);
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint);
    window->setAlignment(Qt::AlignCenter);
    window->setMargin(24);
    window->show();
    // Lets the window appear now, since a blocking caller would not get back to the event loop.
    QCoreApplication::processEvents();
    return window;
}
