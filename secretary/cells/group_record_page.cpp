#include "cells/group_record_page.h"

#include "cells/group_data.h"
#include "cells/group_form_widgets.h"
#include "cells/group_rules.h"
#include "cells/member_picker.h"
#include "database/tab.h"

#include "register/link_label.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace groupform;

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kCod = QStringLiteral("Cod");

}  // namespace

GroupRecordPage::GroupRecordPage(const GroupPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    GroupData& groupData = context_.data;
    TTab& tab = context_.tab;
    Screen& screen = context_.screen;
    const GroupModel& model = context_.model();
    Dataset* g = &groupData.groups();
    auto* columns = new QHBoxLayout(this);
    // The group and its people in one column, where and what it is in the
    // next, the picture and the notes at the right: short enough for a
    // notebook screen.
    auto* fields = new QGridLayout;
    columns->addLayout(fields, 3);
    auto* form = new QFormLayout;
    fields->addLayout(form, 0, 0, Qt::AlignTop);

    auto* cod = lineEdit(g, kCod, QStringLiteral("EdtCodigo"));
    cod->setFieldReadOnly(true);
    form->addRow(QStringLiteral("Código"), cod);
    form->addRow(kNome, lineEdit(g, kNome, QStringLiteral("EdtNome")));

    auto memberPicker = [this](Dataset* ds, const QString& field, const QString& name) {
        auto* combo = named(new MemberPicker(context_.members), name);
        combo->bind(ds, field);
        return combo;
    };
    auto linked = [this](const QString& caption, const QString& screenId) {
        auto* link = new LinkLabel(caption);
        connect(link, &LinkLabel::clicked, this, [screenId] { GroupPageContext::open(screenId); });
        return link;
    };
    // F7 clears a register's choice: the screen's key handling sees it.
    auto registerPicker = [&screen](Dataset* ds, const QString& field, Dataset* source,
                                    const QString& name) {
        auto* combo = named(new DbLookupCombo, name);
        combo->setListSource(source, kCod, kNome);
        combo->bind(ds, field);
        combo->installEventFilter(&screen);
        return combo;
    };

    for (int i = 0; i < model.posts.size(); ++i) {
        MemberPicker* combo =
            memberPicker(g, model.posts.at(i), QStringLiteral("Cmb") + model.posts.at(i).mid(2));
        CmbPostos << combo;
        form->addRow(model.postCaptions.at(i), combo);
        if (g->caption(model.posts.at(i)).isEmpty())  // a required leader is named so
            g->setCaption(model.posts.at(i), model.postCaptions.at(i));
    }
    form = new QFormLayout;
    fields->addLayout(form, 0, 1, Qt::AlignTop);
    if (model.isCells()) {
        connect(CmbPostos.first(), &MemberPicker::keyPicked, this,
                &GroupRecordPage::CmbAnfitriaoChange);
        form->addRow(QStringLiteral("Endereço"),
                     lineEdit(g, QStringLiteral("Endereco"), QStringLiteral("EdtEndereco")));
        form->addRow(linked(QStringLiteral("Bairro +"), QStringLiteral("TFBairro")),
                     registerPicker(g, QStringLiteral("CdBairro"), tab.TbBairro,
                                    QStringLiteral("CmbBairro")));
        form->addRow(linked(QStringLiteral("Cidade +"), QStringLiteral("TFCidade")),
                     registerPicker(g, QStringLiteral("CdCidade"), tab.TbCidade,
                                    QStringLiteral("CmbCidade")));
    }
    const bool cells = model.isCells();
    CmbTipo = registerPicker(g, model.typeColumn, cells ? tab.TbCelulaTipo : tab.TbEscolaTipo,
                             QStringLiteral("CmbTipo"));
    form->addRow(linked(cells ? QStringLiteral("Tipo Celula +") : QStringLiteral("Tipo Classe +"),
                        cells ? QStringLiteral("TFCelulaTipo") : QStringLiteral("TFEscolaTipo")),
                 CmbTipo);
    form->addRow(QStringLiteral("Data Criação"),
                 dateEdit(g, QStringLiteral("DataCriacao"), QStringLiteral("EdtDataCriacao")));
    form->addRow(
        QStringLiteral("Data Encerramento"),
        dateEdit(g, QStringLiteral("DataEncerramento"), QStringLiteral("EdtDataEncerramento")));
    form->addRow(QStringLiteral("Qtd Membro"),
                 lineEdit(g, QStringLiteral("QtdMembro"), QStringLiteral("EdtQtdMembro")));
    form->addRow(
        checkBox(g, QStringLiteral("Ativo"), QStringLiteral("Ativo"), QStringLiteral("ChkAtivo")));
    NavGrupo = named(
        new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                        DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel),
        QStringLiteral("NavGrupo"));
    NavGrupo->bind(g);
    NavGrupo->setAction(DbNavigator::Post, [this] { context_.save(context_.data.groups()); });
    NavGrupo->setAction(DbNavigator::Delete, [this] { context_.remove(context_.data.groups()); });
    NavGrupo->setAction(DbNavigator::Insert, [this] {
        if (WriteAccess::check(context_.tab.db(), &context_.screen))
            context_.data.groups().append();
    });
    fields->addWidget(NavGrupo, 1, 0, 1, 2);
    fields->setRowStretch(2, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    keepRoom(form);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    right->addWidget(new QLabel(QStringLiteral("Link da Foto do Grupo")));
    EdtFoto = lineEdit(g, model.photoColumn, QStringLiteral("EdtFoto"));
    right->addWidget(EdtFoto);
    ImgGrupo = named(new DbPicture, QStringLiteral("ImgGrupo"));
    ImgGrupo->bind(g, model.photoColumn);
    ImgGrupo->setMinimumSize(200, 130);
    right->addWidget(ImgGrupo, 1);
    BtnFotoGrupo = named(
        new QPushButton(cells ? QStringLiteral("Foto do Grupo") : QStringLiteral("Foto da Classe")),
        QStringLiteral("BtnFotoGrupo"));
    connect(BtnFotoGrupo, &QPushButton::clicked, this, &GroupRecordPage::BtnFotoGrupoClick);
    right->addWidget(BtnFotoGrupo);
    right->addWidget(new QLabel(QStringLiteral("Obs")));
    auto* obs = named(new DbMemo, QStringLiteral("MemObs"));
    obs->bind(g, QStringLiteral("Obs"));
    right->addWidget(obs, 1);
}

void GroupRecordPage::CmbAnfitriaoChange() {
    // The cell meets at its host's home.
    context_.screen.attempt([this] {
        Dataset& g = context_.data.groups();
        const auto home =
            grouprules::memberAddress(context_.tab.db(), g.value(context_.model().posts.first()));
        if (!home)
            return;
        g.setValue(QStringLiteral("Endereco"), home->endereco);
        g.setValue(QStringLiteral("CdBairro"), home->cdBairro);
        g.setValue(QStringLiteral("CdCidade"), home->cdCidade);
    });
}

void GroupRecordPage::BtnFotoGrupoClick() {
    context_.choosePicture(context_.data.groups(), context_.model().photoColumn);
}
