#pragma once

#include "bank/statement_import.h"

#include <QAbstractTableModel>
#include <QVector>

// The lines of a statement as the import screen lists them: a tick to
// import (offered only where a line can be imported; new lines come
// ticked), date, description, amount (debits red, with a minus) and state.
// A model rather than a widget per cell, so a statement of hundreds of
// thousands of lines lists at once.
class StatementLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColImportar, ColData, ColDescricao, ColValor, ColSituacao, ColumnCount };

    explicit StatementLinesModel(QObject* parent = nullptr);

    void setLines(const QList<StatementImport::MarkedLine>& lines);
    const QList<StatementImport::MarkedLine>& lines() const { return lines_; }
    // The ticked lines that can be imported, in the statement's order.
    StatementLines chosen() const;
    int freshCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<StatementImport::MarkedLine> lines_;
    QVector<bool> ticked_;
};
