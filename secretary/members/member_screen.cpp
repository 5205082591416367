#include "members/member_screen.h"

#include "database/tab.h"
#include "host/screen_registry.h"
#include "members/dataset_jump.h"
#include "members/lookup_registers.h"
#include "members/member_family_view.h"
#include "members/member_list_report.h"
#include "members/member_lists.h"
#include "members/member_ministries.h"
#include "members/member_networks.h"
#include "members/member_register.h"
#include "members/member_sheet_report.h"
#include "members/member_sheet_rows.h"
#include "members/postal_code_screen.h"
#include "members/register_links.h"
#include "members/register_notices.h"
#include "members/report_church.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "report/secretary_report_header.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_label.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/field_link.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFoto = QStringLiteral("Foto");

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

Desktop::Kind kindOf(MemberNotice::Kind kind) {
    return kind == MemberNotice::Kind::Warning ? Desktop::Kind::Warning
                                               : Desktop::Kind::Information;
}

// The longest photo path the member's column keeps.
constexpr int kPhotoPathWidth = 100;

}  // namespace

TFCadMem::TFCadMem(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FCadMem"));
    setWindowTitle(QStringLiteral("Cadastro de Membros"));

    // The shared lists the drop-downs offer; they stay open for the others.
    for (Dataset* list : {tab.TbSexo, tab.TbCidade, tab.TbBairro, tab.TbEstadoCivil,
                          tab.TbProfissao, tab.TbNivelEscolar, tab.TbNacionalidade, tab.TbSangue,
                          tab.TbSituEclesia1, tab.TbAdmissao, tab.TbRemocao, tab.TbCredencial,
                          tab.TbCongreg, tab.TbFaixaEtaria, tab.TbReligiao, tab.TbParentesco})
        if (!list->isOpen())
            attempt([list] { list->open(); });

    // Created before the three objects below, which take a reference to it and follow its current
    // member.
    members_ = new MemberRegister(tab, this);
    ministries_ = new MemberMinistries(*members_, this);
    networks_ = new MemberNetworks(*members_, this);
    family_ = new MemberFamilyView(*members_, this);
    // The same rows are held twice because each list is narrowed on its own: this one by the
    // member's CdFuncEcl1, the next by CdFuncEcles1 of the ministry row.
    subFunctions_ = memberlists::makeSubFunctions(tab.db(), this);
    minSubFunctions_ = memberlists::makeSubFunctions(tab.db(), this);
    situations_ = memberlists::makeSituations(tab.db(), this);

    // --- layout ---------------------------------------------------------------
    buildToolBar();
    LblNome = new DbLabel(this);
    LblNome->setObjectName(QStringLiteral("LblNome"));
    LblNome->bind(&members_->member(), QStringLiteral("Nome"));
    QFont large = LblNome->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    LblNome->setFont(large);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // PageControlChange and the setCurrentIndex calls compare tab indexes with General,
    // Ministries, Family and List, so the order of these calls must match those values.
    PageControl->addTab(buildGeneralTab(), QStringLiteral("Dados &Gerais"));
    PageControl->addTab(buildPersonalTab(), QStringLiteral("Dados &Pessoais"));
    PageControl->addTab(buildChurchTab(), QStringLiteral("Dados &Eclesiásticos"));
    PageControl->addTab(buildMinistriesTab(), QStringLiteral("Funções"));
    PageControl->addTab(buildFamilyTab(), QStringLiteral("&Familia"));
    PageControl->addTab(buildHistoryTab(), QStringLiteral("&Histórico"));
    PageControl->addTab(buildListTab(), QStringLiteral("Lista"));

    Navegador = new DbNavigator(this);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    Navegador->bind(&members_->list());
    CmbPesquisa = new DatasetJump(&members_->list(), QStringLiteral("Nome"), this);
    CmbPesquisa->setObjectName(QStringLiteral("CmbPesquisa"));
    CmbPesquisa->setToolTip(QStringLiteral("Pesquisa"));
    BtnOrdemAlfabetica = new QPushButton(QStringLiteral("Ordem Alfabética"), this);
    BtnOrdemAlfabetica->setObjectName(QStringLiteral("BtnOrdemAlfabetica"));
    BtnOrdemNumerica = new QPushButton(QStringLiteral("Ordem Numérica"), this);
    BtnOrdemNumerica->setObjectName(QStringLiteral("BtnOrdemNumerica"));
    for (QPushButton* b : {BtnOrdemAlfabetica, BtnOrdemNumerica}) {
        b->setAutoDefault(false);
        b->setCheckable(true);
    }
    // The register starts with the view by name, and the buttons have to show that from the
    // beginning.
    BtnOrdemAlfabetica->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBar);
    layout->addWidget(LblNome);
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildLeftColumn());
    middle->addWidget(PageControl, 1);
    layout->addLayout(middle, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Navegador);
    bottom->addWidget(CmbPesquisa, 1);
    bottom->addWidget(BtnOrdemAlfabetica);
    bottom->addWidget(BtnOrdemNumerica);
    layout->addLayout(bottom);

    // --- behaviour ------------------------------------------------------------
    Dataset* member = &members_->member();
    // The first group belongs to browsing, the second to a member being edited. The Insert key
    // looks at whether ToolNovo is enabled to choose between a new member and a save, so ToolNovo
    // must stay in the first group.
    bindStateButtons(member,
                     {ToolNovo, ToolPesquisar, ToolImprimir, Navegador, CmbPesquisa,
                      BtnOrdemAlfabetica, BtnOrdemNumerica, BtnFamilias, GridLista, CbArquivoMorto},
                     {ToolSalvar, ToolCancelar});
    connect(members_, &MemberRegister::currentMemberChanged, this, &TFCadMem::MemberChange);
    connect(members_, &MemberRegister::viewReloaded, this, &TFCadMem::showCounter);
    connect(member, &Dataset::valueChanged, this, &TFCadMem::MemberValueChange);
    // -1 stands for the whole row and makes the handler refresh each thing it looks after.
    connect(member, &Dataset::currentChanged, this, [this] { MemberValueChange(-1); });
    connect(family_, &MemberFamilyView::familyChanged, this,
            [this] { LblLider->setText(family_->leaderName()); });
    connect(&family_->members(), &Dataset::currentChanged, this, &TFCadMem::GridFamiliaChange);

    connect(BtnInserirFoto, &QPushButton::clicked, this, &TFCadMem::BtnInserirFotoClick);
    connect(BtnLimparFoto, &QPushButton::clicked, this, &TFCadMem::BtnLimparFotoClick);
    connect(CbArquivoMorto, &QCheckBox::clicked, this, &TFCadMem::CbArquivoMortoClick);
    connect(BtnOrdemAlfabetica, &QPushButton::clicked, this, &TFCadMem::BtnOrdemAlfabeticaClick);
    connect(BtnOrdemNumerica, &QPushButton::clicked, this, &TFCadMem::BtnOrdemNumericaClick);
    connect(PageControl, &QTabWidget::currentChanged, this, &TFCadMem::PageControlChange);
    connect(BtnLimparCredencial, &QPushButton::clicked, this, &TFCadMem::BtnLimparCredencialClick);
    connect(BtnAcessar, &QPushButton::clicked, this, &TFCadMem::BtnAcessarClick);
    connect(BtnFuncaoCredencial, &QPushButton::clicked, this, &TFCadMem::BtnFuncaoCredencialClick);
    connect(BtnFamilias, &QPushButton::clicked, this, &TFCadMem::BtnFamiliasClick);
    connect(BtnExcluirRede, &QToolButton::clicked, this,
            [this] { removeDetailRow(&networks_->view()); });
    connect(BtnExcluirMinisterio, &QToolButton::clicked, this,
            [this] { removeDetailRow(&ministries_->view()); });
    connect(RbAtuais, &QRadioButton::toggled, this,
            [this](bool current) { attempt([&] { ministries_->setShowCurrent(current); }); });

    // Both situation combos share one handler, so a pick in either sets CdSituEcl2 back to 0.
    connect(CmbSituacao1, &DbLookupCombo::keyPicked, this, &TFCadMem::SituacaoPrincipalChange);
    connect(CmbSituacao3, &DbLookupCombo::keyPicked, this, &TFCadMem::SituacaoPrincipalChange);
    connect(CmbCredencial, &DbLookupCombo::keyPicked, this, &TFCadMem::CredencialChange);
    // The function handlers serve two rows. Only the combo, the dataset and the field names
    // differ: CdFuncEcl1 and CdFuncEcl2 in the member, CdFuncEcles1 and CdFuncEcles2 in the
    // ministry.
    Dataset* ministry = &ministries_->view();
    connect(CmbFuncao1, &DbLookupCombo::keyPicked, this,
            [this, member] { FuncaoPrincipalChange(QStringLiteral("CdFuncEcl2"), member); });
    connect(CmbFuncao2, &DbLookupCombo::keyPicked, this, [this, member] {
        SubFuncaoChange(CmbFuncao1, QStringLiteral("CdFuncEcl1"), QStringLiteral("CdFuncEcl2"),
                        member);
    });
    connect(CmbMinFuncao1, &DbLookupCombo::keyPicked, this,
            [this, ministry] { FuncaoPrincipalChange(QStringLiteral("CdFuncEcles2"), ministry); });
    connect(CmbMinFuncao2, &DbLookupCombo::keyPicked, this, [this, ministry] {
        SubFuncaoChange(CmbMinFuncao1, QStringLiteral("CdFuncEcles1"),
                        QStringLiteral("CdFuncEcles2"), ministry);
    });
    // A new ministry or network is typed from its first field.
    connect(ministry, &Dataset::stateChanged, this, [this, ministry] {
        // The signal comes for other state changes too; the focus moves only when a row is being
        // inserted.
        if (ministry->state() == Dataset::State::Insert)
            CmbMinFuncao1->setFocus();
    });
    connect(&networks_->view(), &Dataset::stateChanged, this, [this] {
        if (networks_->view().state() == Dataset::State::Insert)
            if (auto* name = findChild<DbLineEdit*>(QStringLiteral("EdtRedeNome")))
                name->setFocus();
    });

    // The function and situation registers tell when their rows changed.
    connect(&RegisterNotices::instance(), &RegisterNotices::functionsChanged, this, [this] {
        // Narrowing to null lifts the restriction on both lists, so a list narrowed at that moment
        // goes back to the full set of functions.
        attempt([this] {
            ministries_->reloadFunctions();
            memberlists::narrowTo(*subFunctions_, QVariant());
            memberlists::narrowTo(*minSubFunctions_, QVariant());
        });
    });
    connect(&RegisterNotices::instance(), &RegisterNotices::situationsChanged, this,
            [this] { attempt([this] { memberlists::narrowTo(*situations_, QVariant()); }); });

    // --- data -------------------------------------------------------------------
    attempt([this] {
        // One attempt covers the whole sequence, so a failure leaves the later datasets closed.
        // The screen is still shown, with what could be opened.
        ministries_->reloadFunctions();
        subFunctions_->open();
        minSubFunctions_->open();
        situations_->open();
        members_->open();
        networks_->open();
    });
    // Called by hand because with no member in the view, or after a failed open, the register
    // sends no currentMemberChanged.
    MemberChange();
    showCounter();
    resize(sizeHint());
}

TFCadMem::~TFCadMem() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// ------------------------------------------------------------------ showing

void TFCadMem::MemberChange() {
    // The colour is set here and not in MemberValueChange, so a newly picked situation takes its
    // colour when save or cancel reports the member again.
    colourName();
    showAge();
    showPhoto();
    LblLider->setText(family_->leaderName());
}

void TFCadMem::MemberValueChange(int field) {
    const Dataset& member = members_->member();
    // field is an index into the row's fields; the test for a negative value must come before
    // fieldInfo is asked.
    const QString name = field >= 0 ? member.fieldInfo(field).name : QString();
    if (field < 0 || name == QLatin1String("DataNascimento"))
        showAge();
    if (field < 0 || name == kFoto)
        showPhoto();
    if (field < 0 || name == QLatin1String("Fone") || name == QLatin1String("Celular")) {
        LblFone->setText(member.text(QStringLiteral("Fone")));
        LblCelular->setText(member.text(QStringLiteral("Celular")));
    }
}

void TFCadMem::showAge() {
    // Read from the row and not from the date control, so the age follows whatever set the field.
    // A missing date empties both the age and the birthday.
    const QDate birth = members_->member().value(QStringLiteral("DataNascimento")).toDate();
    EdtIdade->setText(birth.isValid() ? memberrules::ageText(birth, tab_.today()) : QString());
    LblAniversario->setText(birth.isValid() ? birth.toString(QStringLiteral("dd/MM")) : QString());
}

void TFCadMem::showPhoto() {
    // The picture follows the field; the hint names the file.
    ImgFoto->setToolTip(members_->member().text(kFoto));
}

void TFCadMem::showCounter() {
    // Padded to at least three digits: 7 members show as "007", 1234 as "1234".
    PnlQuantidade->setText(QStringLiteral("%1").arg(members_->count(), 3, 10, QLatin1Char('0')));
}

void TFCadMem::colourName() {
    static const QHash<int, QColor> colours = {
        {1, Qt::black}, {2, QColor(0, 128, 0)}, {3, Qt::blue}, {4, Qt::red}};
    const int situation = members_->member().asInt(QStringLiteral("CdSituEcl1"));
    if (!colours.contains(situation))
        return;  // any other situation keeps the colour it had
    QPalette p = LblNome->palette();
    p.setColor(QPalette::WindowText, colours.value(situation));
    LblNome->setPalette(p);
}

void TFCadMem::GridFamiliaChange() {
    const Dataset& rows = family_->members();
    // An empty path clears the picture, so a family without rows does not keep the photo of the
    // one before.
    ImgFotoFamilia->setPath(rows.isOpen() && !rows.isEmpty() ? rows.text(kFoto) : QString());
}

// ------------------------------------------------------------------ tool bar

void TFCadMem::ToolNovoClick() {
    startNewMember(true);
}

QString TFCadMem::visitorKeyHint() {
    return QStringLiteral("F5: trazer os dados de um visitante para este novo membro");
}

void TFCadMem::startNewMember(bool reuseFree) {
    if (members_->isEditing())
        return;
    CbArquivoMorto->setChecked(false);
    if (!attempt([this, reuseFree] { members_->startNew(reuseFree); }))
        return;
    PageControl->setCurrentIndex(General);
    if (auto* name = findChild<DbLineEdit*>(QStringLiteral("EdtNome"))) {
        // Nothing else tells the user how a visitor becomes a member.
        const QString hint = visitorKeyHint();
        name->setToolTip(hint);
        name->setPlaceholderText(hint);
        name->setFocus();
        QStatusTipEvent tip(hint);
        QCoreApplication::sendEvent(name, &tip);
    }
    showCounter();
}

void TFCadMem::showNotice(const MemberNotice& notice) {
    // Called from inside save: the age warning comes before the later checks and the writing, the
    // archive notice after the commit.
    desktop().message(kindOf(notice.kind), appTitle(), notice.text, Desktop::Ok, Desktop::Ok, this);
    if (!notice.field.isEmpty())
        focusField(notice.field, &members_->member());
}

bool TFCadMem::ToolSalvarClick() {
    // Nothing to save counts as success; the return value answers whether the caller may go on.
    if (!members_->isEditing())
        return true;
    try {
        members_->save([this](const MemberNotice& notice) { showNotice(notice); });
    } catch (const RuleError& e) {
        desktop().message(Desktop::Kind::Information, appTitle(), e.message(), Desktop::Ok,
                          Desktop::Ok, this);
        // The member is still in editing after a refusal, so the user can correct this field and
        // save again.
        focusField(e.field(), &members_->member());
        return false;
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
    CbArquivoMorto->setChecked(members_->showsDeadArchive());
    showCounter();
    return true;
}

void TFCadMem::ToolCancelarClick() {
    attempt([this] { members_->cancel(); });
    showCounter();
}

void TFCadMem::ToolPesquisarClick() {
    ScreenHost* host = screenHost();
    if (!host)
        return;
    if (auto* search =
            dynamic_cast<MemberSearchLink*>(host->openScreen(QStringLiteral("TFConsMembros"))))
        search->showRegisterButtons(true);
}

void TFCadMem::ToolImprimirFichaClick() {
    const QVariant registro = members_->registro();
    // A member in a new row has no number yet, and the sheet is looked up by number.
    if (registro.isNull()) {
        desktop().information(noRecordsMessage(), appTitle(), this);
        return;
    }
    attempt([this, &registro] {
        MemberSheets sheets(membersheet::rows(tab_.db(), {registro}), reportChurch(*tab_.TbOrvel),
                            sheetPastors(*tab_.TbOrvel));
        previewSecretaryReport(sheets.report(), noRecordsMessage(), this);
    });
}

void TFCadMem::ToolImprimirListaClick() {
    attempt([this] {
        // The printed list follows the view on the screen: the dead archive when it is shown,
        // otherwise the current members.
        const auto which = members_->showsDeadArchive() ? memberlist::Members::DeadArchive
                                                        : memberlist::Members::Current;
        MemberListReport list(memberlist::rows(tab_.db(), which), reportChurch(*tab_.TbOrvel),
                              MemberListReport::defaultTitle(which));
        previewSecretaryReport(list.report(), noRecordsMessage(), this);
    });
}

void TFCadMem::openScreen(const QString& id) {
    if (ScreenHost* host = screenHost())
        host->openScreen(id);
}

// ------------------------------------------------------------------ left column

void TFCadMem::BtnInserirFotoClick() {
    PageControl->setCurrentIndex(General);
    Dataset& member = members_->member();
    // Editing starts before the dialog opens, so no file is asked for when the member cannot be
    // edited. Closing the dialog without a choice leaves the member in editing.
    if (!attempt([&member] { member.edit(); }))
        return;
    const QString path = desktop().openFileName(
        QStringLiteral("Inserir Foto"), QString(),
        QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp);;GIF (*.gif);;JPEG (*.jpg *.jpeg);;"
                       "BMP (*.bmp)"),
        this);
    if (path.isEmpty())
        return;
    // The length is tested on the form that is stored, after the separators are converted. A path
    // of exactly 100 characters is accepted.
    const QString stored = QDir::toNativeSeparators(path);
    // A path cut short would name another file, or none.
    if (stored.size() > kPhotoPathWidth) {
        desktop().warning(QStringLiteral("O caminho da foto tem mais de %1 caracteres. Guarde a "
                                         "foto numa pasta de caminho mais curto.")
                              .arg(kPhotoPathWidth),
                          appTitle(), this);
        return;
    }
    attempt([&member, &stored] { member.setValue(kFoto, stored); });
}

void TFCadMem::BtnLimparFotoClick() {
    Dataset& member = members_->member();
    if (member.text(kFoto).trimmed().isEmpty()) {
        desktop().information(QStringLiteral("Caminho inexistente!"), appTitle(), this);
        return;
    }
    // Only the path in the member's row is emptied; the picture file stays on the disk.
    if (!desktop().confirm(QStringLiteral("Deseja realmente limpar o caminho para foto??"),
                           appTitle(), Desktop::Yes | Desktop::No, this))
        return;
    attempt([&member] { member.setValue(kFoto, QVariant()); });
}

void TFCadMem::CbArquivoMortoClick() {
    attempt([this] { members_->setShowDeadArchive(CbArquivoMorto->isChecked()); });
    // The register ignores the change while a member is edited, so the box is set from the view
    // really shown and not from the click.
    CbArquivoMorto->setChecked(members_->showsDeadArchive());
    showCounter();
}

void TFCadMem::BtnOrdemAlfabeticaClick() {
    attempt([this] { members_->setOrder(MemberRegister::Order::ByName); });
    // A click on a checkable button that is already down releases it, so both states are set by
    // hand to keep exactly one pressed.
    BtnOrdemAlfabetica->setChecked(true);
    BtnOrdemNumerica->setChecked(false);
}

void TFCadMem::BtnOrdemNumericaClick() {
    attempt([this] { members_->setOrder(MemberRegister::Order::ByNumber); });
    BtnOrdemAlfabetica->setChecked(false);
    BtnOrdemNumerica->setChecked(true);
}

// ------------------------------------------------------------------ tabs

void TFCadMem::PageControlChange(int page) {
    if (changingPage_)
        return;
    // The list page moves between members, which the register does not follow during an edit, so
    // the page is refused until the member is saved or cancelled.
    if (page == List && members_->isEditing()) {
        QApplication::beep();
        desktop().information(QStringLiteral("Salve ou cancele as alterações para usar a lista!"),
                              appTitle(), this);
        // Going back to the former page sends currentChanged again; the flag makes that second
        // call return at once. previousPage_ still holds the page the user came from.
        changingPage_ = true;
        PageControl->setCurrentIndex(previousPage_);
        changingPage_ = false;
        return;
    }
    attempt([this, page] {
        // Ministry and family rows are open only while their tab is in front, which saves reading
        // them for each member passed in the list. The page left is closed before the new one is
        // opened.
        if (previousPage_ == Ministries && page != Ministries)
            ministries_->close();
        if (previousPage_ == Family && page != Family)
            family_->close();
        if (page == Ministries)
            ministries_->open();
        if (page == Family) {
            family_->open();
            GridFamiliaChange();
        }
        if (page == List) {
            // The list page is shown by name, so an order by number chosen before is dropped and
            // the buttons follow.
            members_->setOrder(MemberRegister::Order::ByName);
            BtnOrdemAlfabetica->setChecked(true);
            BtnOrdemNumerica->setChecked(false);
        }
    });
    // Set even when the attempt failed, because the tab has changed by then and the next change
    // must close what belongs to this page.
    previousPage_ = page;
}

void TFCadMem::checkDateOnExit(DbDateEdit* edit) {
    const QString field = edit->fieldLink()->field();
    const QDate value = edit->date();
    const QDate today = tab_.today();
    if (field == QLatin1String("DataNascimento")) {
        showAge();
        // A warning only: the date stays as typed and the focus may leave the field, unlike a date
        // in the future.
        if (memberrules::olderThan120(value, today))
            desktop().warning(QStringLiteral("Esta pessoa tem mais de 120 anos?"), appTitle(),
                              this);
    }
    const QString message = memberrules::futureDateMessage(field, value, today);
    if (message.isEmpty())
        return;
    // The date is not emptied. For birth and wedding the save refuses it again, so the message
    // here is an early notice.
    desktop().warning(message, appTitle(), this);
    // Back into the field once the focus change in progress is over.
    QTimer::singleShot(0, edit, [edit] { edit->setFocus(Qt::OtherFocusReason); });
}

void TFCadMem::SituacaoPrincipalChange() {
    // The ecclesiastical situation belongs to the main one.
    attempt([this] { members_->member().setValue(QStringLiteral("CdSituEcl2"), 0); });
}

void TFCadMem::CredencialChange() {
    // Picking a credential also marks it for printing; BtnLimparCredencialClick takes the mark
    // away.
    attempt([this] { members_->member().setValue(QStringLiteral("PrintCredencial"), true); });
}

void TFCadMem::FuncaoPrincipalChange(const QString& subField, Dataset* row) {
    // A sub-function belongs to one main function, so the old choice is emptied when the main one
    // is picked.
    attempt([row, &subField] { row->setValue(subField, QVariant()); });
}

void TFCadMem::SubFuncaoChange(DbLookupCombo* main, const QString& mainField,
                               const QString& subField, Dataset* row) {
    // Null converts to 0, so a missing main function and a stored 0 are treated alike: the pick
    // just made is undone and the focus goes to the main combo.
    if (row->value(mainField).toInt() != 0)
        return;
    attempt([row, &subField] { row->setValue(subField, QVariant()); });
    desktop().information(QStringLiteral("Escolha primeiro a Função Principal"), appTitle(), this);
    main->setFocus();
}

void TFCadMem::narrowList(QObject* combo, bool narrow) {
    Dataset* list = nullptr;
    QVariant main;
    // Each dependent combo has its own list and its own field that decides what is offered. For
    // another object list stays null and nothing happens.
    if (combo == CmbSituacao2) {
        list = situations_;
        main = members_->member().value(QStringLiteral("CdSituEcl1"));
    } else if (combo == CmbFuncao2) {
        list = subFunctions_;
        main = members_->member().value(QStringLiteral("CdFuncEcl1"));
    } else if (combo == CmbMinFuncao2) {
        list = minSubFunctions_;
        main = ministries_->view().value(QStringLiteral("CdFuncEcles1"));
    }
    if (!list)
        return;
    // A null given to narrowTo would lift the restriction and offer the whole list, so a missing
    // main value is replaced by 0 before the call.
    if (narrow && main.isNull())
        main = 0;  // nothing chosen above: nothing to choose from
    attempt([list, narrow, &main] { memberlists::narrowTo(*list, narrow ? main : QVariant()); });
}

void TFCadMem::BtnLimparCredencialClick() {
    Dataset& member = members_->member();
    attempt([&member] {
        // The functions go together with the credential, so one click clears all that the
        // credential was filled with here.
        member.setValue(QStringLiteral("CdCredencial"), QVariant());
        member.setValue(QStringLiteral("CdFuncEcl1"), QVariant());
        member.setValue(QStringLiteral("CdFuncEcl2"), QVariant());
        member.setValue(QStringLiteral("PrintCredencial"), false);
    });
}

void TFCadMem::BtnAcessarClick() {
    attempt([this] {
        const QUrl page = networks_->pageToOpen();
        // Without a valid page to open, the button does nothing.
        if (page.isValid())
            desktop().openUrl(page);
    });
}

void TFCadMem::BtnFuncaoCredencialClick() {
    attempt([this] { ministries_->useForCredential(); });
}

void TFCadMem::BtnFamiliasClick() {
    openScreen(QStringLiteral("TFFamilias"));
    close();
}

void TFCadMem::removeDetailRow(Dataset* dataset) {
    // A row still being inserted is not in the table yet, so there is nothing to delete.
    if (!dataset->isOpen() || dataset->isEmpty() || dataset->state() == Dataset::State::Insert)
        return;
    if (!desktop().confirm(QStringLiteral("Excluir registro?"), appTitle(),
                           Desktop::Yes | Desktop::No, this))
        return;
    attempt([dataset] { dataset->remove(); });
}

void TFCadMem::LblEnderecoClick() {
    ScreenHost* host = screenHost();
    if (!host)
        return;
    if (auto* copy =
            dynamic_cast<AddressCopyLink*>(host->openScreen(QStringLiteral("TFCopiaEndereco"))))
        copy->setTarget(this);
}

void TFCadMem::LblCepClick() {
    ScreenHost* host = screenHost();
    if (!host)
        return;
    if (auto* ceps = qobject_cast<TFCeps*>(host->openScreen(QStringLiteral("TFCeps"))))
        ceps->offerMemberTransfer(&members_->member());
}

void TFCadMem::LblReligiaoClick() {
    showReligiaoRegister(tab_, this);
}

// ------------------------------------------------------------------ other screens

bool TFCadMem::GoToMember(const QVariant& registro) {
    // Stays false when the attempt fails, so the caller can't tell an error from a member missing
    // in the view.
    bool found = false;
    attempt([this, &registro, &found] { found = members_->goTo(registro); });
    return found;
}

void TFCadMem::TransferVisitor(const memberrules::VisitorData& visitor) {
    // copyVisitor refuses unless a member is being added or changed; the visitor register then
    // stays open and nothing has been copied.
    if (!attempt([this, &visitor] { memberrules::copyVisitor(visitor, members_->member()); }))
        return;
    // Makes the date control read its field again, so that it shows the date just copied into the
    // row.
    EdtDataNascimento->fieldLink()->reload();
    desktop().information(QStringLiteral("Dados Transferidos!"), appTitle(), this);
    if (ScreenHost* host = screenHost())
        if (Screen* visitors = host->openedScreen(QStringLiteral("TFVisitas")))
            visitors->close();
}

void TFCadMem::CopyAddress(const memberrules::AddressData& address) {
    attempt([this, &address] { memberrules::copyAddress(address, members_->member()); });
}

// ------------------------------------------------------------------ keys, closing

bool TFCadMem::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) &&
        (watched == CmbSituacao2 || watched == CmbFuncao2 || watched == CmbMinFuncao2)) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the drop-down or switching windows also moves the focus. Without this test the
        // list would be widened just as its drop-down opens.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            narrowList(watched, type == QEvent::FocusIn);
    } else if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
               watched == QApplication::focusWidget() && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->window() == window()) {
        // Qt hands an ignored key press on to the parent widgets, so the focus test above lets it
        // count once. The window test keeps out keys typed in other windows.
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out, so Insert on the numeric keypad works too; with Ctrl,
        // Shift or Alt the key is left to others.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int k = key->key();
        const bool ours =
            plain && (k == Qt::Key_F12 || k == Qt::Key_Insert ||
                      (k == Qt::Key_F5 && watched->objectName() == QLatin1String("EdtNome")));
        if (ours) {
            // These keys are the register's, not the main window's shortcuts.
            event->accept();
            // Accepting the override makes Qt send the key as an ordinary key press instead of
            // running a shortcut. The action waits for that press, otherwise it would run twice.
            if (type == QEvent::ShortcutOverride)
                return true;
            // Insert starts a blank member, or saves when ToolNovo is disabled. F5 in the name
            // opens the visitor register only while a member is being added, but is swallowed in
            // either case.
            if (k == Qt::Key_F12)
                ToolSalvarClick();
            else if (k == Qt::Key_Insert)
                // A blank row, never a free record taken over.
                ToolNovo->isEnabled() ? startNewMember(false) : void(ToolSalvarClick());
            else if (members_->isAdding())
                if (ScreenHost* host = screenHost())
                    host->openScreen(QStringLiteral("TFVisitas"), QStringLiteral("TransfDados"));
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

bool TFCadMem::queryClose() {
    if (members_->isEditing()) {
        const Desktop::Button answer =
            desktop().message(Desktop::Kind::Question, appTitle(),
                              QStringLiteral("Deseja Salvar as Alterações Atuais?"),
                              Desktop::Yes | Desktop::No, Desktop::NoButton, this);
        // A refused save keeps the screen open, so nothing typed is lost.
        if (answer == Desktop::Yes && !ToolSalvarClick())
            return false;
        // After a good save the member is no longer in editing and this is skipped; with the
        // answer No it drops the changes.
        if (members_->isEditing())
            members_->cancel();
    }
    // Unsaved ministry and network rows are dropped without a question, as the answer above
    // concerns the member's own row.
    for (Dataset* detail : {&ministries_->view(), &networks_->view()})
        if (detail->isEditing())
            detail->cancel();
    return true;
}
