#pragma once

#include "register/register_screen.h"

class Dataset;
class TTab;
class QLineEdit;

// "Horelite - Cadastro de Pessoas / Funcionários" — HoleriteFunc: the people
// the church pays.
class TFHorelitePessoa : public RegisterScreen {
    Q_OBJECT
public:
    TFHorelitePessoa(TTab& tab, QWidget* parent = nullptr);
    Dataset* people() const { return TbFunc; }

    void ToolSalvarClick();
    void ToolRemoverClick();
    void BtnLocalizarClick();
    void BtnTodosClick();

    QLineEdit* EdtLocalizar;

private:
    TTab& tab_;
    Dataset* TbFunc;
};
