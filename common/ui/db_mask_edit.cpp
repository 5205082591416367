/*
 * Converts between a field's stored value and the text of a masked line edit, with EditMask doing
 * both directions. showValue settles the mask first, because reading and writing the text both
 * depend on it; onTextChanged stores the converted value.
 */
#include "ui/db_mask_edit.h"

#include "data/dataset.h"
#include "ui/field_link.h"

#include <QFocusEvent>

DbMaskEdit::DbMaskEdit(QWidget* parent)
    : QLineEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    connect(this, &QLineEdit::textChanged, this, &DbMaskEdit::onTextChanged);
}

DbMaskEdit::DbMaskEdit(Dataset* dataset, const QString& field, QWidget* parent)
    : DbMaskEdit(parent) {
    bind(dataset, field);
}

void DbMaskEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbMaskEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbMaskEdit::setEditMask(const QString& mask) {
    ownMask_ = mask;
    // The reload brings the new mask into use and shows the value again through it.
    link_->reload();
}

void DbMaskEdit::applyMask(const QString& mask) {
    // Setting an input mask again would disturb the text and cursor, so an unchanged mask is
    // skipped.
    if (mask == appliedMask_)
        return;
    appliedMask_ = mask;
    mask_ = EditMask::parse(mask);
    setInputMask(mask_.inputMask());
}

void DbMaskEdit::showValue() {
    const FieldInfo* info = link_->fieldInfo();
    if (!ownMask_.isEmpty())
        applyMask(ownMask_);
    else if (info)
        applyMask(info->editMask);
    setReadOnly(!link_->canWrite());
    const QString stored = link_->value().toString();
    // Compared in stored form, so blanks and literals that the mask adds do not count as a
    // difference.
    if (mask_.valueFromDisplay(displayText()) != stored)
        setText(mask_.displayFromValue(stored));
}

void DbMaskEdit::onTextChanged() {
    if (link_->isLoading())
        return;
    const QString value = mask_.valueFromDisplay(displayText());
    // A mask with nothing filled in is stored as null, not as an empty text.
    link_->write(value.isEmpty() ? QVariant() : QVariant(value));
}

void DbMaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit exited();
}
