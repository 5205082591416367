#pragma once

#include <QCheckBox>

class Dataset;
class FieldLink;

// A yes/no field as a check box; no value shows unticked.
class DbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DbCheckBox(const QString& text = QString(), QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    void setFieldReadOnly(bool readOnly);

private:
    void showValue();
    void onToggled(bool checked);

    FieldLink* link_;
};
