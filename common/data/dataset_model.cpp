#include "data/dataset_model.h"

#include "data/dataset.h"
#include "data/plain_caption.h"

DatasetModel::DatasetModel(Dataset* dataset, const QStringList& fields, QObject* parent)
    : QAbstractTableModel(parent), dataset_(dataset), requested_(fields) {
    connect(dataset_, &Dataset::rowsReset, this, &DatasetModel::reset);
    connect(dataset_, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    reset();
}

void DatasetModel::setFields(const QStringList& fields) {
    requested_ = fields;
    reset();
}

void DatasetModel::reset() {
    beginResetModel();
    fields_.clear();
    indexes_.clear();
    // An empty request is expanded anew at each reset, so the columns follow whatever fields the
    // dataset then has.
    const QStringList names = requested_.isEmpty() ? dataset_->fieldNames() : requested_;
    for (const QString& n : names) {
        fields_ << n;
        // Kept parallel to fields_. An unknown name stores -1, so its column keeps its place and
        // header but has blank cells.
        indexes_ << dataset_->fieldIndex(n);
    }
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // Table cells have no children, so a valid parent yields zero rows.
    return parent.isValid() || !dataset_->isOpen() ? 0 : dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= indexes_.size())
        return QVariant();
    const int field = indexes_.at(index.column());
    if (field < 0)
        return QVariant();
    switch (role) {
        case Qt::DisplayRole:
            return dataset_->displayTextAt(index.row(), field);
        case Qt::EditRole:
            // The unformatted value, unlike the display text above.
            return dataset_->valueAt(index.row(), field);
        case Qt::TextAlignmentRole: {
            const ColType t = dataset_->fieldInfo(field).type;
            if (t == ColType::Double || t == ColType::Currency || t == ColType::Int16 ||
                t == ColType::Int32 || t == ColType::AutoNumber || t == ColType::Byte)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
        default:
            return QVariant();
    }
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(fieldAt(index.column()), Qt::CaseInsensitive))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row headers count from 1: section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= fields_.size())
        return QVariant();
    // Also while the dataset is closed (its fields not known yet), the list
    // shows the captions it will have once open.
    const QString caption = dataset_->caption(fields_.at(section));
    return caption.isEmpty() ? plainCaption(fields_.at(section)) : caption;
}
