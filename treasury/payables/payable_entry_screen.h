#pragma once

#include "payables/payable_screen.h"

class DbDateEdit;
class DbLineEdit;
class QCheckBox;

// "Pagamentos :: Lançamentos": one payable at a time, with correction and
// removal of the open ones; "Ver Pagos" lists the paid ones, read-only.
class TFPgtoLanc : public PayableScreen {
    Q_OBJECT
public:
    explicit TFPgtoLanc(TTab& tab, QWidget* parent = nullptr);
    static QString caption();

    // Opens the lists; false (after the data layer's message) when it cannot.
    bool FormCreate();
    void ToolInsertClick();
    bool ToolPostClick();
    void ToolDeleteClick();
    void ToolCancelClick();
    void ChkVerPagosClick();

private:
    void showTotal();
    void followPaidList();

    DbLineEdit* EdDoc;
    QCheckBox* ChkVerPagos;
    QAction* ToolInsert;
    QAction* ToolDelete;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolExit;
};

void openPayableEntryScreen(TTab& tab, QWidget* parent);
