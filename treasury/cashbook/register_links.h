#pragma once

#include <QString>

#include <functional>

class QWidget;
class TTab;

// The registers that the credit and debit screens open from their " +"
// labels and their "Cadastros" menu. The cash book does not know the
// register windows: whoever builds the program puts the functions that open
// them here. A register left empty answers "Em construção.".
struct RegisterLinks {
    using Opener = std::function<void(TTab& tab, QWidget* parent)>;
    Opener donors;          // "Nome +"
    Opener offerings;       // "Oferta +"
    Opener departments;     // "Departamento +"
    Opener formsOfPayment;  // "Forma de Recbto +", "Forma de Pagto +"
    Opener congregations;   // "Congregação +"
    Opener expenses;        // "Despesa Geral +", "Sub Despesa +"
};

RegisterLinks& registerLinks();

// Opens a register modally through its link (or says it is not built yet).
void openRegister(const RegisterLinks::Opener& opener, TTab& tab, QWidget* parent);
