#include "cells/group_people_page.h"

#include "cells/group_data.h"
#include "cells/group_form_widgets.h"
#include "cells/group_rules.h"
#include "cells/member_picker.h"
#include "database/tab.h"

#include "data/db_error.h"
#include "register/link_label.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace groupform;

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kCod = QStringLiteral("Cod");

}  // namespace

GroupPeoplePage::GroupPeoplePage(const GroupPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    GroupData& groupData = context_.data;
    Dataset* p = &groupData.members();
    Dataset* f = &groupData.friends();
    auto* columns = new QHBoxLayout(this);

    // Participants.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    GridMembros = named(new DbGrid, QStringLiteral("GridMembros"));
    GridMembros->bind(p, {QStringLiteral("Ordem"), QStringLiteral("No_me")});
    // The sort key is typed in the list, saved through the participants' rules.
    GridMembros->setEditableFields({QStringLiteral("Ordem")}, [this] {
        context_.save(context_.data.members());
        return !context_.data.members().isEditing();
    });
    left->addWidget(GridMembros, 1);
    auto* memberBar = new QHBoxLayout;
    memberBar->addWidget(
        showChoice(QStringLiteral("  Membros  "), RbMembros, QStringLiteral("RbMembros")));
    LblQtdMembros = named(new QLabel, QStringLiteral("LblQtdMembros"));
    memberBar->addWidget(LblQtdMembros);
    left->addLayout(memberBar);
    NavMembros = named(
        new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                        DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel),
        QStringLiteral("NavMembros"));
    NavMembros->bind(p);
    NavMembros->setAction(DbNavigator::Insert, [this] {
        if (context_.data.group() <= 0 || !WriteAccess::check(context_.tab.db(), &context_.screen))
            return;
        context_.data.newMember();
    });
    NavMembros->setAction(DbNavigator::Post, [this] { context_.save(context_.data.members()); });
    NavMembros->setAction(DbNavigator::Delete,
                          [this] { context_.remove(context_.data.members()); });
    left->addWidget(NavMembros);
    auto* memberForm = new QFormLayout;
    CmbMembro = named(new MemberPicker(context_.members), QStringLiteral("CmbMembro"));
    CmbMembro->bind(p, QStringLiteral("CdMembro"));
    memberForm->addRow(QStringLiteral("Membro"), CmbMembro);
    if (!context_.model().isCells()) {
        auto* registro = lineEdit(p, QStringLiteral("CdMembro"), QStringLiteral("EdtRegistro"));
        registro->setFieldReadOnly(true);
        memberForm->addRow(QStringLiteral("Registro"), registro);
    }
    memberForm->addRow(QStringLiteral("Ordem"),
                       lineEdit(p, QStringLiteral("Ordem"), QStringLiteral("EdtOrdem")));
    memberForm->addRow(
        QStringLiteral("Data Inclusão"),
        dateEdit(p, QStringLiteral("DataInclusao"), QStringLiteral("EdtDataInclusao")));
    memberForm->addRow(QStringLiteral("Data Saida"),
                       dateEdit(p, QStringLiteral("DataSaida"), QStringLiteral("EdtDataSaida")));
    memberForm->addRow(checkBox(p, QStringLiteral("Ativo"), QStringLiteral("Ativo"),
                                QStringLiteral("ChkMembroAtivo")));
    // The participant's fields with the photo beside them.
    auto* memberDetail = new QHBoxLayout;
    memberDetail->addLayout(memberForm, 1);
    auto* memberSide = new QVBoxLayout;
    memberDetail->addLayout(memberSide);
    left->addLayout(memberDetail);
    ImgMembro = named(new DbPicture, QStringLiteral("ImgMembro"));
    ImgMembro->setFixedSize(110, 130);
    memberSide->addWidget(ImgMembro);
    BtnIncluirLideranca = named(new QPushButton(QStringLiteral("Incluir Liderança")),
                                QStringLiteral("BtnIncluirLideranca"));
    connect(BtnIncluirLideranca, &QPushButton::clicked, this,
            &GroupPeoplePage::BtnIncluirLiderancaClick);
    memberSide->addWidget(BtnIncluirLideranca);
    memberSide->addStretch(1);

    // Friends.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);
    GridAmigos = named(new DbGrid, QStringLiteral("GridAmigos"));
    GridAmigos->bind(f, {kNome});
    right->addWidget(GridAmigos, 1);
    auto* friendBar = new QHBoxLayout;
    friendBar->addWidget(
        showChoice(QStringLiteral("  Amigos  "), RbAmigos, QStringLiteral("RbAmigos")));
    LblQtdAmigos = named(new QLabel, QStringLiteral("LblQtdAmigos"));
    friendBar->addWidget(LblQtdAmigos);
    right->addLayout(friendBar);
    NavAmigos = friendNavigator(QStringLiteral("NavAmigos"));
    right->addWidget(NavAmigos);
    auto* friendForm = new QFormLayout;
    EdtAmigoNome = lineEdit(f, kNome, QStringLiteral("EdtAmigoNome"));
    friendForm->addRow(kNome, EdtAmigoNome);
    friendForm->addRow(QStringLiteral("DataNasc"),
                       dateEdit(f, QStringLiteral("DataNasc"), QStringLiteral("EdtAmigoNasc")));
    friendForm->addRow(
        QStringLiteral("Data Inclusão"),
        dateEdit(f, QStringLiteral("DataEntrada"), QStringLiteral("EdtAmigoEntrada")));
    friendForm->addRow(QStringLiteral("Data Saida"),
                       dateEdit(f, QStringLiteral("DataSaida"), QStringLiteral("EdtAmigoSaida")));
    friendForm->addRow(checkBox(f, QStringLiteral("Ativo"), QStringLiteral("Ativo"),
                                QStringLiteral("ChkAmigoAtivo")));
    friendForm->addRow(QStringLiteral("Foto"),
                       lineEdit(f, QStringLiteral("Foto"), QStringLiteral("EdtAmigoFoto")));
    auto* friendDetail = new QHBoxLayout;
    friendDetail->addLayout(friendForm, 1);
    auto* friendSide = new QVBoxLayout;
    friendDetail->addLayout(friendSide);
    right->addLayout(friendDetail);
    auto* friendPicture = named(new DbPicture, QStringLiteral("ImgAmigo"));
    friendPicture->bind(f, QStringLiteral("Foto"));
    friendPicture->setFixedSize(110, 130);
    friendSide->addWidget(friendPicture);
    BtnIncluirFoto =
        named(new QPushButton(QStringLiteral("Incluir Foto")), QStringLiteral("BtnIncluirFoto"));
    BtnMaisCampos =
        named(new QPushButton(QStringLiteral("Mais Campos")), QStringLiteral("BtnMaisCampos"));
    friendSide->addWidget(BtnIncluirFoto);
    friendSide->addWidget(BtnMaisCampos);
    friendSide->addStretch(1);
    connect(BtnIncluirFoto, &QPushButton::clicked, this, &GroupPeoplePage::BtnIncluirFotoClick);

    columns->addWidget(buildFriendPanel(), 1);
    connect(BtnMaisCampos, &QPushButton::clicked, PnlAmigos, &QWidget::show);

    for (int i = 0; i < 3; ++i) {
        const auto show = static_cast<GroupData::Show>(i);
        connect(RbMembros[i], &QRadioButton::clicked, this, [this, show] {
            context_.screen.attempt([&] { context_.data.setMemberShow(show); });
        });
        connect(RbAmigos[i], &QRadioButton::clicked, this, [this, show] {
            context_.screen.attempt([&] { context_.data.setFriendShow(show); });
        });
    }
    groupData.focusMember = [this] { CmbMembro->setFocus(); };
    groupData.focusFriend = [this] { EdtAmigoNome->setFocus(); };
}

DbNavigator* GroupPeoplePage::friendNavigator(const QString& name) {
    auto* nav = named(
        new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                        DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel),
        name);
    nav->bind(&context_.data.friends());
    nav->setAction(DbNavigator::Insert, [this] {
        if (context_.data.group() > 0 && WriteAccess::check(context_.tab.db(), &context_.screen))
            context_.data.friends().append();
    });
    nav->setAction(DbNavigator::Post, [this] { context_.save(context_.data.friends()); });
    nav->setAction(DbNavigator::Delete, [this] { context_.remove(context_.data.friends()); });
    return nav;
}

// Every column of the friend, on a panel called by "Mais Campos".
QWidget* GroupPeoplePage::buildFriendPanel() {
    Dataset* f = &context_.data.friends();
    PnlAmigos = named(new QGroupBox(QStringLiteral(" Amigos Frequentadores ")),
                      QStringLiteral("PnlAmigos"));
    // In two columns, so that the panel is no taller than the lists beside it.
    auto* panel = new QVBoxLayout(PnlAmigos);
    auto* moreColumns = new QHBoxLayout;
    panel->addLayout(moreColumns);
    auto* more = new QFormLayout;
    moreColumns->addLayout(more);
    more->addRow(kNome, lineEdit(f, kNome, QStringLiteral("EdtAmigoNome2")));
    more->addRow(QStringLiteral("Data Nasc"),
                 dateEdit(f, QStringLiteral("DataNasc"), QStringLiteral("EdtAmigoNasc2")));
    more->addRow(QStringLiteral("Fone"),
                 lineEdit(f, QStringLiteral("Fone"), QStringLiteral("EdtAmigoFone")));
    more->addRow(QStringLiteral("Celular"),
                 lineEdit(f, QStringLiteral("Celular"), QStringLiteral("EdtAmigoCelular")));
    more->addRow(QStringLiteral("Religião"),
                 lineEdit(f, QStringLiteral("Religiao"), QStringLiteral("EdtAmigoReligiao")));
    more->addRow(QStringLiteral("E-mail"),
                 lineEdit(f, QStringLiteral("Email"), QStringLiteral("EdtAmigoEmail")));
    more->addRow(checkBox(f, QStringLiteral("EnviarMail"), QStringLiteral("Enviar Mail"),
                          QStringLiteral("ChkAmigoMail")));
    more = new QFormLayout;
    moreColumns->addLayout(more);
    more->addRow(QStringLiteral("Endereço"),
                 lineEdit(f, QStringLiteral("Endereco"), QStringLiteral("EdtAmigoEndereco")));
    auto* districtLink = new LinkLabel(QStringLiteral("Bairro +"));
    connect(districtLink, &LinkLabel::clicked, this,
            [] { GroupPageContext::open(QStringLiteral("TFBairro")); });
    auto* district = named(new DbLookupCombo, QStringLiteral("CmbAmigoBairro"));
    district->setListSource(context_.tab.TbBairro, kCod, kNome);
    district->bind(f, QStringLiteral("CdBairro"));
    district->installEventFilter(&context_.screen);  // F7 clears the choice
    more->addRow(districtLink, district);
    more->addRow(QStringLiteral("Data Entrada"),
                 dateEdit(f, QStringLiteral("DataEntrada"), QStringLiteral("EdtAmigoEntrada2")));
    more->addRow(QStringLiteral("Data Saida"),
                 dateEdit(f, QStringLiteral("DataSaida"), QStringLiteral("EdtAmigoSaida2")));
    more->addRow(QStringLiteral("Foto"),
                 lineEdit(f, QStringLiteral("Foto"), QStringLiteral("EdtAmigoFoto2")));
    auto* moreFoot = new QHBoxLayout;
    moreFoot->addWidget(friendNavigator(QStringLiteral("NavAmigos2")));
    moreFoot->addStretch(1);
    auto* hide = named(new QPushButton(QStringLiteral("Sair")), QStringLiteral("BtnSairAmigos"));
    moreFoot->addWidget(hide);
    panel->addLayout(moreFoot);
    panel->addStretch(1);
    PnlAmigos->hide();
    connect(hide, &QPushButton::clicked, PnlAmigos, &QWidget::hide);
    return PnlAmigos;
}

void GroupPeoplePage::showCounters() {
    GroupData& groupData = context_.data;
    auto count = [](Dataset& ds) { return QString::number(ds.isOpen() ? ds.recordCount() : 0); };
    LblQtdMembros->setText(count(groupData.members()));
    LblQtdAmigos->setText(count(groupData.friends()));
    RbMembros[int(groupData.memberShow())]->setChecked(true);
    RbAmigos[int(groupData.friendShow())]->setChecked(true);
}

void GroupPeoplePage::showPhoto() {
    ImgMembro->setPath(context_.data.memberPhoto(context_.data.members()));
}

void GroupPeoplePage::BtnIncluirFotoClick() {
    context_.choosePicture(context_.data.friends(), QStringLiteral("Foto"));
}

void GroupPeoplePage::BtnIncluirLiderancaClick() {
    GroupData& groupData = context_.data;
    const int group = groupData.group();
    if (group <= 0 || !WriteAccess::check(context_.tab.db(), &context_.screen))
        return;
    if (!desktop().confirm(grouprules::leadershipQuestion(), QString(), Desktop::Yes | Desktop::No,
                           &context_.screen))
        return;
    context_.screen.attempt([&] {
        Dataset& g = groupData.groups();
        if (g.isEditing())
            groupData.post(g);
        grouprules::includeLeadership(context_.tab.db(), context_.model(), group,
                                      context_.tab.today());
        groupData.scopeChildren();
        groupData.members().first();
    });
}
