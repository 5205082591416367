/*
 * Builds a register screen from a LookupRegisterDef: the constructor turns the entries into inputs
 * on one RegisterArea, then gives that area its navigator, list and remove question. When the
 * definition names a members column, a grid is placed beside the area and fed by a
 * RegisterMembers, which is opened here and closed with the screen. The class itself keeps only
 * the pointers to that pair; the rest of the definition is used up during construction.
 */
#include "members/lookup_register.h"

#include "database/tab.h"
#include "members/register_members.h"

#include "data/dataset.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

LookupRegister::LookupRegister(TTab& tab, const LookupRegisterDef& def, QWidget* parent)
    : RegisterScreen(parent) {
    setObjectName(def.objectName);
    setWindowTitle(def.caption);
    if (!def.hint.isEmpty())
        setToolTip(def.hint);
    setEnterMovesFocus(def.enterMovesFocus);

    Tools tools(kUsualTools);
    if (def.canRemove)
        tools |= Remove;
    setTools(tools);

    RegisterArea* area = addArea(def.table);
    QWidget* nameField = nullptr;
    for (const LookupEntry& entry : def.entries) {
        QWidget* control = nullptr;
        switch (entry.kind) {
            case LookupEntry::Kind::Text:
                control = area->addText(entry.caption, entry.field);
                break;
            case LookupEntry::Kind::Capitals: {
                DbLineEdit* edit = area->addText(entry.caption, entry.field);
                edit->setUpperCase(true);
                control = edit;
                break;
            }
            case LookupEntry::Kind::Date:
                control = area->addDate(entry.caption, entry.field);
                break;
        }
        // The first entry counts as the name field whatever its kind, so the order of def.entries
        // decides what receives the focus.
        if (!nameField)
            nameField = control;
    }
    DbNavigator::Buttons buttons(DbNavigator::kMoveButtons);
    if (def.canEdit)
        buttons |= DbNavigator::Edit;
    area->setNavigator(buttons);
    area->setList(def.listFields, def.listCaption);
    area->setRemoveQuestion(removeQuestion());

    if (def.focusNameOnInsert && nameField)
        tab.setInsertFocus(def.table, this, [nameField] { nameField->setFocus(); });

    if (!def.membersColumn.isEmpty()) {
        members_ = new RegisterMembers(tab.db(), def.table, def.membersColumn, this);
        auto* box = new QGroupBox(def.membersCaption, this);
        box->setObjectName(QStringLiteral("GrpMembros"));
        membersGrid_ = new DbGrid(box);
        membersGrid_->setObjectName(QStringLiteral("DBGridMembros"));
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(membersGrid_);
        // Beside the register, not under it.
        body()->removeWidget(area);
        // Area and group box both have stretch 1, so they share the width equally as far as their
        // minimum sizes allow.
        auto* row = new QHBoxLayout;
        row->addWidget(area, 1);
        row->addWidget(box, 1);
        body()->addLayout(row, 1);
        // Opening comes first: if open() throws, bind() is skipped and the grid stays unbound.
        attempt([this] {
            members_->open();
            membersGrid_->bind(&members_->list(), {QStringLiteral("Nome")});
        });
        connect(this, &Screen::closed, members_, &RegisterMembers::close);
    }
}

LookupRegister::~LookupRegister() {
    // Covers a screen destroyed without emitting closed; after that signal this is a second
    // close(). It runs before QObject deletes the screen's children.
    if (members_)
        members_->close();
}

Dataset* LookupRegister::membersOfRow() const {
    return members_ ? &members_->list() : nullptr;
}

QString LookupRegister::removeQuestion() {
    return QStringLiteral("Excluir registro?");
}
