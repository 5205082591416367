#include "reports/listing_screen.h"

#include "data/app_settings.h"
#include "data/export_folder.h"
#include "database/tab.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/report_pages.h"

ListingScreen::ListingScreen(TTab& tab, const QString& screenClass, const QString& caption,
                             QWidget* parent)
    : SummaryScreen(tab, parent) {
    setObjectName(screenClass);
    setWindowTitle(caption);
    setExportFolder(preparedExportFolder(TTab::programSettings()));
}

QDate ListingScreen::today() const {
    return tab().today();
}

// EntryRows writes the query text and also names the lines where the conditions and the order
// stand, so a change to the layout of lines() must keep kWhereLine and kOrderLine in step.
QueryList* ListingScreen::addEntryList(const QString& name, const QString& table,
                                       const QList<EntryRows::Name>& names, const QString& order,
                                       const QString& page) {
    EntryRows rows;
    rows.table = table;
    rows.names = names;
    rows.order = order;
    QueryList* list = addList(name, rows.lines(), page);
    list->setConditionLines(EntryRows::kWhereLine, EntryRows::kOrderLine);
    // The table's own columns keep its types (dates as dates on both engines).
    list->dataset()->setUpdateTable(table);
    return list;
}

// Takes over the caller's reference to the rows; the church is read anew for each report.
std::unique_ptr<Report> ListingScreen::onPage(const ListReportBuilder& builder,
                                              const QString& title, const QString& subtitle,
                                              std::shared_ptr<const ReportSource> rows) const {
    std::unique_ptr<Report> report = builder.build(std::move(rows));
    useListingPage(*report, reportChurch(tab()), title, subtitle);
    return report;
}
