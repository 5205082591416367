/*
 * Shows a bound field's display text, set again each time the FieldLink calls back.
 */
#include "ui/db_label.h"

#include "ui/field_link.h"

DbLabel::DbLabel(QWidget* parent)
    : QLabel(parent), link_(new FieldLink(this, [this] { setText(link_->displayText()); })) {}

void DbLabel::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}
