#pragma once

#include "register/register_screen.h"

class Dataset;
class DbAmountEdit;
class DbLookupCombo;
class QLabel;
class TTab;

// What both cheque registers are: a cheque table's pending cheques (Ok =
// False) by the day they may be cashed, a navigator that adds, edits, saves
// and cancels, "Soma Total" of the pending cheques, and Ok written on every
// save from the clearing date. Each register declares its fields.
class ChequeRegister : public RegisterScreen {
    Q_OBJECT
public:
    Dataset* TbCheques;
    DbAmountEdit* EdValor;
    QLabel* LbSomaTotal;

protected:
    // `clearedField`: the date that clears a cheque; `dayField`: set to today
    // on a new cheque.
    ChequeRegister(TTab& tab, const QString& caption, const QString& table,
                   const QString& clearedField, const QString& dayField, QWidget* parent);
    RegisterArea* area() const { return mainArea(); }
    // The amount field, in the entry fields' order.
    void addAmount(const QString& label);
    // The list, the navigator and "Soma Total", once the fields are declared.
    void finish(const QStringList& listFields);

private:
    void showPendingSum();

    QString table_;

protected:
    TTab& tab_;
};

// "Cadastro de Cheques Emitidos" — ChqEmit: a cheque number is stored once
// per account.
class TFChqEmitido : public ChequeRegister {
    Q_OBJECT
public:
    TFChqEmitido(TTab& tab, QWidget* parent = nullptr);
};

// "Cadastro de Cheques Recebidos" — ChqReceb; F5 in the donor list opens the
// donor register.
class TFChqRecebido : public ChequeRegister {
    Q_OBJECT
public:
    TFChqRecebido(TTab& tab, QWidget* parent = nullptr);
    DbLookupCombo* CbDoador;
};
