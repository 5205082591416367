#pragma once

#include <QTextEdit>

class Dataset;
class FieldLink;

// Formatted text (minutes, documents, letter templates) kept in a memo
// column as Qt rich text HTML. A column holding plain text (or the RTF of
// the old program's rows, shown as its words) becomes HTML once edited.
// Enter makes a new paragraph here.
class DbRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit DbRichEdit(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);

private:
    void showValue();
    void onTextChanged();

    FieldLink* link_;
    QString shown_;  // the stored text last shown or written
};
