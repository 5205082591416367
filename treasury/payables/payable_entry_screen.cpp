#include "payables/payable_entry_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "payables/payable_rules.h"
#include "payables/payables_lists.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/formats.h"
#include "ui/write_access.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

using Kind = ClassificationChoices::Kind;

QString TFPgtoLanc::caption() {
    return QStringLiteral("Pagamentos :: Lançamentos");
}

TFPgtoLanc::TFPgtoLanc(TTab& tab, QWidget* parent) : PayableScreen(tab, caption(), parent) {
    setObjectName(QStringLiteral("TFPgtoLanc"));
    ToolInsert = addTool(QStringLiteral("ToolInsert"), QStringLiteral("Novo"));
    ToolDelete = addTool(QStringLiteral("ToolDelete"), QStringLiteral("Remover"));
    ToolCancel = addTool(QStringLiteral("ToolCancel"), QStringLiteral("Cancelar"));
    ToolPost = addTool(QStringLiteral("ToolPost"), QStringLiteral("Salvar"));
    addToolSeparator();
    ToolExit = addTool(QStringLiteral("ToolExit"), QStringLiteral("Sair"));

    EdDoc = addIdentityRows();
    addAmount(QStringLiteral("EdValor"), QStringLiteral("Valor"), QStringLiteral("Valor"));
    addDate(QStringLiteral("EdDataReg"), QStringLiteral("Data Registro"),
            QStringLiteral("DataReg"));
    addDate(QStringLiteral("EdDataVcto"), QStringLiteral("Data Vcto"), QStringLiteral("DataVcto"));
    addChoice(Kind::FormOfPayment, QStringLiteral("CbForPgto"), QStringLiteral("Forma Pgto +"),
              QStringLiteral("CdForPgto"));
    addClassificationRows();
    addLine(QStringLiteral("EdObs"), QStringLiteral("Obs"), QStringLiteral("Obs"));

    ChkVerPagos = new QCheckBox(QStringLiteral("Ver Pagos"), this);
    ChkVerPagos->setObjectName(QStringLiteral("ChkVerPagos"));
    // Position 1 of the footer is just after the navigator and before the stretch, so the box
    // stays on the left.
    footer()->insertWidget(1, ChkVerPagos);

    QList<QObject*> browsing;
    browsing << ToolInsert << ToolDelete << NavPgto << GridPgto << ChkVerPagos;
    bindStateButtons(Pgto, browsing, QList<QObject*>{ToolCancel, ToolPost});
    connect(ToolInsert, &QAction::triggered, this, &TFPgtoLanc::ToolInsertClick);
    connect(ToolDelete, &QAction::triggered, this, &TFPgtoLanc::ToolDeleteClick);
    connect(ToolCancel, &QAction::triggered, this, &TFPgtoLanc::ToolCancelClick);
    connect(ToolPost, &QAction::triggered, this, &TFPgtoLanc::ToolPostClick);
    connect(ToolExit, &QAction::triggered, this, &Screen::close);
    connect(ChkVerPagos, &QCheckBox::toggled, this, &TFPgtoLanc::ChkVerPagosClick);
    auto* altN = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), this);
    // The shortcut calls the handler directly instead of triggering the action, so it has to test
    // the enabled state itself; otherwise Alt+N would append a payable while the paid ones are
    // listed.
    connect(altN, &QShortcut::activated, this, [this] {
        if (ToolInsert->isEnabled())
            ToolInsertClick();
    });
}

bool TFPgtoLanc::FormCreate() {
    return attempt([this] {
        choices().openLists();
        // The false asks for the unpaid payables, matching the box that starts unticked.
        payables::openEntryList(*Pgto, false);
        showColumns({QStringLiteral("Doc"), QStringLiteral("Fornecedor"),
                     QStringLiteral("DataVcto"), QStringLiteral("Valor")},
                    {80, 200, 90, 90});
        showTotal();
    });
}

void TFPgtoLanc::showTotal() {
    // "#0.00": no thousands separator.
    const Money total = payables::openTotal(tab().db());
    // Dropping the dots relies on the dot being the thousands mark in the formatted text: 1.234,50
    // is shown as 1234,50.
    LbTotal->setText(formats::amount(total.toDouble()).remove(QLatin1Char('.')));
}

void TFPgtoLanc::ToolInsertClick() {
    if (!WriteAccess::check(tab().db(), this))
        return;
    attempt([this] {
        Pgto->append();
        // openTotal and openCount select on PgtoOk = false, which a null does not match, so a new
        // payable needs the explicit false to count as open.
        Pgto->setValue(QStringLiteral("PgtoOk"), false);
        Pgto->setValue(QStringLiteral("DataReg"), tab().today());
    });
    EdDoc->setFocus();
}

bool TFPgtoLanc::ToolPostClick() {
    if (!Pgto->isEditing())
        return false;
    if (!WriteAccess::check(tab().db(), this))
        return false;
    // The list stays in due-date order, on the payable just saved.
    return saveAndRefresh(
        [this] {
            // Checked before the post: a refused entry throws here, saveAndRefresh shows the
            // reason, and the row has not been written.
            payables::checkEntry(payables::entryOf(*Pgto));
            Pgto->post();
        },
        [this] { showTotal(); });
}

void TFPgtoLanc::ToolDeleteClick() {
    if (Pgto->isEmpty()) {
        desktop().warning(QStringLiteral("Não existe Registro para Deletar!"), QString(), this);
        return;
    }
    if (!WriteAccess::check(tab().db(), this))
        return;
    if (desktop().message(Desktop::Kind::Warning, windowTitle(),
                          QStringLiteral("Tem certeza que deseja Deletar este Registro?"),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    try {
        // The row is overwritten and posted, not deleted, so a failure can leave the blanked
        // values in edit; the cancel below drops them.
        payables::remove(*Pgto);
    } catch (const DbError& e) {
        // Removed or changed at another workstation meanwhile, or refused.
        Pgto->cancel();
        showDbError(e);
    }
    // Reached after a failed removal too, so the list and the total are read again either way.
    attempt([this] {
        Pgto->refresh();
        showTotal();
    });
}

void TFPgtoLanc::ToolCancelClick() {
    Pgto->cancel();
}

void TFPgtoLanc::ChkVerPagosClick() {
    attempt([this] {
        payables::openEntryList(*Pgto, ChkVerPagos->isChecked());
        followPaidList();
    });
}

void TFPgtoLanc::followPaidList() {
    // The paid payables are only looked at.
    const bool paid = ChkVerPagos->isChecked();
    // The fields became children of this box when addRow put them in its layout, so disabling the
    // box disables them all at once.
    fieldsBox()->setEnabled(!paid);
    ToolInsert->setEnabled(!paid);
    ToolDelete->setEnabled(!paid);
}

void openPayableEntryScreen(TTab& tab, QWidget* parent) {
    TFPgtoLanc screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
