#pragma once

#include "ui/edit_mask.h"

#include <QLineEdit>

class Dataset;
class FieldLink;

// A line edit with an edit mask ("!00/0000;1;_", a CNPJ, CPF, CEP, a time):
// the mask given here or, without one, the field's own. What is stored
// follows the mask: with its literals ("12/2026") or only what was typed
// (the CNPJ's 14 digits).
class DbMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbMaskEdit(QWidget* parent = nullptr);
    DbMaskEdit(Dataset* dataset, const QString& field, QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);
    // Overrides the field's mask; an empty text goes back to the field's.
    void setEditMask(const QString& mask);
    const EditMask& editMask() const { return mask_; }
    // The value for the text shown (what would be stored).
    QString maskedValue() const { return mask_.valueFromDisplay(displayText()); }

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyMask(const QString& mask);
    void showValue();
    void onTextChanged();

    FieldLink* link_;
    QString ownMask_;
    QString appliedMask_;
    EditMask mask_;
};
