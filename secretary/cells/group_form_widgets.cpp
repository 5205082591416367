#include "cells/group_form_widgets.h"

#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_line_edit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace groupform {

DbLineEdit* lineEdit(Dataset* ds, const QString& field, const QString& name) {
    auto* edit = named(new DbLineEdit, name);
    edit->bind(ds, field);
    return edit;
}

DbDateEdit* dateEdit(Dataset* ds, const QString& field, const QString& name) {
    auto* edit = named(new DbDateEdit, name);
    edit->bind(ds, field);
    return edit;
}

DbCheckBox* checkBox(Dataset* ds, const QString& field, const QString& caption,
                     const QString& name) {
    auto* box = named(new DbCheckBox(caption), name);
    box->bind(ds, field);
    return box;
}

void keepRoom(QFormLayout* form) {
    constexpr int kFieldWidth = 160;
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* item = form->itemAt(row, QFormLayout::FieldRole);
        QWidget* field = item ? item->widget() : nullptr;
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))
            field->setMinimumWidth(kFieldWidth);
    }
}

QGroupBox* showChoice(const QString& title, QRadioButton* (&buttons)[3], const QString& prefix) {
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    const QString captions[] = {QStringLiteral("Ativos"), QStringLiteral("Inativos"),
                                QStringLiteral("Todos")};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = named(new QRadioButton(captions[i]), prefix + QString::number(i));
        row->addWidget(buttons[i]);
    }
    buttons[0]->setChecked(true);
    return box;
}

}  // namespace groupform
