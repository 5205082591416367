#pragma once

#include <QString>

#include <memory>

class QWidget;

// A small window shown while a database server is being reached, so that a
// slow or silent server never leaves the user with nothing on the screen.
// Gone when the pointer goes. Null without a widget application (tests of
// the rules, command-line tools).
std::unique_ptr<QWidget> showConnectingWindow(const QString& title);
