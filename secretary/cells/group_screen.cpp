#include "cells/group_screen.h"

#include "cells/group_form_widgets.h"
#include "cells/group_meetings_page.h"
#include "cells/group_people_page.h"
#include "cells/group_record_page.h"
#include "cells/group_sheet_printing.h"
#include "cells/meeting_launcher_panel.h"
#include "cells/member_picker.h"
#include "database/tab.h"
#include "host/screen_registry.h"

#include "ui/db_lookup_combo.h"
#include "ui/field_link.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using groupform::named;

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kCod = QStringLiteral("Cod");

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
    const GroupPageContext context{*this, tab_, *data_, memberList_};
    record_ = new GroupRecordPage(context);
    PageControl->addTab(record_, QStringLiteral("Cadastro  "));
    people_ = new GroupPeoplePage(context);
    PageControl->addTab(people_, QStringLiteral("Participantes  "));
    meetings_ = new GroupMeetingsPage(context);
    launcher_ = meetings_->launcher;
    meetings_->printRollCall = [this] { PrintSheet(GroupSheetKind::MeetingRollCall, false); };
    meetings_->rollCallGenerated = [this] { showCounters(); };
    launcher_->launched = [this] { PageControl->setCurrentIndex(Record); };
    PageControl->addTab(meetings_, QStringLiteral("Reuniões  "));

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
    connect(&data_->meetings(), &Dataset::currentChanged, this,
            [this] { meetings_->showMeeting(); });
    connect(&data_->meetings(), &Dataset::stateChanged, this, [this] { meetings_->showMeeting(); });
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
    meetings_->showMeeting();
    showPhotos();
    resize(sizeHint());
}

// data_ is a child of the screen like the controls, so leaving the deletion to Qt could destroy
// the datasets while controls are still bound to them. Direct children are enough, as each takes
// its own children along.
GroupScreen::~GroupScreen() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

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
    // Runs parallel to the captions: entry i of both arrays, and of the model's printAllCaptions,
    // stands for the same sheet. MeetingRollCall is absent because it needs a meeting and has its
    // button on the meetings page.
    const GroupSheetKind kinds[] = {GroupSheetKind::Ficha, GroupSheetKind::RollCall,
                                    GroupSheetKind::Participants1, GroupSheetKind::Participants2};
    // kind is copied into each lambda, because the arrays are gone by the time a menu entry is
    // chosen. The last argument separates the current group here from all groups in the second
    // loop.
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

void GroupScreen::fillSwitcher() {
    const QPointer<QComboBox> box(CmbGrupos);
    if (!box)
        return;
    // While filling_ is set, CmbGruposChange ignores the box. It is cleared again at the end, so
    // an early return must not be added in between.
    filling_ = true;
    CmbGrupos->clear();
    Dataset& g = data_->groups();
    const int cod = g.fieldIndex(kCod), nome = g.fieldIndex(kNome);
    // A negative cod means that the dataset has no such column at the moment, and the list stays
    // empty. The group's code goes into the item's data, from where CmbGruposChange reads it.
    for (int row = 0; cod >= 0 && row < g.recordCount(); ++row)
        CmbGrupos->addItem(g.valueAt(row, nome).toString(), g.valueAt(row, cod));
    // The box is left without a choice, since LblNome shows the current group; the event filter
    // selects it when the box gets the focus.
    CmbGrupos->setCurrentIndex(-1);
    filling_ = false;
}

void GroupScreen::showGroup() {
    if (!LblNome)
        return;
    LblNome->setText(data_->groups().isOpen() ? data_->groups().text(kNome) : QString());
}

void GroupScreen::showCounters() {
    if (!meetings_)
        return;
    people_->showCounters();
    meetings_->showCounters();
}

void GroupScreen::showPhotos() {
    if (!meetings_)
        return;
    attempt([this] {
        people_->showPhoto();
        meetings_->showPhotos();
    });
}

void GroupScreen::CmbGruposChange(int index) {
    // Leaves out changes made while the box is filled, and an index of -1, which stands for no
    // choice.
    if (filling_ || index < 0)
        return;
    const int cod = CmbGrupos->itemData(index).toInt();
    attempt([&] {
        // What is being typed is saved first, not dropped by the move.
        for (Dataset* list : {&data_->members(), &data_->friends(), &data_->meetings(),
                              &data_->memberMarks(), &data_->friendMarks(), &data_->groups()})
            data_->post(*list);
        // Reached only if the posts above went through. A refusal throws past this line, so the
        // screen stays on the group whose row could not be saved.
        data_->moveToGroup(cod);
    });
    CmbGrupos->setCurrentIndex(-1);
}

void GroupScreen::PageControlChange(int page) {
    attempt([&] {
        // Coming to either page sets both filters back to the active people, whatever was chosen
        // there before. The counters are refreshed afterwards so that the buttons show it.
        if (page == People || page == Meetings) {
            data_->setMemberShow(GroupData::Show::Active);
            data_->setFriendShow(GroupData::Show::Active);
        }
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
        if (meetings_ && meetings_->rollCallKey(watched, key))
            return true;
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
        if (launcher_)
            launcher_->focusLeft(watched);
    }
    return Screen::eventFilter(watched, event);
}

void GroupScreen::PrintSheet(GroupSheetKind kind, bool allGroups) {
    printGroupSheet(GroupPageContext{*this, tab_, *data_, memberList_}, kind, allGroups);
}

void GroupScreen::ToolComparativoClick() {
    if (ScreenHost* host = screenHost())
        host->openScreen(model().isCells() ? QStringLiteral("TFCelulaGrafico")
                                           : QStringLiteral("TFEscolaGrafico"));
}
