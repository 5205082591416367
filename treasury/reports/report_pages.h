#pragma once

#include "data/dataset.h"
#include "report/church_identity.h"
#include "report/dataset_report_source.h"
#include "report/report_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class Report;
class TTab;

// What the summaries' and listings' reports share: the church, the listings'
// page heading with its composed church lines, extra heading lines, the
// signature captions, and rows read for one report only.

ChurchIdentity reportChurch(TTab& tab);

// The three church lines of the listings' heading: address and district;
// city, state, postal code and telephone; CNPJ, site and e-mail; each part
// only when filled.
QStringList composedChurchLines(const ChurchIdentity& church);

// The listings' page: the logo and the church's name with its composed
// lines, the title and subtitle on every page, and the footer "Pag: ",
// "Registros: " and "Data: ". Replaces the report's title band and page
// header.
void useListingPage(Report& report, const ChurchIdentity& church, const QString& title,
                    const QString& subtitle = QString());

// One more centred line under the page heading ("Congregação: Todas / ...").
void addHeadingLine(Report& report, const QString& text);

// Captions to sign over, side by side, at the end of the report.
void addSignatures(Report& report, const QStringList& captions);

// Rows read for one report, kept as long as the report prints them.
class OwnedRows : public ReportSource {
public:
    explicit OwnedRows(std::unique_ptr<Dataset> rows) : rows_(std::move(rows)), view_(*rows_) {}
    int rowCount() const override { return view_.rowCount(); }
    int fieldIndex(const QString& name) const override { return view_.fieldIndex(name); }
    QVariant valueAt(int row, int field) const override { return view_.valueAt(row, field); }
    QStringList fieldNames() const override { return view_.fieldNames(); }
    const Dataset& rows() const { return *rows_; }

private:
    std::unique_ptr<Dataset> rows_;
    DatasetReportSource view_;
};

inline std::shared_ptr<OwnedRows> ownedRows(std::unique_ptr<Dataset> rows) {
    return std::make_shared<OwnedRows>(std::move(rows));
}
