#pragma once

#include "register/register_screen.h"

#include <QList>
#include <QVariantMap>

class TTab;

// "Cadastro de Igrejas": the churches the church corresponds with, their
// pastor, secretary and treasurer; e-mail, address labels and the register.
class TFIgrejas : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFIgrejas(TTab& tab, QWidget* parent = nullptr);

    Dataset* churchTable() const;
    QAction* ToolEmail;
    QAction* ToolEtiquetas;
    QAction* ToolRelatorio;

    // "Igreja" 0, "Pastor" 1, "Secretário" 2, "Tesoureiro" 3, "TODOS" 4.
    void email(int which);
    // "GERAL": the list written to a new text file in the exports folder.
    void emailList();
    // "Atual" (all false) or "Todos", of a label kind (0 … 3).
    void labels(int kind, bool all);
    void report();

private:
    QVariantMap current() const;
    QList<QVariantMap> every() const;

    TTab& tab_;
};
