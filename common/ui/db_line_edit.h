#pragma once

#include <QLineEdit>

class Dataset;
class FieldLink;

// A line edit bound to one field: text columns (at most the column's width:
// longer text is cut, never refused), code columns (digits only) and, shown
// read-only, any other field in its display format.
class DbLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DbLineEdit(QWidget* parent = nullptr);
    DbLineEdit(Dataset* dataset, const QString& field, QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    // Never editable, whatever the field (QLineEdit::setReadOnly is set each
    // time the row is shown, from the field and this).
    void setFieldReadOnly(bool readOnly);
    // Letters typed become capitals (a state's two letters).
    void setUpperCase(bool upper);

signals:
    // The focus left the edit (for checks made on leaving a field).
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();
    void onTextChanged(const QString& text);

    class Validator;
    FieldLink* link_;
    Validator* validator_;
};
