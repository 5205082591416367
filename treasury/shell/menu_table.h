#pragma once

#include "shell/shell_icons.h"

#include <QList>
#include <QString>
#include <QStringList>

class TFMenu;

// The main window's menus and tool bar as data: each item with its place,
// caption, the screen it opens (or the main window's own handler), its tool
// button and hint. The main window builds itself from these lists.
struct MenuItemDef {
    using Handler = void (TFMenu::*)();

    QStringList path;  // the menus it stands in, from the menu bar down; empty: tool bar only
    QString name;      // "Creditos1"
    QString caption;
    QString screen;  // opened as it is, when there is no handler
    Handler handler = nullptr;
    QString toolButton;  // "ToolButton2"
    QString hint;
    ShellIcon icon = ShellIcon::None;
    bool hidden = false;
    bool disabled = false;
};

// A separator in `menu` before the item or submenu captioned `before`.
struct MenuSeparatorDef {
    QStringList menu;
    QString before;
};

// A submenu that is there but never shown.
struct HiddenMenuDef {
    QStringList menu;
};

const QList<MenuItemDef>& menuItems();
const QList<MenuSeparatorDef>& menuSeparators();
const QList<HiddenMenuDef>& hiddenMenus();
// Left to right; an empty name is a separator.
const QStringList& toolBarOrder();
// Captions of the menu bar, left to right.
const QStringList& topMenus();
