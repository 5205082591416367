#include "cells/group_meetings_page.h"

#include "cells/group_data.h"
#include "cells/group_form_widgets.h"
#include "cells/group_rules.h"
#include "cells/meeting_launcher.h"
#include "cells/meeting_launcher_panel.h"
#include "database/tab.h"

#include "register/link_label.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using groupform::named;

namespace {

const QString kMomentMask = QStringLiteral("99/99/9999 99:99;_");
const QString kMomentFormat = QStringLiteral("dd/MM/yyyy HH:mm");

}  // namespace

GroupMeetingsPage::GroupMeetingsPage(const GroupPageContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    GroupData& groupData = context_.data;
    Dataset* d = &groupData.meetings();
    auto* grid = new QGridLayout(this);

    auto* meetings = new QVBoxLayout;
    GridReunioes = named(new DbGrid, QStringLiteral("GridReunioes"));
    GridReunioes->bind(d, {QStringLiteral("Data")});
    meetings->addWidget(GridReunioes, 1);
    auto* momentRow = new QHBoxLayout;
    LblDataHora =
        named(new LinkLabel(QStringLiteral("Data / Hora +")), QStringLiteral("LblDataHora"));
    connect(LblDataHora, &LinkLabel::clicked, this, &GroupMeetingsPage::LblDataHoraClick);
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
        if (context_.data.group() > 0 && WriteAccess::check(context_.tab.db(), &context_.screen))
            context_.data.meetings().append();
    });
    NavReunioes->setAction(DbNavigator::Post, [this] { context_.save(context_.data.meetings()); });
    NavReunioes->setAction(DbNavigator::Delete,
                           [this] { context_.remove(context_.data.meetings()); });
    meetings->addWidget(NavReunioes);
    BtnGerarLista = named(new QPushButton(QStringLiteral("Gerar Lista de Chamada")),
                          QStringLiteral("BtnGerarLista"));
    connect(BtnGerarLista, &QPushButton::clicked, this, &GroupMeetingsPage::BtnGerarListaClick);
    meetings->addWidget(BtnGerarLista);
    Calendario = named(new QCalendarWidget, QStringLiteral("Calendario"));
    Calendario->setSelectedDate(context_.tab.today());
    meetings->addWidget(Calendario);
    grid->addLayout(meetings, 0, 0, 2, 1);

    auto rollCall = [this](Dataset* marks, const QString& personField, const QString& personCaption,
                           const QString& name, DbGrid*& list, DbPicture*& picture,
                           QLabel*& counter) {
        auto* box = new QVBoxLayout;
        list = named(new DbGrid, QStringLiteral("Grid") + name);
        list->bind(marks, {personField, QStringLiteral("Cha_mada")});
        list->installEventFilter(&context_.screen);  // P, F and J mark the row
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
        rollCall(&groupData.memberMarks(), QStringLiteral("Mem_bro"), QStringLiteral("Membros"),
                 QStringLiteral("PresMem"), GridPresMem, ImgPresMem, LblQtdPresMem),
        0, 1);
    grid->addLayout(
        rollCall(&groupData.friendMarks(), QStringLiteral("Ami_go"), QStringLiteral("Amigos"),
                 QStringLiteral("PresAmig"), GridPresAmig, ImgPresAmig, LblQtdPresAmig),
        0, 2);
    auto* foot = new QHBoxLayout;
    foot->addWidget(named(new QLabel(rollcall::legend()), QStringLiteral("LblLegenda")));
    BtnImprimirLista = named(new QPushButton(QStringLiteral("Imprimir Lista de Chamada")),
                             QStringLiteral("BtnImprimirLista"));
    connect(BtnImprimirLista, &QPushButton::clicked, this, [this] {
        if (printRollCall)
            printRollCall();
    });
    foot->addWidget(BtnImprimirLista);
    grid->addLayout(foot, 1, 1, 1, 2);
    launcher = new MeetingLauncherPanel(context_, this);
    connect(Calendario, &QCalendarWidget::clicked, launcher,
            &MeetingLauncherPanel::CalendarioClick);
    grid->addWidget(launcher, 0, 3, 2, 1);
    groupData.focusMeeting = [this] {
        EdtDataHora->setFocus();
        EdtDataHora->setCursorPosition(0);  // typing fills the mask from its start
    };
}

void GroupMeetingsPage::showCounters() {
    auto count = [](Dataset& ds) { return QString::number(ds.isOpen() ? ds.recordCount() : 0); };
    LblQtdPresMem->setText(count(context_.data.memberMarks()));
    LblQtdPresAmig->setText(count(context_.data.friendMarks()));
}

void GroupMeetingsPage::showPhotos() {
    GroupData& groupData = context_.data;
    ImgPresMem->setPath(groupData.memberPhoto(groupData.memberMarks()));
    ImgPresAmig->setPath(groupData.friendPhoto(groupData.friendMarks()));
}

void GroupMeetingsPage::showMeeting() {
    if (EdtDataHora->hasFocus())
        return;
    Dataset& d = context_.data.meetings();
    const QDateTime at = (d.isOpen() && !d.isEmpty()) || d.isEditing()
                             ? d.value(QStringLiteral("Data")).toDateTime()
                             : QDateTime();
    EdtDataHora->setText(at.isValid() ? at.toString(kMomentFormat) : QString());
    EdtDataHora->setCursorPosition(0);
}

void GroupMeetingsPage::takeTypedMoment() {
    Dataset& d = context_.data.meetings();
    const QDateTime at = launcher::parseMoment(EdtDataHora->text());
    if (!at.isValid() || (d.isEmpty() && !d.isEditing()))
        return;
    context_.screen.attempt([&] { d.setValue(QStringLiteral("Data"), at); });
}

bool GroupMeetingsPage::rollCallKey(QObject* watched, QKeyEvent* key) {
    if (watched != GridPresMem && watched != GridPresAmig)
        return false;
    Dataset& marks =
        watched == GridPresMem ? context_.data.memberMarks() : context_.data.friendMarks();
    const QString text = key->text();
    if (text.size() != 1 || rollcall::codeForKey(text.at(0)) < 0)
        return false;
    if (WriteAccess::check(context_.tab.db(), &context_.screen))
        context_.screen.attempt([&] { GroupData::markFromKey(marks, text.at(0)); });
    return true;
}

void GroupMeetingsPage::LblDataHoraClick() {
    launcher->open();
}

void GroupMeetingsPage::BtnGerarListaClick() {
    if (!WriteAccess::check(context_.tab.db(), &context_.screen))
        return;
    context_.screen.attempt([this] {
        GroupData& groupData = context_.data;
        Dataset& d = groupData.meetings();
        if (d.isEditing())
            groupData.post(d);
        grouprules::generateRollCall(context_.tab.db(), context_.model(), groupData.meeting());
        groupData.scopeMarks();
    });
    if (rollCallGenerated)
        rollCallGenerated();
}
