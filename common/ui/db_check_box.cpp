/*
 * Shows a field as a tick and writes each toggle by the user back through FieldLink; unbound, it
 * behaves as a plain check box.
 */
#include "ui/db_check_box.h"

#include "ui/field_link.h"

DbCheckBox::DbCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link_(new FieldLink(this, [this] { showValue(); })) {
    connect(this, &QCheckBox::toggled, this, &DbCheckBox::onToggled);
}

void DbCheckBox::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbCheckBox::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbCheckBox::showValue() {
    if (!link_->dataset())
        return;
    // A box that may not change lets clicks and keys pass by.
    const bool writable = link_->canWrite();
    // The box is not disabled, so it keeps its normal look while mouse and keyboard focus pass it
    // by.
    setAttribute(Qt::WA_TransparentForMouseEvents, !writable);
    setFocusPolicy(writable ? Qt::StrongFocus : Qt::NoFocus);
    const bool checked = link_->value().toBool();
    if (isChecked() != checked)
        setChecked(checked);
}

void DbCheckBox::onToggled(bool checked) {
    // setChecked fires toggled too, so a value being loaded must not be written back as an edit.
    if (link_->isLoading() || !link_->dataset())
        return;
    link_->write(checked);
}
