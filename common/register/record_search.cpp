/*
 * Moves a table to the row whose key is picked in the drop-down, and ties the displayed key to the
 * focus: the current row's key on entry, none on exit.
 */
#include "register/record_search.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/screen.h"

#include <QFocusEvent>

RecordSearch::RecordSearch(Dataset* table, const QString& keyField, const QString& nameField,
                           QWidget* parent)
    : DbLookupCombo(parent), table_(table), keyField_(keyField) {
    setListSource(table, keyField, nameField);
    connect(this, &DbLookupCombo::keyPicked, this, &RecordSearch::onKeyPicked);
}

void RecordSearch::onKeyPicked(const QVariant& key) {
    // Locating would leave the row being edited, so a pick is ignored until that edit ends.
    if (!table_ || table_->isEditing())
        return;
    try {
        table_->locate(keyField_, key);
    } catch (const DbError& e) {
        showDbError(e, this);
    }
}

void RecordSearch::focusInEvent(QFocusEvent* event) {
    DbLookupCombo::focusInEvent(event);
    if (table_ && table_->isOpen() && event->reason() != Qt::PopupFocusReason)
        setKey(table_->value(keyField_));
}

void RecordSearch::focusOutEvent(QFocusEvent* event) {
    DbLookupCombo::focusOutEvent(event);
    // Opening the popup or switching windows also takes the focus away, yet the user has not left
    // the field, so the key stays.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setKey(QVariant());
}
