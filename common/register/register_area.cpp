#include "register/register_area.h"

#include "data/database.h"
#include "data/db_error.h"
#include "register/link_label.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The search starts at the widget itself and gives null when no Screen is among its ancestors.
Screen* screenOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* s = qobject_cast<Screen*>(w))
            return s;
    return nullptr;
}

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

QFormLayout* newForm() {
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return form;
}

}  // namespace

RegisterArea::RegisterArea(Dataset* table, const QString& title, QWidget* parent)
    : QGroupBox(title, parent), table_(table) {
    if (title.isEmpty())
        setFlat(true);
    layout_ = new QVBoxLayout(this);
    form_ = newForm();
    layout_->addLayout(form_);
    navigatorSlot_ = new QVBoxLayout;
    listSlot_ = new QVBoxLayout;
    layout_->addLayout(navigatorSlot_);
    layout_->addLayout(listSlot_, 1);
    if (table) {
        // Defaults belong to every new row, also one started by typing into
        // an empty list, so they ride on the table's own insert event.
        previousAfterInsert_ = table->afterInsert;
        // The handler found on the table runs first, so where both set the same field, this area's
        // value stays.
        table->afterInsert = [this](Dataset& row) {
            if (previousAfterInsert_)
                previousAfterInsert_(row);
            applyNewRowValues(row);
        };
        connect(table, &Dataset::stateChanged, this, &RegisterArea::updateState);
    }
}

// The installed handler captures this area, so it must come off the table before the area is gone.
RegisterArea::~RegisterArea() {
    if (table_)
        table_->afterInsert = previousAfterInsert_;
}

// ------------------------------------------------------------------ fields

QString RegisterArea::fieldCaption(const QString& field) const {
    // The caption the screen shows beside the field ("Banco +" reads
    // "Banco"), else the one the table knows
    // (its caption, its lookup's, the column's name).
    if (const auto* label = qobject_cast<const QLabel*>(captions_.value(field.toLower()))) {
        QString shown = label->text().trimmed();
        for (const QString& tail : {QStringLiteral("+"), QStringLiteral(":")})
            if (shown.endsWith(tail))
                shown = shown.chopped(tail.size()).trimmed();
        if (!shown.isEmpty())
            return shown;
    }
    return table_ ? table_->shownName(field) : field;
}

RuleError RegisterArea::inScreenWords(const RuleError& error) const {
    // The table's own refusal of an empty required field names the column;
    // the user reads the caption the screen shows.
    if (!error.field().isEmpty() && error.message() == Dataset::requiredMessage(error.field()))
        return RuleError(Dataset::requiredMessage(fieldCaption(error.field())), error.field());
    return error;
}

QWidget* RegisterArea::makeCaption(const QString& label, const RegisterOpener& opener) {
    if (!opener)
        return new QLabel(label, this);
    auto* link = new LinkLabel(label, this);
    // The window is looked up at the click, not now, because the area may be placed in another
    // window after its fields are built.
    connect(link, &LinkLabel::clicked, this, [this, opener] { opener(window()); });
    return link;
}

void RegisterArea::addEntry(QWidget* caption, QWidget* control) {
    if (caption)
        form_->addRow(caption, control);
    else
        form_->addRow(control);
    // entries_ holds the controls that can take the focus, in the order they were added;
    // display-only ones stay out.
    if (control->focusPolicy() != Qt::NoFocus)
        entries_ << control;
}

DbLineEdit* RegisterArea::addText(const QString& label, const QString& field) {
    auto* edit = new DbLineEdit(this);
    edit->setObjectName(QStringLiteral("Edt") + field);
    edit->bind(table_, field);
    QWidget* caption = makeCaption(label, {});
    // Keys are stored in lower case, so captionOf() finds a field however its name is spelled.
    captions_.insert(field.toLower(), caption);
    addEntry(caption, edit);
    return edit;
}

DbLineEdit* RegisterArea::addShown(const QString& label, const QString& field) {
    auto* edit = new DbLineEdit(this);
    edit->setObjectName(QStringLiteral("Edt") + field);
    edit->bind(table_, field);
    edit->setFieldReadOnly(true);
    // Must come before addEntry(), which reads the focus policy to decide whether this is an
    // entry.
    edit->setFocusPolicy(Qt::NoFocus);
    QWidget* caption = makeCaption(label, {});
    captions_.insert(field.toLower(), caption);
    addEntry(caption, edit);
    return edit;
}

DbCheckBox* RegisterArea::addCheck(const QString& caption, const QString& field) {
    auto* box = new DbCheckBox(caption, this);
    box->setObjectName(QStringLiteral("Chk") + field);
    box->bind(table_, field);
    addEntry(nullptr, box);
    return box;
}

DbDateEdit* RegisterArea::addDate(const QString& label, const QString& field) {
    auto* edit = new DbDateEdit(this);
    edit->setObjectName(QStringLiteral("Edt") + field);
    edit->bind(table_, field);
    QWidget* caption = makeCaption(label, {});
    captions_.insert(field.toLower(), caption);
    addEntry(caption, edit);
    return edit;
}

DbLookupCombo* RegisterArea::addChoice(const QString& label, const QString& field,
                                       const Choice& choice) {
    auto* combo = new DbLookupCombo(this);
    combo->setObjectName(QStringLiteral("Cmb") + field);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setListSource(choice.source, choice.keyField, choice.displayField);
    combo->bind(table_, field);
    QWidget* caption = makeCaption(label, choice.openRegister);
    captions_.insert(field.toLower(), caption);
    // Without a code caption the combo stands alone in the form; otherwise the combo and a code
    // edit, both bound to the same field, share one row.
    if (choice.codeCaption.isEmpty()) {
        addEntry(caption, combo);
        return combo;
    }
    // The code beside the names, for those who know the codes by heart.
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // The list before the code, so a refusal puts the focus on the list.
    combo->setParent(row);
    auto* code = new DbLineEdit(row);
    code->setObjectName(QStringLiteral("Edt") + field);
    code->bind(table_, field);
    code->setMaximumWidth(60);
    rowLayout->addWidget(combo, 1);
    rowLayout->addWidget(new QLabel(choice.codeCaption, row));
    rowLayout->addWidget(code);
    // addEntry() would record the container as the entry, so the row is added directly and its two
    // controls are listed one by one.
    form_->addRow(caption, row);
    entries_ << combo << code;
    return combo;
}

void RegisterArea::addRow(const QString& label, QWidget* widget) {
    widget->setParent(this);
    // Preferred is a plain widget's default, so only that policy is widened; a widget with another
    // horizontal policy, such as Fixed, keeps it.
    if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Preferred)
        widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
    // Not an entry field: "Novo" does not start there.
    if (label.isEmpty())
        form_->addRow(widget);
    else {
        // The caption's "&" marks its shortcut key and leads to the widget.
        auto* caption = new QLabel(label, this);
        caption->setBuddy(widget);
        form_->addRow(caption, widget);
    }
}

void RegisterArea::startNextColumn() {
    // Only the first call builds the row of columns. The existing form must leave layout_ before
    // it can join the row, as a layout can have just one parent; index 0 keeps the row above the
    // navigator and the list.
    if (!columns_) {
        columns_ = new QHBoxLayout;
        layout_->removeItem(form_);
        columns_->addLayout(form_, 1);
        layout_->insertLayout(0, columns_);
    }
    // A gap between the columns; the forms keep the usual row spacing (a
    // spacing set on this row would be taken by the forms in it).
    columns_->addSpacing(18);
    // From here on the add methods fill the new column, because they write to whatever form_
    // points at.
    form_ = newForm();
    columns_->addLayout(form_, 1);
}

void RegisterArea::keepFieldWidth(int pixels) {
    // Only direct children that exist now are reached: fields added later keep their width, and so
    // do the combo and code edit that addChoice() puts in a shared row.
    for (QLineEdit* edit : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        edit->setMinimumWidth(pixels);
    for (QComboBox* box : findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
        box->setMinimumWidth(pixels);
}

// Null for a field without a recorded caption, such as a check box made by addCheck().
QWidget* RegisterArea::captionOf(const QString& field) const {
    return captions_.value(field.toLower());
}

// ------------------------------------------------------------ list, navigator

DbGrid* RegisterArea::setList(const QStringList& fields, const QString& caption) {
    if (!caption.isEmpty())
        listSlot_->addWidget(new QLabel(caption, this));
    list_ = new DbGrid(this);
    list_->setObjectName(QStringLiteral("DBGrid"));
    list_->bind(table_, fields);
    listSlot_->addWidget(list_, 1);
    // The table may have changed state before the list existed, so its enabled state is set at
    // once and not left to the next signal.
    updateState();
    return list_;
}

DbNavigator* RegisterArea::setNavigator(DbNavigator::Buttons buttons) {
    navigator_ = new DbNavigator(buttons, this);
    navigator_->setObjectName(QStringLiteral("DBNavigator"));
    navigator_->bind(table_);
    // The navigator's own insert, save and cancel would go straight to the
    // table; here they take the register's rules.
    const QList<QPair<DbNavigator::Button, std::function<void()>>> routed = {
        {DbNavigator::Insert, [this] { startNew(); }},
        {DbNavigator::Post, [this] { save(); }},
        {DbNavigator::Cancel, [this] { cancelEdit(); }},
    };
    for (const auto& [which, action] : routed) {
        // Buttons left out of this navigator are skipped. One routed button is enough to set
        // navigatorEdits_, which keeps the navigator enabled during an edit, when Post and Cancel
        // are needed.
        if (!navigator_->button(which))
            continue;
        navigator_->setAction(which, action);
        navigatorEdits_ = true;
    }
    navigatorSlot_->addWidget(navigator_);
    updateState();
    return navigator_;
}

// The list is enabled only while browsing, so the user cannot move to another row in it during an
// edit. A navigator with none of the routed buttons follows the same rule.
void RegisterArea::updateState() {
    const bool browsing = table_ && table_->state() == Dataset::State::Browse;
    if (list_)
        list_->setEnabled(browsing);
    if (navigator_ && !navigatorEdits_)
        navigator_->setEnabled(browsing);
}

// Disables this whole area while the other one's table is being edited. The other area must not be
// null; without a table it locks nothing.
void RegisterArea::lockWhileEditing(RegisterArea* other) {
    Dataset* watched = other->table();
    if (!watched)
        return;
    const auto follow = [this, watched] { setEnabled(!watched->isEditing()); };
    connect(watched, &Dataset::stateChanged, this, follow);
    // Applies the present state, since the signal reports only later changes.
    follow();
}

// ---------------------------------------------------------------------- rules

void RegisterArea::require(const QString& field, const QString& message) {
    // The caption is read when the row is checked: the field's control may
    // come after this line.
    steps_.append({[this, field, message](Dataset& row) {
                       checkRequiredField(
                           row,
                           {field, message.isEmpty() ? Dataset::requiredMessage(fieldCaption(field))
                                                     : message});
                   },
                   Desktop::Kind::Information});
}

void RegisterArea::trimBeforeSave(const QString& field) {
    // Takes its place in the queue like any other step: steps registered earlier see the text
    // before it is trimmed.
    steps_.append(
        {[field](Dataset& row) { trimTextField(row, field); }, Desktop::Kind::Information});
}

void RegisterArea::beforeSave(std::function<void(Dataset&)> step, Desktop::Kind refusalKind) {
    steps_.append({std::move(step), refusalKind});
}

void RegisterArea::afterWrite(std::function<void(Dataset&)> step) {
    afterWrite_.append(std::move(step));
}

void RegisterArea::afterSave(std::function<void(Dataset&)> step) {
    afterSave_.append(std::move(step));
}

void RegisterArea::onUniqueKeyRefusal(std::function<QString(const Dataset&)> message,
                                      const QString& field, Desktop::Kind kind) {
    uniqueKeyMessage_ = std::move(message);
    uniqueKeyField_ = field;
    uniqueKeyKind_ = kind;
}

void RegisterArea::beforeNew(std::function<void()> check, Desktop::Kind refusalKind) {
    // Wraps the check to fit the common step type; the row passed in is ignored.
    newChecks_.append({[check = std::move(check)](Dataset&) { check(); }, refusalKind});
}

void RegisterArea::setNewRowValue(const QString& field, const QVariant& value) {
    newRowValues_.append({field, value});
}

void RegisterArea::onNewRow(std::function<void(Dataset&)> step) {
    newRowSteps_.append(std::move(step));
}

void RegisterArea::applyNewRowValues(Dataset& row) {
    // Fixed values go in before the steps, so a step can read or replace them. If a field was
    // registered twice, the later value wins.
    for (const auto& [field, value] : newRowValues_)
        row.setValue(field, value);
    for (const auto& step : newRowSteps_)
        step(row);
}

QString RegisterArea::refusalCaption(const QString& message) const {
    return refusalCaption_ ? refusalCaption_(message) : appTitle();
}

void RegisterArea::refuse(const RuleError& error, Desktop::Kind kind) {
    desktop().message(kind, refusalCaption(error.message()), error.message(), Desktop::Ok,
                      Desktop::Ok, window());
    if (error.field().isEmpty())
        return;
    if (Screen* screen = screenOf(this))
        screen->focusField(error.field(), table_);
}

// Runs a change and turns a RuleError or DbError into a message and a false result; other
// exceptions pass through.
bool RegisterArea::tryChange(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const RuleError& e) {
        refuse(e, Desktop::Kind::Information);
    } catch (const DbError& e) {
        showDbError(e, this);
    }
    return false;
}

// -------------------------------------------------------------------- actions

bool RegisterArea::startNew() {
    if (!table_)
        return false;
    // An edit in progress is saved first under the full rules; if that is refused, no new row is
    // started and the user stays on the old one.
    if (table_->isEditing() && !save())
        return false;
    // The checks run before the insert, so a refusal leaves no half-started row behind.
    for (const Step& check : newChecks_) {
        try {
            check.run(*table_);
        } catch (const RuleError& e) {
            refuse(e, check.kind);
            return false;
        }
    }
    // The insert handler calls applyNewRowValues(), so a rule broken by a new-row step is reported
    // here as well.
    if (!tryChange([this] { table_->insert(); }))
        return false;
    if (focusOnNew_ && firstEntry())
        firstEntry()->setFocus(Qt::OtherFocusReason);
    return true;
}

bool RegisterArea::save() {
    if (!table_ || !table_->isEditing())
        return true;
    for (const Step& step : steps_) {
        try {
            step.run(*table_);
        } catch (const RuleError& e) {
            refuse(e, step.kind);
            return false;
        } catch (const DbError& e) {
            showDbError(e, this);
            return false;
        }
    }
    // The row and the afterWrite() steps in one transaction; on any failure
    // the row stays in edit with what the user typed.
    try {
        table_->post([this](Dataset& row) {
            for (const auto& step : afterWrite_)
                step(row);
        });
    } catch (const RuleError& e) {
        refuse(inScreenWords(e), Desktop::Kind::Information);
        return false;
    } catch (const DbError& e) {
        if (uniqueKeyMessage_ && isUniqueKeyRefusal(e))
            refuse(RuleError(uniqueKeyMessage_(*table_), uniqueKeyField_), uniqueKeyKind_);
        else if (const QString column = refusedEmptyColumn(e); !column.isEmpty())
            refuse(RuleError(Dataset::requiredMessage(fieldCaption(column)), column),
                   Desktop::Kind::Information);
        else
            showDbError(e, this);
        return false;
    }
    try {
        table_->refresh();
        for (const auto& step : afterSave_)
            step(*table_);
    } catch (const DbError& e) {
        showDbError(e, this);
    }
    emit saved();
    return true;
}

void RegisterArea::cancelEdit() {
    if (table_)
        table_->cancel();
}

bool RegisterArea::removeCurrent() {
    if (!table_ || table_->isEmpty())
        return false;
    // An empty question means removal without asking; otherwise anything but a yes keeps the row.
    if (!removeQuestion_.isEmpty() &&
        !desktop().confirm(removeQuestion_, appTitle(), Desktop::Yes | Desktop::No, window()))
        return false;
    // A refused or failed removal has already been shown to the user, so the caller only needs the
    // false result.
    if (!tryChange([this] { table_->remove(); }))
        return false;
    return true;
}
