#include "ui/db_lookup_combo.h"

#include "data/dataset.h"
#include "ui/field_link.h"
#include "ui/long_list_combo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// Codes arrive as int, qlonglong or text depending on the engine and the
// column; compare them as what they mean.
bool sameKey(const QVariant& a, const QVariant& b) {
    // Null matches nothing, not even another null, so an empty field selects no item.
    if (a.isNull() || b.isNull())
        return false;
    bool okA = false, okB = false;
    const qlonglong na = a.toLongLong(&okA);
    const qlonglong nb = b.toLongLong(&okB);
    // The text "007" matches the number 7 here; a pair such as "A1" and "A2" is compared as text
    // below.
    if (okA && okB)
        return na == nb;
    return a.toString() == b.toString();
}

}  // namespace

DbLookupCombo::DbLookupCombo(QWidget* parent)
    : QComboBox(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    // The size hint does not follow the longest name, so a refilled list leaves the layout as it
    // was.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::currentIndexChanged, this, &DbLookupCombo::onIndexChanged);
}

void DbLookupCombo::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbLookupCombo::setListSource(Dataset* source, const QString& keyField,
                                  const QString& displayField) {
    // The former source must stop refilling the list once another one takes its place.
    for (const QMetaObject::Connection& c : sourceConnections_)
        disconnect(c);
    sourceConnections_.clear();
    source_ = source;
    keyField_ = keyField;
    displayField_ = displayField;
    if (source) {
        // When the source is destroyed its QPointer is already null as the signal arrives, so
        // fillList just empties the list.
        sourceConnections_ << connect(source, &Dataset::rowsReset, this, &DbLookupCombo::fillList)
                           << connect(source, &Dataset::rowChanged, this, &DbLookupCombo::fillList)
                           << connect(source, &QObject::destroyed, this, &DbLookupCombo::fillList);
    }
    fillList();
}

void DbLookupCombo::fillList() {
    filling_ = true;
    clear();
    if (source_ && source_->isOpen()) {
        const int keyIndex = source_->fieldIndex(keyField_);
        const int nameIndex = source_->fieldIndex(displayField_);
        if (keyIndex >= 0 && nameIndex >= 0)
            for (int row = 0; row < source_->recordCount(); ++row)
                addItem(source_->displayTextAt(row, nameIndex), source_->valueAt(row, keyIndex));
    }
    sizeForLongList(*this);
    setCurrentIndex(-1);
    filling_ = false;
    link_->reload();
}

void DbLookupCombo::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

bool DbLookupCombo::isFieldReadOnly() const {
    // Without a dataset the combo counts as changeable, whatever setFieldReadOnly was given.
    return link_->dataset() && !link_->canWrite();
}

int DbLookupCombo::indexOfKey(const QVariant& wanted) const {
    // With duplicate keys the first row wins.
    for (int i = 0; i < count(); ++i)
        if (sameKey(itemData(i), wanted))
            return i;
    return -1;
}

QVariant DbLookupCombo::key() const {
    return currentIndex() < 0 ? QVariant() : itemData(currentIndex());
}

bool DbLookupCombo::containsKey(const QVariant& wanted) const {
    return indexOfKey(wanted) >= 0;
}

void DbLookupCombo::setKey(const QVariant& wanted) {
    selectSilently(indexOfKey(wanted));
}

void DbLookupCombo::selectSilently(int index) {
    if (currentIndex() == index)
        return;
    filling_ = true;
    setCurrentIndex(index);
    filling_ = false;
}

void DbLookupCombo::showValue() {
    // Unbound, the item chosen by setKey or by the user must stay.
    if (!link_->dataset())
        return;
    setFocusPolicy(isFieldReadOnly() ? Qt::NoFocus : Qt::StrongFocus);
    selectSilently(indexOfKey(link_->value()));
}

void DbLookupCombo::onIndexChanged(int index) {
    // Index -1 means that no item is selected; it never clears the field.
    if (filling_ || link_->isLoading() || index < 0)
        return;
    const QVariant chosen = itemData(index);
    // A write that the link refuses is not announced. Unbound, there is nothing to write and the
    // key is just signalled.
    if (link_->dataset() && !link_->write(chosen))
        return;
    emit keyPicked(chosen);
}

void DbLookupCombo::showPopup() {
    if (!isFieldReadOnly())
        QComboBox::showPopup();
}

void DbLookupCombo::keyPressEvent(QKeyEvent* event) {
    // Read-only: Tab and Enter still move on, nothing else changes the choice.
    if (isFieldReadOnly() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DbLookupCombo::wheelEvent(QWheelEvent* event) {
    if (isFieldReadOnly()) {
        // An ignored wheel event goes on to the parent, so a scrolling area around the combo can
        // still move.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void DbLookupCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit exited();
}
