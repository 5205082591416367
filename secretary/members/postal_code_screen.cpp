#include "members/postal_code_screen.h"

#include "database/tab.h"
#include "members/postal_code_rules.h"
#include "members/register_links.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "register/record_search.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QUrl>

namespace {

const QString kCepMask = QStringLiteral("99999-999;1;_");

}  // namespace

TFCeps::TFCeps(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FCeps"));
    setWindowTitle(QStringLiteral("Código Postal"));
    setTools(Tools(kUsualTools) | Remove);

    // The names shown beside a code come from the shared registers.
    useShared(tab.TbBairro);
    useShared(tab.TbCidade);
    Dataset* ceps = tab.TbCeps;
    // Matches the "CEP" button checked further down; the shared table may still have the order of
    // an earlier use.
    ceps->setOrder(QStringLiteral("Cep"));
    // An open table is read again to take up the new order; a closed one has nothing to reread.
    if (ceps->isOpen())
        attempt([ceps] { ceps->refresh(); });
    RegisterArea* area = addArea(ceps);

    DbLineEdit* name = area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    name->setToolTip(QStringLiteral("Nome da logradouro"));
    EdtCep = new DbMaskEdit(this);
    EdtCep->setObjectName(QStringLiteral("EdtCep"));
    EdtCep->setEditMask(kCepMask);
    EdtCep->bind(ceps, QStringLiteral("Cep"));
    EdtCep->setToolTip(QStringLiteral("CEP do logradouro"));
    area->addRow(QStringLiteral("Cod. Postal"), EdtCep);
    // Items in braces are evaluated from left to right, so the neighbourhood's row is added above
    // the city's. The loop then lets both lists widen with the screen.
    for (DbLookupCombo* list :
         {area->addChoice(QStringLiteral("Bairro +"), QStringLiteral("CdBairro"),
                          Choice(tab.TbBairro).opening(openerOf(RegisterIds::Bairro))),
          area->addChoice(QStringLiteral("Cidade +"), QStringLiteral("CdCidade"),
                          Choice(tab.TbCidade).opening(openerOf(RegisterIds::Cidade)))})
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->addShown(QStringLiteral("UF"), QStringLiteral("U_F"));
    area->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
    // A street without its code could never be found, changed or removed
    // again: the code is its key.
    area->require(QStringLiteral("Cep"), Dataset::requiredMessage(QStringLiteral("Cod. Postal")));
    area->setRemoveQuestion(QStringLiteral("Excluir registro?"));
    // A new street starts at its name, although the code is the key.
    tab.setInsertFocus(ceps, this, [name] { name->setFocus(); });

    // Order, street finder, the postal service and the transfer buttons.
    auto* order = new QGroupBox(QStringLiteral(" Ordem "), this);
    RbOrdemCep = new QRadioButton(QStringLiteral("CEP"), order);
    RbOrdemCep->setObjectName(QStringLiteral("RbOrdemCep"));
    RbOrdemCep->setChecked(true);
    RbOrdemNome = new QRadioButton(QStringLiteral("Nome"), order);
    RbOrdemNome->setObjectName(QStringLiteral("RbOrdemNome"));
    auto* orderGroup = new QButtonGroup(this);
    orderGroup->addButton(RbOrdemCep);
    orderGroup->addButton(RbOrdemNome);
    auto* orderRow = new QHBoxLayout(order);
    orderRow->addWidget(RbOrdemCep);
    orderRow->addWidget(RbOrdemNome);

    CmbLocalizar = new RecordSearch(ceps, QStringLiteral("Cep"), QStringLiteral("Nome"), this);
    CmbLocalizar->setObjectName(QStringLiteral("CmbLocalizar"));
    auto* find = new QGroupBox(QStringLiteral("Localizar"), this);
    auto* findRow = new QHBoxLayout(find);
    findRow->addWidget(CmbLocalizar);

    BtnCorreios =
        new QPushButton(standardIcon(QStyle::SP_DriveNetIcon), QStringLiteral("Correios"), this);
    BtnCorreios->setObjectName(QStringLiteral("BtnCorreios"));
    BtnCorreios->setToolTip(QStringLiteral("Buscar o CEP no site dos Correios"));
    // Where the screen acts as a dialog, this keeps Enter in a field from pressing the button.
    BtnCorreios->setAutoDefault(false);
    BtnCorreios->setFlat(true);

    BtnTransferir = new QPushButton(QStringLiteral("Transferir Dados"), this);
    BtnTransferir->setObjectName(QStringLiteral("BtnTransferir"));
    BtnTransferir->setAutoDefault(false);
    // Stays hidden until offerMemberTransfer brings a member that is being edited.
    BtnTransferir->setVisible(false);
    BtnTransferirVisita = new QPushButton(QStringLiteral("Transferir Dados"), this);
    BtnTransferirVisita->setObjectName(QStringLiteral("BtnTransferirVisita"));
    BtnTransferirVisita->setAutoDefault(false);
    BtnTransferirVisita->setVisible(false);

    auto* extras = new QHBoxLayout;
    extras->addWidget(order);
    extras->addWidget(find, 1);
    extras->addWidget(BtnCorreios);
    extras->addWidget(BtnTransferir);
    extras->addWidget(BtnTransferirVisita);
    // Position 0 puts this row above what the body already holds.
    body()->insertLayout(0, extras);

    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Edit);
    area->setList({QStringLiteral("Cep"), QStringLiteral("Nome"), QStringLiteral("Obs"),
                   QStringLiteral("Bair_ro"), QStringLiteral("Ci_dade"), QStringLiteral("U_F")});

    // `clicked` comes from the user and once per choice; `toggled` would fire for both buttons at
    // each change and read the table twice.
    connect(RbOrdemCep, &QRadioButton::clicked, this, &TFCeps::RgOrdemClick);
    connect(RbOrdemNome, &QRadioButton::clicked, this, &TFCeps::RgOrdemClick);
    connect(BtnCorreios, &QPushButton::clicked, this, &TFCeps::BtnCorreiosClick);
    connect(BtnTransferir, &QPushButton::clicked, this, &TFCeps::BtnTransferirClick);
    connect(BtnTransferirVisita, &QPushButton::clicked, this, &TFCeps::BtnTransferirVisitaClick);
    resize(640, 480);
}

// Reopens the table before the base class handles the activation, and passes every event on.
bool TFCeps::event(QEvent* event) {
    // Another screen may have closed the shared table meanwhile.
    if (event->type() == QEvent::WindowActivate && !tab_.TbCeps->isOpen())
        attempt([this] { tab_.TbCeps->open(); });
    return RegisterScreen::event(event);
}

void TFCeps::RgOrdemClick() {
    Dataset* ceps = tab_.TbCeps;
    // Rereading would disturb the street being typed, so the order is left alone during editing.
    if (ceps->isEditing())
        return;
    ceps->setOrder(RbOrdemNome->isChecked() ? QStringLiteral("Nome") : QStringLiteral("Cep"));
    attempt([ceps] { ceps->refresh(); });
}

void TFCeps::BtnCorreiosClick() {
    desktop().openUrl(QUrl(postalServiceSearchUrl()));
}

// Ties the transfer button to `member`, or takes the offer back when it is null.
void TFCeps::offerMemberTransfer(Dataset* member) {
    // Without this the earlier member would go on calling updateTransfer.
    if (member_)
        disconnect(member_, nullptr, this, nullptr);
    member_ = member;
    if (member)
        connect(member, &Dataset::stateChanged, this, &TFCeps::updateTransfer);
    // stateChanged tells of later changes only; a member already being edited has to show the
    // button now.
    updateTransfer();
}

void TFCeps::offerVisitorTransfer(Dataset* visitor) {
    if (visitor_)
        disconnect(visitor_, nullptr, this, nullptr);
    visitor_ = visitor;
    if (visitor)
        connect(visitor, &Dataset::stateChanged, this, &TFCeps::updateTransfer);
    updateTransfer();
}

void TFCeps::updateTransfer() {
    // Only a member or visitor being added or changed can take the street.
    BtnTransferir->setVisible(member_ && member_->isEditing());
    BtnTransferirVisita->setVisible(visitor_ && visitor_->isEditing());
}

void TFCeps::BtnTransferirClick() {
    // updateTransfer hides the button without a member; this also covers a direct call.
    if (!member_)
        return;
    // Closes only after a successful copy. When transferAddress refuses, the screen stays open for
    // another choice.
    if (attempt([this] { transferAddress(*tab_.TbCeps, *member_); }))
        close();
}

void TFCeps::BtnTransferirVisitaClick() {
    if (!visitor_)
        return;
    if (attempt([this] { transferAddress(*tab_.TbCeps, *visitor_); }))
        close();
}
