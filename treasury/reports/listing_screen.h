#pragma once

#include "report/church_identity.h"
#include "reports/entry_rows.h"
#include "reports/summary_screen.h"

#include <QString>

#include <memory>

class ListReportBuilder;
class Report;
class ReportSource;
class TTab;

// The base of the entry listings of the "Relatórios" menu: a summary screen
// (searching on its button, the search described in its status bar) whose
// lists go to a spreadsheet and print on the listings' page.
class ListingScreen : public SummaryScreen {
    Q_OBJECT
public:
    ListingScreen(TTab& tab, const QString& screenClass, const QString& caption,
                  QWidget* parent = nullptr);

    QDate today() const;
    // Builds the report and gives it the listings' page heading and footer.
    std::unique_ptr<Report> onPage(const ListReportBuilder& builder, const QString& title,
                                   const QString& subtitle,
                                   std::shared_ptr<const ReportSource> rows) const;

    // A list of the entries of one table of the cash book with the names of
    // their codes read in the same query (a year of credits names its donors
    // without a query per donor), in `order`.
    QueryList* addEntryList(const QString& name, const QString& table,
                            const QList<EntryRows::Name>& names = {},
                            const QString& order = QStringLiteral("Order by t.Data, t.Cod"),
                            const QString& page = QString());
};
