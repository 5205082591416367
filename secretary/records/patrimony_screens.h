#pragma once

#include "patrimony/patrimony_screen.h"

class TTab;

// "Cadastro do Patrimônio" — Patrimonio: the secretary's items by church
// function, a child window of the main window; items may be deleted here.
class TFPatrimonio : public PatrimonyScreen {
    Q_OBJECT
public:
    explicit TFPatrimonio(TTab& tab, QWidget* parent = nullptr);
};

// Puts the patrimony register in the secretary's table of screens
// (ScreenRegistry).
void installPatrimonyScreens();
