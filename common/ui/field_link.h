#pragma once

#include "data/dataset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

struct FieldInfo;
class QWidget;

// What ties a data-aware control to one field of a dataset: it tells the
// control when to show the current row again (moved, reloaded, edited,
// cancelled, posted) and writes what the user types, which puts the row in
// edit. Controls own one; Screen finds them to put the focus on a field.
class FieldLink : public QObject {
    Q_OBJECT
public:
    // `show` fills the control from value(); it runs with isLoading() set,
    // so the control can tell its own changes from the user's.
    FieldLink(QWidget* control, std::function<void()> show);

    void bind(Dataset* dataset, const QString& field);
    Dataset* dataset() const { return dataset_; }
    QString field() const { return field_; }
    QWidget* control() const { return control_; }

    // The field's description; null while the dataset is closed or lacks it.
    const FieldInfo* fieldInfo() const;
    // The current row's value (the edit buffer while editing); null without a row.
    QVariant value() const;
    QString displayText() const;
    // False while the dataset is closed, for lookups, calculated and
    // auto-number fields, and when the control was made read-only. Controls
    // apply it each time they show the row.
    bool canWrite() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // Writes a value typed by the user. A refusal of the data layer is shown
    // in the error box and the control shows the stored value again; returns
    // false then. Does nothing while loading.
    bool write(const QVariant& value);
    bool isLoading() const { return loading_; }

    // Shows the current row again.
    void reload();

private:
    void onValueChanged(int field);

    QWidget* control_;
    std::function<void()> show_;
    QPointer<Dataset> dataset_;
    QString field_;
    QList<QMetaObject::Connection> connections_;
    bool loading_ = false;
    bool writing_ = false;
    bool readOnly_ = false;
};
