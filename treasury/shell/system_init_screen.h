#pragma once

#include "ui/screen.h"

class DbAmountEdit;
class DbGrid;
class QComboBox;
class QLabel;
class QPushButton;
class TTab;

// "Iniciar Sistema": the month from which the cash book is kept and its
// opening balance. Opened by the main window while no period is open.
class TFIniciarSistema : public Screen {
    Q_OBJECT
public:
    explicit TFIniciarSistema(TTab& tab, QWidget* parent = nullptr);
    ~TFIniciarSistema() override;

    DbGrid* periodList() const { return DBGrid1; }
    DbAmountEdit* balanceEdit() const { return EdtSaldoInicial; }
    QPushButton* confirmButton() const { return BtnConfirmar; }
    QComboBox* departmentChoice() const { return CmbDepartamento; }

public slots:
    void BtnConfirmarClick();

private:
    void FormShow();
    void FormClose();
    // Fills the department choice; false when no department is registered.
    bool fillDepartments();
    // Says that none is registered and offers the register; true when one
    // exists afterwards.
    bool offerDepartmentRegister();

    DbGrid* DBGrid1;
    DbAmountEdit* EdtSaldoInicial;
    QComboBox* CmbDepartamento;
    QLabel* LblSemDepartamento;
    QPushButton* BtnConfirmar;
    QPushButton* BtnSair;
    TTab& tab_;
    bool closedPeriods_ = false;
};
