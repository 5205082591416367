#pragma once

#include "register/register_screen.h"

class QComboBox;
class TTab;

// "Cadastro Situação Eclesiástica": the secondary situations of the main
// situation chosen above them. The main situations themselves come with
// the database and are not edited here.
class TFSituEclesia : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFSituEclesia(TTab& tab, QWidget* parent = nullptr);

    Dataset& secondary() const { return *secundarias_; }
    QComboBox* CmbPrincipal;

    void CmbPrincipalChange();

private:
    void FormClose();

    TTab& tab_;
    Dataset* principais_;
    Dataset* secundarias_;
};
