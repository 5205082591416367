#pragma once

#include "ui/screen.h"

#include <functional>

struct CashPeriod;
class Database;

class ClassificationChoices;
class DbDateEdit;
class DbGrid;
class DbMemo;
class DbNavigator;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTab;

// "Emissão de Recibos": payment receipts issued, changed, posted to the cash
// book ("Lançar no Caixa"), cancelled and printed. The upper part edits one
// receipt; the lower part lists those found between two dates.
class TFRecibo : public Screen {
    Q_OBJECT
public:
    explicit TFRecibo(TTab& tab, QWidget* parent = nullptr);
    static QString caption();

    // Opens the lists and finds the open month's receipts; false (after
    // telling the user) when no month is open.
    bool FormCreate();
    void ToolInsertClick();
    void ToolCancelClick();
    bool ToolPostClick();
    void BtnPesquisaClick();
    void BtnAlterarClick();
    void BtnLancarClick();
    void BtnCancelarClick();
    // The print menu at the mouse; PrintModel prints entry `index` of it.
    void BtnImprimirClick();
    void PrintModel(int index);
    void BtnEnviarEmailClick();
    void QryReciboAfterScroll();

    Dataset* editor() const { return TbRecibo; }
    Dataset* found() const { return QryRecibo; }

private:
    // The selected receipt's number; 0 when the list is empty.
    int selected() const;
    void emptyUpperPart();
    // What "Lançar no Caixa" and "Cancelar" do to the selected receipt in
    // the open month: the check that may refuse it (its message shown as
    // `refusal`), the question asked, and the change made once confirmed.
    struct ReceiptChange {
        std::function<void(Database&, int, const CashPeriod&)> check;
        Desktop::Kind refusal;
        Desktop::Kind questionKind;
        QString question;
        Desktop::Button answerByDefault;
        std::function<void(Database&, int, const CashPeriod&)> change;
    };
    void changeSelected(const ReceiptChange& what);
    void showNumber();

    TTab& tab_;
    Dataset* TbRecibo;
    Dataset* QryRecibo;
    ClassificationChoices* choices_;
    QLineEdit* EdRecibo;
    DbDateEdit* EdData;
    DbMemo* MemoDescric;
    QLabel* LbPeriodo;
    QGroupBox* LowerBox;
    DbDateEdit* EdDataIni;
    DbDateEdit* EdDataFim;
    QPushButton* BtnPesquisa;
    DbGrid* GridRecibo;
    DbNavigator* NavRecibo;
    QPushButton* BtnImprimir;
    QPushButton* BtnEnviarEmail;
    QPushButton* BtnAlterar;
    QPushButton* BtnLancar;
    QPushButton* BtnCancelar;
    QCheckBox* ChkTodos;
    QCheckBox* ChkImprimirNumero;
    QAction* ToolInsert;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolExit;
};

void openReceiptScreen(TTab& tab, QWidget* parent);
