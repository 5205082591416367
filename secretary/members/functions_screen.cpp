/*
 * Sets up two linked registers side by side, main functions on the left and the secondary
 * functions of the selected one on the right. The datasets are configured and linked before they
 * are opened, and the areas are then built over them. Rules on the secondary area require a main
 * function and copy its code into new rows. On closing, a notice is sent so that listeners can
 * take up the changes.
 */
#include "members/functions_screen.h"

#include "database/tab.h"
#include "members/lookup_register.h"
#include "members/register_notices.h"

#include "data/dataset.h"
#include "data/db_error.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// Removal is left out because each area has its own Remover button.
constexpr DbNavigator::Buttons kEditingNavigator = DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                                   DbNavigator::Insert | DbNavigator::Edit |
                                                   DbNavigator::Post | DbNavigator::Cancel;

// Makes a button that removes the area's current row. It is disabled while the table is being
// edited and enabled again when the edit ends.
QPushButton* removeButton(const QString& name, RegisterArea* area) {
    auto* button = new QPushButton(QStringLiteral("Remover"), area);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, area, [area] { area->removeCurrent(); });
    // Like the other editing buttons: only while browsing.
    QObject::connect(area->table(), &Dataset::stateChanged, button,
                     [area, button] { button->setEnabled(!area->table()->isEditing()); });
    return button;
}

}  // namespace

TFFuncEcles::TFFuncEcles(TTab& tab, QWidget* parent)
    : RegisterScreen(parent),
      tab_(tab),
      funcoes_(new Dataset(tab.db(), this)),
      subFuncoes_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FFuncEcles"));
    setWindowTitle(QStringLiteral("Cadastros - Funções Eclesiásticas"));
    // Each side edits through its own navigator.
    setTools(Tools(Exit));
    setEnterMovesFocus(false);

    const QString nome = QStringLiteral("Nome");
    funcoes_->setTable(QStringLiteral("FuncEcles1"));
    funcoes_->setOrder(nome);
    subFuncoes_->setTable(QStringLiteral("FuncEcles2"));
    subFuncoes_->setOrder(nome);
    // The link shows the rows whose CdFuncao equals the Cod of the selected main function: with
    // Cod 3 selected, those with CdFuncao 3.
    subFuncoes_->setMasterLink(funcoes_, QStringLiteral("CdFuncao"), QStringLiteral("Cod"));
    attempt([this] {
        // The main table comes first, as the secondary one depends on its current row.
        useOwn(funcoes_);
        useOwn(subFuncoes_);
    });

    main_ = addArea(funcoes_, QStringLiteral("Funções Principais"));
    main_->addText(QStringLiteral("Função Principal"), nome);
    main_->setNavigator(kEditingNavigator);
    BtnRemoverPrincipal = removeButton(QStringLiteral("BtnRemoverPrincipal"), main_);
    main_->addRow(QString(), BtnRemoverPrincipal);
    main_->setList({nome});
    main_->setRemoveQuestion(LookupRegister::removeQuestion());

    sub_ = addArea(subFuncoes_, QStringLiteral("Funções Secundárias"));
    sub_->addText(QStringLiteral("Função Secundária"), nome);
    sub_->setNavigator(kEditingNavigator);
    BtnRemoverSecundaria = removeButton(QStringLiteral("BtnRemoverSecundaria"), sub_);
    sub_->addRow(QString(), BtnRemoverSecundaria);
    sub_->setList({nome});
    sub_->setRemoveQuestion(LookupRegister::removeQuestion());
    watchForUnsavedChanges(subFuncoes_);

    // A secondary function belongs to the main one selected when it is added.
    sub_->beforeNew([this] {
        // Without a main function that has a code, the new row would belong to nothing, so the
        // insert is stopped by an exception before it begins.
        if (funcoes_->isEmpty() || funcoes_->isNull(QStringLiteral("Cod")))
            throw RuleError(QStringLiteral("Escolha uma função principal."));
    });
    sub_->onNewRow([this](Dataset& row) {
        row.setValue(QStringLiteral("CdFuncao"), funcoes_->value(QStringLiteral("Cod")));
    });
    // Locked in both directions, so the main selection cannot move away from a secondary row in
    // progress.
    main_->lockWhileEditing(sub_);
    sub_->lockWhileEditing(main_);

    // Side by side.
    body()->removeWidget(main_);
    // removeWidget only takes an area out of the layout; the widget itself lives on and is placed
    // again in the row below.
    body()->removeWidget(sub_);
    auto* row = new QHBoxLayout;
    row->addWidget(main_, 1);
    row->addWidget(sub_, 1);
    body()->addLayout(row, 1);

    // The data module's lists and the member register show the changes.
    refreshWhenLeaving(tab.TbFuncEcles1);
    refreshWhenLeaving(tab.TbFuncEcles2);
    connect(this, &Screen::closed, this, &TFFuncEcles::FormClose);
    resize(620, 420);
}

// Sent on closing whether or not anything was changed.
void TFFuncEcles::FormClose() {
    emit RegisterNotices::instance().functionsChanged();
}
