#include "bank/month_screens.h"

#include "bank/account_picker.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "database/tab.h"
#include "ui/db_grid.h"
#include "ui/formats.h"
#include "ui/write_access.h"
#include "widgets/read_only_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Right alignment lines up the decimals of the amounts stacked one above the other in the grid.
QLineEdit* amountField(QWidget* parent, const QString& name) {
    auto* e = makeReadOnlyEdit<QLineEdit>(parent, name);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A view of the account's bank periods with their days (from the calendar)
// and month name.
Dataset* bankPeriods(Database& db, QObject* parent, const QString& name) {
    // The dataset is returned closed: CbContaChange must give it the account's filter before
    // opening it, or it would list the periods of every account.
    auto* ds = new Dataset(db, parent);
    ds->setObjectName(name);
    ds->setTable(QStringLiteral("BanFech"));
    ds->setOrder(QStringLiteral("CdPeriodo, Cod"));
    ds->addKeyLookup(QStringLiteral("Mes_periodo"), QStringLiteral("CdMes"), QStringLiteral("Mes"),
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Mês"));
    // The days are read by key and shown as dates.
    ds->addKeyLookup(QStringLiteral("k_DataIni"), QStringLiteral("CdPeriodo"),
                     QStringLiteral("Periodo"), QStringLiteral("Cod"), QStringLiteral("DataIni"));
    ds->addKeyLookup(QStringLiteral("k_DataFim"), QStringLiteral("CdPeriodo"),
                     QStringLiteral("Periodo"), QStringLiteral("Cod"), QStringLiteral("DataFim"));
    ds->addCalculated(QStringLiteral("Data_Inicio"), ColType::Date, QStringLiteral("Data Inicio"));
    ds->addCalculated(QStringLiteral("Data_Final"), ColType::Date, QStringLiteral("Data Final"));
    // Turns the looked-up values from their database form into dates. GridMesesScroll also reads
    // Data_Inicio as the lower bound of its movement filter, so the name is used beyond the grids.
    ds->calcFields = [](Dataset& row) {
        row.setCalculated(QStringLiteral("Data_Inicio"),
                          Dialect::fromDb(row.value(QStringLiteral("k_DataIni")), ColType::Date));
        row.setCalculated(QStringLiteral("Data_Final"),
                          Dialect::fromDb(row.value(QStringLiteral("k_DataFim")), ColType::Date));
    };
    const QList<QPair<QString, QString>> amounts = {
        {QStringLiteral("SaldoIni"), QStringLiteral("Saldo Ini")},
        {QStringLiteral("Creditos"), QStringLiteral("Creditos")},
        {QStringLiteral("Debitos"), QStringLiteral("Debitos")},
        {QStringLiteral("SaldoFim"), QStringLiteral("Saldo Final")}};
    for (const auto& [field, caption] : amounts) {
        ds->setCaption(field, caption);
        ds->setDisplayFormat(field, QStringLiteral(",0.00"));
    }
    return ds;
}

// Shared by both period grids. The first three names are fields added in bankPeriods and the rest
// are columns of BanFech, so a rename there must be repeated here.
const QStringList kPeriodColumns = {QStringLiteral("Mes_periodo"), QStringLiteral("Data_Inicio"),
                                    QStringLiteral("Data_Final"),  QStringLiteral("SaldoIni"),
                                    QStringLiteral("Creditos"),    QStringLiteral("Debitos"),
                                    QStringLiteral("SaldoFim")};

}  // namespace

// --------------------------------------------------------------- closing

TFBancoNovoMes::TFBancoNovoMes(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFBancoNovoMes"));
    setWindowTitle(QStringLiteral("Novo Período Bancário"));
    auto* main = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral(" Abrir Próximo Mês "), this);
    frame->setObjectName(QStringLiteral("GrpProximoMes"));
    auto* layout = new QVBoxLayout(frame);
    Conta = new AccountPicker(tab.db(), QStringLiteral("Nome"), frame);
    layout->addWidget(Conta);
    connect(Conta, &AccountPicker::chosen, this, &TFBancoNovoMes::CbNomeChange);

    auto* grid = new QGridLayout;
    EdDataIni = makeReadOnlyEdit<QLineEdit>(frame, QStringLiteral("EdDataIni"));
    EdDataFim = makeReadOnlyEdit<QLineEdit>(frame, QStringLiteral("EdDataFim"));
    EdSaldoAnterior = amountField(frame, QStringLiteral("EdSaldoAnterior"));
    EdCreditos = amountField(frame, QStringLiteral("EdCreditos"));
    EdDebitos = amountField(frame, QStringLiteral("EdDebitos"));
    EdSaldoAtual = amountField(frame, QStringLiteral("EdSaldoAtual"));
    grid->addWidget(new QLabel(QStringLiteral("Período Atual"), frame), 0, 0);
    grid->addWidget(EdDataIni, 0, 1);
    grid->addWidget(EdDataFim, 0, 2);
    // Row 0 of the grid already holds the period's dates, so these start one lower: Saldo Anterior
    // (i = 0) goes to row 1 and Saldo Atual (i = 3) to row 4.
    const QList<QPair<QString, QLineEdit*>> rows = {
        {QStringLiteral("Saldo Anterior"), EdSaldoAnterior},
        {QStringLiteral("Créditos"), EdCreditos},
        {QStringLiteral("Débitos"), EdDebitos},
        {QStringLiteral("Saldo Atual"), EdSaldoAtual}};
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(new QLabel(rows.at(i).first, frame), i + 1, 0);
        grid->addWidget(rows.at(i).second, i + 1, 1);
    }
    layout->addLayout(grid);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), frame);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    // Stays disabled until CbNomeChange finds an open period to close.
    BtnConfirmar->setEnabled(false);
    layout->addWidget(BtnConfirmar);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFBancoNovoMes::BtnConfirmarClick);
    main->addWidget(frame);
    resize(620, 340);
}

// Stores the summary and fills the fields in one step, so that what BtnConfirmarClick acts on is
// what the user sees. An empty summary blanks all six fields. The name hides the inherited
// QWidget::show() within this class.
void TFBancoNovoMes::show(const std::optional<BankMonth::Summary>& summary) {
    summary_ = summary;
    EdDataIni->setText(summary ? formats::date(summary->period.first) : QString());
    EdDataFim->setText(summary ? formats::date(summary->period.last) : QString());
    EdSaldoAnterior->setText(summary ? summary->period.opening.format() : QString());
    EdCreditos->setText(summary ? summary->totals.credits.format() : QString());
    EdDebitos->setText(summary ? summary->totals.debits.format() : QString());
    EdSaldoAtual->setText(summary ? summary->saldoAtual().format() : QString());
}

// Blanks the fields and disables the button before reading anything. If the account is 0, has no
// open period or the read fails, the previous account's figures are gone and cannot be confirmed
// by mistake.
void TFBancoNovoMes::CbNomeChange(int account) {
    show(std::nullopt);
    BtnConfirmar->setEnabled(false);
    if (account == 0)
        return;
    attempt([&] {
        const std::optional<BankMonth::Summary> s = BankMonth::summarize(tab_.db(), account);
        // The return leaves only the lambda; the fields are already blank and the button disabled
        // at this point.
        if (!s) {
            desktop().warning(BankPeriods::noOpenPeriodText(Conta->accountName()), QString(), this);
            return;
        }
        show(s);
        BtnConfirmar->setEnabled(true);
    });
}

// Does nothing without a summary. Write access is checked before the question, so a user who may
// not write is not asked to confirm something that would then be refused.
void TFBancoNovoMes::BtnConfirmarClick() {
    if (!summary_ || !WriteAccess::check(tab_.db(), this))
        return;
    if (!desktop().confirm(BankMonth::closeQuestion(), QString(), Desktop::Yes | Desktop::No, this))
        return;
    // The period comes from the summary on display, not from a new search for the open one, so the
    // code passed on belongs to the figures the user confirmed.
    const int cod = summary_->period.cod;
    // If closing fails, the method stops here with the figures and the button unchanged, and the
    // user can try again.
    if (!attempt([&] { BankMonth::close(tab_.db(), cod); }))
        return;
    // Shows the period that is open now, after the close. It has its own attempt because the close
    // is already done: a failed read here must not suppress the message that follows.
    attempt([this] { show(BankMonth::summarize(tab_.db(), Conta->account())); });
    desktop().information(BankMonth::closedText(), QString(), this);
    // Only choosing an account enables the button again, so a second click cannot go on to close
    // the period that has just been opened.
    BtnConfirmar->setEnabled(false);
}

// ------------------------------------------------------------- reopening

TFBancoVoltarMes::TFBancoVoltarMes(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFBancoVoltarMes"));
    setWindowTitle(QStringLiteral("Banco: Voltar Mês"));
    Database& db = tab.db();
    TbBanFech = bankPeriods(db, this, QStringLiteral("TbBanFech"));
    TbPeriodosBanc = bankPeriods(db, this, QStringLiteral("TbPeriodosBanc"));
    TbBanMov = new Dataset(db, this);
    TbBanMov->setObjectName(QStringLiteral("TbBanMov"));
    TbBanMov->setTable(QStringLiteral("BanMov"));
    TbBanMov->setOrder(QStringLiteral("Data, Cod"));
    for (const QString& field : {QStringLiteral("Credito"), QStringLiteral("Debito")})
        TbBanMov->setDisplayFormat(field, QStringLiteral(",0.00"));

    auto* main = new QVBoxLayout(this);
    Conta = new AccountPicker(db, QStringLiteral("Conta"), this);
    main->addWidget(Conta);
    connect(Conta, &AccountPicker::chosen, this, &TFBancoVoltarMes::CbContaChange);

    main->addWidget(new QLabel(QStringLiteral("Meses Disponíveis"), this));
    GridMeses = new DbGrid(this);
    GridMeses->setObjectName(QStringLiteral("GridMeses"));
    GridMeses->bind(TbBanFech, kPeriodColumns);
    GridMeses->setToolTip(QStringLiteral("dois cliques para atualizar lançamentos"));
    main->addWidget(GridMeses, 1);
    connect(TbBanFech, &Dataset::currentChanged, this, &TFBancoVoltarMes::GridMesesScroll);
    connect(GridMeses, &QAbstractItemView::doubleClicked, this, &TFBancoVoltarMes::GridMesesScroll);

    main->addWidget(new QLabel(QStringLiteral("Periodos Cadastrados"), this));
    GridPeriodos = new DbGrid(this);
    GridPeriodos->setObjectName(QStringLiteral("GridPeriodos"));
    GridPeriodos->bind(TbPeriodosBanc, kPeriodColumns);
    // The month's name and its days whole from the start, whatever rows come.
    for (DbGrid* grid : {GridMeses, GridPeriodos})
        grid->setColumnWidths({90, 90, 90, 100, 100, 100, 100});
    main->addWidget(GridPeriodos, 1);

    main->addWidget(new QLabel(QStringLiteral("Lançamentos"), this));
    GridLancamentos = new DbGrid(this);
    GridLancamentos->setObjectName(QStringLiteral("GridLancamentos"));
    GridLancamentos->bind(
        TbBanMov, {QStringLiteral("Data"), QStringLiteral("Credito"), QStringLiteral("Debito")});
    main->addWidget(GridLancamentos, 1);

    BtnVoltar = new QPushButton(QStringLiteral("Ir Para Mês Selecionado"), this);
    BtnVoltar->setObjectName(QStringLiteral("BtnVoltar"));
    main->addWidget(BtnVoltar);
    connect(BtnVoltar, &QPushButton::clicked, this, &TFBancoVoltarMes::BtnVoltarClick);
    main->addWidget(new QLabel(
        QStringLiteral("Após este procedimento será necessário confirmar os lançamentos"), this));
    resize(900, 680);
}

// Closes all three datasets first, so for account 0 the lists stay empty and nothing from the
// previous account remains. It also serves as the reload, called by reread() with the account
// unchanged.
void TFBancoVoltarMes::CbContaChange(int account) {
    attempt([&] {
        TbBanMov->close();
        TbBanFech->close();
        TbPeriodosBanc->close();
        if (account == 0)
            return;
        // Ok = true limits this list to closed periods, the ones that can be reopened. The list
        // below has no such condition and so includes the open period too.
        TbBanFech->setFilter(QStringLiteral("CdAdmConta = ? and Ok = ?"), {account, true});
        TbPeriodosBanc->setFilter(QStringLiteral("CdAdmConta = ?"), {account});
        TbBanFech->open();
        TbPeriodosBanc->open();
        // Called directly so that the movements match the newly opened list without depending on a
        // currentChanged signal. With no closed period it leaves the movement list closed.
        GridMesesScroll();
    });
}

void TFBancoVoltarMes::GridMesesScroll() {
    attempt([this] {
        if (!TbBanFech->isOpen() || TbBanFech->isEmpty()) {
            TbBanMov->close();
            return;
        }
        TbBanMov->close();
        // There is no upper date limit because reopening a period also reopens the later ones.
        // With a period starting on 1 March selected, the closed movements of March, April and
        // beyond are all listed.
        TbBanMov->setFilter(
            QStringLiteral("CdAdmConta = ? and Baixa = ? and Data >= ?"),
            {Conta->account(), true, TbBanFech->value(QStringLiteral("Data_Inicio")).toDate()});
        TbBanMov->open();
    });
}

// Goes through CbContaChange so that all three lists are filtered anew, and rows that no longer
// match the Ok or Baixa condition drop out.
void TFBancoVoltarMes::reread() {
    const int account = Conta->account();
    CbContaChange(account);
}

void TFBancoVoltarMes::BtnVoltarClick() {
    // Covers both cases with nothing to reopen: no account chosen, which leaves the dataset
    // closed, and an account without closed periods.
    if (!TbBanFech->isOpen() || TbBanFech->isEmpty()) {
        desktop().information(BankMonth::nothingToReopenText(), QString(), this);
        return;
    }
    if (!WriteAccess::check(tab_.db(), this))
        return;
    if (!desktop().confirm(BankMonth::reopenQuestion(), QString(), Desktop::Yes | Desktop::No,
                           this))
        return;
    // Taken from the current row of the upper list; the selection in GridPeriodos plays no part.
    const int cod = TbBanFech->value(QStringLiteral("Cod")).toInt();
    attempt([&] { BankMonth::reopen(tab_.db(), cod); });
    // Runs even if reopening failed, so the lists show what the database holds now.
    reread();
}
