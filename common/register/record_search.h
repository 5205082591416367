#pragma once

#include "ui/db_lookup_combo.h"

#include <QPointer>
#include <QString>

class Dataset;

// A drop-down of a register's own names that makes the chosen row the
// current one ("Pesquisa", "Consulta"). On entering it shows the current
// row; on leaving it is empty again, so it never looks like a field.
class RecordSearch : public DbLookupCombo {
    Q_OBJECT
public:
    RecordSearch(Dataset* table, const QString& keyField, const QString& nameField,
                 QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onKeyPicked(const QVariant& key);

    QPointer<Dataset> table_;
    QString keyField_;
};
