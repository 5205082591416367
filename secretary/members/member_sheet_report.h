#pragma once

#include "report/church_identity.h"
#include "report/report.h"
#include "report/report_source.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

// The two pastors under the sheet: each name with its function on the line
// below ("Pr. Elias\nPastor Titular").
struct SheetPastors {
    QString first;
    QString second;
};

// The member record sheet ("Ficha de Membro"): the member's general,
// personal and church data with the photo, the family, the history and the
// church's pastors. One sheet per row (membersheet::rows), in their order:
// a full A4 page each, or half a page each (two to a page) with a compact
// header.
class MemberSheets {
public:
    enum class Layout { FullPage, HalfPage };

    MemberSheets(const QList<QVariantMap>& rows, const ChurchIdentity& church,
                 const SheetPastors& pastors, Layout layout = Layout::FullPage);

    Report& report() { return *report_; }
    int sheetCount() const { return rows_->rowCount(); }

private:
    void buildFullPage(const ChurchIdentity& church, const SheetPastors& pastors);
    void buildHalfPage(const ChurchIdentity& church, const SheetPastors& pastors);

    std::shared_ptr<MemoryReportSource> rows_;
    std::unique_ptr<Report> report_;
};
