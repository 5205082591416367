#pragma once

#include <QString>

class QIcon;
class QMainWindow;
class QToolBar;
class QToolButton;

// The main window's tool bar as both programs show it: fixed in place, no
// context menu, icons of one size.
QToolBar* addMainToolBar(QMainWindow* window, int iconSize);

// One picture button of that tool bar: flat, with its hint as the tooltip,
// never taking the focus from the screen below. The caller connects it and
// adds it to the bar.
QToolButton* makeMainToolButton(QToolBar* bar, const QString& name, const QIcon& icon,
                                const QString& hint);
