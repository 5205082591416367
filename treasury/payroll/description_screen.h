#pragma once

#include "register/register_screen.h"

class Dataset;

// "Horelite - Descrição de Lançamentos" — HoleriteDesc: the descriptions of
// the slip lines; only active ones are listed and offered.
class TFHoreliteDesc : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFHoreliteDesc(QWidget* parent = nullptr);
    Dataset* descriptions() const { return TbDesc; }
    void ToolRemoverClick();

private:
    Dataset* TbDesc;
};
