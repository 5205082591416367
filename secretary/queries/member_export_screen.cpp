#include "queries/member_export_screen.h"

#include "database/tab.h"
#include "queries/member_export_list.h"
#include "queries/spreadsheet_export.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

TFExportaMembros::TFExportaMembros(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), list_(new MemberExportList(tab.db(), this)) {
    setObjectName(QStringLiteral("FExportaMembros"));
    setWindowTitle(QStringLiteral("Exportar Lista de Membros"));

    auto* tools = new QToolBar(this);
    ToolExportar = tools->addAction(QStringLiteral("Exportar para Excel"));
    ToolExportar->setObjectName(QStringLiteral("ToolExportar"));
    ToolSair = tools->addAction(QStringLiteral("Sair"));
    ToolSair->setObjectName(QStringLiteral("ToolSair"));

    ChkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    ChkTodos->setObjectName(QStringLiteral("ChkTodos"));
    ChkTodos->setChecked(true);
    CmbSituacao = new QComboBox(this);
    CmbSituacao->setObjectName(QStringLiteral("CmbSituacao"));
    CmbSituacao->setEnabled(false);
    CmbSituacao->setMinimumWidth(200);

    auto* order = new QGroupBox(QStringLiteral(" Ordem dos Dados "), this);
    RbRegistro = new QRadioButton(QStringLiteral("Registro"), order);
    RbRegistro->setObjectName(QStringLiteral("RbRegistro"));
    RbRegistro->setChecked(true);
    RbNome = new QRadioButton(QStringLiteral("A - Z"), order);
    RbNome->setObjectName(QStringLiteral("RbNome"));
    auto* orderGroup = new QButtonGroup(this);
    orderGroup->addButton(RbRegistro);
    orderGroup->addButton(RbNome);
    auto* orderRow = new QHBoxLayout(order);
    orderRow->addWidget(RbRegistro);
    orderRow->addWidget(RbNome);

    GridMembros = new DbGrid(this);
    GridMembros->setObjectName(QStringLiteral("GridMembros"));
    Navegador = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    Navegador->setObjectName(QStringLiteral("Navegador"));

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    PnlContagem = new QLabel(status);
    PnlContagem->setObjectName(QStringLiteral("PnlContagem"));
    PnlContagem->setMinimumWidth(60);
    PnlContagem->setAlignment(Qt::AlignCenter);
    PnlPesquisa = new QLabel(status);
    PnlPesquisa->setObjectName(QStringLiteral("PnlPesquisa"));
    ProgressBar1 = new QProgressBar(status);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximumWidth(180);
    status->addWidget(PnlContagem);
    status->addWidget(PnlPesquisa, 1);
    status->addPermanentWidget(ProgressBar1);
    export_ = new SpreadsheetExport(ProgressBar1, this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(ChkTodos);
    choices->addWidget(CmbSituacao);
    choices->addStretch(1);
    choices->addWidget(order);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 0, 4, 0);
    page->addWidget(tools);
    page->addLayout(choices);
    page->addWidget(GridMembros, 1);
    page->addWidget(Navegador, 0, Qt::AlignLeft);
    page->addWidget(status);
    resize(620, 460);

    connect(ChkTodos, &QCheckBox::clicked, this, &TFExportaMembros::ChkTodosClick);
    connect(CmbSituacao, &QComboBox::activated, this, &TFExportaMembros::CmbSituacaoChange);
    connect(RbRegistro, &QRadioButton::clicked, this, &TFExportaMembros::RgOrdemClick);
    connect(RbNome, &QRadioButton::clicked, this, &TFExportaMembros::RgOrdemClick);
    connect(ToolExportar, &QAction::triggered, this, &TFExportaMembros::ToolExportarClick);
    connect(ToolSair, &QAction::triggered, this, &TFExportaMembros::close);

    FormCreate();
}

void TFExportaMembros::FormCreate() {
    attempt([this] {
        fillSituations();
        Dataset& members = list_->dataset();
        members.open();
        GridMembros->bind(&members, {QStringLiteral("Registro"), QStringLiteral("Nome"),
                                     QStringLiteral("Fone"), QStringLiteral("Celular")});
        Navegador->bind(&members);
    });
    PnlPesquisa->setText(QStringLiteral("Consulta de todos Registros!"));
    showCount();
}

void TFExportaMembros::fillSituations() {
    Dataset& situations = *tab_.TbSituEclesia1;
    situations.open();
    CmbSituacao->clear();
    for (int row = 0; row < situations.recordCount(); ++row)
        CmbSituacao->addItem(
            situations.displayTextAt(row, situations.fieldIndex(QStringLiteral("Nome"))),
            situations.valueAt(row, situations.fieldIndex(QStringLiteral("Cod"))));
    CmbSituacao->setCurrentIndex(CmbSituacao->count() > 0 ? 0 : -1);
}

void TFExportaMembros::showCount() {
    PnlContagem->setText(QString::number(list_->dataset().recordCount()));
}

void TFExportaMembros::ChkTodosClick() {
    const bool all = ChkTodos->isChecked();
    CmbSituacao->setEnabled(!all);
    if (all) {
        attempt([this] { list_->showAll(); });
        PnlPesquisa->setText(QStringLiteral("Consulta de todos Registros!"));
        showCount();
    } else {
        CmbSituacaoChange();
    }
}

void TFExportaMembros::CmbSituacaoChange() {
    // With no situation to choose from, code 0 lists nobody.
    const int code = CmbSituacao->currentIndex() < 0 ? 0 : CmbSituacao->currentData().toInt();
    attempt([this, code] { list_->showSituation(code); });
    PnlPesquisa->setText(QStringLiteral("Consulta dos Membros: ") + CmbSituacao->currentText());
    showCount();
}

void TFExportaMembros::RgOrdemClick() {
    const auto order =
        RbNome->isChecked() ? MemberExportList::Order::Nome : MemberExportList::Order::Registro;
    attempt([this, order] { list_->setOrder(order); });
    showCount();
}

void TFExportaMembros::ToolExportarClick() {
    SheetTable table;
    if (!attempt([this, &table] {
            table = listSheetTable(list_->dataset(), MemberExportList::exportColumns(),
                                   QStringLiteral("Membros"));
        }))
        return;
    export_->run(table, MemberExportList::listName());
}
