#pragma once

#include "payables/payable_screen.h"

class DbDateEdit;
class QLabel;

// "Confirmação de Pagamentos :: Baixar": an open payable is corrected,
// given its interest, discount and payment date, and saved; with a payment
// date it is marked paid and its debit written into the cash book.
class TFPgtoBxa : public PayableScreen {
    Q_OBJECT
public:
    explicit TFPgtoBxa(TTab& tab, QWidget* parent = nullptr);
    static QString caption();

    // Opens the lists and reads the open month; false (after telling the
    // user) when no month is open.
    bool FormCreate();
    bool ToolPostClick();
    void ToolCancelClick();
    void ToolPrintClick();

private:
    void showCounts();

    DbDateEdit* EdDataPgto;
    QLabel* LbPeriodo;
    QLabel* LbQuantidade;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolPrint;
    QAction* ToolExit;
};

void openPaymentScreen(TTab& tab, QWidget* parent);
