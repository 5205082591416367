#include "payroll/slip_screen.h"

#include "payroll/description_screen.h"
#include "payroll/payroll_rules.h"
#include "payroll/payslip_report.h"
#include "payroll/person_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "query/sql_condition.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"
#include "ui/write_access.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kIdFolha = QStringLiteral("IdFolha");

// The newest slips, as the screen lists them on opening and after "Padrão".
SqlCondition latestSlips() {
    // A filter holds only a condition, so the ordering and the limit go in a subquery. It counts
    // existing rows, not numbers: with slips 1 to 20 of which 18 was removed, it takes 5 to 20
    // without 18. The order of the list itself still comes from setOrder.
    return SqlCondition(QStringLiteral("IdFolha IN (SELECT IdFolha FROM HoleriteFolha WHERE "
                                       "IdFolha > 0 ORDER BY IdFolha DESC LIMIT %1)")
                            .arg(payroll::kLatestSlips));
}

QLineEdit* shownTotal(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

template <class Form>
void openModal(TTab& tab, QWidget* parent) {
    Form form(tab, parent);
    form.exec();
}

}  // namespace

TFHorelite::TFHorelite(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FHorelite"));
    setWindowTitle(QStringLiteral("Horelite - Folha de Pagamento"));
    Database& db = tab_.db();

    TbFunc = new Dataset(db, this);
    TbFunc->setTable(QStringLiteral("HoleriteFunc"));
    TbFunc->setOrder(QStringLiteral("Nome"));
    useOwn(TbFunc);
    TbDesc = new Dataset(db, this);
    TbDesc->setTable(QStringLiteral("HoleriteDesc"));
    TbDesc->setFilter(QStringLiteral("Ativo = ?"), {true});
    TbDesc->setOrder(QStringLiteral("Descricao"));
    useOwn(TbDesc);

    TbFolha = new Dataset(db, this);
    TbFolha->setTable(QStringLiteral("HoleriteFolha"));
    const SqlCondition latest = latestSlips();
    TbFolha->setFilter(latest.text, latest.params);
    TbFolha->setOrder(QStringLiteral("IdFolha desc"));
    TbFolha->addLookup(QStringLiteral("k_Pessoa"), QStringLiteral("IdFunc"), TbFunc,
                       QStringLiteral("IdFunc"), QStringLiteral("Nome"), QStringLiteral("Nome"));
    TbFolha->setCaption(kIdFolha, QStringLiteral("Cod"));
    TbFolha->setCaption(QStringLiteral("DataCad"), QStringLiteral("Data Cad"));
    TbFolha->setCaption(QStringLiteral("MesRef"), QStringLiteral("Mês Ref"));
    TbFolha->setCaption(QStringLiteral("AnoRef"), QStringLiteral("Ano Ref"));
    useOwn(TbFolha);

    TbItem = new Dataset(db, this);
    TbItem->setTable(QStringLiteral("HoleriteItem"));
    TbItem->setMasterLink(TbFolha, kIdFolha, kIdFolha);
    TbItem->setOrder(QStringLiteral("IdItem"));
    TbItem->addLookup(QStringLiteral("k_Descricao"), QStringLiteral("IdDesc"), TbDesc,
                      QStringLiteral("IdDesc"), QStringLiteral("Descricao"),
                      QStringLiteral("Descricao"));
    TbItem->setDisplayFormat(QStringLiteral("Credito"), QStringLiteral(",0.00"));
    TbItem->setDisplayFormat(QStringLiteral("Debito"), QStringLiteral(",0.00"));
    useOwn(TbItem);
    watchForUnsavedChanges(TbItem);

    auto* columns = new QHBoxLayout;
    body()->addLayout(columns, 1);

    // ---- the slip
    RegisterArea* slip = addArea(TbFolha);
    columns->addWidget(slip, 1);
    DbLookupCombo* pessoa =
        slip->addChoice(QStringLiteral("Pessoa +"), QStringLiteral("IdFunc"),
                        Choice(TbFunc)
                            .showing(QStringLiteral("IdFunc"), QStringLiteral("Nome"))
                            .opening([this](QWidget* p) {
                                openModal<TFHorelitePessoa>(tab_, p);
                                if (!TbFunc->isEditing())
                                    TbFunc->refresh();
                            }));
    connect(pessoa, &DbLookupCombo::keyPicked, this,
            [this] { attempt([this] { payroll::proposePersonValues(tab_.db(), *TbFolha); }); });
    slip->addText(QStringLiteral("Mês Ref"), QStringLiteral("MesRef"));
    slip->addText(QStringLiteral("Ano Ref"), QStringLiteral("AnoRef"));
    for (const QString& field : {QStringLiteral("Inss"), QStringLiteral("Fgts")}) {
        auto* edit = new DbAmountEdit(TbFolha, field);
        edit->setObjectName(QStringLiteral("Edt") + field);
        edit->setAllowNegative(true);  // a negative typed is made positive on saving
        slip->addRow(field, edit);
    }
    slip->addDate(QStringLiteral("Data"), QStringLiteral("DataCad"));
    slip->onNewRow([this](Dataset& row) { payroll::startSlip(row, tab_.today()); });
    slip->beforeSave([this](Dataset& row) { payroll::prepareSlipForSave(row, tab_.today()); },
                     Desktop::Kind::Warning);
    slip->setList({kIdFolha, QStringLiteral("k_Pessoa"), QStringLiteral("DataCad"),
                   QStringLiteral("MesRef"), QStringLiteral("AnoRef")});
    slip->setNavigator();
    // Every refusal of the payroll is captioned so, never with the program's name.
    slip->setRefusalCaption([](const QString&) { return QStringLiteral("Atenção"); });

    // ---- its lines
    AreaItens = addArea(TbItem);
    columns->addWidget(AreaItens, 1);
    AreaItens->addChoice(QStringLiteral("Descricao +"), QStringLiteral("IdDesc"),
                         Choice(TbDesc)
                             .showing(QStringLiteral("IdDesc"), QStringLiteral("Descricao"))
                             .opening([this](QWidget* p) {
                                 openModal<TFHoreliteDesc>(tab_, p);
                                 if (!TbDesc->isEditing())
                                     TbDesc->refresh();
                             }));
    AreaItens->addText(QStringLiteral("Referencia"), QStringLiteral("Referencia"));
    for (const QString& field : {QStringLiteral("Credito"), QStringLiteral("Debito")}) {
        auto* edit = new DbAmountEdit(TbItem, field);
        edit->setObjectName(QStringLiteral("Edt") + field);
        edit->setAllowNegative(true);
        AreaItens->addRow(field, edit);
    }
    AreaItens->beforeNew([this] {
        if (TbFolha->isEmpty() || TbFolha->isEditing())
            throw RuleError(QStringLiteral("Preencha o Campo Pessoa !"), QStringLiteral("IdFunc"));
    });
    AreaItens->onNewRow([this](Dataset& row) { row.setValue(kIdFolha, TbFolha->value(kIdFolha)); });
    AreaItens->beforeSave(&payroll::prepareLineForSave, Desktop::Kind::Warning);
    AreaItens->afterSave([this](Dataset&) { showTotals(); });
    AreaItens->setRefusalCaption([](const QString&) { return QStringLiteral("Atenção"); });
    AreaItens->setList({QStringLiteral("k_Descricao"), QStringLiteral("Referencia"),
                        QStringLiteral("Credito"), QStringLiteral("Debito")});
    AreaItens->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                            DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    AreaItens->lockWhileEditing(slip);
    slip->lockWhileEditing(AreaItens);
    // The slip's totals and printing, under its lines.
    auto* totalsBox = new QWidget(AreaItens);
    auto* totals = new QFormLayout(totalsBox);
    totals->setContentsMargins(0, 0, 0, 0);
    EdtCred = shownTotal(totalsBox, QStringLiteral("EdtCred"));
    EdtDeb = shownTotal(totalsBox, QStringLiteral("EdtDeb"));
    EdtTotal = shownTotal(totalsBox, QStringLiteral("EdtTotal"));
    totals->addRow(QStringLiteral("Cred"), EdtCred);
    totals->addRow(QStringLiteral("Deb"), EdtDeb);
    totals->addRow(QStringLiteral("Total"), EdtTotal);
    auto* imprimir = new QToolButton(totalsBox);
    imprimir->setObjectName(QStringLiteral("BtnImprimir"));
    imprimir->setText(QStringLiteral("Imprimir"));
    imprimir->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(imprimir);
    QAction* one = menu->addAction(QStringLiteral("Imprimir Selecionado"));
    one->setObjectName(QStringLiteral("ImprimirSelecionado"));
    connect(one, &QAction::triggered, this, [this] { printSlips(false); });
    QAction* all = menu->addAction(QStringLiteral("Imprimir Todos"));
    all->setObjectName(QStringLiteral("ImprimirTodos"));
    connect(all, &QAction::triggered, this, [this] { printSlips(true); });
    imprimir->setMenu(menu);
    totals->addRow(QString(), imprimir);
    AreaItens->layout()->addWidget(totalsBox);
    connect(TbFolha, &Dataset::currentChanged, this, &TFHorelite::showTotals);
    // A line removed through the navigator changes the totals too.
    connect(TbItem, &Dataset::rowsReset, this, &TFHorelite::showTotals);

    // ---- "CONSULTA"
    PanelConsulta = new QGroupBox(QStringLiteral("CONSULTA"), this);
    PanelConsulta->setObjectName(QStringLiteral("PanelConsulta"));
    auto* grid = new QGridLayout(PanelConsulta);
    const auto button = [this](const QString& caption, const QString& name,
                               void (TFHorelite::*handler)()) {
        auto* b = new QPushButton(caption, PanelConsulta);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    const auto edit = [this](const QString& name) {
        auto* e = new QLineEdit(PanelConsulta);
        e->setObjectName(name);
        return e;
    };
    EdtCod = edit(QStringLiteral("EdtCod"));
    EdtAte = edit(QStringLiteral("EdtAte"));
    EdtMes = edit(QStringLiteral("EdtMes"));
    EdtAno = edit(QStringLiteral("EdtAno"));
    CmbPessoa = new DbLookupCombo(PanelConsulta);
    CmbPessoa->setObjectName(QStringLiteral("CmbPessoa"));
    CmbPessoa->setListSource(TbFunc, QStringLiteral("IdFunc"), QStringLiteral("Nome"));
    grid->addWidget(new QLabel(QStringLiteral("Cod")), 0, 0);
    grid->addWidget(EdtCod, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Até")), 0, 2);
    grid->addWidget(EdtAte, 0, 3);
    grid->addWidget(button(QStringLiteral("Lista por Cod"), QStringLiteral("BtnListaCod"),
                           &TFHorelite::BtnListaCodClick),
                    0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Mês Ref")), 1, 0);
    grid->addWidget(EdtMes, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ano Ref")), 1, 2);
    grid->addWidget(EdtAno, 1, 3);
    grid->addWidget(button(QStringLiteral("Lista pro Ref"), QStringLiteral("BtnListaRef"),
                           &TFHorelite::BtnListaRefClick),
                    1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Pessoa")), 2, 0);
    grid->addWidget(CmbPessoa, 2, 1, 1, 3);
    grid->addWidget(button(QStringLiteral("Lista por Pessoa"), QStringLiteral("BtnListaPessoa"),
                           &TFHorelite::BtnListaPessoaClick),
                    2, 4);
    QPushButton* padrao =
        button(QStringLiteral("Padrão"), QStringLiteral("BtnPadrao"), &TFHorelite::BtnPadraoClick);
    grid->addWidget(padrao, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Últimos 15 Registros"), PanelConsulta), 3, 2, 1, 2);
    auto* sair = new QPushButton(QStringLiteral("Sair"), PanelConsulta);
    sair->setObjectName(QStringLiteral("BtnSairConsulta"));
    connect(sair, &QPushButton::clicked, PanelConsulta, &QWidget::hide);
    grid->addWidget(sair, 3, 4);
    body()->addWidget(PanelConsulta);
    PanelConsulta->hide();

    // ---- tool bar: search, "Novo", "Remover", "Cancelar", "Salvar", "Sair"
    setTools(New | Cancel | Save | Exit);
    QAction* consulta = addTool(QStringLiteral("Consulta"), [this] { ToolConsultaClick(); });
    consulta->setObjectName(QStringLiteral("ToolConsulta"));
    consulta->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
    QAction* remover = addTool(QStringLiteral("Remover"), [this] { ToolRemoverClick(); });
    remover->setObjectName(QStringLiteral("ToolRemover"));
    remover->setIcon(standardIcon(QStyle::SP_TrashIcon));
    toolBar()->removeAction(consulta);
    toolBar()->insertAction(tool(New), consulta);
    toolBar()->removeAction(remover);
    toolBar()->insertAction(tool(Cancel), remover);
    addEditTool();
    showTotals();
}

TFHorelite::~TFHorelite() {
    // The tables close after this part of the screen is gone: their last
    // signals must not reach it.
    for (Dataset* table : {TbFolha, TbItem})
        disconnect(table, nullptr, this, nullptr);
}

void TFHorelite::showTotals() {
    attempt([this] {
        const payroll::SlipTotals t = payroll::slipTotals(
            tab_.db(), TbFolha->isEmpty() || TbFolha->state() == Dataset::State::Insert
                           ? QVariant()
                           : TbFolha->value(kIdFolha));
        EdtCred->setText(t.cred.format());
        EdtDeb->setText(t.deb.format());
        EdtTotal->setText(t.total().format());
    });
}

void TFHorelite::ToolConsultaClick() {
    for (QLineEdit* e : {EdtCod, EdtAte, EdtMes, EdtAno})
        e->clear();
    CmbPessoa->setKey(QVariant());
    PanelConsulta->show();
    EdtCod->setFocus();
}

void TFHorelite::ToolRemoverClick() {
    if (TbFolha->isEmpty() || TbFolha->isEditing() || !WriteAccess::check(tab_.db(), this))
        return;
    if (desktop().message(Desktop::Kind::Warning, QStringLiteral("ATENÇÃO"),
                          QStringLiteral("Tem certeza que deseja remover este registro ?\n"
                                         "Todos os itens relacionados a este registro serão "
                                         "removidos !\nNão será possivel recuperar as informações "
                                         "posteriormente !"),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    attempt([this] {
        payroll::removeSlip(tab_.db(), TbFolha->value(kIdFolha));
        TbFolha->refresh();
    });
    showTotals();
}

void TFHorelite::listSlips(const SqlCondition& which, const QString& notFound) {
    attempt([&] {
        TbFolha->setFilter(which.text, which.params);
        TbFolha->open();
    });
    if (TbFolha->isEmpty())
        desktop().information(notFound, QStringLiteral("Atenção"), this);
    showTotals();
}

void TFHorelite::BtnListaCodClick() {
    try {
        listSlips(payroll::slipsByCode(EdtCod->text(), EdtAte->text()),
                  QStringLiteral("Cod não Localizado !"));
    } catch (const RuleError& e) {
        desktop().information(e.message(), QStringLiteral("Atenção"), this);
        (e.field() == QStringLiteral("Ate") ? EdtAte : EdtCod)->setFocus();
    }
}

void TFHorelite::BtnListaRefClick() {
    try {
        listSlips(payroll::slipsByReference(EdtMes->text(), EdtAno->text()),
                  QStringLiteral("Período não Localizado !"));
    } catch (const RuleError& e) {
        desktop().information(e.message(), QStringLiteral("Atenção"), this);
        (e.field() == QStringLiteral("AnoRef") ? EdtAno : EdtMes)->setFocus();
    }
}

// There is one input, so the field named by the error is not looked at and the focus goes back to
// CmbPessoa.
void TFHorelite::BtnListaPessoaClick() {
    try {
        listSlips(payroll::slipsByPerson(CmbPessoa->key()),
                  QStringLiteral("Período não Localizado !"));
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QStringLiteral("Atenção"), this);
        CmbPessoa->setFocus();
    }
}

void TFHorelite::BtnPadraoClick() {
    listSlips(latestSlips(), QStringLiteral("Período não Localizado !"));
}

void TFHorelite::printSlips(bool all) {
    if (TbFolha->isEmpty() || TbFolha->isEditing())
        return;
    QList<QVariant> chosen;
    if (all)
        for (int r = 0; r < TbFolha->recordCount(); ++r)
            chosen << TbFolha->valueAt(r, TbFolha->fieldIndex(kIdFolha));
    else
        chosen << TbFolha->value(kIdFolha);
    attempt([this, &chosen] {
        auto report = payslipReport(tab_.db(), chosen, treasuryChurch(*tab_.TbZelvara));
        desktop().preview(*report, this);
    });
}
