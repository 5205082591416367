#include "closing/month_reversal_screen.h"

#include "closing/closing_data.h"
#include "closing/month_reversal.h"
#include "database/tab.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/exit_button.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Puts the grid inside a captioned box. The grid arrives with another parent and is moved to the
// box, which owns it from then on.
QGroupBox* framed(const QString& caption, DbGrid* grid, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(box);
    grid->setParent(box);
    layout->addWidget(grid);
    return box;
}

DbGrid* grid(const QString& name, QWidget* parent) {
    auto* g = new DbGrid(parent);
    g->setObjectName(name);
    return g;
}

}  // namespace

TFExtornaMes::TFExtornaMes(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFExtornaMes"));
    setWindowTitle(QStringLiteral("Alterar Valores"));
    TbCaixaFech = ClosingData::cashMonths(tab_, this);
    TbCaixaFech->setObjectName(QStringLiteral("TbCaixaFech"));
    QryDepSal = ClosingData::departmentBalances(tab_, QStringLiteral("Dep_artamento"), this);
    QryDepSal->setObjectName(QStringLiteral("QryDepSal"));
    QryCreditos = ClosingData::confirmedCredits(tab_, this);
    QryCreditos->setObjectName(QStringLiteral("QryCreditos"));
    QryDebitos = ClosingData::confirmedDebits(tab_, this);
    QryDebitos->setObjectName(QStringLiteral("QryDebitos"));

    auto* main = new QVBoxLayout(this);
    GridMeses = grid(QStringLiteral("GridMeses"), this);
    GridMeses->bind(TbCaixaFech, {QStringLiteral("Mes_periodo"), QStringLiteral("Data_Inicio"),
                                  QStringLiteral("Data_Final"), QStringLiteral("SaldoIni"),
                                  QStringLiteral("Creditos"), QStringLiteral("Debitos"),
                                  QStringLiteral("SaldoFim")});
    GridMeses->setToolTip(QStringLiteral("dois cliques para atualizar lançamentos"));
    GridMeses->setColumnWidths({100, 90, 90, 100, 100, 100, 100});
    main->addWidget(framed(QStringLiteral("Meses Disponíveis"), GridMeses, this), 2);

    GridDepSal = grid(QStringLiteral("GridDepSal"), this);
    GridDepSal->bind(QryDepSal, {QStringLiteral("Dep_artamento"), QStringLiteral("SaldoIni"),
                                 QStringLiteral("Entradas"), QStringLiteral("Saidas"),
                                 QStringLiteral("TransCred"), QStringLiteral("TransDebi"),
                                 QStringLiteral("Saldo_Fim")});
    GridDepSal->setColumnWidths({160, 90, 90, 90, 90, 90, 90});
    main->addWidget(framed(QStringLiteral("Saldo dos Departamentos no Período"), GridDepSal, this),
                    2);

    auto* entries = new QHBoxLayout;
    GridCreditos = grid(QStringLiteral("GridCreditos"), this);
    GridCreditos->bind(QryCreditos, {QStringLiteral("Data"), QStringLiteral("Doa_dor"),
                                     QStringLiteral("Credito")});
    GridCreditos->setColumnWidths({90, 220, 90});
    GridDebitos = grid(QStringLiteral("GridDebitos"), this);
    GridDebitos->bind(QryDebitos, {QStringLiteral("Data"), QStringLiteral("Historico"),
                                   QStringLiteral("Debito")});
    GridDebitos->setColumnWidths({90, 220, 90});
    entries->addWidget(framed(QStringLiteral("Créditos"), GridCreditos, this));
    entries->addWidget(framed(QStringLiteral("Débitos"), GridDebitos, this));
    main->addLayout(entries, 2);

    BtnLiberar =
        new QPushButton(QStringLiteral("Liberar Lançamentos do Período para Alterações"), this);
    BtnLiberar->setObjectName(QStringLiteral("BtnLiberar"));
    BtnLiberar->setMinimumHeight(36);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnLiberar, 1);
    QPushButton* exit = makeExitButton(this);
    exit->setMinimumHeight(36);
    buttons->addWidget(exit);
    main->addLayout(buttons);

    // Both signals carry a model index that the slot does not take: it reads the month from the
    // current row of TbCaixaFech instead.
    connect(GridMeses, &QAbstractItemView::clicked, this, &TFExtornaMes::GridMesesCellClick);
    connect(GridMeses, &QAbstractItemView::doubleClicked, this, &TFExtornaMes::GridMesesCellClick);
    connect(TbCaixaFech, &Dataset::currentChanged, this, &TFExtornaMes::TbCaixaFechAfterScroll);
    connect(BtnLiberar, &QPushButton::clicked, this, &TFExtornaMes::BtnLiberarClick);

    resize(860, 680);
    FormCreate();
}

void TFExtornaMes::FormCreate() {
    attempt([this] {
        TbCaixaFech->open();
        // The open month, the last one opened, comes first to hand.
        TbCaixaFech->last();
        // Called directly so that the balances are loaded whether or not last() reports a change
        // of row.
        TbCaixaFechAfterScroll();
    });
}

void TFExtornaMes::TbCaixaFechAfterScroll() {
    // The signal stays connected after releaseData() has closed this dataset, so a late one must
    // not read from it.
    if (!TbCaixaFech->isOpen())
        return;
    attempt([this] {
        // An empty table has no row to read CdPeriodo from, so period code 0 is passed instead.
        ClosingData::showPeriod(*QryDepSal, TbCaixaFech->isEmpty()
                                                ? 0
                                                : TbCaixaFech->asInt(QStringLiteral("CdPeriodo")));
    });
}

// Loads both entry lists from the chosen month's first day, with no last day given, because
// MonthReversal::reverseFrom() also works from that day on without an upper limit. Choosing March
// when April and May exist therefore concerns the entries of all three months.
void TFExtornaMes::GridMesesCellClick() {
    if (!TbCaixaFech->isOpen() || TbCaixaFech->isEmpty())
        return;
    attempt([this] {
        const QDate first = TbCaixaFech->value(QStringLiteral("Data_Inicio")).toDate();
        ClosingData::showConfirmedFrom(*QryCreditos, first);
        ClosingData::showConfirmedFrom(*QryDebitos, first);
    });
}

void TFExtornaMes::BtnLiberarClick() {
    if (!TbCaixaFech->isOpen() || TbCaixaFech->isEmpty())
        return;
    GridMesesCellClick();
    if (QryCreditos->isEmpty() && QryDebitos->isEmpty()) {
        desktop().information(MonthReversal::nothingToReverseText(), QString(), this);
        return;
    }
    const int caixaCod = TbCaixaFech->asInt(QStringLiteral("Cod"));
    const QString month = TbCaixaFech->text(QStringLiteral("Mes_periodo"));
    std::optional<MonthReversal::Result> done;
    if (desktop().confirm(MonthReversal::questionText(month), QString(), Desktop::Yes | Desktop::No,
                          this))
        attempt([&] { done = MonthReversal::reverseFrom(tab_.db(), caixaCod); });
    releaseData();
    if (!done)
        return;
    desktop().information(MonthReversal::doneText(month, *done), QString(), this);
    // The months as they stand now, the chosen one reopened, instead of
    // empty lists.
    FormCreate();
    if (TbCaixaFech->isOpen() && TbCaixaFech->locate(QStringLiteral("Cod"), caixaCod))
        TbCaixaFechAfterScroll();
}

// Drops data read before the reversal, both this screen's and the datasets shared through tab_,
// which then have to be opened again to be used.
void TFExtornaMes::releaseData() {
    for (Dataset* ds : {QryCreditos, QryDebitos, QryDepSal, TbCaixaFech})
        ds->close();
    // Looks at direct children of tab_ alone, so datasets nested under other objects are not
    // reached. TbZelvara stays open, and tab_.TbCaixaFech is skipped because it is closed and
    // reopened just below.
    for (Dataset* ds : tab_.findChildren<Dataset*>(QString(), Qt::FindDirectChildrenOnly))
        if (ds != tab_.TbZelvara && ds != tab_.TbCaixaFech)
            ds->close();
    // Read again from its first row: the cash book works on the earliest open month.
    attempt([this] {
        tab_.TbCaixaFech->close();
        tab_.TbCaixaFech->open();
    });
}
