#include "report/dataset_report_source.h"

#include "data/dataset.h"

int DatasetReportSource::rowCount() const {
    return dataset_.recordCount();
}

int DatasetReportSource::fieldIndex(const QString& name) const {
    return dataset_.fieldIndex(name);
}

QVariant DatasetReportSource::valueAt(int row, int field) const {
    return dataset_.valueAt(row, field);
}

QStringList DatasetReportSource::fieldNames() const {
    return dataset_.fieldNames();
}
