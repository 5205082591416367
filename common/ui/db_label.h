#pragma once

#include <QLabel>

class Dataset;
class FieldLink;

// A field shown as text in its display format ("1.234,56", "31/12/2026").
class DbLabel : public QLabel {
    Q_OBJECT
public:
    explicit DbLabel(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }

private:
    FieldLink* link_;
};
