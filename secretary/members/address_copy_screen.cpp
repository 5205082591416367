#include "members/address_copy_screen.h"

#include "database/tab.h"
#include "host/screen_registry.h"
#include "members/dataset_jump.h"
#include "members/member_rules.h"

#include "data/dataset.h"
#include "ui/db_grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFCopiaEndereco::TFCopiaEndereco(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), addresses_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FCopiaEndereco"));
    setWindowTitle(QStringLiteral("Copiar Endereço"));
    // Both tables belong to the TTab and feed the lookups below. One that is already open is left
    // as it stands.
    for (Dataset* list : {tab.TbBairro, tab.TbCidade})
        if (!list->isOpen())
            attempt([list] { list->open(); });
    // Members without an address have nothing to copy.
    addresses_->sql().setLines({QStringLiteral("Select Endereco, CdBairro, CdCidade, Cep"),
                                QStringLiteral("From Membros"),
                                QStringLiteral("Where Endereco Is Not Null and Endereco <> ''"),
                                QStringLiteral("Order by zv_fold(Endereco), Endereco")});
    const QString cod = QStringLiteral("Cod");
    // Bair_ro shows Nome from the TbBairro row whose Cod equals CdBairro. The code itself stays in
    // the row, because the code is what gets copied.
    addresses_->addLookup(QStringLiteral("Bair_ro"), QStringLiteral("CdBairro"), tab.TbBairro, cod,
                          QStringLiteral("Nome"), QStringLiteral("Bairro"));
    addresses_->addLookup(QStringLiteral("Ci_dade"), QStringLiteral("CdCidade"), tab.TbCidade, cod,
                          QStringLiteral("Nome"), QStringLiteral("Cidade"));
    // City and state both come through CdCidade, so the state needs no code of its own and follows
    // the city.
    addresses_->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), tab.TbCidade, cod,
                          QStringLiteral("UF"), QStringLiteral("UF"));

    CmbEndereco = new DatasetJump(addresses_, QStringLiteral("Endereco"), this);
    CmbEndereco->setObjectName(QStringLiteral("CmbEndereco"));
    Grid = new DbGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->bind(addresses_,
               {QStringLiteral("Endereco"), QStringLiteral("Bair_ro"), QStringLiteral("Ci_dade"),
                QStringLiteral("U_F"), QStringLiteral("Cep")});
    BtnCopiar = new QPushButton(QStringLiteral("Copiar Dados"), this);
    BtnCopiar->setObjectName(QStringLiteral("BtnCopiar"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    // In a Qt dialog an auto-default button can answer Enter pressed in another control, which
    // here would copy or close by surprise.
    for (QPushButton* b : {BtnCopiar, BtnFechar})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnCopiar);
    buttons->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CmbEndereco);
    layout->addWidget(Grid, 1);
    layout->addLayout(buttons);

    connect(BtnCopiar, &QPushButton::clicked, this, &TFCopiaEndereco::BtnCopiarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    // Comes after the lookups and controls are attached. If the dataset does not end up open,
    // BtnCopiarClick returns without copying.
    attempt([this] { addresses_->open(); });
    resize(640, 420);
}

// addresses_ is a child of this screen too, and the base destructors delete children only after
// this body has run. Direct children are enough here, since each widget deletes its own.
TFCopiaEndereco::~TFCopiaEndereco() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TFCopiaEndereco::setTarget(Screen* target) {
    target_ = target;
}

void TFCopiaEndereco::BtnCopiarClick() {
    if (!addresses_->isOpen() || addresses_->isEmpty())
        return;
    Screen* screen = target_;
    if (!screen)
        if (ScreenHost* host = screenHost())
            screen = host->openedScreen(QStringLiteral("TFCadMem"));
    auto* target = dynamic_cast<MemberRegisterLink*>(screen);
    if (!target)
        return;
    memberrules::AddressData address;
    address.endereco = addresses_->text(QStringLiteral("Endereco"));
    address.cdBairro = addresses_->value(QStringLiteral("CdBairro"));
    address.cdCidade = addresses_->value(QStringLiteral("CdCidade"));
    address.cep = addresses_->text(QStringLiteral("Cep"));
    target->CopyAddress(address);
    close();
}
