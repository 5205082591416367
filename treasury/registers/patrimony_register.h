#pragma once

#include "patrimony/patrimony_screen.h"

// "Cadastro do Patrimônio" — Patrim: the treasury's items by department,
// never deleted (an exit date removes them).
class TFPatrimonio : public PatrimonyScreen {
    Q_OBJECT
public:
    explicit TFPatrimonio(QWidget* parent = nullptr);
};
