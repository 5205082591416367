#include "closing/month_closing_screen.h"

#include "closing/closing_data.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/exit_button.h"
#include "widgets/read_only_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFFechaMes::TFFechaMes(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFFechaMes"));
    setWindowTitle(QStringLiteral("Caixa - Novo Mês"));
    auto* main = new QVBoxLayout(this);

    auto* box = new QGroupBox(QStringLiteral(" RESUMO DO CAIXA "), this);
    box->setObjectName(QStringLiteral("GrpResumo"));
    auto* grid = new QGridLayout(box);
    EdDataIni = makeReadOnlyEdit<DbDateEdit>(box, QStringLiteral("EdDataIni"));
    EdDataFim = makeReadOnlyEdit<DbDateEdit>(box, QStringLiteral("EdDataFim"));
    EdSaldoAnterior = makeReadOnlyEdit<DbAmountEdit>(box, QStringLiteral("EdSaldoAnterior"));
    EdCreditos = makeReadOnlyEdit<DbAmountEdit>(box, QStringLiteral("EdCreditos"));
    EdDebitos = makeReadOnlyEdit<DbAmountEdit>(box, QStringLiteral("EdDebitos"));
    EdSaldoAtual = makeReadOnlyEdit<DbAmountEdit>(box, QStringLiteral("EdSaldoAtual"));
    auto* days = new QHBoxLayout;
    days->addWidget(EdDataIni);
    days->addWidget(EdDataFim);
    grid->addWidget(new QLabel(QStringLiteral("Período:"), box), 0, 0);
    grid->addLayout(days, 0, 1);
    const QList<QPair<QString, DbAmountEdit*>> rows = {
        {QStringLiteral("Saldo Anterior"), EdSaldoAnterior},
        {QStringLiteral("Créditos"), EdCreditos},
        {QStringLiteral("Débitos"), EdDebitos},
        {QStringLiteral("Saldo Atual"), EdSaldoAtual}};
    // Row 0 already holds the period's dates, so amounts start one row down: Saldo Anterior (i =
    // 0) goes to row 1, Saldo Atual to row 4.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(new QLabel(rows.at(i).first, box), i + 1, 0);
        grid->addWidget(rows.at(i).second, i + 1, 1);
    }
    main->addWidget(box);

    QryDepSal = ClosingData::departmentBalances(tab_, QStringLiteral("Dep_artamento"), this);
    QryDepSal->setObjectName(QStringLiteral("QryDepSal"));
    GridDepSal = new DbGrid(this);
    GridDepSal->setObjectName(QStringLiteral("GridDepSal"));
    GridDepSal->bind(QryDepSal, {QStringLiteral("Dep_artamento"), QStringLiteral("SaldoIni"),
                                 QStringLiteral("Entradas"), QStringLiteral("Saidas"),
                                 QStringLiteral("TransCred"), QStringLiteral("TransDebi"),
                                 QStringLiteral("Saldo_Fim")});
    GridDepSal->setColumnWidths({180, 95, 95, 95, 95, 95, 95});
    main->addWidget(GridDepSal, 1);

    BtnNovoMes = new QPushButton(QStringLiteral("Iniciar Novo Mês"), this);
    BtnNovoMes->setObjectName(QStringLiteral("BtnNovoMes"));
    BtnNovoMes->setMinimumHeight(40);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnNovoMes, 1);
    QPushButton* exit = makeExitButton(this);
    exit->setMinimumHeight(40);
    buttons->addWidget(exit);
    main->addLayout(buttons);
    connect(BtnNovoMes, &QPushButton::clicked, this, &TFFechaMes::BtnNovoMesClick);

    resize(820, 520);
    FormCreate();
}

void TFFechaMes::FormCreate() {
    attempt([this] {
        const std::optional<CashPeriod> open = CashPeriods::open(tab_.db());
        // Without an open period the button is disabled, summary_ stays empty and the boxes are
        // left unfilled.
        BtnNovoMes->setEnabled(open.has_value());
        if (!open)
            return;
        summary_ = MonthClosing::summarize(tab_.db(), *open);
        EdDataIni->setDate(open->first);
        EdDataFim->setDate(open->last);
        EdSaldoAnterior->setAmount(open->opening);
        EdCreditos->setAmount(summary_->credits);
        EdDebitos->setAmount(summary_->debits);
        EdSaldoAtual->setAmount(summary_->saldoAtual());
        ClosingData::showPeriod(*QryDepSal, open->periodo);
    });
}

void TFFechaMes::BtnNovoMesClick() {
    if (!summary_)
        return;
    if (!desktop().confirm(MonthClosing::confirmationText(), QString(), Desktop::Yes | Desktop::No,
                           this))
        return;
    // The code comes from the summary on screen, not from a fresh query, so the user closes the
    // month they were looking at. If the screen shows period 14 and another workstation has closed
    // it, the open one is now 15; close() sees the difference and refuses instead of closing 15.
    const int period = summary_->period.periodo;
    const bool closed = attempt([&] { MonthClosing::close(tab_.db(), period, tab_.today()); });
    // After a refusal the button stays enabled, so the closing can be tried again once its cause
    // is settled, for example when waiting entries have been confirmed.
    if (!closed)
        return;
    // The rest of the program now works on the month just opened.
    attempt([this] {
        // This runs in its own attempt because the closing is already committed: trouble in
        // reopening the table must not make it look as if the month were still open.
        tab_.TbCaixaFech->close();
        tab_.TbCaixaFech->open();
    });
    desktop().information(MonthClosing::successText(), QString(), this);
    // The boxes, the grid and summary_ still describe the month just closed, and a second click
    // would send its old code again.
    BtnNovoMes->setEnabled(false);
}
