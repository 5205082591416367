#pragma once

#include <QTextEdit>

class Dataset;
class FieldLink;

// The text box of a formatted-text field: what DbRichEdit does (Qt rich
// text HTML in a memo column, Enter a new paragraph), and a stored RTF
// value (rows of the old program) shown as its words; once the user types
// in it, it is stored as HTML like any other.
class DbFormattedEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit DbFormattedEdit(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);

private:
    void showValue();
    void onTextChanged();

    FieldLink* link_;
    QString shown_;  // the stored text last shown or written
};
