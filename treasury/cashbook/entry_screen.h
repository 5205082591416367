#pragma once

#include "cashbook/entry_rules.h"
#include "cashbook/register_links.h"

#include "report/church_identity.h"
#include "ui/screen.h"

#include <QString>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbMaskEdit;
class DbNavigator;
class EntryData;
class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;
class RegisterLabel;
class Report;

// What the credit and debit screens share: the tool bar and its state, the
// large "Novo" button, free-row reuse, "Salvar" with its checks, the date and
// reference-month checks on leaving their edits, "Auto Data", the period
// summary, the two lists, the caption reminder, the closing question and
// "Confirmar Lançamentos" with its progress bar. Each screen adds its own
// fields into fieldsLayout() and says where its checks put the focus.
class EntryScreen : public Screen {
    Q_OBJECT
public:
    ~EntryScreen() override;

    // Reads the open period's data; false (after telling the user) when no
    // period is open, and the screen is then not to be shown.
    bool FormCreate();
    EntryData& data() const { return *data_; }

    void ToolInsertClick();
    bool ToolPostClick();
    void ToolDeleteClick();
    void ToolCancelClick();
    void ToolConfirmClick();
    void ToolPrintClick();
    void ToolExitClick();
    void BtnNovoClick();
    void FormActivate();
    void ChkAutoDataClick();
    void EdDataExit();
    void EdMesRefExit();

    static QString noPeriodMessage();

protected:
    // `data` becomes the screen's; `caption` is the window's title.
    EntryScreen(EntryData* data, const QString& caption, QWidget* parent);

    // Where "Novo" puts the focus.
    virtual QWidget* firstField() const = 0;
    // The control a check's field puts the focus on.
    virtual QWidget* controlFor(const QString& field) const = 0;
    // The message when nothing waits for confirmation.
    virtual Notice noWaitingNotice() const = 0;
    // The printed list of the entries waiting for confirmation.
    virtual void previewWaitingList() = 0;
    // The fields in the order Enter and Tab walk them.
    virtual QList<QWidget*> tabOrder() const = 0;
    // Whether "Salvar" first moves the focus to "Novo" (so that the field being
    // typed is left, with its checks) or saves from where the user stands.
    virtual bool leavesTheFieldBeforeSaving() const { return true; }
    // Controls that Tab and Enter pass over.
    virtual bool skippedByTab(QWidget* control) const;

    void showNotice(const Notice& notice);
    void showSummary();
    // The caption reminds of old entries waiting, and stops once none does.
    void showReminder();
    // A code edit beside its drop-down: an empty code sends the focus to the
    // drop-down, an unknown code is refused with `notFound`.
    bool checkCodeOnLeaving(DbLineEdit* code, DbLookupCombo* list, const QString& field,
                            const QString& notFound);
    // Opens a register from a " +" label, then reads the shared objects again.
    void openRegisterThenReopen(const RegisterLinks::Opener& opener, const QList<Dataset*>& reopen);
    // The church as the reports print it.
    ChurchIdentity churchIdentity() const;
    void preview(Report& report);

    QGridLayout* fieldsLayout() const { return fields_; }
    QMenu* registersMenu() const { return registersMenu_; }
    QGroupBox* detailListBox() const { return detailBox_; }

    bool focusNextPrevChild(bool next) override;
    void discardChanges() override;
    void changeEvent(QEvent* event) override;

    // Shared controls, placed by each screen in its fields.
    DbDateEdit* EdData;
    DbMaskEdit* EdMesRef;
    DbLineEdit* EdDoc;
    DbLineEdit* EdObs;
    DbLookupCombo* CbForma;
    QCheckBox* ChkAutoData;
    QPushButton* BtnNovo;
    DbGrid* GridGeral;
    DbNavigator* NavGeral;
    DbGrid* GridDetalhe;
    QProgressBar* ProgressBar;

    QAction* ToolInsert;
    QAction* ToolDelete;
    QAction* ToolCancel;
    QAction* ToolPost;
    QAction* ToolPrint;
    QAction* ToolConfirm;
    QAction* ToolExit;

private:
    void onClosed();

    EntryData* data_;
    QString caption_;
    QToolBar* toolBar_;
    QGridLayout* fields_;
    QMenu* registersMenu_;
    QGroupBox* detailBox_;
    QLabel* LbPeriodo;
    QLabel* LbSaldoIni;
    QLabel* LbCreditos;
    QLabel* LbDebitos;
    QLabel* LbSaldoHoje;
};
