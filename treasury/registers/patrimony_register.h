#pragma once

#include "patrimony/patrimony_screen.h"

class TTab;

// "Cadastro do Patrimônio" — Patrim: the treasury's items by department,
// never deleted (an exit date removes them).
class TFPatrimonio : public PatrimonyScreen {
    Q_OBJECT
public:
    TFPatrimonio(TTab& tab, QWidget* parent = nullptr);
};
