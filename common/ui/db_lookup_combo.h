#pragma once

#include "data/dataset.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

class FieldLink;

// A drop-down of names from a list dataset (key field + shown field) that
// keeps the chosen row's key in the bound field: the donor's name shown,
// `CdDoador` stored. A key that no row has shows nothing.
class DbLookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DbLookupCombo(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    // The rows offered; the list follows the dataset as it reloads.
    void setListSource(Dataset* source, const QString& keyField, const QString& displayField);
    FieldLink* fieldLink() const { return link_; }
    // Shown but never changed by the user (copied from elsewhere).
    void setFieldReadOnly(bool readOnly);
    bool isFieldReadOnly() const;

    // The key of the item shown; null when none.
    QVariant key() const;
    // Whether the list offers that key.
    bool containsKey(const QVariant& key) const;
    // Unbound use: shows the item of that key (none when absent).
    void setKey(const QVariant& key);
    // Opens only when the user may choose.
    void showPopup() override;

signals:
    // The user chose an item (its key is already in the bound field).
    void keyPicked(const QVariant& key);
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fillList();
    void showValue();
    void onIndexChanged(int index);
    int indexOfKey(const QVariant& key) const;
    void selectSilently(int index);

    FieldLink* link_;
    QPointer<Dataset> source_;
    QString keyField_;
    QString displayField_;
    QList<QMetaObject::Connection> sourceConnections_;
    bool filling_ = false;
};
