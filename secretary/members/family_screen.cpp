/*
 * Builds the screen on which members are sorted into families, and turns its buttons into calls on
 * a FamilyBook, which holds the four data views and does the database work. The constructor makes
 * the controls, binds them to the views, connects the signals and only then opens the book, so the
 * first load already finds its handlers in place. A change of state in a view runs updateLocks,
 * which decides what stays enabled, and a move among the leaders runs showLeader. The button
 * handlers run the book's methods inside attempt, after a question where a family is released or a
 * member leaves it.
 */
#include "members/family_screen.h"

#include "database/tab.h"
#include "members/family_report.h"
#include "members/family_rules.h"
#include "members/register_links.h"
#include "members/report_church.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "register/link_label.h"
#include "report/secretary_report_header.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared caption for the messages and questions of this screen.
QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

// For member rows, which enter and leave the views through the family buttons. Their navigators
// therefore offer neither insert nor delete, just saving or dropping a changed relationship.
const DbNavigator::Buttons kSaveCancel =
    DbNavigator::Buttons(DbNavigator::Post) | DbNavigator::Cancel;
// Delete is not among them: a relative is removed through BtnExcluirOutro, which asks first.
const DbNavigator::Buttons kRelativeButtons = DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                              DbNavigator::Insert | DbNavigator::Post |
                                              DbNavigator::Cancel;

}  // namespace

// book_ is built in the initialiser list because memberBox and buildRelatives take their views
// from it. The controls must exist before the signals are connected and the book is opened, as
// updateLocks uses the grids, combos, buttons and relativeControls_ without checking for null.
TFFamilias::TFFamilias(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), book_(new FamilyBook(tab, this)) {
    setObjectName(QStringLiteral("FFamilias"));
    setWindowTitle(QStringLiteral("Familias"));
    // The relationship table comes from the shared data module and feeds the four relationship
    // combos. It may be open already, so it is opened only when needed, and this screen does not
    // close it.
    if (!tab.TbParentesco->isOpen())
        attempt([&tab] { tab.TbParentesco->open(); });

    ToolBar = new QToolBar(this);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar->addAction(standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("Imprimir"),
                       this, &TFFamilias::ToolImprimirClick);
    ToolBar->addAction(standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sair"), this,
                       &QWidget::close);

    LblLider = new QLabel(this);
    LblLider->setObjectName(QStringLiteral("LblLider"));
    // The leader's name is drawn 1.6 times larger than normal: a 10 point font becomes 16 points.
    QFont large = LblLider->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    LblLider->setFont(large);

    // memberBox receives the grid, combo and navigator members by reference and fills them in, so
    // they hold nothing usable until these three calls have run.
    QGroupBox* without =
        memberBox(QStringLiteral("Membro sem Familia"), &book_->withoutFamily(), GridSemFamilia,
                  CmbParentescoSemFamilia, NavSemFamilia, QStringLiteral("SemFamilia"));
    QGroupBox* leaders =
        memberBox(QStringLiteral("Lider da Família"), &book_->leaders(), GridLideres,
                  CmbParentescoLider, NavLideres, QStringLiteral("Lider"));
    QGroupBox* family =
        memberBox(QStringLiteral("Membros da Família"), &book_->family(), GridFamilia,
                  CmbParentescoFamilia, NavFamilia, QStringLiteral("Familia"));

    BtnIncluirLider = new QPushButton(QStringLiteral("Incluir Lider"), this);
    BtnIncluirLider->setObjectName(QStringLiteral("BtnIncluirLider"));
    BtnIncluirFamilia = new QPushButton(QStringLiteral("Incluir na Família"), this);
    BtnIncluirFamilia->setObjectName(QStringLiteral("BtnIncluirFamilia"));
    BtnSairLideranca = new QPushButton(QStringLiteral("Sair da Liderança"), this);
    BtnSairLideranca->setObjectName(QStringLiteral("BtnSairLideranca"));
    BtnSairFamilia = new QPushButton(QStringLiteral("Sair da Família"), this);
    BtnSairFamilia->setObjectName(QStringLiteral("BtnSairFamilia"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BtnIncluirLider, BtnIncluirFamilia, BtnSairLideranca, BtnSairFamilia}) {
        // In a dialog, Enter can press an auto-default button. Switching that off keeps a stray
        // Enter from starting a family change.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* relationship = new LinkLabel(QStringLiteral("Parentesco +"), this);
    relationship->setObjectName(QStringLiteral("LblParentesco"));
    connect(relationship, &LinkLabel::clicked, this,
            [this] { openerOf(RegisterIds::Parentesco)(this); });
    buttons->addWidget(relationship);
    buttons->addStretch(1);

    auto* grid = new QGridLayout;
    // Members without a family fill the left column over two rows, the buttons stand in the
    // middle, and the leaders sit above the selected family on the right. The relatives run below
    // across all three columns.
    grid->addWidget(without, 0, 0, 2, 1);
    grid->addLayout(buttons, 0, 1, 2, 1);
    grid->addWidget(leaders, 0, 2);
    grid->addWidget(family, 1, 2);
    grid->addWidget(buildRelatives(), 2, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(ToolBar);
    layout->addWidget(LblLider);
    layout->addLayout(grid, 1);

    connect(BtnIncluirLider, &QPushButton::clicked, this, &TFFamilias::BtnIncluirLiderClick);
    connect(BtnIncluirFamilia, &QPushButton::clicked, this, &TFFamilias::BtnIncluirFamiliaClick);
    connect(BtnSairLideranca, &QPushButton::clicked, this, &TFFamilias::BtnSairLiderancaClick);
    connect(BtnSairFamilia, &QPushButton::clicked, this, &TFFamilias::BtnSairFamiliaClick);
    // An edit in one view changes what may be done in the others, so each of the four reports its
    // state to updateLocks.
    for (Dataset* view :
         {&book_->withoutFamily(), &book_->leaders(), &book_->family(), &book_->relatives()}) {
        connect(view, &Dataset::stateChanged, this, &TFFamilias::updateLocks);
        watchForUnsavedChanges(view);
    }
    // The label is all that needs updating here: FamilyBook itself makes the family and relatives
    // views follow the selected leader.
    connect(&book_->leaders(), &Dataset::currentChanged, this, &TFFamilias::showLeader);
    // Typing starts at the name of a new relative, whether the insert came from NavOutros or from
    // NavPainel in the side panel.
    connect(&book_->relatives(), &Dataset::stateChanged, this, [this] {
        if (book_->relatives().state() == Dataset::State::Insert)
            EdtOutroNome->setFocus();
    });

    attempt([this] { book_->open(); });
    // Both are called once by hand, so the label and locks have a proper starting state even if
    // opening the book sent no signal.
    showLeader();
    updateLocks();
    resize(860, 620);
}

// book_ is a child of the screen too, but not a widget, so this search leaves it for the base
// class to delete afterwards. The search stops at direct children because deleting a box also
// deletes the controls inside it; a recursive list would contain pointers already freed.
TFFamilias::~TFFamilias() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Makes one titled box with a grid, a relationship combo and a save/cancel navigator, all bound to
// the same view, so the combo edits the row selected in the grid. The three reference parameters
// hand the new controls back to the caller's members.
QGroupBox* TFFamilias::memberBox(const QString& title, Dataset* view, DbGrid*& grid,
                                 DbLookupCombo*& relationship, DbNavigator*& navigator,
                                 const QString& name) {
    auto* box = new QGroupBox(title, this);
    auto* layout = new QVBoxLayout(box);
    grid = new DbGrid(box);
    // Object names come from the suffix and can differ from the member names: "Lider" gives
    // GridLider and NavLider, while the members are GridLideres and NavLideres.
    grid->setObjectName(QStringLiteral("Grid") + name);
    grid->bind(view, {QStringLiteral("Nome"), QStringLiteral("Parentesco")});
    layout->addWidget(grid, 1);
    auto* row = new QHBoxLayout;
    relationship = new DbLookupCombo(box);
    relationship->setObjectName(QStringLiteral("CmbParentesco") + name);
    // The combo lists names but works with codes: Cod is the key that goes into the member's
    // CdParentesco, and Nome is the text shown.
    relationship->setListSource(tab_.TbParentesco, QStringLiteral("Cod"), QStringLiteral("Nome"));
    relationship->bind(view, QStringLiteral("CdParentesco"));
    navigator = new DbNavigator(kSaveCancel, box);
    navigator->setObjectName(QStringLiteral("Nav") + name);
    navigator->bind(view);
    row->addWidget(relationship, 1);
    row->addWidget(navigator);
    layout->addLayout(row);
    // The view is captured with the handler, so the same ParentescoChange serves all three member
    // boxes and knows which one was used.
    connect(relationship, &DbLookupCombo::keyPicked, this,
            [this, view] { ParentescoChange(view); });
    return box;
}

// Builds the relatives area: a grid with quick fields for name and birth date, plus a side panel
// with the remaining fields. Everything is bound to one dataset, so both sets of fields show and
// edit the same current row, and either navigator can save it.
QWidget* TFFamilias::buildRelatives() {
    Dataset* relatives = &book_->relatives();
    auto* box = new QGroupBox(this);
    auto* layout = new QGridLayout(box);
    auto* title = new LinkLabel(QStringLiteral("Outros Membros da Família +"), box);
    title->setObjectName(QStringLiteral("LblOutros"));
    connect(title, &LinkLabel::clicked, this, &TFFamilias::LblOutrosClick);
    layout->addWidget(title, 0, 0, 1, 2);
    GridOutros = new DbGrid(box);
    GridOutros->setObjectName(QStringLiteral("GridOutros"));
    GridOutros->bind(relatives, {QStringLiteral("Nome"), QStringLiteral("DataNasc"),
                                 QStringLiteral("Parentesco")});
    layout->addWidget(GridOutros, 1, 0, 1, 4);

    EdtOutroNome = new DbLineEdit(box);
    EdtOutroNome->setObjectName(QStringLiteral("EdtOutroNome"));
    EdtOutroNome->bind(relatives, QStringLiteral("Nome"));
    EdtOutroDataNasc = new DbDateEdit(box);
    EdtOutroDataNasc->setObjectName(QStringLiteral("EdtOutroDataNasc"));
    EdtOutroDataNasc->bind(relatives, QStringLiteral("DataNasc"));
    layout->addWidget(new QLabel(QStringLiteral("Nome"), box), 2, 0);
    layout->addWidget(EdtOutroNome, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("Data Nasc"), box), 2, 2);
    layout->addWidget(EdtOutroDataNasc, 2, 3);
    NavOutros = new DbNavigator(kRelativeButtons, box);
    NavOutros->setObjectName(QStringLiteral("NavOutros"));
    NavOutros->bind(relatives);
    BtnExcluirOutro = new QToolButton(box);
    BtnExcluirOutro->setObjectName(QStringLiteral("BtnExcluirOutro"));
    BtnExcluirOutro->setIcon(standardIcon(QStyle::SP_TrashIcon));
    BtnExcluirOutro->setToolTip(QStringLiteral("Excluir"));
    connect(BtnExcluirOutro, &QToolButton::clicked, this, &TFFamilias::removeRelative);
    auto* navRow = new QHBoxLayout;
    navRow->addWidget(NavOutros);
    navRow->addWidget(BtnExcluirOutro);
    navRow->addStretch(1);
    layout->addLayout(navRow, 3, 0, 1, 4);

    // The whole of a relative, opened from the caption.
    PnlOutros = new QGroupBox(QStringLiteral("Outros Membros da Família"), box);
    PnlOutros->setObjectName(QStringLiteral("PnlOutros"));
    auto* form = new QFormLayout(PnlOutros);
    auto* kin = new DbLookupCombo(PnlOutros);
    kin->setObjectName(QStringLiteral("CmbOutroParentesco"));
    kin->setListSource(tab_.TbParentesco, QStringLiteral("Cod"), QStringLiteral("Nome"));
    kin->bind(relatives, QStringLiteral("CdParentesco"));
    form->addRow(QStringLiteral("Parentesco"), kin);
    // The name goes above the birth date and the other text fields below it, hence two loops over
    // caption and field pairs. The field also forms the object name: Nome gives EdtPainelNome.
    for (const auto& [caption, field] :
         QList<QPair<QString, QString>>{{QStringLiteral("Nome"), QStringLiteral("Nome")}}) {
        auto* edit = new DbLineEdit(PnlOutros);
        edit->setObjectName(QStringLiteral("EdtPainel") + field);
        edit->bind(relatives, field);
        form->addRow(caption, edit);
    }
    auto* born = new DbDateEdit(PnlOutros);
    born->setObjectName(QStringLiteral("EdtPainelDataNasc"));
    born->bind(relatives, QStringLiteral("DataNasc"));
    form->addRow(QStringLiteral("Data Nasc"), born);
    for (const auto& [caption, field] :
         QList<QPair<QString, QString>>{{QStringLiteral("Fone"), QStringLiteral("Fone")},
                                        {QStringLiteral("Celular"), QStringLiteral("Celular")},
                                        {QStringLiteral("Email"), QStringLiteral("Email")},
                                        {QStringLiteral("Foto"), QStringLiteral("Foto")},
                                        {QStringLiteral("Religiao"), QStringLiteral("Religiao")}}) {
        auto* edit = new DbLineEdit(PnlOutros);
        edit->setObjectName(QStringLiteral("EdtPainel") + field);
        edit->bind(relatives, field);
        form->addRow(caption, edit);
    }
    auto* mail = new DbCheckBox(QStringLiteral("Enviar Mail"), PnlOutros);
    mail->setObjectName(QStringLiteral("ChkEnviarMail"));
    mail->bind(relatives, QStringLiteral("EnviarMail"));
    // A widget hidden explicitly stays hidden when its parent is shown, so opening the panel does
    // not reveal this box.
    mail->setVisible(false);
    form->addRow(mail);
    NavPainel = new DbNavigator(kRelativeButtons, PnlOutros);
    NavPainel->setObjectName(QStringLiteral("NavPainel"));
    NavPainel->bind(relatives);
    BtnSairPainel = new QPushButton(QStringLiteral("Sair"), PnlOutros);
    BtnSairPainel->setObjectName(QStringLiteral("BtnSairPainel"));
    BtnSairPainel->setAutoDefault(false);
    // Closing the panel just hides it. A row being edited is neither saved nor cancelled and can
    // still be finished with NavOutros.
    connect(BtnSairPainel, &QPushButton::clicked, PnlOutros, &QWidget::hide);
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(NavPainel);
    panelRow->addStretch(1);
    panelRow->addWidget(BtnSairPainel);
    form->addRow(panelRow);
    PnlOutros->setVisible(false);
    // The grid covers columns 0 to 3, so column 4 puts the panel to its right. While hidden it
    // takes no room in the layout.
    layout->addWidget(PnlOutros, 0, 4, 4, 1);

    // updateLocks switches these together. Disabling PnlOutros also disables the fields, navigator
    // and button inside it. The caption link is left out, so the panel can be opened even while
    // locked.
    relativeControls_ = {GridOutros, EdtOutroNome,    EdtOutroDataNasc,
                         NavOutros,  BtnExcluirOutro, PnlOutros};
    return box;
}

// ------------------------------------------------------------------ state

void TFFamilias::showLeader() {
    const Dataset& leaders = book_->leaders();
    // The open check matters because the constructor calls this whatever came of opening the book.
    // With no leader the label is cleared, so a released leader's name does not linger.
    LblLider->setText(leaders.isOpen() && !leaders.isEmpty() ? leaders.text(QStringLiteral("Nome"))
                                                             : QString());
}

void TFFamilias::updateLocks() {
    // While one view's row is being changed the others wait, so no action
    // works on a row that is half typed.
    const bool e1 = book_->withoutFamily().isEditing();
    // Each view is locked by the other three and not by its own edit, or the user could not finish
    // it. With a leader's row in edit, e2 is true: the boxes for views 1 and 3 and the relatives
    // lock their controls, while GridLideres and its combo stay usable.
    const bool e2 = book_->leaders().isEditing();
    const bool e3 = book_->family().isEditing();
    const bool e4 = book_->relatives().isEditing();
    for (QWidget* w :
         {static_cast<QWidget*>(GridSemFamilia), static_cast<QWidget*>(CmbParentescoSemFamilia)})
        w->setEnabled(!(e2 || e3 || e4));
    for (QWidget* w :
         {static_cast<QWidget*>(GridLideres), static_cast<QWidget*>(CmbParentescoLider)})
        w->setEnabled(!(e1 || e3 || e4));
    for (QWidget* w :
         {static_cast<QWidget*>(GridFamilia), static_cast<QWidget*>(CmbParentescoFamilia)})
        w->setEnabled(!(e1 || e2 || e4));
    for (QWidget* w : relativeControls_)
        w->setEnabled(!(e1 || e2 || e3));
    // The buttons follow their own conditions. The two that include a member work from view 1, so
    // an edit there does not disable them; leaving a family requires all four views to be at rest.
    BtnIncluirLider->setEnabled(!(e2 || e4));
    BtnIncluirFamilia->setEnabled(!(e2 || e4));
    BtnSairLideranca->setEnabled(!(e1 || e4));
    BtnSairFamilia->setEnabled(!(e1 || e2 || e3 || e4));
}

// ------------------------------------------------------------------ buttons

void TFFamilias::BtnIncluirLiderClick() {
    // An empty view 1 needs no check here, since the book's makeLeader refuses it. The label is
    // refreshed afterwards because the new leader becomes the selected one.
    attempt([this] { book_->makeLeader(); });
    showLeader();
}

void TFFamilias::BtnIncluirFamiliaClick() {
    attempt([this] { book_->joinFamily(); });
}

void TFFamilias::BtnSairLiderancaClick() {
    // Checked before the question, so nobody is asked to confirm a release when there is no leader
    // to release.
    if (book_->leaders().isEmpty()) {
        desktop().information(familyrules::nothingToChangeMessage(), appTitle(), this);
        return;
    }
    if (!desktop().confirm(familyrules::endLeadershipQuestion(), appTitle(),
                           Desktop::Yes | Desktop::No, this))
        return;
    // The success message appears only if attempt reports that the work went through. The label is
    // refreshed in both cases, as the selected leader may have changed.
    if (attempt([this] { book_->endLeadership(); }))
        desktop().information(familyrules::updatedMessage(), appTitle(), this);
    showLeader();
}

void TFFamilias::BtnSairFamiliaClick() {
    if (book_->family().isEmpty())
        return;
    // A leader cannot simply leave, since the family is known by that member's number. After this
    // question the whole release is handed to BtnSairLiderancaClick, which asks its own question,
    // so a leader confirms twice before anything is changed.
    if (book_->selectedMemberIsLeader()) {
        if (desktop().confirm(familyrules::leaderLeavesQuestion(), appTitle(),
                              Desktop::Yes | Desktop::No, this))
            BtnSairLiderancaClick();
        return;
    }
    if (!desktop().confirm(familyrules::leaveFamilyQuestion(), appTitle(),
                           Desktop::Yes | Desktop::No, this))
        return;
    attempt([this] { book_->leaveFamily(); });
}

// Picking a relationship normally edits an existing row, which is left for the navigator to save.
// The Insert state means the pick began a new row instead; it is cancelled so that no member
// record is created from a relationship alone.
void TFFamilias::ParentescoChange(Dataset* view) {
    // Chosen over an empty list: there is no member to give it to.
    if (view->state() != Dataset::State::Insert)
        return;
    view->cancel();
    desktop().information(familyrules::nothingToRelateMessage(), appTitle(), this);
}

void TFFamilias::removeRelative() {
    Dataset& relatives = book_->relatives();
    // Nothing is asked when there is no relative or when the current row is still being edited, so
    // a half-typed row is not deleted by this button.
    if (relatives.isEmpty() || relatives.isEditing())
        return;
    if (!desktop().confirm(QStringLiteral("Excluir registro?"), appTitle(),
                           Desktop::Yes | Desktop::No, this))
        return;
    attempt([&relatives] { relatives.remove(); });
}

// Showing the panel is enough: its fields are already bound to the current relative, so nothing
// has to be loaded.
void TFFamilias::LblOutrosClick() {
    PnlOutros->setVisible(true);
}

void TFFamilias::ToolImprimirClick() {
    // The report reads the families from the database on each click rather than from the four
    // views, and takes its church details from TbOrvel. Reading and preview both run inside
    // attempt.
    attempt([this] {
        FamilyReport families(familylist::read(tab_.db()), reportChurch(*tab_.TbOrvel));
        previewSecretaryReport(families.report(), noRecordsMessage(), this);
    });
}
