#pragma once

#include "register/register_screen.h"

class Dataset;
class TTab;

// "Horelite - Descrição de Lançamentos" — HoleriteDesc: the descriptions of
// the slip lines; only active ones are listed and offered.
class TFHoreliteDesc : public RegisterScreen {
    Q_OBJECT
public:
    TFHoreliteDesc(TTab& tab, QWidget* parent = nullptr);
    Dataset* descriptions() const { return TbDesc; }
    void ToolRemoverClick();

private:
    TTab& tab_;
    Dataset* TbDesc;
};
