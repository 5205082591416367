#include "register/register_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "register/register_area.h"
#include "ui/standard_icons.h"
#include "ui/state_buttons.h"

#include <QAction>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

RegisterScreen::RegisterScreen(QWidget* parent) : Screen(parent) {
    auto* layout = new QVBoxLayout(this);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(toolBar_);
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);

    const auto add = [this](Tool which, const QString& caption, const QString& name,
                            const QIcon& icon, void (RegisterScreen::*handler)()) {
        auto* action = new QAction(icon, caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        toolBar_->addAction(action);
        // Kept in pairs with its Tool value, so that setTools() and tool() can find the action
        // later.
        tools_.append({which, action});
    };
    add(New, QStringLiteral("Novo"), QStringLiteral("ToolInsert"),
        standardIcon(QStyle::SP_FileIcon), &RegisterScreen::ToolInsertClick);
    add(Remove, QStringLiteral("Remover"), QStringLiteral("ToolRemove"),
        standardIcon(QStyle::SP_TrashIcon), &RegisterScreen::ToolRemoveClick);
    add(Cancel, QStringLiteral("Cancelar"), QStringLiteral("ToolCancel"),
        standardIcon(QStyle::SP_DialogCancelButton), &RegisterScreen::ToolCancelClick);
    add(Save, QStringLiteral("Salvar"), QStringLiteral("ToolSave"),
        standardIcon(QStyle::SP_DialogSaveButton), &RegisterScreen::ToolSaveClick);
    add(Print, QStringLiteral("Imprimir"), QStringLiteral("ToolPrint"),
        standardIcon(QStyle::SP_FileDialogContentsView), &RegisterScreen::ToolPrintClick);
    add(Exit, QStringLiteral("Sair"), QStringLiteral("ToolExit"),
        standardIcon(QStyle::SP_DialogCloseButton), &RegisterScreen::ToolExitClick);
    setTools(Tools(kUsualTools));

    connect(this, &Screen::closed, this, &RegisterScreen::release);
}

RegisterScreen::~RegisterScreen() {
    // The screen built on this one is gone already: what closing the tables
    // signals must reach none of it.
    cutOffTables();
    release();
}

void RegisterScreen::cutOffTables() {
    QList<Dataset*> tables;
    for (RegisterArea* area : areas_)
        if (Dataset* t = area->table())
            tables << t;
    for (const QList<QPointer<Dataset>>* list : {&own_, &openedHere_, &refreshed_})
        for (const QPointer<Dataset>& t : *list)
            if (t)
                tables << t.data();
    QList<QObject*> receivers = findChildren<QObject*>();
    receivers << this;
    for (Dataset* table : tables)
        for (QObject* receiver : receivers)
            QObject::disconnect(table, nullptr, receiver, nullptr);
}

// ---------------------------------------------------------------- tables

void RegisterScreen::useShared(Dataset* table) {
    if (!table)
        return;
    if (table->isOpen()) {
        // Found open, perhaps since start-up: read it again, so the register
        // shows what other workstations added meanwhile.
        if (!table->isEditing())
            table->refresh();
        return;
    }
    table->open();
    // Noted only when the table was closed before, so release() leaves alone what was found open.
    openedHere_ << table;
}

void RegisterScreen::useOwn(Dataset* table) {
    if (!table)
        return;
    own_ << table;
    if (!table->isOpen())
        table->open();
}

void RegisterScreen::refreshWhenLeaving(Dataset* table) {
    if (table)
        refreshed_ << table;
}

void RegisterScreen::release() {
    if (released_)
        return;
    // Set before the work starts, so a second call, such as the destructor's after closing,
    // returns at once.
    released_ = true;
    // A row left in edit by a screen going away is dropped, never half-kept.
    for (RegisterArea* area : areas_)
        if (Dataset* t = area->table(); t && t->isEditing())
            t->cancel();
    // The destructor comes through here too, and an exception leaving a destructor would end the
    // program, so a DbError is shown instead.
    try {
        for (const QPointer<Dataset>& t : own_)
            if (t)
                t->close();
        for (const QPointer<Dataset>& t : openedHere_)
            if (t)
                t->close();
        for (const QPointer<Dataset>& t : refreshed_)
            if (t && t->isOpen() && !t->isEditing())
                t->refresh();
    } catch (const DbError& e) {
        showDbError(e);
    }
}

// ----------------------------------------------------------------- areas

RegisterArea* RegisterScreen::addArea(Dataset* table, const QString& title) {
    // An own table must not reach useShared(): it is already open by now and would be read a
    // second time for nothing.
    const bool own = std::any_of(own_.begin(), own_.end(),
                                 [table](const QPointer<Dataset>& t) { return t == table; });
    if (!own)
        useShared(table);
    auto* area = new RegisterArea(table, title, this);
    body_->addWidget(area, 1);
    areas_ << area;
    watchForUnsavedChanges(table);
    // Later areas do not touch the tool bar, which stays with the first one.
    if (areas_.size() == 1)
        bindTools();
    return area;
}

// -------------------------------------------------------------- tool bar

void RegisterScreen::setTools(Tools tools) {
    for (const auto& [which, action] : tools_)
        action->setVisible(tools.testFlag(which));
}

QAction* RegisterScreen::tool(Tool which) const {
    for (const auto& [kind, action] : tools_)
        if (kind == which)
            return action;
    // Reached for NoTool or a combination of values, as the constructor adds an action for each
    // single tool.
    return nullptr;
}

QAction* RegisterScreen::addTool(const QString& caption, const std::function<void()>& handler,
                                 bool whileBrowsingOnly) {
    auto* action = new QAction(caption, this);
    connect(action, &QAction::triggered, this, handler);
    // Before "Sair", which stays the last button.
    toolBar_->insertAction(tool(Exit), action);
    if (whileBrowsingOnly) {
        browsingTools_ << action;
        // The binding gets its list of buttons when it is made, so a new button needs a new
        // binding.
        bindTools();
    }
    return action;
}

QAction* RegisterScreen::addEditTool() {
    QAction* edit = addTool(QStringLiteral("Editar"), [this] {
        RegisterArea* area = mainArea();
        Dataset* table = area ? area->table() : nullptr;
        if (!table || !table->isOpen() || table->recordCount() == 0)
            return;
        try {
            table->edit();
        } catch (const DbError& e) {
            showDbError(e);
            return;
        }
        if (QWidget* first = area->firstEntry())
            first->setFocus(Qt::OtherFocusReason);
    });
    edit->setObjectName(QStringLiteral("ToolEdit"));
    edit->setIcon(standardIcon(QStyle::SP_FileDialogDetailedView));
    toolBar_->insertAction(tool(New), edit);
    return edit;
}

void RegisterScreen::setToolsAlwaysEnabled(bool on) {
    toolsAlwaysEnabled_ = on;
    bindTools();
}

void RegisterScreen::bindTools() {
    // The old binding goes first, so that two of them never steer the same buttons; deleting null
    // on the first call does nothing.
    delete toolState_;
    toolState_ = nullptr;
    Dataset* table = mainArea() ? mainArea()->table() : nullptr;
    if (!table)
        return;
    QList<QObject*> browsing = {tool(Remove), tool(Print)};
    for (QAction* a : browsingTools_)
        browsing << a;
    QList<QObject*> editing;
    if (toolsAlwaysEnabled_) {
        // These three are left out of both lists below, so no later state change reaches them.
        // They are enabled by hand because an earlier binding may have left them disabled.
        for (Tool t : {New, Cancel, Save})
            tool(t)->setEnabled(true);
    } else {
        browsing << tool(New);
        editing << tool(Cancel) << tool(Save);
    }
    toolState_ = bindStateButtons(table, browsing, editing);
}

void RegisterScreen::setInsertKeyStartsNew(bool on) {
    if (on && !insertKey_) {
        // The shortcut is made on the first call with true; later calls just switch it on or off,
        // and false before that has no effect.
        insertKey_ = new QShortcut(QKeySequence(Qt::Key_Insert), this);
        // The key works while the focus is on this screen or a widget inside it, not in another
        // window.
        insertKey_->setContext(Qt::WidgetWithChildrenShortcut);
        // The key is "Novo" by another way: disabled while a row is edited.
        connect(insertKey_, &QShortcut::activated, tool(New), &QAction::trigger);
    }
    if (insertKey_)
        insertKey_->setEnabled(on);
}

void RegisterScreen::setKeyHandling(bool on) {
    setEnterMovesFocus(on);
    setEscapeCloses(on);
}

// -------------------------------------------------------------- handlers

void RegisterScreen::ToolInsertClick() {
    if (mainArea())
        mainArea()->startNew();
}

void RegisterScreen::ToolRemoveClick() {
    if (mainArea())
        mainArea()->removeCurrent();
}

void RegisterScreen::ToolCancelClick() {
    if (mainArea())
        mainArea()->cancelEdit();
}

void RegisterScreen::ToolSaveClick() {
    if (mainArea())
        mainArea()->save();
}

void RegisterScreen::ToolPrintClick() {
    if (print_)
        attempt(print_);
}

void RegisterScreen::ToolExitClick() {
    close();
}
