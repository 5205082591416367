#include "bank/movement_screen.h"

#include "bank/account_picker.h"
#include "bank/bank_openers.h"
#include "bank/bank_report.h"
#include "bank/import_screen.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "register/link_label.h"
#include "report/dataset_report_source.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/formats.h"
#include "ui/write_access.h"
#include "widgets/read_only_edit.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kData = QStringLiteral("Data");
const QString kCdAdmConta = QStringLiteral("CdAdmConta");
const QString kHistorico = QStringLiteral("CdHistorico");

QLineEdit* shownField(QWidget* parent, const QString& name) {
    auto* e = makeReadOnlyEdit<QLineEdit>(parent, name);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

BankMovementScreen::BankMovementScreen(TTab& tab, const MovementKind& kind, QWidget* parent)
    : Screen(parent), tab_(tab), kind_(kind) {
    setWindowTitle(kind.caption);
    Database& db = tab.db();

    // Histories of this kind, and the movements of the chosen account.
    TbBanHist = new Dataset(db, this);
    TbBanHist->setObjectName(QStringLiteral("TbBanHist"));
    TbBanHist->setTable(QStringLiteral("BanHist"));
    TbBanHist->setFilter(kind.historyFlag + QStringLiteral(" = ?"), {true});
    if (kind.credit)
        TbBanHist->setOrder(QStringLiteral("Historico"));
    TbBanMov = new Dataset(db, this);
    TbBanMov->setObjectName(QStringLiteral("TbBanMov"));
    TbBanMov->setTable(QStringLiteral("BanMov"));
    TbBanMov->setOrder(QStringLiteral("Data, Cod"));
    TbBanMov->addKeyLookup(QStringLiteral("Histo_rico"), kHistorico, QStringLiteral("BanHist"),
                           QStringLiteral("Cod"), QStringLiteral("Historico"),
                           QStringLiteral("Historico"));
    TbBanMov->setCaption(kind.amountField, kind.amountCaption);
    // A field left empty is named as the screen shows it.
    TbBanMov->setCaption(kHistorico, QStringLiteral("Historico"));
    TbBanMov->setCaption(kCdAdmConta, QStringLiteral("Conta"));
    TbBanMov->setDisplayFormat(kind.amountField, QStringLiteral(",0.00"));
    for (const QString& field : {kCdAdmConta, kData, kHistorico, kind.amountField})
        TbBanMov->setRequired(field);
    // A movement closed meanwhile at another workstation is not changed.
    TbBanMov->setWriteCondition(QStringLiteral("Baixa = ?"), {false});
    watchForUnsavedChanges(TbBanMov);

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolInsert = bar->addAction(QStringLiteral("Novo"), this, &BankMovementScreen::ToolInsertClick);
    ToolDelete =
        bar->addAction(QStringLiteral("Remover"), this, &BankMovementScreen::ToolDeleteClick);
    ToolCancel =
        bar->addAction(QStringLiteral("Cancelar"), this, &BankMovementScreen::ToolCancelClick);
    ToolPost = bar->addAction(QStringLiteral("Salvar"), this, [this] { ToolPostClick(); });
    ToolPrint =
        bar->addAction(QStringLiteral("Imprimir"), this, &BankMovementScreen::ToolPrintClick);
    ToolImport = bar->addAction(QStringLiteral("Importar Extrato"), this,
                                &BankMovementScreen::ToolImportClick);
    ToolExit = bar->addAction(QStringLiteral("Sair"), this, &QWidget::close);
    main->addWidget(bar);

    Conta = new AccountPicker(db, QStringLiteral("Nome"), this);
    main->addWidget(Conta);
    connect(Conta, &AccountPicker::chosen, this, &BankMovementScreen::CbContaChange);

    auto* sums = new QHBoxLayout;
    auto* periodBox = new QGroupBox(this);
    periodBox->setObjectName(QStringLiteral("GrpPeriodo"));
    auto* periodGrid = new QGridLayout(periodBox);
    EdMes = makeReadOnlyEdit<QLineEdit>(periodBox, QStringLiteral("EdMes"));
    EdDataIni = makeReadOnlyEdit<QLineEdit>(periodBox, QStringLiteral("EdDataIni"));
    EdDataFim = makeReadOnlyEdit<QLineEdit>(periodBox, QStringLiteral("EdDataFim"));
    EdSaldoAnterior = shownField(periodBox, QStringLiteral("EdSaldoAnterior"));
    const QList<QPair<QString, QWidget*>> periodCells = {
        {QStringLiteral("Mês / Período"), EdMes},
        {QStringLiteral("DataIni"), EdDataIni},
        {QStringLiteral("DataFim"), EdDataFim},
        {QStringLiteral("Saldo Anterior"), EdSaldoAnterior}};
    for (int i = 0; i < periodCells.size(); ++i) {
        periodGrid->addWidget(new QLabel(periodCells.at(i).first, periodBox), 0, i);
        periodGrid->addWidget(periodCells.at(i).second, 1, i);
    }
    sums->addWidget(periodBox, 3);
    auto* totalsBox = new QGroupBox(this);
    totalsBox->setObjectName(QStringLiteral("GrpTotais"));
    auto* totalsGrid = new QGridLayout(totalsBox);
    EdCredito = shownField(totalsBox, QStringLiteral("EdCredito"));
    EdDebito = shownField(totalsBox, QStringLiteral("EdDebito"));
    EdSaldo = shownField(totalsBox, QStringLiteral("EdSaldo"));
    const QList<QPair<QString, QWidget*>> totalCells = {{QStringLiteral("Credito"), EdCredito},
                                                        {QStringLiteral("Debito"), EdDebito},
                                                        {QStringLiteral("Saldo"), EdSaldo}};
    for (int i = 0; i < totalCells.size(); ++i) {
        totalsGrid->addWidget(new QLabel(totalCells.at(i).first, totalsBox), 0, i);
        totalsGrid->addWidget(totalCells.at(i).second, 1, i);
    }
    sums->addWidget(totalsBox, 2);
    main->addLayout(sums);

    auto* entry = new QGroupBox(this);
    entry->setObjectName(QStringLiteral("GrpLancamento"));
    auto* entryGrid = new QGridLayout(entry);
    EdData = new DbDateEdit(TbBanMov, kData, entry);
    EdData->setObjectName(QStringLiteral("EdData"));
    CbHistorico = new DbLookupCombo(entry);
    CbHistorico->setObjectName(QStringLiteral("CbHistorico"));
    CbHistorico->setListSource(TbBanHist, QStringLiteral("Cod"), QStringLiteral("Historico"));
    CbHistorico->bind(TbBanMov, kHistorico);
    CbHistorico->setMinimumWidth(180);
    EdDoc = new DbLineEdit(TbBanMov, QStringLiteral("Doc"), entry);
    EdDoc->setObjectName(QStringLiteral("EdDoc"));
    EdObs = new DbLineEdit(TbBanMov, QStringLiteral("Obs"), entry);
    EdObs->setObjectName(QStringLiteral("EdObs"));
    EdValor = new DbAmountEdit(TbBanMov, kind.amountField, entry);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    ChkData = new QCheckBox(QStringLiteral("Data"), entry);
    ChkData->setObjectName(QStringLiteral("ChkData"));
    ChkData->setToolTip(QStringLiteral("Inclui data de hoje"));
    ChkData->setChecked(true);
    ChkData->setFocusPolicy(Qt::NoFocus);
    auto* historyCaption = new LinkLabel(QStringLiteral("Historico +"), entry);
    historyCaption->setObjectName(QStringLiteral("LbHistorico"));
    historyCaption->setToolTip(QStringLiteral("Novo Histórico"));
    connect(historyCaption, &LinkLabel::clicked, this, &BankMovementScreen::LbHistoricoClick);
    entryGrid->addWidget(new QLabel(QStringLiteral("Data"), entry), 0, 0);
    entryGrid->addWidget(historyCaption, 0, 1);
    entryGrid->addWidget(new QLabel(QStringLiteral("Doc"), entry), 0, 2);
    entryGrid->addWidget(new QLabel(QStringLiteral("Obs"), entry), 0, 3);
    entryGrid->addWidget(new QLabel(kind.amountCaption, entry), 0, 4);
    entryGrid->addWidget(EdData, 1, 0);
    entryGrid->addWidget(CbHistorico, 1, 1);
    entryGrid->addWidget(EdDoc, 1, 2);
    entryGrid->addWidget(EdObs, 1, 3);
    entryGrid->addWidget(EdValor, 1, 4);
    entryGrid->addWidget(ChkData, 2, 0);
    entryGrid->setColumnStretch(3, 1);
    main->addWidget(entry);

    GridMov = new DbGrid(this);
    GridMov->setObjectName(QStringLiteral("GridMov"));
    GridMov->bind(TbBanMov, {kData, QStringLiteral("Doc"), QStringLiteral("Histo_rico"),
                             QStringLiteral("Obs"), kind.amountField});
    GridMov->setColumnWidths({90, 90, 180, 280, 110});
    main->addWidget(GridMov, 1);
    NavMov = new DbNavigator(this);
    NavMov->setObjectName(QStringLiteral("NavMov"));
    NavMov->bind(TbBanMov);
    main->addWidget(NavMov);

    // "Novo" and "Remover" answer with a message before an account is
    // chosen, so they stay enabled whenever no movement is being edited.
    const auto followState = [this] {
        const bool editing = TbBanMov->isEditing();
        for (QAction* a : {ToolInsert, ToolDelete, ToolPrint, ToolImport})
            a->setEnabled(!editing);
        GridMov->setEnabled(!editing);
        NavMov->setEnabled(!editing);
        ToolCancel->setEnabled(editing);
        ToolPost->setEnabled(editing);
    };
    connect(TbBanMov, &Dataset::stateChanged, this, followState);
    followState();
    setTabOrder(Conta->CbNome, EdData);
    setTabOrder(EdData, CbHistorico);
    setTabOrder(CbHistorico, EdDoc);
    setTabOrder(EdDoc, EdObs);
    setTabOrder(EdObs, EdValor);

    attempt([this] { TbBanHist->open(); });
    resize(960, 640);
}

// Returns the screen to its state with no account. Any edit still open is discarded, so
// CbContaChange saves it before calling this.
void BankMovementScreen::clearPeriod() {
    period_.reset();
    for (QLineEdit* e :
         {EdMes, EdDataIni, EdDataFim, EdSaldoAnterior, EdCredito, EdDebito, EdSaldo})
        e->clear();
    if (TbBanMov->isEditing())
        TbBanMov->cancel();
    TbBanMov->close();
}

void BankMovementScreen::CbContaChange(int account) {
    // The movement being typed belongs to the account shown so far: it is
    // saved first, or the screen stays on that account.
    if (TbBanMov->isEditing() && !ToolPostClick()) {
        // clearPeriod has not run yet, so period_ still holds the account whose movement could not
        // be saved, and the picker is set back to it.
        if (period_)
            Conta->showAccount(period_->account);
        return;
    }
    // Done before the new period is read: if that read fails or finds none, the screen is blank
    // instead of showing the old account's figures under the new name.
    clearPeriod();
    if (account == 0)
        return;
    attempt([&] {
        period_ = BankPeriods::open(tab_.db(), account);
        // period_ stays empty here, so Novo, Remover and Importar treat the account as if none
        // were chosen.
        if (!period_) {
            desktop().warning(BankPeriods::noOpenPeriodText(Conta->accountName()), QString(), this);
            return;
        }
        showPeriod();
        // Both dates are inclusive. On the credit screen, with a period from 1 to 31 March, an
        // open credit dated 31 March is listed; a debit of that day or a credit already closed is
        // not.
        TbBanMov->setFilter(QStringLiteral("Data >= ? and Data <= ? and CdAdmConta = ? and "
                                           "Cred = ? and Baixa = ?"),
                            {period_->first, period_->last, account, kind_.credit, false});
        TbBanMov->open();
        showTotals();
    });
}

// Needs period_ to be set, as it reads it without a check. CbContaChange calls it only after
// finding an open period.
void BankMovementScreen::showPeriod() {
    EdMes->setText(period_->monthName);
    EdDataIni->setText(formats::date(period_->first));
    EdDataFim->setText(formats::date(period_->last));
    EdSaldoAnterior->setText(period_->opening.format());
}

void BankMovementScreen::showTotals() {
    if (!period_)
        return;
    // The sums are read from the database and not added up from the grid, because the grid lists
    // one kind of movement while the balance needs both.
    const BankTotals totals = BankPeriods::openTotals(tab_.db(), *period_);
    // Zero sums are left blank, but the balance is shown even when it is zero.
    EdCredito->setText(totals.credits.isZero() ? QString() : totals.credits.format());
    EdDebito->setText(totals.debits.isZero() ? QString() : totals.debits.format());
    const Money saldo = BankPeriods::balance(*period_, totals);
    // The minus sign is added here and the amount formatted as a positive one: a balance of -50
    // becomes "-" followed by the text for 50.
    EdSaldo->setText(saldo < Money() ? QStringLiteral("-") + (-saldo).format() : saldo.format());
    QPalette palette = EdSaldo->palette();
    // The normal colour is taken from EdSaldoAnterior, which is never recoloured here. The palette
    // of EdSaldo itself may still be red from an earlier negative balance.
    palette.setColor(QPalette::Text, saldo < Money()
                                         ? QColor(Qt::red)
                                         : EdSaldoAnterior->palette().color(QPalette::Text));
    EdSaldo->setPalette(palette);
}

void BankMovementScreen::ToolInsertClick() {
    // A movement still being edited is saved first; if that fails, it stays on screen and no new
    // one is started.
    if (TbBanMov->isEditing() && !ToolPostClick())
        return;
    if (!period_) {
        desktop().information(BankMovements::chooseAccountText(), QString(), this);
        Conta->CbNome->setFocus();
        return;
    }
    if (!WriteAccess::check(tab_.db(), this))
        return;
    attempt([this] {
        TbBanMov->append();
        // These three values have no editor on the screen, so they are filled in here. They match
        // the filter set in CbContaChange, which keeps the new movement in the list after a
        // refresh.
        TbBanMov->setValue(kCdAdmConta, period_->account);
        TbBanMov->setValue(QStringLiteral("Cred"), kind_.credit);
        TbBanMov->setValue(QStringLiteral("Baixa"), false);
        // Unticked, the date starts out unset and the user must type it, because Data is a
        // required field.
        if (ChkData->isChecked())
            TbBanMov->setValue(kData, BankMovements::proposedDate(*period_, tab_.today()));
    });
    EdData->setFocus();
}

// Returns true when the caller may go on, which includes having nothing to save, and false when
// the movement remains unsaved. CbContaChange and ToolInsertClick rely on this to avoid losing
// what was typed.
bool BankMovementScreen::ToolPostClick() {
    if (!TbBanMov->isEditing() || !period_)
        return true;
    if (!WriteAccess::check(tab_.db(), this))
        return false;
    try {
        // The date is tested against the period before anything is written. A date that breaks the
        // rule gives a warning and leaves the edit open for correction.
        BankMovements::checkDate(*period_, TbBanMov->value(kData).toDate());
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return false;
    }
    const BankPeriod period = *period_;
    const bool saved = attempt([&] {
        // The period check is handed to post() so that it runs as part of the save and on the same
        // database. If it throws, attempt returns false and the movement counts as unsaved.
        TbBanMov->post(
            [&](Dataset& row) { BankMovements::holdOpenPeriod(row.database(), period); });
    });
    // The totals have their own attempt: the movement is already saved, so failing to read them
    // must not make this method report failure.
    if (saved)
        attempt([this] { showTotals(); });
    return saved;
}

void BankMovementScreen::ToolCancelClick() {
    // The toolbar disables the action outside an edit; the test covers calls made in any other
    // way.
    if (TbBanMov->isEditing())
        TbBanMov->cancel();
}

void BankMovementScreen::ToolDeleteClick() {
    if (!period_) {
        desktop().information(BankMovements::chooseAccountFirstText(), QString(), this);
        Conta->CbNome->setFocus();
        return;
    }
    if (TbBanMov->isEmpty()) {
        desktop().information(BankMovements::nothingToRemoveText(), QString(), this);
        return;
    }
    if (!WriteAccess::check(tab_.db(), this))
        return;
    // No is passed as the default answer, and anything other than Yes leaves the movement alone.
    if (desktop().message(Desktop::Kind::Warning, QString(), BankMovements::removeQuestion(),
                          Desktop::Yes | Desktop::No, Desktop::No, this) != Desktop::Yes)
        return;
    const int cod = TbBanMov->value(QStringLiteral("Cod")).toInt();
    // The movement is removed by its code through BankMovements and not through the dataset, so
    // the list does not change until it is refreshed.
    attempt([&] { BankMovements::release(tab_.db(), cod); });
    // Runs even if the removal failed, for example because the movement was changed at another
    // workstation, so that the list and totals show the current data.
    attempt([this] {
        TbBanMov->refresh();
        showTotals();
    });
}

void BankMovementScreen::ToolPrintClick() {
    // An open TbBanMov also means that period_ is set, since CbContaChange opens it only after
    // finding a period and clearPeriod drops both. The period line below relies on that.
    if (!TbBanMov->isOpen() || TbBanMov->isEmpty()) {
        desktop().information(BankMovements::nothingToPrintText(), QString(), this);
        return;
    }
    // The report has the grid's fields in another order, with the amount before the document. The
    // widths add up to 190 (22 + 45 + 70 + 28 + 25), so an extra column must take room from the
    // others to keep that total.
    ListReportBuilder columns(kind_.reportHeading);
    columns.treasuryHeader(treasuryChurch(*tab_.TbZelvara))
        .column(QStringLiteral("Data"), kData, 22, QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Historico"), QStringLiteral("Histo_rico"), 45)
        .column(QStringLiteral("Obs."), QStringLiteral("Obs"), 70)
        .column(QStringLiteral("Valor"), kind_.amountField, 28, QStringLiteral(",0.00"))
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 25);
    // Declared before the report, so it is destroyed after it and the report can read its rows
    // throughout the preview.
    const DatasetReportSource rows(*TbBanMov);
    std::unique_ptr<Report> report =
        buildBankReport(columns, Conta->reportLine(),
                        bankPeriodLine(period_->monthName, period_->first, period_->last), rows);
    report->setDocumentTitle(kind_.reportName);
    desktop().preview(*report, this);
}

void BankMovementScreen::ToolImportClick() {
    if (!period_) {
        desktop().information(BankMovements::chooseAccountText(), QString(), this);
        Conta->CbNome->setFocus();
        return;
    }
    if (!WriteAccess::check(tab_.db(), this))
        return;
    // The dialog keeps its own copy of the period, so it goes on working with the one that was
    // open when it started.
    TFImportarExtrato dialog(tab_, *period_, Conta->accountName(), this);
    dialog.exec();
    // Refreshes whatever way the dialog was closed, because lines may have been imported before
    // the user left it.
    attempt([this] {
        TbBanMov->refresh();
        showTotals();
    });
}

void BankMovementScreen::LbHistoricoClick() {
    openBankHistoryRegister(tab_, this);
    attempt([this] { TbBanHist->refresh(); });
}

// Adds no behaviour of its own: the kind sets the caption, amount field, history filter and report
// texts, and the object name tells the two screens apart.
TFBancoMovCre::TFBancoMovCre(TTab& tab, QWidget* parent)
    : BankMovementScreen(tab, MovementKind::credits(), parent) {
    setObjectName(QStringLiteral("TFBancoMovCre"));
}

// The debit counterpart, built on the same screen with the other kind.
TFBancoMovDeb::TFBancoMovDeb(TTab& tab, QWidget* parent)
    : BankMovementScreen(tab, MovementKind::debits(), parent) {
    setObjectName(QStringLiteral("TFBancoMovDeb"));
}
