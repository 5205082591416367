#include "payables/payment_screen.h"

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "payables/payables_list_report.h"
#include "payables/payables_lists.h"
#include "payables/payment_rules.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/formats.h"
#include "ui/write_access.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

using Kind = ClassificationChoices::Kind;

// Static, because the constructor passes it to the base class before the object itself exists.
QString TFPgtoBxa::caption() {
    return QStringLiteral("Confirmação de Pagamentos :: Baixar");
}

TFPgtoBxa::TFPgtoBxa(TTab& tab, QWidget* parent) : PayableScreen(tab, caption(), parent) {
    setObjectName(QStringLiteral("TFPgtoBxa"));
    ToolCancel = addTool(QStringLiteral("ToolCancel"), QStringLiteral("Cancelar"));
    ToolPost = addTool(QStringLiteral("ToolPost"), QStringLiteral("Salvar"));
    ToolPrint = addTool(QStringLiteral("ToolPrint"), QStringLiteral("Imprimir"));
    addToolSeparator();
    ToolExit = addTool(QStringLiteral("ToolExit"), QStringLiteral("Sair"));

    addIdentityRows();
    addChoice(Kind::FormOfPayment, QStringLiteral("CbForPgto"), QStringLiteral("Forma Pagto +"),
              QStringLiteral("CdForPgto"));
    addClassificationRows();
    addDate(QStringLiteral("EdDataReg"), QStringLiteral("Data Registro"),
            QStringLiteral("DataReg"));
    addDate(QStringLiteral("EdDataVcto"), QStringLiteral("Data Vecto"), QStringLiteral("DataVcto"));
    EdDataPgto = addDate(QStringLiteral("EdDataPgto"), QStringLiteral("Data Pagto"),
                         QStringLiteral("DataPgto"));
    addAmount(QStringLiteral("EdValor"), QStringLiteral("Valor"), QStringLiteral("Valor"));
    addAmount(QStringLiteral("EdJuros"), QStringLiteral("Juros"), QStringLiteral("Juros"));
    addAmount(QStringLiteral("EdDesconto"), QStringLiteral("Desconto"), QStringLiteral("Desconto"));
    auto* total =
        addAmount(QStringLiteral("EdTotal"), QStringLiteral("Total"), QStringLiteral("To_tal"));
    // To_tal follows from value, interest and discount, so it is shown but cannot be typed over,
    // and NoFocus keeps it out of the tab order.
    total->setFieldReadOnly(true);
    total->setFocusPolicy(Qt::NoFocus);
    addLine(QStringLiteral("EdObs"), QStringLiteral("Obs"), QStringLiteral("Obs"));

    LbPeriodo = new QLabel(this);
    LbPeriodo->setObjectName(QStringLiteral("LbPeriodo"));
    addRow(new QLabel(QStringLiteral("Período"), this), LbPeriodo);
    LbQuantidade = new QLabel(this);
    LbQuantidade->setObjectName(QStringLiteral("LbQuantidade"));
    LbQuantidade->setFrameShape(QFrame::Panel);
    LbQuantidade->setFrameShadow(QFrame::Sunken);
    LbQuantidade->setMinimumWidth(40);
    LbQuantidade->setAlignment(Qt::AlignCenter);
    footer()->insertWidget(1, LbQuantidade);

    // ToolExit is in neither list, so the screen can be left whether or not a row is being edited.
    QList<QObject*> browsing;
    browsing << NavPgto << GridPgto << ToolPrint;
    bindStateButtons(Pgto, browsing, QList<QObject*>{ToolCancel, ToolPost});
    connect(ToolCancel, &QAction::triggered, this, &TFPgtoBxa::ToolCancelClick);
    connect(ToolPost, &QAction::triggered, this, &TFPgtoBxa::ToolPostClick);
    connect(ToolPrint, &QAction::triggered, this, &TFPgtoBxa::ToolPrintClick);
    connect(ToolExit, &QAction::triggered, this, &Screen::close);
}

// The period is tested before any list is opened. A false result makes openPaymentScreen drop the
// screen without showing it.
bool TFPgtoBxa::FormCreate() {
    if (!currentOpenPeriod(tab())) {
        desktop().warning(QStringLiteral("Não existe período aberto no caixa!"), QString(), this);
        return false;
    }
    return attempt([this] {
        choices().openLists();
        payables::openPaymentList(*Pgto);
        // Names and widths are matched by position: Doc gets 80, Fornecedor 200, DataVcto 90 and
        // To_tal 90.
        showColumns({QStringLiteral("Doc"), QStringLiteral("Fornecedor"),
                     QStringLiteral("DataVcto"), QStringLiteral("To_tal")},
                    {80, 200, 90, 90});
        showCounts();
    });
}

// The period is asked for anew on each call, and its label goes blank when none is open. The total
// is queried from the database, while the quantity counts the rows loaded in Pgto.
void TFPgtoBxa::showCounts() {
    const std::optional<CashPeriod> period = currentOpenPeriod(tab());
    LbPeriodo->setText(period ? period->describe() : QString());
    LbTotal->setText(payments::unpaidTotal(tab().db()).format());
    LbQuantidade->setText(QString::number(Pgto->recordCount()));
}

// The guards run from cheapest to most specific, and nothing is written until all three have
// passed: a row in edit, write access, an open period.
bool TFPgtoBxa::ToolPostClick() {
    if (!Pgto->isEditing())
        return false;
    if (!WriteAccess::check(tab().db(), this))
        return false;
    // Asked for again here rather than kept from FormCreate, since the screen may have stood open
    // for a while. The save below dereferences it, so the empty case must return first.
    const std::optional<CashPeriod> period = currentOpenPeriod(tab());
    if (!period) {
        desktop().warning(QStringLiteral("Não existe período aberto no caixa!"), QString(), this);
        return false;
    }
    // A paid payable leaves the list.
    return saveAndRefresh([this, &period] { payments::confirm(*Pgto, *period, tab().today()); },
                          [this] { showCounts(); });
}

void TFPgtoBxa::ToolCancelClick() {
    Pgto->cancel();
}

void TFPgtoBxa::ToolPrintClick() {
    // The report is built from the dataset the grid shows and is destroyed when this function
    // returns.
    std::unique_ptr<Report> report = payablesListReport(*Pgto, treasuryChurch(*tab().TbZelvara));
    desktop().preview(*report, this);
}

void openPaymentScreen(TTab& tab, QWidget* parent) {
    TFPgtoBxa screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
