#include "bank/statement_lines_model.h"

#include "ui/formats.h"

#include <QBrush>

StatementLinesModel::StatementLinesModel(QObject* parent) : QAbstractTableModel(parent) {}

void StatementLinesModel::setLines(const QList<StatementImport::MarkedLine>& lines) {
    beginResetModel();
    lines_ = lines;
    ticked_.resize(lines_.size());
    for (qsizetype i = 0; i < lines_.size(); ++i)
        ticked_[i] = lines_.at(i).state == StatementImport::LineState::New;
    endResetModel();
}

StatementLines StatementLinesModel::chosen() const {
    StatementLines out;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (ticked_.at(i) && lines_.at(i).importable())
            out.append(lines_.at(i).line);
    return out;
}

int StatementLinesModel::freshCount() const {
    int fresh = 0;
    for (const auto& m : lines_)
        fresh += m.state == StatementImport::LineState::New;
    return fresh;
}

int StatementLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

int StatementLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StatementLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size())
        return QVariant();
    const StatementImport::MarkedLine& m = lines_.at(index.row());
    const bool debit = m.line.amount < Money();
    switch (index.column()) {
        case ColImportar:
            if (role == Qt::CheckStateRole)
                return ticked_.at(index.row()) ? Qt::Checked : Qt::Unchecked;
            break;
        case ColData:
            if (role == Qt::DisplayRole)
                return formats::date(m.line.date);
            break;
        case ColDescricao:
            if (role == Qt::DisplayRole)
                return m.line.memo;
            break;
        case ColValor:
            if (role == Qt::DisplayRole)
                return debit ? QStringLiteral("-") + (-m.line.amount).format()
                             : m.line.amount.format();
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (role == Qt::ForegroundRole && debit)
                return QBrush(Qt::red);
            break;
        case ColSituacao:
            if (role == Qt::DisplayRole)
                return StatementImport::stateText(m.state);
            if (role == Qt::ForegroundRole && m.state != StatementImport::LineState::New)
                return QBrush(Qt::darkRed);
            break;
        default:
            break;
    }
    return QVariant();
}

bool StatementLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ColImportar || role != Qt::CheckStateRole ||
        index.row() >= lines_.size() || !lines_.at(index.row()).importable())
        return false;
    ticked_[index.row()] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags StatementLinesModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == ColImportar && lines_.at(index.row()).importable())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant StatementLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
        case ColImportar:
            return QStringLiteral("Importar");
        case ColData:
            return QStringLiteral("Data");
        case ColDescricao:
            return QStringLiteral("Descrição");
        case ColValor:
            return QStringLiteral("Valor");
        case ColSituacao:
            return QStringLiteral("Situação");
        default:
            return QVariant();
    }
}
