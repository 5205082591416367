#include "bank/bank_registers.h"

#include "bank/bank_accounts.h"
#include "bank/bank_openers.h"
#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "widgets/read_only_edit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kInicio = QStringLiteral("InicioAtividade");

}  // namespace

TFBancoNome::TFBancoNome(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("TFBancoNome"));
    setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    tab.TbBanNome->setOrder(QStringLiteral("Banco"));
    RegisterArea* area = addArea(tab.TbBanNome);
    area->addText(QStringLiteral("Nome"), QStringLiteral("Banco"));
    area->require(QStringLiteral("Banco"));
    area->setNavigator();
    area->setList({QStringLiteral("Banco")});
}

TFBancoHisto::TFBancoHisto(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("TFBancoHisto"));
    setWindowTitle(QStringLiteral("Histórico Bancário"));
    tab.TbBanHist->setOrder(QStringLiteral("Historico"));
    RegisterArea* area = addArea(tab.TbBanHist);
    area->addText(QStringLiteral("Historico"), QStringLiteral("Historico"));
    area->addRow(QString(), new QLabel(QStringLiteral("Mostrar em:")));
    area->addCheck(QStringLiteral("Credito"), QStringLiteral("Cred"));
    area->addCheck(QStringLiteral("Debito"), QStringLiteral("Deb"));
    area->require(QStringLiteral("Historico"));
    // Offered nowhere until one of the boxes is ticked.
    area->setNewRowValue(QStringLiteral("Cred"), false);
    area->setNewRowValue(QStringLiteral("Deb"), false);
    area->setNavigator();
    area->setList({QStringLiteral("Historico")});
}

TFBancoAgencia::TFBancoAgencia(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFBancoAgencia"));
    setWindowTitle(QStringLiteral("Administração de Contas Bancárias"));
    useShared(tab.TbBanNome);
    // Every account, active or not.
    TbBanAgen = new Dataset(tab.db(), this);
    TbBanAgen->setObjectName(QStringLiteral("TbBanAgen"));
    TbBanAgen->setTable(QStringLiteral("BanAgen"));
    TbBanAgen->setOrder(QStringLiteral("Nome"));
    TbBanAgen->addLookup(QStringLiteral("Ban_co"), QStringLiteral("CdBanco"), tab.TbBanNome, kCod,
                         QStringLiteral("Banco"), QStringLiteral("Banco"));
    useOwn(TbBanAgen);
    refreshWhenLeaving(tab.TbBanAgen);

    RegisterArea* area = addArea(TbBanAgen);
    area->addChoice(
        QStringLiteral("Banco +"), QStringLiteral("CdBanco"),
        Choice(tab.TbBanNome).showing(kCod, QStringLiteral("Banco")).opening([&tab](QWidget* p) {
            openBankNameRegister(tab, p);
        }));
    if (QWidget* caption = area->captionOf(QStringLiteral("CdBanco")))
        caption->setToolTip(QStringLiteral("Novo Banco"));
    area->addText(QStringLiteral("Agencia"), QStringLiteral("Agencia"));
    area->addText(QStringLiteral("Conta"), QStringLiteral("Conta"));
    area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    DbDateEdit* start = area->addDate(QStringLiteral("Inicio Atividade"), kInicio);
    start->setFieldReadOnly(true);
    start->setFocusPolicy(Qt::NoFocus);
    area->addCheck(QStringLiteral("Ativo"), QStringLiteral("Ativo"));
    area->table()->setCaption(kInicio, QStringLiteral("Inicio Atividade"));
    for (const QString& field : {QStringLiteral("CdBanco"), QStringLiteral("Agencia"),
                                 QStringLiteral("Conta"), QStringLiteral("Nome"), kInicio})
        area->require(field);
    area->setNewRowValue(QStringLiteral("Abertura"), false);
    area->setNewRowValue(QStringLiteral("Ativo"), true);
    area->beforeSave([](Dataset& account) {
        if (!account.asBool(QStringLiteral("Abertura")))
            account.setValue(QStringLiteral("Abertura"), true);
    });
    // The first bank period is written with the account: both or neither.
    // It is the month whose first day "Confirmar" put into InicioAtividade.
    area->afterWrite([](Dataset& account) {
        Database& db = account.database();
        const int cod = account.value(kCod).toInt();
        if (db.scalar(QStringLiteral("SELECT Cod FROM BanFech WHERE CdAdmConta = ? LIMIT 1"), {cod})
                .isValid())
            return;
        const QVariant periodo = db.scalar(
            QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni = ?"), {account.value(kInicio)});
        if (!periodo.isValid())
            throw RuleError(BankAccounts::choosePeriodText(), kInicio);
        BankAccounts::openFirstPeriod(db, cod, periodo.toInt());
    });
    area->setNavigator();
    DbGrid* list = area->setList({QStringLiteral("Ban_co"), QStringLiteral("Agencia"),
                                  QStringLiteral("Conta"), QStringLiteral("Nome")});
    list->setColumnWidths({160, 80, 100, 200});

    // The start panel: the treasury months begun by today, the latest proposed.
    TbPeriodo = new Dataset(tab.db(), this);
    TbPeriodo->setObjectName(QStringLiteral("TbPeriodo"));
    TbPeriodo->setTable(QStringLiteral("Periodo"));
    TbPeriodo->setOrder(kCod);
    TbPeriodo->addKeyLookup(QStringLiteral("Me_s"), QStringLiteral("CdMes"), QStringLiteral("Mes"),
                            kCod, QStringLiteral("Nome"), QStringLiteral("Mes"));
    TbPeriodo->setCaption(QStringLiteral("DataIni"), QStringLiteral("Data Inicio"));
    PanelIniciar = new QGroupBox(QStringLiteral(" Iniciar Registros Bancários "), this);
    PanelIniciar->setObjectName(QStringLiteral("PanelIniciar"));
    auto* panel = new QVBoxLayout(PanelIniciar);
    panel->addWidget(
        new QLabel(QStringLiteral("Data para incio dos registos desta conta"), PanelIniciar));
    GridPeriodo = new DbGrid(PanelIniciar);
    GridPeriodo->setObjectName(QStringLiteral("GridPeriodo"));
    GridPeriodo->bind(TbPeriodo, {QStringLiteral("Me_s"), QStringLiteral("DataIni")});
    GridPeriodo->setColumnWidths({120, 100});
    GridPeriodo->setMinimumHeight(140);
    panel->addWidget(GridPeriodo);
    NavPeriodo = new DbNavigator(PanelIniciar);
    NavPeriodo->bind(TbPeriodo);
    panel->addWidget(NavPeriodo);
    EdDataIni = new DbDateEdit(TbPeriodo, QStringLiteral("DataIni"), PanelIniciar);
    EdDataIni->setObjectName(QStringLiteral("EdDataIni"));
    EdDataIni->setFieldReadOnly(true);
    EdDataIni->setFocusPolicy(Qt::NoFocus);
    panel->addWidget(EdDataIni);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), PanelIniciar);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    panel->addWidget(BtnConfirmar);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFBancoAgencia::BtnConfirmarClick);
    body()->addWidget(PanelIniciar);
    PanelIniciar->hide();
    connect(TbBanAgen, &Dataset::stateChanged, this, [this] {
        if (TbBanAgen->state() == Dataset::State::Insert) {
            if (PanelIniciar->isHidden())
                showStartPanel();
        } else {
            PanelIniciar->hide();
            TbPeriodo->close();
        }
    });
}

void TFBancoAgencia::showStartPanel() {
    attempt([this] {
        TbPeriodo->setFilter(QStringLiteral("DataIni <= ?"), {tab_.today()});
        TbPeriodo->open();
        TbPeriodo->last();
    });
    PanelIniciar->show();
    keepOnScreen();  // the panel makes the window taller
}

void TFBancoAgencia::BtnConfirmarClick() {
    // Without a loaded month there is no date to copy, and the account row must be in an editing
    // state to take one.
    if (!TbPeriodo->isOpen() || TbPeriodo->isEmpty() || !TbBanAgen->isEditing())
        return;
    // Just the date is handed over, not the key of the month; the hook after the write finds the
    // Periodo row again by this same DataIni.
    TbBanAgen->setValue(kInicio, TbPeriodo->value(QStringLiteral("DataIni")));
    PanelIniciar->hide();
}
