#pragma once

#include <QString>

#include <functional>

// What the appearance screens do to the main window's background while the
// program runs: show a picture file at once, or show none. Empty functions
// do nothing (a screen opened without the main window, in the tests).
struct MainBackground {
    std::function<void(const QString& file)> show;
    std::function<void()> clear;
};

class QWidget;
// The background of the main window that `parent` is, or lies in.
MainBackground mainBackgroundOf(QWidget* parent);
