#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class TTab;

// A screen of the treasury as its subsystem offers it to the main window's
// table of screens: the class name the menus ask for ("TFBancoNome") and what
// opens it over the program's data module (creates it, shows it modally and
// frees it).
using ScreenOpener = std::function<void(TTab& tab, QWidget* parent)>;

struct ScreenEntry {
    QString screenClass;
    ScreenOpener open;
};

using ScreenEntries = QList<ScreenEntry>;
