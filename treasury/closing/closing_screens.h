#pragma once

class QWidget;
class TTab;

// The month's screens, each opened modally over the program's data module
// and freed when it closes: the main window's menu items call these.
void openMonthClosing(TTab& tab, QWidget* parent);  // TFFechaMes, "Caixa" / "Iniciar Novo Mês"
void openDepartmentBalances(
    TTab& tab, QWidget* parent);  // TFSaldoDep, "Relatórios" / "Departamento" / "Saldo"
void openDepartmentTransfer(TTab& tab,
                            QWidget* parent);  // TFDepTransf, "Transferência entre Departamento"
void openMonthReversal(TTab& tab, QWidget* parent);  // TFExtornaMes, "Caixa" / "Alterar Valores"
