#pragma once

class QWidget;

// The month's screens, each opened modally over the program's data module
// and freed when it closes: the main window's menu items call these.
void openMonthClosing(QWidget* parent);  // TFFechaMes, "Caixa" / "Iniciar Novo Mês"
void openDepartmentBalances(
    QWidget* parent);  // TFSaldoDep, "Relatórios" / "Departamento" / "Saldo"
void openDepartmentTransfer(QWidget* parent);  // TFDepTransf, "Transferência entre Departamento"
void openMonthReversal(QWidget* parent);       // TFExtornaMes, "Caixa" / "Alterar Valores"
