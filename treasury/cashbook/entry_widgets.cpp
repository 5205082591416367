/*
 * Builds bound data-entry controls and lays them out in a three-column grid. The factory methods
 * give each control the screen as its parent and bind the editable ones to the one row dataset
 * handed to the constructor. The row helpers then place controls from top to bottom, and the order
 * of the calls alone decides the order on the screen. A separate lookup leads from a field's name
 * back to its control.
 */
#include "cashbook/entry_widgets.h"

#include "ui/db_amount_edit.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"

#include <QGridLayout>
#include <QMouseEvent>

RegisterLabel::RegisterLabel(const QString& caption, const QString& hint, QWidget* parent)
    : QLabel(caption, parent) {
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

// A click counts only when the left button is released inside the label, so dragging off the
// caption before letting go opens nothing. The position is relative to the label, as rect() is.
void RegisterLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

DbLookupCombo* EntryWidgets::lookup(const QString& name, Dataset* list,
                                    const QString& field) const {
    auto* combo = new DbLookupCombo(screen_);
    combo->setObjectName(name);
    // The list must have the columns Cod and Nome: Nome is what the user reads, Cod is the key
    // written to the row.
    combo->setListSource(list, QStringLiteral("Cod"), QStringLiteral("Nome"));
    combo->bind(row_, field);
    return combo;
}

DbLineEdit* EntryWidgets::codeEdit(const QString& name, const QString& field) const {
    DbLineEdit* edit = lineEdit(name, field);
    edit->setMaximumWidth(70);
    return edit;
}

DbLineEdit* EntryWidgets::lineEdit(const QString& name, const QString& field) const {
    auto* edit = new DbLineEdit(row_, field, screen_);
    edit->setObjectName(name);
    return edit;
}

DbAmountEdit* EntryWidgets::amountEdit(const QString& name, const QString& field) const {
    auto* edit = new DbAmountEdit(row_, field, screen_);
    edit->setObjectName(name);
    return edit;
}

RegisterLabel* EntryWidgets::registerLabel(const QString& name, const QString& caption,
                                           const QString& hint) const {
    auto* label = new RegisterLabel(caption, hint, screen_);
    label->setObjectName(name);
    return label;
}

QLabel* EntryWidgets::label(const QString& caption) const {
    return new QLabel(caption, screen_);
}

// The field spans columns 1 and 2, so it lines up with rows where a code and its drop-down share
// those columns.
void FieldRows::add(QWidget* caption, QWidget* field) {
    grid_->addWidget(caption, row_, 0);
    grid_->addWidget(field, row_, 1, 1, 2);
    ++row_;
}

void FieldRows::addCodeThenField(QWidget* caption, QWidget* code, QWidget* field) {
    grid_->addWidget(caption, row_, 0);
    grid_->addWidget(code, row_, 1);
    grid_->addWidget(field, row_, 2);
    ++row_;
}

void FieldRows::addFieldThenCode(QWidget* caption, QWidget* field, QWidget* code) {
    grid_->addWidget(caption, row_, 0);
    grid_->addWidget(field, row_, 1);
    grid_->addWidget(code, row_, 2);
    ++row_;
}

// Column 0 stays empty, which aligns the control with the fields and not with their captions.
void FieldRows::addBelow(QWidget* control) {
    grid_->addWidget(control, row_, 1, 1, 2);
    ++row_;
}

void FieldRows::addAcross(QWidget* control) {
    grid_->addWidget(control, row_, 0, 1, 3);
    ++row_;
}

// The first match wins, so when a field is listed twice the earlier control is returned.
QWidget* controlForField(const QList<QPair<QString, QWidget*>>& controls, const QString& field) {
    for (const auto& [name, control] : controls)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}
