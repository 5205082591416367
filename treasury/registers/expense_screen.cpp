#include "registers/registers.h"

#include "data/dataset.h"
#include "database/tab.h"

#include <QToolBar>

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kAtivo = QStringLiteral("Ativo");
const QString kCod = QStringLiteral("Cod");

Dataset* ownTable(Database& db, QObject* owner, const QString& name) {
    auto* table = new Dataset(db, owner);
    table->setTable(name);
    table->setOrder(kNome);
    return table;
}

}  // namespace

TFDespesas::TFDespesas(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FDespesas"));
    setWindowTitle(QStringLiteral("Despesas"));
    TbDesp1 = ownTable(tab.db(), this, QStringLiteral("Desp1"));
    TbDesp2 = ownTable(tab.db(), this, QStringLiteral("Desp2"));
    TbDesp2->setMasterLink(TbDesp1, QStringLiteral("CdDesp1"), kCod);
    useOwn(TbDesp1);
    useOwn(TbDesp2);
    refreshWhenLeaving(tab.TbDesp1);
    refreshWhenLeaving(tab.TbDesp2);

    const DbNavigator::Buttons buttons = DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                         DbNavigator::Insert | DbNavigator::Edit |
                                         DbNavigator::Post | DbNavigator::Cancel;

    Geral = addArea(TbDesp1, QStringLiteral("Despesa Geral"));
    Geral->addText(QStringLiteral("Despesa Geral"), kNome);
    Geral->addCheck(QStringLiteral("Ativo"), kAtivo);
    Geral->require(kNome);
    Geral->setNewRowValue(kAtivo, true);
    Geral->setNavigator(buttons);
    Geral->setList({kNome});

    Sub = addArea(TbDesp2, QStringLiteral("Sub Despesa"));
    Sub->addText(QStringLiteral("Sub Despesa"), kNome);
    Sub->addCheck(QStringLiteral("Ativo"), kAtivo);
    Sub->require(kNome);
    Sub->setNewRowValue(kAtivo, true);
    // A new item belongs to the group on show.
    Sub->onNewRow(
        [this](Dataset& item) { item.setValue(QStringLiteral("CdDesp1"), TbDesp1->value(kCod)); });
    Sub->setNavigator(buttons);
    Sub->setList({kNome});

    // Items follow the group on show, so neither side moves while the other
    // has a row in edit: an item never lands in a group it was not typed for.
    Sub->lockWhileEditing(Geral);
    Geral->lockWhileEditing(Sub);

    // The navigators edit; the bar keeps only the way out.
    setTools(Exit);
    setAskToSave(false);
}
