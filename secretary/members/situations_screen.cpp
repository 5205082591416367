/*
 * Edits the secondary situations that belong to one main situation. The constructor fills the
 * combo box from the main situations and leaves the secondary list filtered on code 0 and its area
 * disabled. Choosing an entry refilters the list by that entry's code and enables the area. The
 * chosen code is also written into each new row, so the combo box is the single source of the link
 * between the two tables.
 */
#include "members/situations_screen.h"

#include "database/tab.h"
#include "members/lookup_register.h"
#include "members/register_notices.h"

#include "data/dataset.h"
#include "data/db_error.h"

#include <QComboBox>
#include <QFormLayout>

TFSituEclesia::TFSituEclesia(TTab& tab, QWidget* parent)
    : RegisterScreen(parent),
      tab_(tab),
      principais_(new Dataset(tab.db(), this)),
      secundarias_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FSituEclesia"));
    setWindowTitle(QStringLiteral("Cadastro Situação Eclesiástica"));
    setTools(Tools(kUsualTools) | Remove);
    setEnterMovesFocus(false);

    principais_->setTable(QStringLiteral("SituEclesia1"));
    principais_->setOrder(QStringLiteral("Cod"));
    secundarias_->setTable(QStringLiteral("SituEclesia2"));
    secundarias_->setOrder(QStringLiteral("CdEclesia, Nome"));
    // Nothing is listed before a main situation is chosen.
    secundarias_->setFilter(QStringLiteral("CdEclesia = ?"), {0});
    attempt([this] {
        useOwn(principais_);
        useOwn(secundarias_);
    });

    CmbPrincipal = new QComboBox(this);
    CmbPrincipal->setObjectName(QStringLiteral("CmbPrincipal"));
    // The combo box is filled once, after the dataset has been taken into use above. Nome is the
    // text shown and Cod travels as item data, which the filter and new rows use.
    for (int row = 0; row < principais_->recordCount(); ++row)
        CmbPrincipal->addItem(
            principais_->displayTextAt(row, principais_->fieldIndex(QStringLiteral("Nome"))),
            principais_->valueAt(row, principais_->fieldIndex(QStringLiteral("Cod"))));
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, so
    // currentData() is invalid until a choice is made.
    CmbPrincipal->setCurrentIndex(-1);
    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("Situação Principal do Cadastro"), CmbPrincipal);
    body()->addLayout(choice);

    RegisterArea* area = addArea(secundarias_);
    area->addText(QStringLiteral("Situação Secundária"), QStringLiteral("Nome"));
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Edit);
    area->setList({QStringLiteral("Nome")});
    area->setRemoveQuestion(LookupRegister::removeQuestion());
    area->setEnabled(false);
    // A new secondary situation belongs to the main one chosen.
    area->onNewRow([this](Dataset& row) {
        row.setValue(QStringLiteral("CdEclesia"), CmbPrincipal->currentData());
    });
    area->beforeNew([this] {
        if (!CmbPrincipal->currentData().isValid())
            throw RuleError(QStringLiteral("Escolha a Situação Principal do Cadastro."), QString());
    });
    // The choice stays while a row is being typed, so the row keeps its main situation.
    connect(secundarias_, &Dataset::stateChanged, this,
            [this] { CmbPrincipal->setEnabled(!secundarias_->isEditing()); });
    // activated comes only from a choice by the user; setting the index in code does not reload
    // the list.
    connect(CmbPrincipal, &QComboBox::activated, this, &TFSituEclesia::CmbPrincipalChange);

    refreshWhenLeaving(tab.TbSituEclesia1);
    refreshWhenLeaving(tab.TbSituEclesia2);
    connect(this, &Screen::closed, this, &TFSituEclesia::FormClose);
    resize(460, 420);
}

void TFSituEclesia::CmbPrincipalChange() {
    const QVariant code = CmbPrincipal->currentData();
    if (!code.isValid())
        return;
    // The new filter takes effect when the list is closed and opened again.
    secundarias_->setFilter(QStringLiteral("CdEclesia = ?"), {code});
    attempt([this] {
        secundarias_->close();
        secundarias_->open();
    });
    mainArea()->setEnabled(true);
}

// The signal goes out at every close, whether or not a row was changed.
void TFSituEclesia::FormClose() {
    emit RegisterNotices::instance().situationsChanged();
}
