#pragma once

#include "shell/shell_icons.h"

#include <QList>
#include <QString>
#include <QStringList>

class TFMenu;

// The main window's menus and tool bar as data: each entry with its place,
// caption, the screen it opens (or the main window's own handler), its
// shortcut, and its tool button. The main window builds itself from these
// lists; a screen of a later folder only fills its maker into the screen
// table (screen_table.cpp).
struct MenuItemDef {
    using Handler = void (TFMenu::*)();

    QStringList path;  // the menus it stands in, from the menu bar down
    QString caption;
    QString screen;   // the screen id opened when there is no handler
    QString variant;  // what the screen is asked for besides opening
    Handler handler = nullptr;
    int sibling = -1;    // a sibling program started instead (SiblingPrograms::all())
    QString shortcut;    // "F12"
    QString hint;        // shown over the entry
    QString toolButton;  // the hint of its tool button; empty: none
    ShellIcon icon = ShellIcon::None;
    bool disabled = false;
    bool separatorAfter = false;
};

struct TopMenuDef {
    QString caption;
    QString hint;
};

const QList<TopMenuDef>& topMenus();
const QList<MenuItemDef>& menuItems();
// Submenus shown greyed, with their entries.
const QStringList& disabledSubmenus();
// Tool buttons left to right by hint; an empty name is a separator. The
// clock follows the last one.
const QStringList& toolBarOrder();
