#pragma once

#include <QLineEdit>

class Dataset;
class FieldLink;

// A line edit bound to one field: text columns (at most the column's width:
// typing stops there, and a key pressed on a full edit shows the limit
// beside it), code columns (digits only) and, shown read-only, any other
// field in its display format. A smaller limit given with setMaxLength holds
// under the column's width.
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

    // "Este campo aceita no máximo 12 caracteres."
    static QString limitText(int size);

signals:
    // The focus left the edit (for checks made on leaving a field).
    void exited();
    // A character was typed into a full edit (the limit is shown beside it).
    void limitReached(int size);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    void onTextChanged(const QString& text);

    class Validator;
    FieldLink* link_;
    Validator* validator_;
    // The limit a screen set itself (QLineEdit's default means none) and the
    // one this edit applied last, to tell the two apart.
    int ownLimit_ = 32767;
    int appliedLimit_ = 32767;
};
