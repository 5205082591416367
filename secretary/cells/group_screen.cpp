#include "cells/group_screen.h"

#include "cells/group_rules.h"
#include "cells/group_sheet_rows.h"
#include "cells/meeting_launcher.h"
#include "cells/member_picker.h"
#include "database/tab.h"
#include "host/screen_registry.h"
#include "host/secretary_church.h"

#include "data/database.h"
#include "data/db_error.h"
#include "register/link_label.h"
#include "report/secretary_report_header.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/field_link.h"
#include "ui/standard_icons.h"
#include "ui/write_access.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kCod = QStringLiteral("Cod");
const QString kMomentMask = QStringLiteral("99/99/9999 99:99;_");
const QString kMomentFormat = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kPictureFilter = QStringLiteral(
    "All (*.gif *.jpg *.jpeg *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;"
    "Bitmaps (*.bmp)");
constexpr int kPicturePathWidth = 50;

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

DbLineEdit* lineEdit(Dataset* ds, const QString& field, const QString& name) {
    auto* edit = named(new DbLineEdit, name);
    edit->bind(ds, field);
    return edit;
}

DbDateEdit* dateEdit(Dataset* ds, const QString& field, const QString& name) {
    auto* edit = named(new DbDateEdit, name);
    edit->bind(ds, field);
    return edit;
}

DbCheckBox* checkBox(Dataset* ds, const QString& field, const QString& caption,
                     const QString& name) {
    auto* box = named(new DbCheckBox(caption), name);
    box->bind(ds, field);
    return box;
}

// Every field of a form side by side with another keeps room for what it
// shows.
void keepRoom(QFormLayout* form) {
    constexpr int kFieldWidth = 160;
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
        QWidget* field = item ? item->widget() : nullptr;
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))
            field->setMinimumWidth(kFieldWidth);
    }
}

// The three-way choice of the participants' and friends' lists.
QGroupBox* showChoice(const QString& title, QRadioButton* (&buttons)[3], const QString& prefix) {
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    const QString captions[] = {QStringLiteral("Ativos"), QStringLiteral("Inativos"),
                                QStringLiteral("Todos")};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = named(new QRadioButton(captions[i]), prefix + QString::number(i));
        row->addWidget(buttons[i]);
    }
    buttons[0]->setChecked(true);
    return box;
}

}  // namespace

GroupScreen::GroupScreen(TTab& tab, const GroupModel& model, QWidget* parent)
    : Screen(parent), tab_(tab) {
    setWindowTitle(model.caption);
    setObjectName(model.isCells() ? QStringLiteral("FCelulaLider")
                                  : QStringLiteral("FEscolaBiblica"));
    data_ = new GroupData(tab.db(), model, this);
    data_->today = [&tab] { return tab.today(); };
    data_->notice = [this](const QString& text) { desktop().warning(text, QString(), this); };

    memberList_ = new MemberChoices(this);

    auto* layout = new QVBoxLayout(this);
    buildToolBar();
    layout->setMenuBar(ToolBar);

    auto* top = new QHBoxLayout;
    LblNome = named(new QLabel, QStringLiteral("LblNome"));
    QFont big = LblNome->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    LblNome->setFont(big);
    CmbGrupos = named(new QComboBox, QStringLiteral("CmbGrupos"));
    CmbGrupos->setMinimumWidth(260);
    if (!model.switcherHint.isEmpty())
        CmbGrupos->setToolTip(model.switcherHint);
    top->addWidget(LblNome, 1);
    top->addWidget(CmbGrupos);
    layout->addLayout(top);

    PageControl = named(new QTabWidget, QStringLiteral("PageControl"));
    layout->addWidget(PageControl, 1);

    attempt([this, &model] {
        tab_.TbBairro->open();
        tab_.TbCidade->open();
        (model.isCells() ? tab_.TbCelulaTipo : tab_.TbEscolaTipo)->open();
        memberList_->read(tab_.db());
    });
    PageControl->addTab(buildRecordPage(), QStringLiteral("Cadastro  "));
    PageControl->addTab(buildPeoplePage(), QStringLiteral("Participantes  "));
    PageControl->addTab(buildMeetingsPage(), QStringLiteral("Reuniões  "));

    for (Dataset* ds : {&data_->groups(), &data_->members(), &data_->friends(), &data_->meetings(),
                        &data_->memberMarks(), &data_->friendMarks()})
        watchForUnsavedChanges(ds);

    connect(CmbGrupos, &QComboBox::activated, this, &GroupScreen::CmbGruposChange);
    CmbGrupos->installEventFilter(this);  // entering shows the current group
    connect(PageControl, &QTabWidget::currentChanged, this, &GroupScreen::PageControlChange);
    connect(data_, &GroupData::groupChanged, this, [this] {
        showGroup();
        showCounters();
    });
    connect(&data_->groups(), &Dataset::rowsReset, this, [this] { fillSwitcher(); });
    connect(&data_->groups(), &Dataset::valueChanged, this, [this] { showGroup(); });
    connect(&data_->meetings(), &Dataset::currentChanged, this, [this] { showMeeting(); });
    connect(&data_->meetings(), &Dataset::stateChanged, this, [this] { showMeeting(); });
    for (Dataset* ds :
         {&data_->members(), &data_->friends(), &data_->memberMarks(), &data_->friendMarks()})
        connect(ds, &Dataset::rowsReset, this, [this] { showCounters(); });
    // The photos of the current participant and roll-call rows, read as the
    // rows are chosen.
    connect(&data_->members(), &Dataset::currentChanged, this, [this] { showPhotos(); });
    connect(&data_->members(), &Dataset::valueChanged, this, [this] { showPhotos(); });
    connect(&data_->memberMarks(), &Dataset::currentChanged, this, [this] { showPhotos(); });
    connect(&data_->friendMarks(), &Dataset::currentChanged, this, [this] { showPhotos(); });

    attempt([this] { data_->open(); });
    fillSwitcher();
    showGroup();
    showCounters();
    showMeeting();
    showPhotos();
    resize(sizeHint());
}

GroupScreen::~GroupScreen() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// ------------------------------------------------------------------ building

void GroupScreen::buildToolBar() {
    ToolBar = named(new QToolBar(this), QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolImprimir = named(new QToolButton(ToolBar), QStringLiteral("ToolImprimir"));
    ToolImprimir->setText(model().printCaption);
    ToolImprimir->setIcon(standardIcon(QStyle::SP_FileDialogDetailedView));
    ToolImprimir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolImprimir->setPopupMode(QToolButton::InstantPopup);
    MenuImprimir = named(new QMenu(ToolImprimir), QStringLiteral("MenuImprimir"));
    const QString single[] = {model().fichaCaption(), QStringLiteral("Lista de Chamada"),
                              QStringLiteral("Lista de Participantes 1"),
                              QStringLiteral("Lista de Participantes 2")};
    const GroupSheetKind kinds[] = {GroupSheetKind::Ficha, GroupSheetKind::RollCall,
                                    GroupSheetKind::Participants1, GroupSheetKind::Participants2};
    for (int i = 0; i < 4; ++i)
        MenuImprimir->addAction(single[i], this,
                                [this, kind = kinds[i]] { PrintSheet(kind, false); });
    MenuImprimir->addSeparator();
    for (int i = 0; i < 4; ++i)
        MenuImprimir->addAction(model().printAllCaptions.at(i), this,
                                [this, kind = kinds[i]] { PrintSheet(kind, true); });
    ToolImprimir->setMenu(MenuImprimir);
    ToolBar->addWidget(ToolImprimir);
    ToolComparativo = ToolBar->addAction(standardIcon(QStyle::SP_FileDialogInfoView),
                                         QStringLiteral("Comparativo de Presença"), this,
                                         &GroupScreen::ToolComparativoClick);
    ToolComparativo->setObjectName(QStringLiteral("ToolComparativo"));
    ToolSair = ToolBar->addAction(standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("Sair"), this, &QWidget::close);
    ToolSair->setObjectName(QStringLiteral("ToolSair"));
}

QWidget* GroupScreen::buildRecordPage() {
    Dataset* g = &data_->groups();
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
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
        auto* combo = named(new MemberPicker(memberList_), name);
        combo->bind(ds, field);
        return combo;
    };
    auto linked = [this](const QString& caption, const QString& screenId) {
        auto* link = new LinkLabel(caption);
        connect(link, &LinkLabel::clicked, this, [screenId] {
            if (ScreenHost* host = screenHost())
                host->openScreen(screenId);
        });
        return link;
    };
    auto registerPicker = [this](Dataset* ds, const QString& field, Dataset* source,
                                 const QString& name) {
        auto* combo = named(new DbLookupCombo, name);
        combo->setListSource(source, kCod, kNome);
        combo->bind(ds, field);
        combo->installEventFilter(this);
        return combo;
    };

    for (int i = 0; i < model().posts.size(); ++i) {
        MemberPicker* combo = memberPicker(g, model().posts.at(i),
                                           QStringLiteral("Cmb") + model().posts.at(i).mid(2));
        CmbPostos << combo;
        form->addRow(model().postCaptions.at(i), combo);
        if (g->caption(model().posts.at(i)).isEmpty())  // a required leader is named so
            g->setCaption(model().posts.at(i), model().postCaptions.at(i));
    }
    form = new QFormLayout;
    fields->addLayout(form, 0, 1, Qt::AlignTop);
    if (model().isCells()) {
        connect(CmbPostos.first(), &MemberPicker::keyPicked, this,
                &GroupScreen::CmbAnfitriaoChange);
        form->addRow(QStringLiteral("Endereço"),
                     lineEdit(g, QStringLiteral("Endereco"), QStringLiteral("EdtEndereco")));
        form->addRow(linked(QStringLiteral("Bairro +"), QStringLiteral("TFBairro")),
                     registerPicker(g, QStringLiteral("CdBairro"), tab_.TbBairro,
                                    QStringLiteral("CmbBairro")));
        form->addRow(linked(QStringLiteral("Cidade +"), QStringLiteral("TFCidade")),
                     registerPicker(g, QStringLiteral("CdCidade"), tab_.TbCidade,
                                    QStringLiteral("CmbCidade")));
    }
    const bool cells = model().isCells();
    CmbTipo = registerPicker(g, model().typeColumn, cells ? tab_.TbCelulaTipo : tab_.TbEscolaTipo,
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
    NavGrupo->setAction(DbNavigator::Post, [this] { save(data_->groups()); });
    NavGrupo->setAction(DbNavigator::Delete, [this] { remove(data_->groups()); });
    NavGrupo->setAction(DbNavigator::Insert, [this] {
        if (WriteAccess::check(tab_.db(), this))
            data_->groups().append();
    });
    fields->addWidget(NavGrupo, 1, 0, 1, 2);
    fields->setRowStretch(2, 1);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    keepRoom(form);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 2);
    right->addWidget(new QLabel(QStringLiteral("Link da Foto do Grupo")));
    EdtFoto = lineEdit(g, model().photoColumn, QStringLiteral("EdtFoto"));
    right->addWidget(EdtFoto);
    ImgGrupo = named(new DbPicture, QStringLiteral("ImgGrupo"));
    ImgGrupo->bind(g, model().photoColumn);
    ImgGrupo->setMinimumSize(200, 130);
    right->addWidget(ImgGrupo, 1);
    BtnFotoGrupo = named(
        new QPushButton(cells ? QStringLiteral("Foto do Grupo") : QStringLiteral("Foto da Classe")),
        QStringLiteral("BtnFotoGrupo"));
    connect(BtnFotoGrupo, &QPushButton::clicked, this, &GroupScreen::BtnFotoGrupoClick);
    right->addWidget(BtnFotoGrupo);
    right->addWidget(new QLabel(QStringLiteral("Obs")));
    auto* obs = named(new DbMemo, QStringLiteral("MemObs"));
    obs->bind(g, QStringLiteral("Obs"));
    right->addWidget(obs, 1);
    return page;
}

QWidget* GroupScreen::buildPeoplePage() {
    Dataset* p = &data_->members();
    Dataset* f = &data_->friends();
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);

    // Participants.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 1);
    GridMembros = named(new DbGrid, QStringLiteral("GridMembros"));
    GridMembros->bind(p, {QStringLiteral("Ordem"), QStringLiteral("No_me")});
    // The sort key is typed in the list, saved through the participants' rules.
    GridMembros->setEditableFields({QStringLiteral("Ordem")}, [this] {
        save(data_->members());
        return !data_->members().isEditing();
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
        if (data_->group() <= 0 || !WriteAccess::check(tab_.db(), this))
            return;
        data_->newMember();
    });
    NavMembros->setAction(DbNavigator::Post, [this] { save(data_->members()); });
    NavMembros->setAction(DbNavigator::Delete, [this] { remove(data_->members()); });
    left->addWidget(NavMembros);
    auto* memberForm = new QFormLayout;
    CmbMembro = named(new MemberPicker(memberList_), QStringLiteral("CmbMembro"));
    CmbMembro->bind(p, QStringLiteral("CdMembro"));
    memberForm->addRow(QStringLiteral("Membro"), CmbMembro);
    if (!model().isCells()) {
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
            &GroupScreen::BtnIncluirLiderancaClick);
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
    auto friendNavigator = [this, f](const QString& name) {
        auto* nav = named(
            new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                            DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel),
            name);
        nav->bind(f);
        nav->setAction(DbNavigator::Insert, [this] {
            if (data_->group() > 0 && WriteAccess::check(tab_.db(), this))
                data_->friends().append();
        });
        nav->setAction(DbNavigator::Post, [this] { save(data_->friends()); });
        nav->setAction(DbNavigator::Delete, [this] { remove(data_->friends()); });
        return nav;
    };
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
    connect(BtnIncluirFoto, &QPushButton::clicked, this, &GroupScreen::BtnIncluirFotoClick);

    // Every column of the friend, on a panel called by "Mais Campos".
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
    connect(districtLink, &LinkLabel::clicked, this, [] {
        if (ScreenHost* host = screenHost())
            host->openScreen(QStringLiteral("TFBairro"));
    });
    auto* district = named(new DbLookupCombo, QStringLiteral("CmbAmigoBairro"));
    district->setListSource(tab_.TbBairro, kCod, kNome);
    district->bind(f, QStringLiteral("CdBairro"));
    district->installEventFilter(this);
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
    columns->addWidget(PnlAmigos, 1);
    connect(BtnMaisCampos, &QPushButton::clicked, PnlAmigos, &QWidget::show);
    connect(hide, &QPushButton::clicked, PnlAmigos, &QWidget::hide);

    for (int i = 0; i < 3; ++i) {
        const auto show = static_cast<GroupData::Show>(i);
        connect(RbMembros[i], &QRadioButton::clicked, this,
                [this, show] { attempt([&] { data_->setMemberShow(show); }); });
        connect(RbAmigos[i], &QRadioButton::clicked, this,
                [this, show] { attempt([&] { data_->setFriendShow(show); }); });
    }
    data_->focusMember = [this] { CmbMembro->setFocus(); };
    data_->focusFriend = [this] { EdtAmigoNome->setFocus(); };
    return page;
}

QWidget* GroupScreen::buildMeetingsPage() {
    Dataset* d = &data_->meetings();
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);

    auto* meetings = new QVBoxLayout;
    GridReunioes = named(new DbGrid, QStringLiteral("GridReunioes"));
    GridReunioes->bind(d, {QStringLiteral("Data")});
    meetings->addWidget(GridReunioes, 1);
    auto* momentRow = new QHBoxLayout;
    LblDataHora =
        named(new LinkLabel(QStringLiteral("Data / Hora +")), QStringLiteral("LblDataHora"));
    connect(LblDataHora, &LinkLabel::clicked, this, &GroupScreen::LblDataHoraClick);
    EdtDataHora = named(new QLineEdit, QStringLiteral("EdtDataHora"));
    EdtDataHora->setInputMask(kMomentMask);
    connect(EdtDataHora, &QLineEdit::textEdited, this, [this] { takeTypedMoment(); });
    momentRow->addWidget(LblDataHora);
    momentRow->addWidget(EdtDataHora);
    meetings->addLayout(momentRow);
    NavReunioes = named(new DbNavigator(DbNavigator::Insert | DbNavigator::Delete |
                                        DbNavigator::Post | DbNavigator::Cancel),
                        QStringLiteral("NavReunioes"));
    NavReunioes->bind(d);
    NavReunioes->setAction(DbNavigator::Insert, [this] {
        if (data_->group() > 0 && WriteAccess::check(tab_.db(), this))
            data_->meetings().append();
    });
    NavReunioes->setAction(DbNavigator::Post, [this] { save(data_->meetings()); });
    NavReunioes->setAction(DbNavigator::Delete, [this] { remove(data_->meetings()); });
    meetings->addWidget(NavReunioes);
    BtnGerarLista = named(new QPushButton(QStringLiteral("Gerar Lista de Chamada")),
                          QStringLiteral("BtnGerarLista"));
    connect(BtnGerarLista, &QPushButton::clicked, this, &GroupScreen::BtnGerarListaClick);
    meetings->addWidget(BtnGerarLista);
    Calendario = named(new QCalendarWidget, QStringLiteral("Calendario"));
    Calendario->setSelectedDate(tab_.today());
    connect(Calendario, &QCalendarWidget::clicked, this, &GroupScreen::CalendarioClick);
    meetings->addWidget(Calendario);
    grid->addLayout(meetings, 0, 0, 2, 1);

    auto rollCall = [this](Dataset* marks, const QString& personField, const QString& personCaption,
                           const QString& name, DbGrid*& list, DbPicture*& picture,
                           QLabel*& counter) {
        auto* box = new QVBoxLayout;
        list = named(new DbGrid, QStringLiteral("Grid") + name);
        list->bind(marks, {personField, QStringLiteral("Cha_mada")});
        list->installEventFilter(this);  // P, F and J mark the row
        marks->setCaption(personField, personCaption);
        box->addWidget(list, 1);
        auto* row = new QHBoxLayout;
        picture = named(new DbPicture, QStringLiteral("Img") + name);

        picture->setFixedSize(90, 110);
        counter = named(new QLabel, QStringLiteral("LblQtd") + name);
        row->addWidget(picture);
        row->addWidget(counter);
        row->addStretch();
        box->addLayout(row);
        return box;
    };
    grid->addLayout(
        rollCall(&data_->memberMarks(), QStringLiteral("Mem_bro"), QStringLiteral("Membros"),
                 QStringLiteral("PresMem"), GridPresMem, ImgPresMem, LblQtdPresMem),
        0, 1);
    grid->addLayout(
        rollCall(&data_->friendMarks(), QStringLiteral("Ami_go"), QStringLiteral("Amigos"),
                 QStringLiteral("PresAmig"), GridPresAmig, ImgPresAmig, LblQtdPresAmig),
        0, 2);
    auto* foot = new QHBoxLayout;
    foot->addWidget(named(new QLabel(rollcall::legend()), QStringLiteral("LblLegenda")));
    BtnImprimirLista = named(new QPushButton(QStringLiteral("Imprimir Lista de Chamada")),
                             QStringLiteral("BtnImprimirLista"));
    connect(BtnImprimirLista, &QPushButton::clicked, this,
            [this] { PrintSheet(GroupSheetKind::MeetingRollCall, false); });
    foot->addWidget(BtnImprimirLista);
    grid->addLayout(foot, 1, 1, 1, 2);
    grid->addWidget(buildLauncher(page), 0, 3, 2, 1);
    data_->focusMeeting = [this] {
        EdtDataHora->setFocus();
        EdtDataHora->setCursorPosition(0);  // typing fills the mask from its start
    };
    return page;
}

QGroupBox* GroupScreen::buildLauncher(QWidget* parent) {
    PnlDatas = named(new QGroupBox(QStringLiteral("  Lançamento de Datas  "), parent),
                     QStringLiteral("PnlDatas"));
    PnlDatas->setToolTip(launcher::hintText());
    auto* form = new QGridLayout(PnlDatas);
    auto* hint = new QLabel(launcher::hintText());
    hint->setWordWrap(true);
    form->addWidget(hint, 0, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Hora Reunião")), 1, 0);
    EdtHora = named(new QLineEdit, QStringLiteral("EdtHora"));
    EdtHora->setInputMask(QStringLiteral("99:99;_"));
    EdtHora->installEventFilter(this);
    form->addWidget(EdtHora, 1, 1);
    for (int w = 0; w < launcher::kWeeks; ++w) {
        ChkSemana[w] = named(new QCheckBox(QStringLiteral("Semana %1").arg(w + 1)),
                             QStringLiteral("ChkSemana%1").arg(w + 1));
        EdtSemana[w] = named(new QLineEdit, QStringLiteral("EdtSemana%1").arg(w + 1));
        EdtSemana[w]->setInputMask(kMomentMask);
        // Wide enough for day and time together ("01/2027 09:00" hid the day).
        EdtSemana[w]->setMinimumWidth(
            EdtSemana[w]->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
        EdtSemana[w]->installEventFilter(this);
        form->addWidget(ChkSemana[w], 2 + w, 0);
        form->addWidget(EdtSemana[w], 2 + w, 1);
        connect(ChkSemana[w], &QCheckBox::clicked, this, [this, w] { ChkSemanaClick(w); });
    }
    ChkTodos = named(new QCheckBox(model().launchAllCaption), QStringLiteral("ChkTodos"));
    form->addWidget(ChkTodos, 7, 0, 1, 2);
    BtnConfirmar =
        named(new QPushButton(QStringLiteral("Confirmar")), QStringLiteral("BtnConfirmar"));
    BtnSairDatas = named(new QPushButton(QStringLiteral("Sair")), QStringLiteral("BtnSairDatas"));
    connect(BtnConfirmar, &QPushButton::clicked, this, &GroupScreen::BtnConfirmarClick);
    connect(BtnSairDatas, &QPushButton::clicked, this, &GroupScreen::BtnSairDatasClick);
    form->addWidget(BtnConfirmar, 8, 0);
    form->addWidget(BtnSairDatas, 8, 1);
    PnlDatas->hide();
    return PnlDatas;
}

// ------------------------------------------------------------------ showing

void GroupScreen::fillSwitcher() {
    const QPointer<QComboBox> box(CmbGrupos);
    if (!box)
        return;
    filling_ = true;
    CmbGrupos->clear();
    Dataset& g = data_->groups();
    const int cod = g.fieldIndex(kCod), nome = g.fieldIndex(kNome);
    for (int row = 0; cod >= 0 && row < g.recordCount(); ++row)
        CmbGrupos->addItem(g.valueAt(row, nome).toString(), g.valueAt(row, cod));
    CmbGrupos->setCurrentIndex(-1);
    filling_ = false;
}

void GroupScreen::showGroup() {
    if (!LblNome)
        return;
    LblNome->setText(data_->groups().isOpen() ? data_->groups().text(kNome) : QString());
}

void GroupScreen::showCounters() {
    if (!LblQtdMembros)
        return;
    auto count = [](Dataset& ds) { return QString::number(ds.isOpen() ? ds.recordCount() : 0); };
    LblQtdMembros->setText(count(data_->members()));
    LblQtdAmigos->setText(count(data_->friends()));
    LblQtdPresMem->setText(count(data_->memberMarks()));
    LblQtdPresAmig->setText(count(data_->friendMarks()));
    RbMembros[int(data_->memberShow())]->setChecked(true);
    RbAmigos[int(data_->friendShow())]->setChecked(true);
}

void GroupScreen::showPhotos() {
    if (!ImgPresAmig)
        return;
    attempt([this] {
        ImgMembro->setPath(data_->memberPhoto(data_->members()));
        ImgPresMem->setPath(data_->memberPhoto(data_->memberMarks()));
        ImgPresAmig->setPath(data_->friendPhoto(data_->friendMarks()));
    });
}

void GroupScreen::showMeeting() {
    if (!EdtDataHora || EdtDataHora->hasFocus())
        return;
    Dataset& d = data_->meetings();
    const QDateTime at = (d.isOpen() && !d.isEmpty()) || d.isEditing()
                             ? d.value(QStringLiteral("Data")).toDateTime()
                             : QDateTime();
    EdtDataHora->setText(at.isValid() ? at.toString(kMomentFormat) : QString());
    EdtDataHora->setCursorPosition(0);
}

void GroupScreen::takeTypedMoment() {
    Dataset& d = data_->meetings();
    const QDateTime at = launcher::parseMoment(EdtDataHora->text());
    if (!at.isValid() || (d.isEmpty() && !d.isEditing()))
        return;
    attempt([&] { d.setValue(QStringLiteral("Data"), at); });
}

// ------------------------------------------------------------------ handlers

void GroupScreen::CmbGruposChange(int index) {
    if (filling_ || index < 0)
        return;
    const int cod = CmbGrupos->itemData(index).toInt();
    attempt([&] {
        // What is being typed is saved first, not dropped by the move.
        for (Dataset* list : {&data_->members(), &data_->friends(), &data_->meetings(),
                              &data_->memberMarks(), &data_->friendMarks(), &data_->groups()})
            data_->post(*list);
        data_->moveToGroup(cod);
    });
    CmbGrupos->setCurrentIndex(-1);
}

void GroupScreen::PageControlChange(int page) {
    attempt([&] {
        if (page == People || page == Meetings) {
            data_->setMemberShow(GroupData::Show::Active);
            data_->setFriendShow(GroupData::Show::Active);
        }
    });
    showCounters();
}

void GroupScreen::CmbAnfitriaoChange() {
    // The cell meets at its host's home.
    attempt([this] {
        const auto home =
            grouprules::memberAddress(tab_.db(), data_->groups().value(model().posts.first()));
        if (!home)
            return;
        Dataset& g = data_->groups();
        g.setValue(QStringLiteral("Endereco"), home->endereco);
        g.setValue(QStringLiteral("CdBairro"), home->cdBairro);
        g.setValue(QStringLiteral("CdCidade"), home->cdCidade);
    });
}

void GroupScreen::choosePicture(Dataset& row, const QString& field) {
    if (!row.isOpen() || (row.isEmpty() && !row.isEditing()) ||
        !WriteAccess::check(tab_.db(), this))
        return;
    if (!attempt([&row] { row.edit(); }))
        return;
    const QString path =
        desktop().openFileName(QStringLiteral("Abrir Figura"), QString(), kPictureFilter, this);
    if (path.isEmpty())
        return;
    const QString stored = QDir::toNativeSeparators(path);
    // A path cut at the column's width would name another file, or none.
    if (stored.size() > kPicturePathWidth) {
        desktop().warning(QStringLiteral("O caminho da foto tem mais de %1 caracteres. Guarde a "
                                         "foto numa pasta de caminho mais curto.")
                              .arg(kPicturePathWidth),
                          QString(), this);
        return;
    }
    attempt([&] { row.setValue(field, stored); });
}

void GroupScreen::BtnFotoGrupoClick() {
    choosePicture(data_->groups(), model().photoColumn);
}

void GroupScreen::BtnIncluirFotoClick() {
    choosePicture(data_->friends(), QStringLiteral("Foto"));
}

void GroupScreen::save(Dataset& list) {
    if (!list.isEditing() || !WriteAccess::check(tab_.db(), this))
        return;
    try {
        data_->post(list);
    } catch (const RuleError& e) {
        showRuleError(e);
    } catch (const DbError& e) {
        showDbError(e);
    }
}

void GroupScreen::remove(Dataset& list) {
    if (!list.isOpen() || list.isEmpty() || list.isEditing() ||
        !WriteAccess::check(tab_.db(), this))
        return;
    if (!desktop().confirm(QStringLiteral("Excluir registro?"), QString(),
                           Desktop::Yes | Desktop::No, this))
        return;
    try {
        list.remove();
        if (&list == &data_->groups())
            data_->scopeChildren();
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QString(), this);
    } catch (const DbError& e) {
        showDbError(e);
    }
}

void GroupScreen::BtnIncluirLiderancaClick() {
    const int group = data_->group();
    if (group <= 0 || !WriteAccess::check(tab_.db(), this))
        return;
    if (!desktop().confirm(grouprules::leadershipQuestion(), QString(), Desktop::Yes | Desktop::No,
                           this))
        return;
    attempt([&] {
        Dataset& g = data_->groups();
        if (g.isEditing())
            data_->post(g);
        grouprules::includeLeadership(tab_.db(), model(), group, tab_.today());
        data_->scopeChildren();
        data_->members().first();
    });
}

void GroupScreen::BtnGerarListaClick() {
    if (!WriteAccess::check(tab_.db(), this))
        return;
    attempt([this] {
        Dataset& d = data_->meetings();
        if (d.isEditing())
            data_->post(d);
        grouprules::generateRollCall(tab_.db(), model(), data_->meeting());
        data_->scopeMarks();
    });
    showCounters();
}

bool GroupScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (auto* combo = qobject_cast<DbLookupCombo*>(watched);
            combo && key->key() == Qt::Key_F7) {
            FieldLink* link = combo->fieldLink();
            if (link && link->canWrite() && !link->value().isNull())
                link->write(QVariant());
            return true;
        }
        if (watched == GridPresMem || watched == GridPresAmig) {
            Dataset& marks = watched == GridPresMem ? data_->memberMarks() : data_->friendMarks();
            const QString text = key->text();
            if (text.size() == 1 && rollcall::codeForKey(text.at(0)) >= 0) {
                if (WriteAccess::check(tab_.db(), this))
                    attempt([&] { GroupData::markFromKey(marks, text.at(0)); });
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn && watched == CmbGrupos) {
        filling_ = true;
        CmbGrupos->setCurrentIndex(CmbGrupos->findData(data_->group()));
        filling_ = false;
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == CmbGrupos &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            filling_ = true;
            CmbGrupos->setCurrentIndex(-1);
            filling_ = false;
        }
        if (watched == EdtHora) {
            if (!EdtHoraExit())
                QMetaObject::invokeMethod(EdtHora, qOverload<>(&QWidget::setFocus),
                                          Qt::QueuedConnection);
        }
        for (int w = 0; w < launcher::kWeeks; ++w) {
            if (watched == EdtSemana[w] && !EdtSemanaExit(w))
                QMetaObject::invokeMethod(EdtSemana[w], qOverload<>(&QWidget::setFocus),
                                          Qt::QueuedConnection);
        }
    }
    return Screen::eventFilter(watched, event);
}

// ------------------------------------------------------------------ launcher

void GroupScreen::LblDataHoraClick() {
    PnlDatas->show();
    EdtHora->setFocus();
}

void GroupScreen::CalendarioClick(const QDate& day) {
    if (!PnlDatas->isVisible())
        return;
    const QString time = EdtHora->text();
    if (launcher::isBlankTime(time)) {
        EdtHora->setFocus();
        desktop().information(launcher::noTimeText(), QString(), this);
        return;
    }
    if (!launcher::parseTime(time).isValid()) {
        desktop().warning(launcher::badTimeText(time), QString(), this);
        return;
    }
    EdtSemana[launcher::weekOfDay(day.day())]->setText(launcher::momentText(day, time));
}

void GroupScreen::ChkSemanaClick(int week) {
    if (ChkSemana[week]->isChecked())
        EdtSemana[week]->setFocus();
}

bool GroupScreen::EdtSemanaExit(int week) {
    const QString text = EdtSemana[week]->text();
    if (launcher::parseMoment(text).isValid())
        return true;
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.isEmpty()) {
        ChkSemana[week]->setChecked(false);
        return true;
    }
    // The classes' screen names what was typed in the first week.
    const QString message = !model().isCells() && week == 0 ? launcher::badTimeOnLeaveText(text)
                                                            : grouprules::invalidMomentText();
    desktop().warning(message, QString(), this);
    return false;
}

bool GroupScreen::EdtHoraExit() {
    const QString text = EdtHora->text();
    if (launcher::isBlankTime(text) || launcher::parseTime(text).isValid())
        return true;
    desktop().warning(launcher::badTimeOnLeaveText(text), QString(), this);
    return false;
}

void GroupScreen::BtnConfirmarClick() {
    QList<QDateTime> moments;
    for (int w = 0; w < launcher::kWeeks; ++w) {
        if (!ChkSemana[w]->isChecked())
            continue;
        const QDateTime at = launcher::parseMoment(EdtSemana[w]->text());
        if (!at.isValid()) {
            EdtSemana[w]->setFocus();
            desktop().warning(grouprules::invalidMomentText(), QString(), this);
            return;
        }
        moments << at;
    }
    if (moments.isEmpty()) {
        desktop().information(grouprules::noWeekChosenText(), QString(), this);
        return;
    }
    if (!WriteAccess::check(tab_.db(), this))
        return;
    const bool launched = attempt([&] {
        const QList<int> groups = ChkTodos->isChecked()
                                      ? grouprules::activeGroups(tab_.db(), model())
                                      : QList<int>{data_->group()};
        if (groups.contains(0))
            throw RuleError(grouprules::noMeetingText());
        grouprules::launchMeetings(tab_.db(), model(), groups, moments);
        data_->scopeChildren();
    });
    if (!launched)
        return;
    desktop().information(grouprules::launchedText(), QString(), this);
    resetLauncher();
    BtnConfirmar->setEnabled(false);
    PageControl->setCurrentIndex(Record);
}

void GroupScreen::resetLauncher() {
    for (QCheckBox* week : ChkSemana)
        week->setChecked(false);
    ChkTodos->setChecked(false);
}

void GroupScreen::BtnSairDatasClick() {
    PnlDatas->hide();
    BtnConfirmar->setEnabled(true);
}

// ------------------------------------------------------------------ printing

void GroupScreen::PrintSheet(GroupSheetKind kind, bool allGroups) {
    QList<groupsheet::Sheet> sheets;
    const bool read = attempt([&] {
        if (kind == GroupSheetKind::MeetingRollCall) {
            if (data_->meeting() > 0)
                sheets << groupsheet::rollCall(tab_.db(), model(), data_->meeting());
            return;
        }
        const QList<int> groups =
            allGroups ? groupsheet::allGroups(tab_.db(), model()) : QList<int>{data_->group()};
        sheets = groupsheet::read(tab_.db(), model(), groups);
    });
    if (!read)
        return;
    if (sheets.isEmpty() ||
        (kind == GroupSheetKind::MeetingRollCall && sheets.first().people.isEmpty())) {
        desktop().information(noRecordsMessage(), QString(), this);
        return;
    }
    std::unique_ptr<Report> report =
        groupSheetReport(model(), kind, sheets, secretaryChurch(*tab_.TbOrvel));
    desktop().preview(*report, this);
}

void GroupScreen::ToolComparativoClick() {
    if (ScreenHost* host = screenHost())
        host->openScreen(model().isCells() ? QStringLiteral("TFCelulaGrafico")
                                           : QStringLiteral("TFEscolaGrafico"));
}
