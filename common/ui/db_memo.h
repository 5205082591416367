#pragma once

#include <QPlainTextEdit>

class Dataset;
class FieldLink;

// Plain text of several lines; Enter makes a new line here. A text column
// keeps at most its width: what goes beyond is cut.
class DbMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);

private:
    void showValue();
    void onTextChanged();

    FieldLink* link_;
    bool cutting_ = false;
};
