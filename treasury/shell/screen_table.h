#pragma once

#include "database/screen_entry.h"

#include <QString>
#include <functional>

class QWidget;

// Opens a working screen by its class name ("TFCredito") over the data
// module `tab`: creates it, shows it modally and frees it. A screen that is
// not built yet answers "Em construção.".

void openScreen(const QString& screenClass, TTab& tab, QWidget* parent);
bool screenIsBuilt(const QString& screenClass);

// Puts another opener in place of one (tests watch the main window's
// choices this way); an empty opener restores the built-in one. Returns the
// opener that was in force.
ScreenOpener replaceScreenOpener(const QString& screenClass, ScreenOpener opener);
