#pragma once

#include <QLabel>
#include <QList>
#include <QPair>
#include <QString>

class Dataset;
class DbAmountEdit;
class DbLineEdit;
class DbLookupCombo;
class QGridLayout;

// A caption ending in " +": clicking it opens the register of what the
// control beside it lists.
class RegisterLabel : public QLabel {
    Q_OBJECT
public:
    explicit RegisterLabel(const QString& caption, const QString& hint = QString(),
                           QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Makes the controls the credit and debit screens build alike: each one
// named, placed on the screen and bound to a field of the screen's row.
class EntryWidgets {
public:
    EntryWidgets(QWidget* screen, Dataset* row) : screen_(screen), row_(row) {}

    // A drop-down of `list`'s names that stores the chosen code in `field`.
    DbLookupCombo* lookup(const QString& name, Dataset* list, const QString& field) const;
    // The narrow edit of a code typed beside its drop-down.
    DbLineEdit* codeEdit(const QString& name, const QString& field) const;
    DbLineEdit* lineEdit(const QString& name, const QString& field) const;
    DbAmountEdit* amountEdit(const QString& name, const QString& field) const;
    RegisterLabel* registerLabel(const QString& name, const QString& caption,
                                 const QString& hint = QString()) const;
    QLabel* label(const QString& caption) const;

private:
    QWidget* screen_;
    Dataset* row_;
};

// The rows of a screen's fields grid: a caption in the first column, the
// field across the other two, or the field and its code edit side by side.
class FieldRows {
public:
    explicit FieldRows(QGridLayout* grid) : grid_(grid) {}

    void add(QWidget* caption, QWidget* field);
    void addCodeThenField(QWidget* caption, QWidget* code, QWidget* field);
    void addFieldThenCode(QWidget* caption, QWidget* field, QWidget* code);
    // A control under the fields, across their columns.
    void addBelow(QWidget* control);
    // A control across the whole grid.
    void addAcross(QWidget* control);

private:
    QGridLayout* grid_;
    int row_ = 0;
};

// The control in `controls` that shows `field` (names compared without
// regard to case, as the engines give them); null when none does.
QWidget* controlForField(const QList<QPair<QString, QWidget*>>& controls, const QString& field);
