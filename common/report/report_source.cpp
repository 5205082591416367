#include "report/report_source.h"

QVariant ReportSource::value(int row, const QString& field) const {
    const int column = fieldIndex(field);
    if (column < 0 || row < 0 || row >= rowCount())
        return {};
    return valueAt(row, column);
}

MemoryReportSource::MemoryReportSource(const QList<QVariantMap>& rows) {
    for (const QVariantMap& row : rows)
        appendRow(row);
}

MemoryReportSource::MemoryReportSource(const QStringList& fieldNames,
                                       const QList<QVariantList>& rows) {
    for (const QString& name : fieldNames)
        addField(name);
    for (const QVariantList& row : rows)
        appendRow(row);
}

// New keys widen the field list but not the rows already stored: with two fields known, a new key
// gets column 2 and this row grows to 3 values. valueAt() returns an invalid value for the shorter
// rows.
void MemoryReportSource::appendRow(const QVariantMap& row) {
    QVariantList values(names_.size());
    for (auto it = row.begin(); it != row.end(); ++it) {
        const int column = addField(it.key());
        if (column >= values.size())
            values.resize(column + 1);
        values[column] = it.value();
    }
    rows_.append(values);
}

void MemoryReportSource::appendRow(const QVariantList& row) {
    rows_.append(row);
}

int MemoryReportSource::fieldIndex(const QString& name) const {
    return index_.value(name.toCaseFolded(), -1);
}

QVariant MemoryReportSource::valueAt(int row, int field) const {
    if (row < 0 || row >= rows_.size())
        return {};
    const QVariantList& values = rows_.at(row);
    return field >= 0 && field < values.size() ? values.at(field) : QVariant();
}

// Columns are only appended, so an index handed out earlier stays valid.
int MemoryReportSource::addField(const QString& name) {
    const QString key = name.toCaseFolded();
    auto it = index_.constFind(key);
    if (it != index_.constEnd())
        return it.value();
    const int column = static_cast<int>(names_.size());
    names_.append(name);
    index_.insert(key, column);
    return column;
}

std::shared_ptr<MemoryReportSource> MemoryReportSource::copyOf(const ReportSource& source) {
    auto copy = std::make_shared<MemoryReportSource>();
    const QStringList names = source.fieldNames();
    for (const QString& name : names)
        copy->addField(name);
    const int rows = source.rowCount();
    copy->rows_.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QVariantList values;
        values.reserve(names.size());
        for (int field = 0; field < names.size(); ++field)
            values.append(source.valueAt(row, field));
        copy->rows_.append(values);
    }
    return copy;
}
