#include "bank/query_screen.h"

#include "bank/account_picker.h"
#include "bank/bank_movements.h"
#include "bank/bank_report.h"
#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "report/dataset_report_source.h"
#include "report/report.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/formats.h"
#include "widgets/read_only_edit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* shown(QWidget* parent, const QString& name, bool amount) {
    auto* e = makeReadOnlyEdit<QLineEdit>(parent, name);
    // Right alignment is for the money boxes; the two date boxes keep the default.
    if (amount)
        e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

QString TFBancoMovConsulta::chooseAccountText() {
    return QStringLiteral("Escolha uma Conta!");
}

QString TFBancoMovConsulta::choosePeriodText() {
    return QStringLiteral("Escolha um Período!");
}

QString TFBancoMovConsulta::monthOpenText() {
    return QStringLiteral("Mês não foi encerrado!");
}

// The datasets are set up before the widgets, because the period combo, the grid and the navigator
// are bound to them as they are created.
TFBancoMovConsulta::TFBancoMovConsulta(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFBancoMovConsulta"));
    setWindowTitle(QStringLiteral("Consulta : Movimento Conta Bancária"));
    Database& db = tab.db();
    QryPeriodo = new Dataset(db, this);
    QryPeriodo->setObjectName(QStringLiteral("QryPeriodo"));
    QryPeriodo->setTable(QStringLiteral("BanFech"));
    QryPeriodo->setOrder(QStringLiteral("CdPeriodo, Cod"));
    QryPeriodo->addKeyLookup(QStringLiteral("M_es"), QStringLiteral("CdMes"), QStringLiteral("Mes"),
                             QStringLiteral("Cod"), QStringLiteral("Nome"));
    QryCalendario = new Dataset(db, this);
    QryCalendario->setObjectName(QStringLiteral("QryCalendario"));
    QryCalendario->setTable(QStringLiteral("Periodo"));
    QryPeriodo->addLookup(QStringLiteral("Data_ini"), QStringLiteral("CdPeriodo"), QryCalendario,
                          QStringLiteral("Cod"), QStringLiteral("DataIni"));
    QryPeriodo->addCalculated(QStringLiteral("Periodo_Texto"), ColType::Text);
    // The month's name alone would read the same for March of two different years, so the period's
    // first day is added to tell them apart. Both parts are lookup fields of the same record,
    // resolved through CdMes and CdPeriodo.
    QryPeriodo->calcFields = [](Dataset& ds) {
        ds.setCalculated(QStringLiteral("Periodo_Texto"),
                         ds.text(QStringLiteral("M_es")) + QStringLiteral(" - ") +
                             formats::date(ds.value(QStringLiteral("Data_ini")).toDate()));
    };
    QryMov = new Dataset(db, this);
    QryMov->setObjectName(QStringLiteral("QryMov"));
    QryMov->setTable(QStringLiteral("BanMov"));
    // Cod breaks the tie between movements of the same day, so they list in the same order each
    // time.
    QryMov->setOrder(QStringLiteral("Data, Cod"));
    QryMov->addKeyLookup(QStringLiteral("Histo_rico"), QStringLiteral("CdHistorico"),
                         QStringLiteral("BanHist"), QStringLiteral("Cod"),
                         QStringLiteral("Historico"), QStringLiteral("Historico"));
    for (const QString& field :
         {QStringLiteral("Credito"), QStringLiteral("Debito"), QStringLiteral("Saldo")})
        QryMov->setDisplayFormat(field, QStringLiteral(",0.00"));

    // The calendar has no filter by account, so it is opened once here. QryPeriodo and QryMov wait
    // for the handlers that set their filters.
    attempt([this] { QryCalendario->open(); });

    auto* main = new QVBoxLayout(this);
    Conta = new AccountPicker(db, QStringLiteral("Nome"), this);
    main->addWidget(Conta);
    connect(Conta, &AccountPicker::chosen, this, &TFBancoMovConsulta::CbNomeChange);

    auto* grid = new QGridLayout;
    CbPeriodo = new DbLookupCombo(this);
    CbPeriodo->setObjectName(QStringLiteral("CbPeriodo"));
    CbPeriodo->setMaxVisibleItems(12);
    // The user sees Periodo_Texto, but the combo's key is the Cod of the BanFech row, which
    // CbPeriodoChange uses to load the period.
    CbPeriodo->setListSource(QryPeriodo, QStringLiteral("Cod"), QStringLiteral("Periodo_Texto"));
    connect(CbPeriodo, &DbLookupCombo::keyPicked, this, &TFBancoMovConsulta::CbPeriodoChange);
    EdDataIni = shown(this, QStringLiteral("EdDataIni"), false);
    EdDataFim = shown(this, QStringLiteral("EdDataFim"), false);
    EdSaldoIni = shown(this, QStringLiteral("EdSaldoIni"), true);
    EdCreditos = shown(this, QStringLiteral("EdCreditos"), true);
    EdDebitos = shown(this, QStringLiteral("EdDebitos"), true);
    EdSaldoFim = shown(this, QStringLiteral("EdSaldoFim"), true);
    // The position in this list is the column on screen: the label goes in row 0 and its box below
    // it in row 1. Another pair needs no further layout code.
    const QList<QPair<QString, QWidget*>> cells = {
        {QStringLiteral("Período"), CbPeriodo},     {QStringLiteral("Data Inicio"), EdDataIni},
        {QStringLiteral("Data Fim"), EdDataFim},    {QStringLiteral("Saldo Inicial"), EdSaldoIni},
        {QStringLiteral("Creditos"), EdCreditos},   {QStringLiteral("Debitos"), EdDebitos},
        {QStringLiteral("Saldo Final"), EdSaldoFim}};
    for (int i = 0; i < cells.size(); ++i) {
        grid->addWidget(new QLabel(cells.at(i).first, this), 0, i);
        grid->addWidget(cells.at(i).second, 1, i);
    }
    // The other columns have no stretch, so the period combo takes the spare width.
    grid->setColumnStretch(0, 2);
    main->addLayout(grid);

    auto* actions = new QHBoxLayout;
    BtnPesquisa = new QPushButton(QStringLiteral("Pesquisa"), this);
    BtnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    LbContador = new QLabel(QStringLiteral("0"), this);
    LbContador->setObjectName(QStringLiteral("LbContador"));
    LbContador->setToolTip(QStringLiteral("Quantidade de Registros"));
    LbInformacao = new QLabel(this);
    LbInformacao->setObjectName(QStringLiteral("LbInformacao"));
    LbInformacao->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    actions->addWidget(BtnPesquisa);
    actions->addWidget(BtnImprimir);
    actions->addWidget(LbContador);
    actions->addWidget(LbInformacao, 1);
    main->addLayout(actions);
    connect(BtnPesquisa, &QPushButton::clicked, this, &TFBancoMovConsulta::BtnPesquisaClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFBancoMovConsulta::BtnImprimirClick);

    GridMov = new DbGrid(this);
    GridMov->setObjectName(QStringLiteral("GridMov"));
    GridMov->bind(QryMov, {QStringLiteral("Data"), QStringLiteral("Histo_rico"),
                           QStringLiteral("Doc"), QStringLiteral("Obs"), QStringLiteral("Credito"),
                           QStringLiteral("Debito"), QStringLiteral("Saldo")});
    // One width for each of the seven fields bound above, in the same order; a field added there
    // needs a width here.
    GridMov->setColumnWidths({85, 150, 80, 250, 100, 100, 100});
    main->addWidget(GridMov, 1);
    NavMov = new DbNavigator(this);
    NavMov->bind(QryMov);
    main->addWidget(NavMov);
    resize(1000, 620);
}

// The rows, their count and the open-month notice all describe one search, so they go together.
// Both change handlers call this first, which keeps results of an earlier choice off the screen,
// and closing QryMov also makes BtnImprimirClick refuse until the next search.
void TFBancoMovConsulta::clearMovements() {
    QryMov->close();
    LbContador->setText(QStringLiteral("0"));
    LbInformacao->clear();
}

void TFBancoMovConsulta::CbNomeChange(int account) {
    clearMovements();
    // The old period belongs to the previous account. If it stayed, a search could filter the new
    // account by the other one's dates.
    period_.reset();
    for (QLineEdit* e : {EdDataIni, EdDataFim, EdSaldoIni, EdCreditos, EdDebitos, EdSaldoFim})
        e->clear();
    attempt([&] {
        // Refilling QryPeriodo is what changes the choices in CbPeriodo, since the combo takes its
        // list from this dataset.
        QryPeriodo->close();
        QryPeriodo->setFilter(QStringLiteral("CdAdmConta = ?"), {account});
        QryPeriodo->open();
    });
}

void TFBancoMovConsulta::CbPeriodoChange() {
    clearMovements();
    attempt([this] { period_ = BankPeriods::byCod(tab_.db(), CbPeriodo->key().toInt()); });
    // Each box tests period_ for itself, so when no period is loaded all six are emptied and the
    // optional is not dereferenced.
    EdDataIni->setText(period_ ? formats::date(period_->first) : QString());
    EdDataFim->setText(period_ ? formats::date(period_->last) : QString());
    EdSaldoIni->setText(period_ ? period_->opening.format() : QString());
    EdCreditos->setText(period_ ? period_->credits.format() : QString());
    EdDebitos->setText(period_ ? period_->debits.format() : QString());
    EdSaldoFim->setText(period_ ? period_->closing.format() : QString());
}

// The checks follow the order in which the screen is filled in, and each one moves the focus to
// the missing choice. An account number of 0 means that none is chosen.
void TFBancoMovConsulta::BtnPesquisaClick() {
    if (Conta->account() == 0) {
        desktop().information(chooseAccountText(), QString(), this);
        Conta->CbNome->setFocus();
        return;
    }
    if (!period_) {
        desktop().information(choosePeriodText(), QString(), this);
        CbPeriodo->setFocus();
        return;
    }
    attempt([this] {
        QryMov->close();
        // Both ends are included: for a period from 1 to 31 March, movements dated on either of
        // those days are listed.
        QryMov->setFilter(QStringLiteral("CdAdmConta = ? and Data >= ? and Data <= ?"),
                          {Conta->account(), period_->first, period_->last});
        QryMov->open();
        LbContador->setText(QString::number(QryMov->recordCount()));
        // The closed flag is the one loaded when the period was picked; it is not read again here.
        LbInformacao->setText(period_->closed ? QString() : monthOpenText());
    });
}

void TFBancoMovConsulta::BtnImprimirClick() {
    // Printing does not search by itself. It needs QryMov open with at least one row, so
    // BtnPesquisaClick has to come first.
    if (!QryMov->isOpen() || QryMov->isEmpty() || !period_) {
        desktop().information(BankMovements::nothingToPrintText(), QString(), this);
        return;
    }
    ListReportBuilder columns(QStringLiteral("Movimento Bancário"));
    // The column widths add up to 188, a sum to compare with the page when a column is added or
    // widened.
    columns.treasuryHeader(treasuryChurch(*tab_.TbZelvara))
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 20, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
        .column(QStringLiteral("Historico"), QStringLiteral("Histo_rico"), 32)
        .column(QStringLiteral("Obs."), QStringLiteral("Obs"), 50)
        .column(QStringLiteral("Credito"), QStringLiteral("Credito"), 22, QStringLiteral(",0.00"))
        .column(QStringLiteral("Débito"), QStringLiteral("Debito"), 22, QStringLiteral(",0.00"))
        .column(QStringLiteral("Saldo"), QStringLiteral("Saldo"), 24, QStringLiteral(",0.00"));
    // The report reads the same dataset as the grid, so it lists what the last search found, with
    // the history names already looked up.
    const DatasetReportSource rows(*QryMov);
    std::unique_ptr<Report> report =
        buildBankReport(columns, Conta->reportLine(),
                        bankPeriodLine(period_->monthName, period_->first, period_->last), rows);
    // The period's totals as the bank month stored them.
    Band& summary = report->summary();
    const QList<QPair<QString, Money>> totals = {
        {QStringLiteral("Saldo Inicial"), period_->opening},
        {QStringLiteral("Créditos"), period_->credits},
        {QStringLiteral("Débitos"), period_->debits},
        {QStringLiteral("Saldo Final"), period_->closing}};
    // Starting below the band's present height keeps the totals clear of what the builder has
    // already put there.
    const double top = summary.height() + 2;
    // Four totals share the line equally: a content width of 188 gives 47 each, starting at 0, 47,
    // 94 and 141.
    const double width = report->contentWidth() / totals.size();
    for (int i = 0; i < totals.size(); ++i)
        summary.add(ReportItem::text(
                        totals.at(i).first + QStringLiteral(": ") + totals.at(i).second.format(),
                        QRectF(i * width, top, width, 5))
                        .bold());
    // The band must grow to hold the added line. From a height of 10, the totals run from 12 to 17
    // and the band ends at 18.
    summary.setHeight(top + 6);
    desktop().preview(*report, this);
}
