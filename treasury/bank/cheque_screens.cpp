#include "bank/cheque_screens.h"

#include "bank/cheque_rules.h"
#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "registers/register_openers.h"
#include "ui/db_amount_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"

#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString kOk = QStringLiteral("Ok");
const QString kCod = QStringLiteral("Cod");

}  // namespace

ChequeRegister::ChequeRegister(TTab& tab, const QString& caption, const QString& table,
                               const QString& clearedField, const QString& dayField,
                               QWidget* parent)
    : RegisterScreen(parent), table_(table), tab_(tab) {
    setWindowTitle(caption);
    TbCheques = new Dataset(tab_.db(), this);
    TbCheques->setObjectName(QStringLiteral("Tb") + table);
    TbCheques->setTable(table);
    TbCheques->setFilter(QStringLiteral("Ok = ?"), {false});
    TbCheques->setOrder(QStringLiteral("BomPara, Cod"));
    TbCheques->setDisplayFormat(QStringLiteral("Valor"), QStringLiteral(",0.00"));
    useOwn(TbCheques);
    RegisterArea* area = addArea(TbCheques);
    area->setNewRowValue(dayField, tab_.today());
    area->setNewRowValue(kOk, false);
    // A cheque with its clearing date leaves the pending list.
    area->beforeSave(
        [clearedField](Dataset& cheque) { cheque.setValue(kOk, !cheque.isNull(clearedField)); });
    area->afterSave([this](Dataset&) { showPendingSum(); });
    setTools(Exit);
}

// EdValor is unset until this runs, so a derived constructor has to call it before anything uses
// the field.
void ChequeRegister::addAmount(const QString& label) {
    EdValor = new DbAmountEdit(TbCheques, QStringLiteral("Valor"));
    EdValor->setObjectName(QStringLiteral("EdtValor"));
    area()->addRow(label, EdValor);
}

// The navigator has no delete button; a cheque leaves the list by being cleared. The closing
// showPendingSum() needs LbSomaTotal, so it must stay after the label is created.
void ChequeRegister::finish(const QStringList& listFields) {
    area()->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons | DbNavigator::Insert |
                                              DbNavigator::Edit | DbNavigator::Post |
                                              DbNavigator::Cancel));
    area()->setList(listFields);
    auto* pending = new QLabel(QStringLiteral("Cheques Pendentes"), this);
    LbSomaTotal = new QLabel(this);
    LbSomaTotal->setObjectName(QStringLiteral("LbSomaTotal"));
    body()->addWidget(pending);
    body()->addWidget(LbSomaTotal);
    showPendingSum();
}

void ChequeRegister::showPendingSum() {
    attempt([this] {
        LbSomaTotal->setText(QStringLiteral("Soma Total: ") +
                             Cheques::pendingSum(tab_.db(), table_).format());
    });
}

TFChqEmitido::TFChqEmitido(TTab& tab, QWidget* parent)
    : ChequeRegister(tab, QStringLiteral("Cadastro de Cheques Emitidos"), QStringLiteral("ChqEmit"),
                     QStringLiteral("DataCompens"), QStringLiteral("DataEmissao"), parent) {
    setObjectName(QStringLiteral("TFChqEmitido"));
    useShared(tab_.TbBanAgen);
    TbCheques->addKeyLookup(QStringLiteral("Con_ta"), QStringLiteral("CdAgencia"),
                            QStringLiteral("BanAgen"), kCod, QStringLiteral("Nome"),
                            QStringLiteral("Conta"));
    TbCheques->setCaption(QStringLiteral("NrChq"), QStringLiteral("Nr Cheque"));
    TbCheques->setCaption(QStringLiteral("BomPara"), QStringLiteral("Bom Para"));
    RegisterArea* a = area();
    a->addChoice(QStringLiteral("Conta Bancária"), QStringLiteral("CdAgencia"),
                 Choice(tab_.TbBanAgen));
    a->addText(QStringLiteral("Nr Cheque"), QStringLiteral("NrChq"));
    a->addDate(QStringLiteral("Data Emissão"), QStringLiteral("DataEmissao"));
    a->addDate(QStringLiteral("Bom Para"), QStringLiteral("BomPara"));
    a->addText(QStringLiteral("Pago Para"), QStringLiteral("PagoPara"));
    a->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
    addAmount(QStringLiteral("Valor"));
    a->addDate(QStringLiteral("Data Compensação"), QStringLiteral("DataCompens"));
    // The database keeps the number unique per account; saying so here
    // gives the user the reason before the engine refuses.
    a->beforeSave([](Dataset& cheque) {
        const QVariant own =
            cheque.state() == Dataset::State::Insert ? QVariant() : cheque.value(kCod);
        if (Cheques::issuedTaken(cheque.database(), cheque.value(QStringLiteral("CdAgencia")),
                                 cheque.text(QStringLiteral("NrChq")), own))
            throw RuleError(Cheques::duplicateText(), QStringLiteral("NrChq"));
    });
    // The same number saved a moment before at another workstation.
    a->onUniqueKeyRefusal([](const Dataset&) { return Cheques::duplicateText(); },
                          QStringLiteral("NrChq"));
    finish({QStringLiteral("Con_ta"), QStringLiteral("NrChq"), QStringLiteral("BomPara"),
            QStringLiteral("Valor")});
}

TFChqRecebido::TFChqRecebido(TTab& tab, QWidget* parent)
    : ChequeRegister(tab, QStringLiteral("Cadastro de Cheques Recebidos"),
                     QStringLiteral("ChqReceb"), QStringLiteral("DataMov"), QStringLiteral("Data"),
                     parent) {
    setObjectName(QStringLiteral("TFChqRecebido"));
    useShared(tab_.TbDoador);
    useShared(tab_.TbBanNome);
    TbCheques->addKeyLookup(QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"),
                            QStringLiteral("Doador"), kCod, QStringLiteral("Nome"),
                            QStringLiteral("Doador"));
    TbCheques->setCaption(QStringLiteral("BomPara"), QStringLiteral("Bom Para"));
    RegisterArea* a = area();
    CbDoador = a->addChoice(QStringLiteral("Doador / Responsável"), QStringLiteral("CdDoador"),
                            Choice(tab_.TbDoador));
    CbDoador->setMaxVisibleItems(15);
    auto* donorRegister = new QShortcut(QKeySequence(Qt::Key_F5), CbDoador);
    donorRegister->setContext(Qt::WidgetShortcut);
    connect(donorRegister, &QShortcut::activated, this, [this] {
        openDoadorRegister(tab_, this);
        attempt([this] { tab_.TbDoador->refresh(); });
    });
    a->addText(QStringLiteral("Recibo"), QStringLiteral("Recibo"));
    a->addChoice(QStringLiteral("Banco"), QStringLiteral("CdBanco"),
                 Choice(tab_.TbBanNome).showing(kCod, QStringLiteral("Banco")));
    a->addText(QStringLiteral("Agencia"), QStringLiteral("Agencia"));
    a->addText(QStringLiteral("Cheque"), QStringLiteral("Cheque"));
    a->addText(QStringLiteral("Correntista"), QStringLiteral("Correntista"));
    addAmount(QStringLiteral("Valor"));
    a->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    a->addDate(QStringLiteral("Bom para"), QStringLiteral("BomPara"));
    a->addDate(QStringLiteral("Data Movimento"), QStringLiteral("DataMov"));
    a->addText(QStringLiteral("Movimento"), QStringLiteral("Movimento"));
    finish({QStringLiteral("Doa_dor"), QStringLiteral("BomPara"), QStringLiteral("Valor")});
}
