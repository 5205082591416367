#pragma once

#include "register/register_screen.h"

class QPushButton;
class TTab;

// "Cadastros - Funções Eclesiásticas": the main functions and, beside them,
// the secondary functions of the selected one. While one side is being
// edited the other is locked, so a secondary function always belongs to
// the main function shown.
class TFFuncEcles : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFFuncEcles(TTab& tab, QWidget* parent = nullptr);

    RegisterArea* mainFunctions() const { return main_; }
    RegisterArea* subFunctions() const { return sub_; }
    QPushButton* BtnRemoverPrincipal;
    QPushButton* BtnRemoverSecundaria;

private:
    void FormClose();

    TTab& tab_;
    Dataset* funcoes_;
    Dataset* subFuncoes_;
    RegisterArea* main_;
    RegisterArea* sub_;
};
