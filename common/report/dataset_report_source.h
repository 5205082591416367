#pragma once

#include "report/report_source.h"

class Dataset;

// Prints the rows a dataset holds, lookups and calculated fields included,
// with no copy: the dataset must stay open while the report is shown.
class DatasetReportSource : public ReportSource {
public:
    explicit DatasetReportSource(const Dataset& dataset) : dataset_(dataset) {}
    int rowCount() const override;
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int row, int field) const override;
    QStringList fieldNames() const override;

private:
    const Dataset& dataset_;
};
