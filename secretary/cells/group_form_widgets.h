#pragma once

#include <QString>

class Dataset;
class DbCheckBox;
class DbDateEdit;
class DbLineEdit;
class QFormLayout;
class QGroupBox;
class QRadioButton;

// The controls the pages of the group screen are built from, each bound to
// its field and named as the tests find it.
namespace groupform {

template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

DbLineEdit* lineEdit(Dataset* ds, const QString& field, const QString& name);
DbDateEdit* dateEdit(Dataset* ds, const QString& field, const QString& name);
DbCheckBox* checkBox(Dataset* ds, const QString& field, const QString& caption,
                     const QString& name);

// Every field of a form side by side with another keeps room for what it
// shows.
void keepRoom(QFormLayout* form);

// The three-way choice of the participants' and friends' lists.
QGroupBox* showChoice(const QString& title, QRadioButton* (&buttons)[3], const QString& prefix);

}  // namespace groupform
