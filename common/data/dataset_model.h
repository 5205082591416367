#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Dataset;

// Feeds a grid from a dataset: one column per chosen field, with the field's
// caption and display format. Follows the dataset as it reloads and posts.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `fields` empty: every field of the dataset.
    DatasetModel(Dataset* dataset, const QStringList& fields = {}, QObject* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    QString fieldAt(int column) const { return fields_.value(column); }
    void setFields(const QStringList& fields);
    // Fields a grid lets the user type into (the grid writes the dataset).
    void setEditableFields(const QStringList& fields) { editable_ = fields; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void reset();
    Dataset* dataset_;
    QStringList fields_;
    QStringList requested_;
    QVector<int> indexes_;
    QStringList editable_;
};
