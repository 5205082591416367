#include "shell/system_init_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/money.h"
#include "database/tab.h"
#include "shell/screen_table.h"
#include "shell/system_init_rules.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFIniciarSistema::TFIniciarSistema(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FIniciarSistema"));
    setWindowTitle(QStringLiteral("Iniciar Sistema"));

    auto* title =
        new QLabel(QStringLiteral("Defina o mês para você começar a usar o sistema"), this);
    title->setObjectName(QStringLiteral("Label1"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    title->setFont(big);
    auto* note = new QLabel(
        QStringLiteral("Todos os registros de caixa e banco iniciarão a partir da data escolhida"),
        this);
    note->setObjectName(QStringLiteral("Label2"));

    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    EdtSaldoInicial = new DbAmountEdit(this);
    EdtSaldoInicial->setObjectName(QStringLiteral("EdtSaldoInicial"));
    EdtSaldoInicial->setAllowNegative(true);  // a cash book may start in the red
    EdtSaldoInicial->setAmount(Money());
    CmbDepartamento = new QComboBox(this);
    CmbDepartamento->setObjectName(QStringLiteral("CmbDepartamento"));
    CmbDepartamento->setMinimumContentsLength(20);
    LblSemDepartamento =
        new QLabel(QStringLiteral("Cadastre um departamento antes de iniciar o Caixa."), this);
    LblSemDepartamento->setObjectName(QStringLiteral("LblSemDepartamento"));
    LblSemDepartamento->setStyleSheet(QStringLiteral("color: #b00020;"));
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar Mês"), this);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    BtnSair = new QPushButton(QStringLiteral("Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnConfirmar->setAutoDefault(false);
    BtnSair->setAutoDefault(false);

    auto* balance = new QFormLayout;
    balance->addRow(QStringLiteral("Saldo Inicial"), EdtSaldoInicial);
    balance->addRow(QStringLiteral("Departamento"), CmbDepartamento);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(balance);
    buttons->addStretch(1);
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(note);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(LblSemDepartamento);
    layout->addLayout(buttons);
    resize(560, 440);

    connect(BtnConfirmar, &QPushButton::clicked, this, &TFIniciarSistema::BtnConfirmarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFIniciarSistema::close);
    connect(this, &QDialog::finished, this, &TFIniciarSistema::FormClose);
    FormShow();
}

TFIniciarSistema::~TFIniciarSistema() {
    FormClose();
}

void TFIniciarSistema::FormShow() {
    Dataset* periods = tab_.TbPeriodo;
    try {
        SystemInit::showStartablePeriods(*periods, tab_.today());
        // The list's own captions, as this screen has them.
        periods->setCaption(QStringLiteral("Me_s"), QStringLiteral("Mes"));
        periods->setCaption(QStringLiteral("DataIni"), QStringLiteral("DataIni"));
        periods->setCaption(QStringLiteral("DataFim"), QStringLiteral("DataFim"));
    } catch (const DbError& e) {
        showDbError(e);
    }
    DBGrid1->bind(periods,
                  {QStringLiteral("Me_s"), QStringLiteral("DataIni"), QStringLiteral("DataFim")});
    DBGrid1->setColumnWidths({140, 110, 110});
    try {
        fillDepartments();
    } catch (const DbError& e) {
        showDbError(e);
    }
    // The grid follows the dataset, which stands on the current month.
    if (periods->recNo() >= 0)
        DBGrid1->scrollTo(DBGrid1->model()->index(periods->recNo(), 0));
}

// Runs from the finished signal and again from the destructor. The flag lets only the first call
// through; a second could close the calendar under another screen that has opened it since.
void TFIniciarSistema::FormClose() {
    if (closedPeriods_)
        return;
    closedPeriods_ = true;
    // The shared calendar goes back to its whole self for the next screen.
    tab_.TbPeriodo->close();
    tab_.TbPeriodo->setFilter(QString());
}

bool TFIniciarSistema::fillDepartments() {
    const QVariant chosen = CmbDepartamento->currentData();
    CmbDepartamento->clear();
    for (const auto& [cod, nome] : SystemInit::activeDepartments(tab_.db()))
        CmbDepartamento->addItem(nome, cod);
    // The first in name order unless the user had chosen another.
    const int again = CmbDepartamento->findData(chosen);
    CmbDepartamento->setCurrentIndex(again >= 0 ? again : 0);
    const bool any = CmbDepartamento->count() > 0;
    LblSemDepartamento->setVisible(!any);
    return any;
}

bool TFIniciarSistema::offerDepartmentRegister() {
    if (desktop().message(Desktop::Kind::Question, QString(), SystemInit::noDepartmentQuestion(),
                          Desktop::Yes | Desktop::No, Desktop::Yes, this) != Desktop::Yes)
        return false;
    openScreen(QStringLiteral("TFDepartamento"), tab_, this);
    // The register has its own copy of Depart: read the departments again.
    try {
        return fillDepartments();
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
}

void TFIniciarSistema::BtnConfirmarClick() {
    Dataset* periods = tab_.TbPeriodo;
    if (!periods->isOpen() || periods->isEmpty())
        return;
    if (CmbDepartamento->count() == 0 && !offerDepartmentRegister())
        return;
    const double balance = EdtSaldoInicial->amount().value_or(Money()).toDouble();
    const QString question =
        SystemInit::confirmationText(periods->text(QStringLiteral("Me_s")),
                                     periods->value(QStringLiteral("DataIni")).toDate(), balance);
    if (desktop().message(Desktop::Kind::Question, QString(), question,
                          Desktop::Yes | Desktop::Cancel, Desktop::NoButton, this) != Desktop::Yes)
        return;
    try {
        SystemInit::confirmMonth(tab_.db(), periods->asInt(QStringLiteral("Cod")), balance,
                                 CmbDepartamento->currentData().toInt());
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QString(), this);
        if (e.field() == QLatin1String("CdDepart"))
            CmbDepartamento->setFocus();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    desktop().information(SystemInit::successText(), QString(), this);
    BtnConfirmar->setEnabled(false);
}
