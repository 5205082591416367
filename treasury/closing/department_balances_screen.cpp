#include "closing/department_balances_screen.h"

#include "closing/closing_data.h"
#include "closing/department_balances.h"
#include "closing/department_balances_report.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "widgets/read_only_edit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFSaldoDep::TFSaldoDep(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFSaldoDep"));
    setWindowTitle(QStringLiteral("Saldo dos Departamentos"));
    auto* main = new QVBoxLayout(this);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolPrint = bar->addAction(QStringLiteral("Imprimir"));
    ToolPrint->setObjectName(QStringLiteral("ToolPrint"));
    ToolExit = bar->addAction(QStringLiteral("Sair"));
    ToolExit->setObjectName(QStringLiteral("ToolExit"));
    main->addWidget(bar);
    connect(ToolPrint, &QAction::triggered, this, &TFSaldoDep::ToolPrintClick);
    connect(ToolExit, &QAction::triggered, this, &TFSaldoDep::close);

    auto* periodBox = new QGroupBox(QStringLiteral("Período"), this);
    auto* period = new QHBoxLayout(periodBox);
    CbPeriodo = new QComboBox(periodBox);
    CbPeriodo->setObjectName(QStringLiteral("CbPeriodo"));
    CbPeriodo->setToolTip(QStringLiteral("Escolha o período"));
    EdMes = makeReadOnlyEdit<QLineEdit>(periodBox, QStringLiteral("EdMes"));
    EdDataIni = makeReadOnlyEdit<DbDateEdit>(periodBox, QStringLiteral("EdDataIni"));
    EdDataFim = makeReadOnlyEdit<DbDateEdit>(periodBox, QStringLiteral("EdDataFim"));
    period->addWidget(CbPeriodo);
    period->addWidget(EdMes);
    period->addWidget(EdDataIni);
    period->addWidget(EdDataFim);
    main->addWidget(periodBox);

    // The department column's name is passed here and listed again in the grid's bind() below;
    // change both together.
    QrySaldoDep = ClosingData::departmentBalances(tab_, QStringLiteral("Departame_nto"), this);
    QrySaldoDep->setObjectName(QStringLiteral("QrySaldoDep"));
    QrySaldoDep->setCaption(QStringLiteral("TransCred"), QStringLiteral("Trans. Cred"));
    QrySaldoDep->setCaption(QStringLiteral("TransDebi"), QStringLiteral("Trans. Debi"));
    GridSaldoDep = new DbGrid(this);
    GridSaldoDep->setObjectName(QStringLiteral("GridSaldoDep"));
    GridSaldoDep->bind(QrySaldoDep, {QStringLiteral("Departame_nto"), QStringLiteral("SaldoIni"),
                                     QStringLiteral("Entradas"), QStringLiteral("Saidas"),
                                     QStringLiteral("TransCred"), QStringLiteral("TransDebi"),
                                     QStringLiteral("Saldo_Fim")});
    GridSaldoDep->setColumnWidths({180, 95, 95, 95, 95, 95, 95});
    main->addWidget(GridSaldoDep, 1);
    Navigator = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    Navigator->bind(QrySaldoDep);
    main->addWidget(Navigator);

    auto* totalsBox = new QGroupBox(this);
    auto* totals = new QGridLayout(totalsBox);
    EdTotSaldoIni = makeReadOnlyEdit<DbAmountEdit>(totalsBox, QStringLiteral("EdTotSaldoIni"));
    EdTotEntradas = makeReadOnlyEdit<DbAmountEdit>(totalsBox, QStringLiteral("EdTotEntradas"));
    EdTotSaidas = makeReadOnlyEdit<DbAmountEdit>(totalsBox, QStringLiteral("EdTotSaidas"));
    EdTotTransf = makeReadOnlyEdit<DbAmountEdit>(totalsBox, QStringLiteral("EdTotTransf"));
    EdTotSaldoFinal = makeReadOnlyEdit<DbAmountEdit>(totalsBox, QStringLiteral("EdTotSaldoFinal"));
    const QList<QPair<QString, DbAmountEdit*>> cells = {
        {QStringLiteral("Saldo Inicial"), EdTotSaldoIni},
        {QStringLiteral("Entradas"), EdTotEntradas},
        {QStringLiteral("Saidas"), EdTotSaidas},
        {QStringLiteral("Transf. Entre Dep"), EdTotTransf},
        {QStringLiteral("Saldo Final"), EdTotSaldoFinal}};
    // Column i holds a caption in row 0 and its box in row 1, so the order of cells is the order
    // on screen: Saldo Inicial lands in column 0, Saldo Final in column 4.
    for (int i = 0; i < cells.size(); ++i) {
        totals->addWidget(new QLabel(cells.at(i).first, totalsBox), 0, i);
        totals->addWidget(cells.at(i).second, 1, i);
    }
    main->addWidget(totalsBox);

    resize(860, 560);
    FormCreate();
    // Connected after FormCreate() on purpose: adding the first item to an empty combo already
    // changes its current index, and a connected slot would query the database while the list is
    // still being filled.
    connect(CbPeriodo, &QComboBox::currentIndexChanged, this, &TFSaldoDep::CbPeriodoChange);
}

void TFSaldoDep::FormCreate() {
    attempt([this] {
        periods_ = CashPeriods::all(tab_.db());
        const std::optional<CashPeriod> open = CashPeriods::open(tab_.db());
        // Starts on the last period and moves to the open one if the list has it. With three
        // periods and none open this stays 2; with an empty list it is -1, which CbPeriodoChange()
        // accepts.
        int current = int(periods_.size()) - 1;
        for (int i = 0; i < periods_.size(); ++i) {
            CbPeriodo->addItem(periods_.at(i).title());
            if (open && periods_.at(i).caixaFechCod == open->caixaFechCod)
                current = i;
        }
        CbPeriodo->setCurrentIndex(current);
        // The combo's signal is not connected yet, so the first load has to be asked for here.
        CbPeriodoChange(current);
    });
}

void TFSaldoDep::CbPeriodoChange(int index) {
    // An index outside the list, such as the combo's -1 for no selection, gives a default
    // CashPeriod. shown_ is set first because the queries below and ToolPrintClick() take the
    // period from it.
    shown_ = index >= 0 && index < periods_.size() ? periods_.at(index) : CashPeriod();
    EdMes->setText(shown_.monthName);
    EdDataIni->setDate(shown_.first);
    EdDataFim->setDate(shown_.last);
    attempt([this] {
        ClosingData::showPeriod(*QrySaldoDep, shown_.periodo);
        const std::optional<BalanceTotals> t =
            DepartmentBalances::totals(tab_.db(), shown_.periodo);
        // When t is empty the lambda passes nullopt and ignores its argument, so missing totals
        // are not presented as zero amounts. The Money() in the calls below merely avoids
        // dereferencing an empty t.
        const auto show = [&](DbAmountEdit* edit, std::optional<Money> value) {
            edit->setAmount(t ? value : std::nullopt);
        };
        show(EdTotSaldoIni, t ? t->saldoIni : Money());
        show(EdTotEntradas, t ? t->entradas : Money());
        show(EdTotSaidas, t ? t->saidas : Money());
        // Transfers are represented by their credit side alone.
        show(EdTotTransf, t ? t->transCred : Money());
        show(EdTotSaldoFinal, t ? t->saldoFinal() : Money());
    });
}

void TFSaldoDep::ToolPrintClick() {
    attempt([this] {
        // The rows come from the dataset already loaded, while the totals are queried again for
        // shown_.periodo, so the report does not depend on what the boxes hold.
        const auto report = departmentBalancesReport(
            *QrySaldoDep, DepartmentBalances::totals(tab_.db(), shown_.periodo),
            treasuryChurch(*tab_.TbZelvara),
            DepartmentBalances::periodLine(shown_.monthName, shown_.first, shown_.last));
        desktop().preview(*report, this);
    });
}
