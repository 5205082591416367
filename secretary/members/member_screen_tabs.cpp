// The controls of "Cadastro de Membros", tab by tab. What they do is in
// member_screen.cpp.

#include "members/member_screen.h"

#include "database/tab.h"
#include "members/dataset_jump.h"
#include "members/member_family_view.h"
#include "members/member_ministries.h"
#include "members/member_networks.h"
#include "members/member_register.h"
#include "members/register_links.h"

#include "data/dataset.h"
#include "register/cpf_marker.h"
#include "register/link_label.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_label.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A caption and its control in a grid of label/control pairs.
void put(QGridLayout* grid, int row, int column, QWidget* caption, QWidget* control, int span = 1) {
    // A null caption is allowed and leaves its cell empty; the control keeps its place one column
    // further on, so the rows of a grid still line up.
    if (caption)
        grid->addWidget(caption, row, column);
    // The control takes the column after its caption and covers span columns of one row. With
    // column 0 and span 5, as for "Nome *", the caption sits in column 0 and the control in
    // columns 1 to 5. A span that reaches the next pair's caption column would lay the two over
    // each other.
    grid->addWidget(control, row, column + 1, 1, span);
}

// Shared by the networks and ministries groups, whose navigators carry no delete button. The
// button comes back unconnected, so the caller must keep the pointer for the click handler to be
// attached. The parent owns it.
QToolButton* deleteButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(standardIcon(QStyle::SP_TrashIcon));
    button->setToolTip(QStringLiteral("Excluir"));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

// ------------------------------------------------------------------ helpers

QWidget* TFCadMem::caption(const QString& text, const QString& screenId) {
    // Without a screen id the caption is plain text. With one it becomes a link that opens the
    // register behind the field's list, which is what the "+" at the end of such captions tells
    // the user.
    if (screenId.isEmpty())
        return new QLabel(text, this);
    auto* link = new LinkLabel(text, this);
    // screenId is captured by value because the reference passed in need not outlive this call,
    // while the click comes much later.
    connect(link, &LinkLabel::clicked, this, [this, screenId] { openScreen(screenId); });
    return link;
}

// For captions whose click needs a handler of its own instead of opening a register by id, such as
// "Endereço +". The two overloads do not clash: a call with text alone can match the QString one
// and no other, since onClick has no default.
QWidget* TFCadMem::caption(const QString& text, void (TFCadMem::*onClick)()) {
    auto* link = new LinkLabel(text, this);
    connect(link, &LinkLabel::clicked, this, onClick);
    return link;
}

// Makes a text control bound to one field. With no dataset given it binds to the member, so
// members_ must exist before a tab is built. The object name comes from the field: "Fone" gives
// "EdtFone". Two datasets with a field of the same name would therefore give two controls the same
// name, and the caller must rename one.
DbLineEdit* TFCadMem::lineEdit(const QString& field, Dataset* dataset) {
    // The screen is a temporary parent. Adding the control to a page's layout moves it under that
    // page, so that it shows and hides with its tab; a control left out of a layout would stay on
    // the screen itself.
    auto* edit = new DbLineEdit(this);
    edit->setObjectName(QStringLiteral("Edt") + field);
    edit->bind(dataset ? dataset : &members_->member(), field);
    return edit;
}

// Works as lineEdit does, including the "Edt" name and the member as the default dataset, and adds
// a check for the member's own dates.
DbDateEdit* TFCadMem::dateEdit(const QString& field, Dataset* dataset) {
    auto* edit = new DbDateEdit(this);
    edit->setObjectName(QStringLiteral("Edt") + field);
    edit->bind(dataset ? dataset : &members_->member(), field);
    // Dates of the member are checked when the user leaves the control. Those bound to a dataset
    // passed in, such as the ministries' DataInicio, get no such check here. Passing the member's
    // dataset explicitly would also lose it.
    if (!dataset)
        connect(edit, &DbDateEdit::exited, this, [this, edit] { checkDateOnExit(edit); });
    return edit;
}

// Makes a combo that offers the rows of list and is bound to field in dataset, or in the member
// when dataset is null. The list pointer is used at once, so it must be set before the tab is
// built. objectName replaces the default "Cmb" + field, which is needed when two combos are bound
// to the same field.
DbLookupCombo* TFCadMem::lookup(const QString& field, Dataset* list, Dataset* dataset,
                                const QString& objectName) {
    auto* combo = new DbLookupCombo(this);
    combo->setObjectName(objectName.isEmpty() ? QStringLiteral("Cmb") + field : objectName);
    // The column names are fixed, so a dataset used as a list here must have the fields Cod and
    // Nome.
    combo->setListSource(list, QStringLiteral("Cod"), QStringLiteral("Nome"));
    combo->bind(dataset ? dataset : &members_->member(), field);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return combo;
}

// Makes the ">>" button that leads to the following tab. It works out its position from the number
// of tabs already in PageControl, so a page must be built before it is added, and the pages must
// be built and added one by one in the order of the Page enum.
QWidget* TFCadMem::nextPageButton(QWidget* page) {
    auto* button = new QPushButton(QStringLiteral(">>"), page);
    // The count is that of the pages added so far: 0 while General is built, which gives
    // "BtnProxima0", and 6 for List, which gives "BtnProxima6".
    button->setObjectName(QStringLiteral("BtnProxima%1").arg(PageControl->count()));
    button->setToolTip(QStringLiteral("Próxima Tela"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter pressed in a
    // field could then click it. The other push buttons on these tabs are set the same way.
    button->setAutoDefault(false);
    // The target is fixed now, while the page is still outside PageControl and the count equals
    // its future index. Building General, the count is 0 and the target 1.
    const int next = PageControl->count() + 1;
    // The remainder is taken at the click, when the seven tabs are in place. List has target 7,
    // and 7 % 7 = 0 leads back to General; Personal has target 2, and 2 % 7 stays 2. Taken while
    // building, it would divide by zero on the first page.
    connect(button, &QPushButton::clicked, this,
            [this, next] { PageControl->setCurrentIndex(next % PageControl->count()); });
    return button;
}

// ------------------------------------------------------------------ frame

void TFCadMem::buildToolBar() {
    // The actions appear in the order they are added here. Tabelas and Imprimir have no handler of
    // their own and serve to open a menu.
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->setIconSize(QSize(24, 24));
    ToolNovo = ToolBar->addAction(standardIcon(QStyle::SP_FileIcon),
                                  QStringLiteral("Novo registro"), this, &TFCadMem::ToolNovoClick);
    ToolCancelar =
        ToolBar->addAction(standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancelar"),
                           this, &TFCadMem::ToolCancelarClick);
    // The lambda drops the result of ToolSalvarClick: after a refused save the toolbar has nothing
    // further to do, as the member simply stays in editing.
    ToolSalvar = ToolBar->addAction(standardIcon(QStyle::SP_DialogSaveButton),
                                    QStringLiteral("Salvar"), this, [this] { ToolSalvarClick(); });

    MenuTabelas = new QMenu(this);
    // Menu text and register id, in menu order. A pair with empty text stands for a separator, so
    // an entry without text would lose its action.
    const QList<QPair<QString, QString>> tables = {
        {QStringLiteral("Bairro"), RegisterIds::Bairro},
        {QStringLiteral("Cidade"), RegisterIds::Cidade},
        {QStringLiteral("CEP"), RegisterIds::Ceps},
        {QString(), QString()},
        {QStringLiteral("Nivel Escolar"), RegisterIds::NivelEscolar},
        {QStringLiteral("Estado Civil"), RegisterIds::EstadoCivil},
        {QStringLiteral("Profissão"), RegisterIds::Profissao},
        {QStringLiteral("Nacionalidade"), RegisterIds::Nacionalidade},
        {QString(), QString()},
        {QStringLiteral("Funções"), RegisterIds::FuncEcles},
        {QStringLiteral("Motivo Admissão"), RegisterIds::Admissao},
        {QStringLiteral("Motivo Remoção"), RegisterIds::Remocao},
        {QStringLiteral("Situação do Membro"), RegisterIds::SituEclesia},
    };
    // The init capture id = id copies the string into the lambda. The list is local and gone when
    // the menu is used, so a reference would dangle, and a structured binding cannot be captured
    // by plain name before C++20.
    for (const auto& [text, id] : tables) {
        // The text is tested first, so a separator's empty id is not looked at. CEP goes through
        // LblCepClick, the same handler as the "Cod. Postal +" caption on the first tab, and the
        // remaining entries open their register by id.
        if (text.isEmpty())
            MenuTabelas->addSeparator();
        else if (id == RegisterIds::Ceps)
            MenuTabelas->addAction(text, this, &TFCadMem::LblCepClick);
        else
            MenuTabelas->addAction(text, this, [this, id = id] { openScreen(id); });
    }
    ToolTabelas = ToolBar->addAction(standardIcon(QStyle::SP_FileDialogDetailedView),
                                     QStringLiteral("Tabelas"));
    ToolTabelas->setMenu(MenuTabelas);
    // A tool button with a menu waits for a long press by default. As this action does nothing
    // when clicked, InstantPopup is needed for a plain click to open the menu. The mode belongs to
    // the button, not the action, hence the search for the widget.
    if (auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(ToolTabelas)))
        b->setPopupMode(QToolButton::InstantPopup);

    ToolPesquisar =
        ToolBar->addAction(standardIcon(QStyle::SP_FileDialogContentsView),
                           QStringLiteral("Pesquisar"), this, &TFCadMem::ToolPesquisarClick);
    MenuImprimir = new QMenu(this);
    MenuImprimir->addAction(QStringLiteral("Ficha do Membro"), this,
                            &TFCadMem::ToolImprimirFichaClick);
    MenuImprimir->addAction(QStringLiteral("Lista de Membros"), this,
                            &TFCadMem::ToolImprimirListaClick);
    ToolImprimir =
        ToolBar->addAction(standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Imprimir"));
    ToolImprimir->setMenu(MenuImprimir);
    // Same as for Tabelas: the action has no click of its own, so the menu must open at once.
    if (auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(ToolImprimir)))
        b->setPopupMode(QToolButton::InstantPopup);
    // Goes through QWidget::close, so leaving from the toolbar raises a close event as closing the
    // window does, and that event can still be refused.
    ToolSair = ToolBar->addAction(standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("Sair"), this, &QWidget::close);
}

// Builds the column of photo, quick facts, dead archive switch and record counter. It belongs to
// no tab, so it takes no part in the page count that nextPageButton relies on.
QWidget* TFCadMem::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    ImgFoto = new DbPicture(column);
    ImgFoto->setObjectName(QStringLiteral("ImgFoto"));
    // The fixed size keeps the column from changing width between members with large, small or no
    // photos. The family tab's photo uses the same 100 by 130.
    ImgFoto->setFixedSize(100, 130);
    ImgFoto->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ImgFoto->setFrameShape(QFrame::Box);
    // Bound to the member, so the picture goes with the current record. The personal tab binds a
    // text control to this same Foto field.
    ImgFoto->bind(&members_->member(), QStringLiteral("Foto"));
    layout->addWidget(ImgFoto, 0, Qt::AlignHCenter);

    auto* photoButtons = new QHBoxLayout;
    BtnInserirFoto = new QPushButton(standardIcon(QStyle::SP_DirOpenIcon), QString(), column);
    BtnInserirFoto->setObjectName(QStringLiteral("BtnInserirFoto"));
    BtnInserirFoto->setToolTip(QStringLiteral("Inserir Foto"));
    BtnLimparFoto =
        new QPushButton(standardIcon(QStyle::SP_LineEditClearButton), QString(), column);
    BtnLimparFoto->setObjectName(QStringLiteral("BtnLimparFoto"));
    BtnLimparFoto->setToolTip(QStringLiteral("Limpar Foto"));
    // The buttons have an icon and no text, so the tooltips set above are what names them to the
    // user.
    for (QPushButton* b : {BtnInserirFoto, BtnLimparFoto}) {
        b->setAutoDefault(false);
        photoButtons->addWidget(b);
    }
    layout->addLayout(photoButtons);

    auto* facts = new QGridLayout;
    // These three are plain labels with no binding. They do not follow the current member by
    // themselves, and their text has to be set again when the member or the underlying value
    // changes.
    LblAniversario = new QLabel(column);
    LblAniversario->setObjectName(QStringLiteral("LblAniversario"));
    LblFone = new QLabel(column);
    LblFone->setObjectName(QStringLiteral("LblFone"));
    LblCelular = new QLabel(column);
    LblCelular->setObjectName(QStringLiteral("LblCelular"));
    facts->addWidget(new QLabel(QStringLiteral("Aniversário"), column), 0, 0);
    facts->addWidget(LblAniversario, 0, 1);
    facts->addWidget(new QLabel(QStringLiteral("Fone"), column), 1, 0);
    facts->addWidget(LblFone, 1, 1);
    facts->addWidget(new QLabel(QStringLiteral("Celular"), column), 2, 0);
    facts->addWidget(LblCelular, 2, 1);
    layout->addLayout(facts);

    CbArquivoMorto = new QCheckBox(QStringLiteral("Visualizar Arquivo Morto"), column);
    CbArquivoMorto->setObjectName(QStringLiteral("CbArquivoMorto"));
    layout->addWidget(CbArquivoMorto);
    // Not bound either: "000" is what shows until a count is written to it.
    PnlQuantidade = new QLabel(QStringLiteral("000"), column);
    PnlQuantidade->setObjectName(QStringLiteral("PnlQuantidade"));
    PnlQuantidade->setToolTip(QStringLiteral("Quantidade de Registros"));
    PnlQuantidade->setFrameShape(QFrame::Panel);
    PnlQuantidade->setFrameShadow(QFrame::Sunken);
    PnlQuantidade->setAlignment(Qt::AlignCenter);
    layout->addWidget(PnlQuantidade);
    // Takes the spare height, so the column stays packed at the top when the window grows.
    layout->addStretch(1);
    return column;
}

// ------------------------------------------------------------------ tabs

QWidget* TFCadMem::buildGeneralTab() {
    // PageControl as parent gives the page an owner but does not make it a tab; that takes an
    // addTab or insertTab by the caller, which nextPageButton depends on.
    auto* page = new QWidget(PageControl);
    auto* grid = new QGridLayout(page);
    Dataset* cidades = tab_.TbCidade;

    put(grid, 0, 0, caption(QStringLiteral("Nome *")), lineEdit(QStringLiteral("Nome")), 5);
    put(grid, 1, 0, caption(QStringLiteral("Nosso nº")), lineEdit(QStringLiteral("Codigo")));
    DbLineEdit* registro = lineEdit(QStringLiteral("Registro"));
    // The number is shown for reading; typing into the control is refused although it is bound
    // like its neighbours.
    registro->setFieldReadOnly(true);
    put(grid, 1, 2, caption(QStringLiteral("Registro")), registro);
    put(grid, 1, 4, caption(QStringLiteral("Sexo *")),
        lookup(QStringLiteral("CdSexo"), tab_.TbSexo));

    EdtDataNascimento = dateEdit(QStringLiteral("DataNascimento"));
    put(grid, 2, 0, caption(QStringLiteral("Data Nasc.")), EdtDataNascimento);
    // The age is an ordinary line edit with no field behind it. It has to be worked out from the
    // birth date and written here again when the date or the member changes.
    EdtIdade = new QLineEdit(page);
    EdtIdade->setObjectName(QStringLiteral("EdtIdade"));
    EdtIdade->setReadOnly(true);
    // Keeps the computed value out of the Tab order, so the user goes straight on to the next
    // field that can be filled.
    EdtIdade->setFocusPolicy(Qt::NoFocus);
    EdtIdade->setToolTip(QStringLiteral("Dados gerados pelo sistema"));
    // Span 3 covers columns 3 to 5, the room of a third pair that this row does not have.
    put(grid, 2, 2, caption(QStringLiteral("Idade")), EdtIdade, 3);

    // This combo and the address city further down use the same cidades dataset as their list, so
    // whatever changes the rows of that list shows in both.
    put(grid, 3, 0, caption(QStringLiteral("Natural de +"), RegisterIds::Cidade),
        lookup(QStringLiteral("CdCidadeNasc"), cidades), 3);
    DbLineEdit* ufNasc = lineEdit(QStringLiteral("UF_Nasc"));
    // Keyboard and mouse focus skip the state, so it cannot be typed here, though it remains bound
    // and shows the field's value. UF_Cid below is handled the same way.
    ufNasc->setFocusPolicy(Qt::NoFocus);
    put(grid, 3, 4, caption(QStringLiteral("UF")), ufNasc);

    put(grid, 4, 0, caption(QStringLiteral("Estado Civil +"), RegisterIds::EstadoCivil),
        lookup(QStringLiteral("CdEstadoCivil"), tab_.TbEstadoCivil));
    EdtDataCasamento = dateEdit(QStringLiteral("DataCasamento"));
    put(grid, 4, 2, caption(QStringLiteral("Data Casamento")), EdtDataCasamento);
    put(grid, 4, 4, caption(QStringLiteral("Conjuge")), lineEdit(QStringLiteral("Conjuge")));
    // This row leaves the three-pair pattern to give two long names equal room: "Pai" has its
    // control in columns 1 and 2, "Mãe" its caption in column 3 and its control in 4 and 5.
    put(grid, 5, 0, caption(QStringLiteral("Pai")), lineEdit(QStringLiteral("Pai")), 2);
    put(grid, 5, 3, caption(QStringLiteral("Mãe")), lineEdit(QStringLiteral("Mae")), 2);

    // Clicking this caption copies an address from elsewhere and opens no register, hence the
    // overload that takes a handler and the tooltip that says so.
    QWidget* address = caption(QStringLiteral("Endereço +"), &TFCadMem::LblEnderecoClick);
    address->setToolTip(QStringLiteral("Copiar Endereço"));
    put(grid, 6, 0, address, lineEdit(QStringLiteral("Endereco")), 5);
    put(grid, 7, 0, caption(QStringLiteral("Bairro +"), RegisterIds::Bairro),
        lookup(QStringLiteral("CdBairro"), tab_.TbBairro));
    put(grid, 7, 2, caption(QStringLiteral("Cidade +"), RegisterIds::Cidade),
        lookup(QStringLiteral("CdCidade"), cidades));
    DbLineEdit* ufCid = lineEdit(QStringLiteral("UF_Cid"));
    ufCid->setFocusPolicy(Qt::NoFocus);
    put(grid, 7, 4, caption(QStringLiteral("UF")), ufCid);
    put(grid, 8, 0, caption(QStringLiteral("Cod. Postal +"), &TFCadMem::LblCepClick),
        lineEdit(QStringLiteral("Cep")));
    put(grid, 8, 2, caption(QStringLiteral("Fone")), lineEdit(QStringLiteral("Fone")));
    put(grid, 8, 4, caption(QStringLiteral("Celular")), lineEdit(QStringLiteral("Celular")));
    DbLineEdit* mail = lineEdit(QStringLiteral("Email"));
    mail->setToolTip(QStringLiteral("Endereço eletrônico"));
    put(grid, 9, 0, caption(QStringLiteral("E-mail")), mail, 5);
    // The field is edited again on the church tab. The default name would be "CmbCdSituEcl1" for
    // both combos, so each gets an explicit one.
    CmbSituacao1 = lookup(QStringLiteral("CdSituEcl1"), tab_.TbSituEclesia1, nullptr,
                          QStringLiteral("CmbSituacao1"));
    put(grid, 10, 0, caption(QStringLiteral("Situação Principal")), CmbSituacao1);
    put(grid, 10, 2, caption(QStringLiteral("Faixa Etária")),
        lookup(QStringLiteral("CdFaixaEtaria"), tab_.TbFaixaEtaria));
    // Span 4 ends at column 4 and leaves column 5 of this row free for the ">>" button. A span of
    // 5 would put the note under the button.
    put(grid, 11, 0, caption(QStringLiteral("Anotações")), lineEdit(QStringLiteral("Anotacoes")),
        4);
    // Kept as it was typed by older versions; nobody edits it any more.
    DbLineEdit* congregation = lineEdit(QStringLiteral("Congregacao"));
    // An explicit hide lasts: Qt does not show such a child again when its page is shown. The
    // control stays bound all the same.
    congregation->setVisible(false);
    grid->addWidget(congregation, 12, 1);
    // On the last row of fields: a row of its own would make the tab taller
    // than a notebook screen has room for.
    grid->addWidget(nextPageButton(page), 11, 5, Qt::AlignRight);
    // Row 12 holds nothing visible, so giving it the stretch sends spare height below the fields
    // and keeps the rows close together.
    grid->setRowStretch(12, 1);
    return page;
}

// Personal data above, the member's social networks below. The upper grid is bound to the member,
// while the networks group works on a dataset of its own and has its own navigator to post or
// cancel a row.
QWidget* TFCadMem::buildPersonalTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    put(grid, 0, 0, caption(QStringLiteral("Profissão +"), RegisterIds::Profissao),
        lookup(QStringLiteral("CdProfissao"), tab_.TbProfissao));
    put(grid, 0, 2, caption(QStringLiteral("Fone Comercial")),
        lineEdit(QStringLiteral("FoneComercial")));
    put(grid, 1, 0, caption(QStringLiteral("Local Trabalho")),
        lineEdit(QStringLiteral("LocalTrab")), 3);
    // Pairs here sit in columns 0 and 2, so the grid is four columns wide and a control with span
    // 3 fills the rest of a row.
    put(grid, 2, 0, caption(QStringLiteral("Nível Escolar +"), RegisterIds::NivelEscolar),
        lookup(QStringLiteral("CdNivelEscolar"), tab_.TbNivelEscolar));
    // Digits only: the mask keeps the dots and the dash, as the number is stored.
    auto* cpf = new DbMaskEdit(this);
    cpf->setObjectName(QStringLiteral("EdtCPF"));
    cpf->setEditMask(QStringLiteral("999.999.999-99;1;_"));
    cpf->bind(&members_->member(), QStringLiteral("CPF"));
    markInvalidCpf(cpf);
    put(grid, 2, 2, caption(QStringLiteral("C. P. F.")), cpf);
    put(grid, 3, 0, caption(QStringLiteral("Identidade")), lineEdit(QStringLiteral("Identidade")));
    put(grid, 3, 2, caption(QStringLiteral("Nacionalidade +"), RegisterIds::Nacionalidade),
        lookup(QStringLiteral("CdNacionalidade"), tab_.TbNacionalidade));
    put(grid, 4, 0, caption(QString::fromUtf8("Tipo Sanguínio")),
        lookup(QStringLiteral("CdSangue"), tab_.TbSangue));
    auto* voter = new DbMaskEdit(this);
    voter->setObjectName(QStringLiteral("EdtTituloEleitor"));
    // The middle part is 0 here and 1 for the CPF: the literals are left out of the stored value.
    // 1234 5678 9012 / 0001 / 0002 is kept as 12345678901200010002. Changing the flag would mix
    // two formats in the same column.
    voter->setEditMask(QStringLiteral("9999 9999 9999 / 9999 / 9999;0;_"));
    voter->bind(&members_->member(), QStringLiteral("TituloEleitor"));
    put(grid, 4, 2, caption(QStringLiteral("Titulo de Eleitor  /  Zona  /  Seção")), voter);
    // The same field as the picture in the left column, here as its text, so an edit in this
    // control also concerns the photo shown.
    put(grid, 5, 0, caption(QStringLiteral("Foto")), lineEdit(QStringLiteral("Foto")), 3);
    auto* children = new DbCheckBox(QStringLiteral("Tem Filho(a)"), this);
    children->setObjectName(QStringLiteral("ChkTemFilho"));
    children->bind(&members_->member(), QStringLiteral("TemFilho"));
    auto* grandchildren = new DbCheckBox(QStringLiteral("Tem Neto(a)"), this);
    grandchildren->setObjectName(QStringLiteral("ChkTemNeto"));
    grandchildren->bind(&members_->member(), QStringLiteral("TemNeto"));
    grid->addWidget(children, 6, 1);
    // The tab's ">>" ends this row rather than taking one of its own.
    auto* nextRow = new QHBoxLayout;
    // The row is left open at this point; its ">>" button is added at the end of the method.
    nextRow->addWidget(grandchildren);
    nextRow->addStretch(1);
    grid->addLayout(nextRow, 6, 3);

    // Social networks and blogs.
    Dataset* redes = &networks_->view();
    // The navigator, the two edits and the grid are bound to the same view, so they work on one
    // current row: moving in the grid changes what the edits show.
    auto* box = new QGroupBox(QStringLiteral("Redes Sociais / Blogs"), page);
    auto* boxLayout = new QGridLayout(box);
    // Deleting is not among these buttons. It goes through BtnExcluirRede beside the navigator, so
    // that the click can be handled by the screen.
    NavRedes = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                   DbNavigator::Insert | DbNavigator::Post | DbNavigator::Cancel,
                               box);
    NavRedes->setObjectName(QStringLiteral("NavRedes"));
    NavRedes->bind(redes);
    BtnExcluirRede = deleteButton(box, QStringLiteral("BtnExcluirRede"));
    auto* navRow = new QHBoxLayout;
    navRow->addWidget(NavRedes);
    navRow->addWidget(BtnExcluirRede);
    navRow->addStretch(1);
    boxLayout->addLayout(navRow, 0, 0, 1, 4);
    DbLineEdit* network = lineEdit(QStringLiteral("Nome"), redes);
    // lineEdit has named this control "EdtNome", which is already the member's name on the first
    // tab; a search by object name could return the wrong one.
    network->setObjectName(QStringLiteral("EdtRedeNome"));
    DbLineEdit* link = lineEdit(QStringLiteral("Link"), redes);
    link->setObjectName(QStringLiteral("EdtRedeLink"));
    put(boxLayout, 1, 0, caption(QStringLiteral("Rede")), network);
    put(boxLayout, 1, 2, caption(QStringLiteral("Link")), link);
    GridRedes = new DbGrid(box);
    GridRedes->setObjectName(QStringLiteral("GridRedes"));
    GridRedes->bind(redes, {QStringLiteral("Nome"), QStringLiteral("Link")});
    boxLayout->addWidget(GridRedes, 2, 0, 1, 4);
    BtnAcessar = new QPushButton(QStringLiteral("Acessar"), box);
    BtnAcessar->setObjectName(QStringLiteral("BtnAcessar"));
    BtnAcessar->setAutoDefault(false);
    // Added after the stretch of navRow, so it stands at the right end, apart from the navigator
    // and the delete button.
    navRow->addWidget(BtnAcessar);
    // Keeps a few lines of the grid visible when the tab is short, as the grid is what gives way
    // to the fields above.
    GridRedes->setMinimumHeight(60);
    layout->addWidget(box, 1);
    // Made last although it is shown above the group: the default Tab order follows creation, so
    // the networks are reached before the button that leaves the tab.
    nextRow->addWidget(nextPageButton(page));
    return page;
}

// Church data from baptism to removal, then the group that feeds the printed credential. The lists
// situations_ and subFunctions_ are passed on as pointers, so they must be created before this
// method runs.
QWidget* TFCadMem::buildChurchTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // Second view of the first tab's field: both combos are bound to CdSituEcl1 of the member, so
    // a value chosen in one is the value of the other.
    CmbSituacao3 = lookup(QStringLiteral("CdSituEcl1"), tab_.TbSituEclesia1, nullptr,
                          QStringLiteral("CmbSituacao3"));
    put(grid, 0, 0, caption(QStringLiteral("Situação Principal")), CmbSituacao3);
    // This list is the screen's own situations_ and not a table taken from tab_, so its rows can
    // be restricted without touching a table that other controls read.
    CmbSituacao2 = lookup(QStringLiteral("CdSituEcl2"), situations_);
    put(grid, 0, 2, caption(QStringLiteral("Situação Eclesiástica +"), RegisterIds::SituEclesia),
        CmbSituacao2);
    put(grid, 1, 0, caption(QStringLiteral("Data Batismo")),
        dateEdit(QStringLiteral("DataBatismo")));
    put(grid, 1, 2, caption(QStringLiteral("Pr. Oficiante")),
        lineEdit(QStringLiteral("PrOficiante")));
    // Caption and field differ: what the user sees as "Data de Conversão" is stored in DataBatEsp.
    // Look for the field name when tracing this value.
    put(grid, 2, 0, caption(QStringLiteral("Data de Conversão")),
        dateEdit(QStringLiteral("DataBatEsp")));
    put(grid, 3, 0, caption(QStringLiteral("Data Admissão")),
        dateEdit(QStringLiteral("DataAdmissao")));
    put(grid, 3, 2, caption(QStringLiteral("Admitido por +"), RegisterIds::Admissao),
        lookup(QStringLiteral("CdAdm"), tab_.TbAdmissao));
    put(grid, 4, 0, caption(QStringLiteral("Obs. Admissão")), lineEdit(QStringLiteral("ObsAdm")),
        3);
    // Here too the names differ: the removal date is kept in DataExclusao.
    put(grid, 5, 0, caption(QStringLiteral("Data Remoção")),
        dateEdit(QStringLiteral("DataExclusao")));
    put(grid, 5, 2, caption(QStringLiteral("Removido por +"), RegisterIds::Remocao),
        lookup(QStringLiteral("CdRem"), tab_.TbRemocao));
    put(grid, 6, 0, caption(QStringLiteral("Obs. Remoção")), lineEdit(QStringLiteral("ObsRem")), 3);
    put(grid, 7, 0,
        caption(QStringLiteral("Igreja / Religião Anterior +"), &TFCadMem::LblReligiaoClick),
        lookup(QStringLiteral("CdReligiaoAnterior"), tab_.TbReligiao), 3);

    auto* credential =
        new QGroupBox(QStringLiteral("  Dados para Impressão da Credencial  "), page);
    auto* credentialGrid = new QGridLayout(credential);
    CmbCredencial = lookup(QStringLiteral("CdCredencial"), tab_.TbCredencial);
    put(credentialGrid, 0, 0, caption(QStringLiteral("Credencial +"), RegisterIds::Credencial),
        CmbCredencial);
    auto* print = new DbCheckBox(QStringLiteral("PrintCredencial"), credential);
    print->setObjectName(QStringLiteral("ChkPrintCredencial"));
    print->bind(&members_->member(), QStringLiteral("PrintCredencial"));
    credentialGrid->addWidget(print, 0, 3);
    // The main functions come from ministries_, and the ministries tab uses the same list for its
    // own combo.
    CmbFuncao1 = lookup(QStringLiteral("CdFuncEcl1"), &ministries_->mainFunctions());
    put(credentialGrid, 1, 0, caption(QStringLiteral("Função Principal +"), RegisterIds::FuncEcles),
        CmbFuncao1);
    // The sub functions have one list here and another on the ministries tab. Each depends on the
    // main function chosen beside it, and with one shared list a choice made on one tab would
    // alter what the other offers.
    CmbFuncao2 = lookup(QStringLiteral("CdFuncEcl2"), subFunctions_);
    put(credentialGrid, 1, 2, caption(QStringLiteral("Sub Função +"), RegisterIds::FuncEcles),
        CmbFuncao2);
    BtnLimparCredencial = new QPushButton(QStringLiteral("Limpar"), credential);
    BtnLimparCredencial->setObjectName(QStringLiteral("BtnLimparCredencial"));
    BtnLimparCredencial->setAutoDefault(false);
    credentialGrid->addWidget(BtnLimparCredencial, 1, 4);
    // The group and the ">>" button share a row, with the stretch on the group, so the button
    // needs no height of its own.
    auto* credentialRow = new QHBoxLayout;
    credentialRow->addWidget(credential, 1);
    layout->addLayout(credentialRow);
    // The congregation list of older versions, kept but hidden.
    DbLookupCombo* congregation = lookup(QStringLiteral("CdCongreg"), tab_.TbCongreg);
    // Hidden but still bound to the member, like the old congregation text on the first tab.
    congregation->setVisible(false);
    layout->addWidget(congregation);
    layout->addStretch(1);
    credentialRow->addWidget(nextPageButton(page), 0, Qt::AlignBottom);
    return page;
}

// The member's ministries: a grid over the rows, the choice between current and earlier ones, and
// the controls that edit the current row. Grid, edits and navigator are bound to
// ministries_->view() and not to the member, so that row is posted or cancelled apart from the
// member's record.
QWidget* TFCadMem::buildMinistriesTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    Dataset* view = &ministries_->view();
    layout->addWidget(new QLabel(QStringLiteral("Ministérios Atuais"), page));
    GridMinisterios = new DbGrid(page);
    GridMinisterios->setObjectName(QStringLiteral("GridMinisterios"));
    GridMinisterios->bind(view, {QStringLiteral("Funcao_prin"), QStringLiteral("Funcao_sec"),
                                 QStringLiteral("DataConsag"), QStringLiteral("DataInicio"),
                                 QStringLiteral("DataFim")});
    layout->addWidget(GridMinisterios, 1);

    auto* choice = new QGroupBox(QStringLiteral(" Ministérios "), page);
    auto* choiceRow = new QHBoxLayout(choice);
    RbAtuais = new QRadioButton(QStringLiteral("Atuais"), choice);
    RbAtuais->setObjectName(QStringLiteral("RbAtuais"));
    // Set before a handler can be attached to the new button, so this first choice does not set
    // off a change of the view.
    RbAtuais->setChecked(true);
    RbAnteriores = new QRadioButton(QStringLiteral("Anteriores"), choice);
    RbAnteriores->setObjectName(QStringLiteral("RbAnteriores"));
    // A button group is exclusive by default: checking one button unchecks the other.
    auto* group = new QButtonGroup(choice);
    group->addButton(RbAtuais);
    group->addButton(RbAnteriores);
    choiceRow->addWidget(RbAtuais);
    choiceRow->addWidget(RbAnteriores);
    layout->addWidget(choice);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // The last argument binds the combo to the ministry row. Left out, lookup would bind it to the
    // member, where the credential's field is called CdFuncEcl1 and not CdFuncEcles1.
    CmbMinFuncao1 = lookup(QStringLiteral("CdFuncEcles1"), &ministries_->mainFunctions(), view);
    put(grid, 0, 0, caption(QStringLiteral("Função Principal +"), RegisterIds::FuncEcles),
        CmbMinFuncao1);
    // minSubFunctions_ must exist by now. It is the counterpart of subFunctions_ in the credential
    // group.
    CmbMinFuncao2 = lookup(QStringLiteral("CdFuncEcles2"), minSubFunctions_, view);
    put(grid, 0, 2, caption(QStringLiteral("Sub Função +"), RegisterIds::FuncEcles), CmbMinFuncao2);
    // Passing view also means that dateEdit does not attach the check on leaving the control; this
    // holds for the three dates of the ministry.
    put(grid, 1, 0, caption(QStringLiteral("Data Consagração")),
        dateEdit(QStringLiteral("DataConsag"), view));
    put(grid, 1, 2, caption(QStringLiteral("Data Inicio")),
        dateEdit(QStringLiteral("DataInicio"), view));
    put(grid, 2, 0, caption(QStringLiteral("Data Fim")), dateEdit(QStringLiteral("DataFim"), view));
    DbLineEdit* note = lineEdit(QStringLiteral("Obs"), view);
    put(grid, 2, 2, caption(QStringLiteral("Obs")), note);

    // As with the networks, there is no delete button in the set; BtnExcluirMinisterio stands next
    // to the navigator for that.
    NavMinisterios =
        new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                            DbNavigator::Post | DbNavigator::Cancel,
                        page);
    NavMinisterios->setObjectName(QStringLiteral("NavMinisterios"));
    NavMinisterios->bind(view);
    BtnExcluirMinisterio = deleteButton(page, QStringLiteral("BtnExcluirMinisterio"));
    BtnFuncaoCredencial = new QPushButton(QStringLiteral("Função Para Credencial"), page);
    BtnFuncaoCredencial->setObjectName(QStringLiteral("BtnFuncaoCredencial"));
    BtnFuncaoCredencial->setToolTip(
        QStringLiteral("Clique aqui para incluir função na credencial"));
    BtnFuncaoCredencial->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(NavMinisterios);
    row->addWidget(BtnExcluirMinisterio);
    row->addStretch(1);
    row->addWidget(BtnFuncaoCredencial);
    row->addWidget(nextPageButton(page));
    layout->addLayout(row);
    return page;
}

// Shows the family by way of family_: its members with their photo, and below them the relatives
// held in a second dataset. The controls here display data, and BtnFamilias is there to reach the
// family register.
QWidget* TFCadMem::buildFamilyTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QGridLayout(page);
    LblLider = new QLabel(page);
    LblLider->setObjectName(QStringLiteral("LblLider"));
    // font() gives a constant reference, so the bold face is set on a copy that is then handed
    // back. Starting from the label's font keeps its family and size.
    QFont strong = LblLider->font();
    strong.setBold(true);
    LblLider->setFont(strong);
    layout->addWidget(new QLabel(QStringLiteral("Líder:"), page), 0, 0);
    layout->addWidget(LblLider, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Membros da Família"), page), 1, 0, 1, 2);
    GridFamilia = new DbGrid(page);
    GridFamilia->setObjectName(QStringLiteral("GridFamilia"));
    GridFamilia->bind(&family_->members(), {QStringLiteral("Nome"), QStringLiteral("Parentesco")});
    layout->addWidget(GridFamilia, 2, 0, 1, 2);
    // Unlike ImgFoto this picture is not bound to a field, so it does not follow the grid by
    // itself and must be given a photo when the selected family member changes.
    ImgFotoFamilia = new DbPicture(page);
    ImgFotoFamilia->setObjectName(QStringLiteral("ImgFotoFamilia"));
    ImgFotoFamilia->setFixedSize(100, 130);
    ImgFotoFamilia->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ImgFotoFamilia->setFrameShape(QFrame::Box);
    layout->addWidget(ImgFotoFamilia, 2, 2, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("Outros Membros da Família"), page), 3, 0, 1, 2);
    GridOutros = new DbGrid(page);
    GridOutros->setObjectName(QStringLiteral("GridOutros"));
    // The birth date of a relative is in DataNasc, whereas the member's own is in DataNascimento;
    // the two datasets do not share field names.
    GridOutros->bind(&family_->relatives(), {QStringLiteral("Nome"), QStringLiteral("DataNasc"),
                                             QStringLiteral("Parentesco")});
    layout->addWidget(GridOutros, 4, 0, 1, 2);
    BtnFamilias = new QPushButton(QStringLiteral("Cadastro de Familias"), page);
    BtnFamilias->setObjectName(QStringLiteral("BtnFamilias"));
    BtnFamilias->setAutoDefault(false);
    layout->addWidget(BtnFamilias, 5, 0);
    layout->addWidget(nextPageButton(page), 5, 2, Qt::AlignRight);
    // Column 1 takes the extra width, so the grids grow with the window while the photo in column
    // 2 keeps its size.
    layout->setColumnStretch(1, 1);
    return page;
}

QWidget* TFCadMem::buildHistoryTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Histórico do Membro"), page));
    MemHistorico = new DbMemo(page);
    MemHistorico->setObjectName(QStringLiteral("MemHistorico"));
    // The history is a field of the member's record, so text typed here is saved or cancelled
    // together with the other tabs.
    MemHistorico->bind(&members_->member(), QStringLiteral("Historico"));
    layout->addWidget(MemHistorico, 1);
    layout->addWidget(nextPageButton(page), 0, Qt::AlignRight);
    return page;
}

QWidget* TFCadMem::buildListTab() {
    auto* page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    GridLista = new DbGrid(page);
    GridLista->setObjectName(QStringLiteral("GridLista"));
    // The grid is bound to list() and not to member(), which the edits use, so its columns must be
    // fields of that dataset.
    GridLista->bind(&members_->list(), {QStringLiteral("Registro"), QStringLiteral("Nome"),
                                        QStringLiteral("Fone"), QStringLiteral("Celular")});
    // Widths go by position: 70 for Registro, 300 for Nome and 120 for each phone. Adding or
    // moving a column above means changing this list too.
    GridLista->setColumnWidths({70, 300, 120, 120});
    layout->addWidget(GridLista, 1);
    layout->addWidget(nextPageButton(page), 0, Qt::AlignRight);
    return page;
}
