#pragma once

#include "report/band.h"
#include "ui/printable_document.h"

#include <QDateTime>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

#include <memory>
#include <optional>
#include <vector>

class ReportSource;

// A banded report: page setup, bands and the rows they print. It lays
// itself out and draws on any paged device (PDF writer, printer, preview).
//
// Page flow: page header and column header on every page (the title band
// only on the first, between them); then per row the group headers that
// start, the detail with its children and sub-details, the group footers
// that end; the summary after the last row; the page footer at the foot
// of every page.
class Report : public PrintableDocument {
public:
    explicit Report(const QString& title = QString());
    ~Report() override;
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    void setDocumentTitle(const QString& title) { title_ = title; }
    QString documentTitle() const override { return title_; }

    // A4 portrait with 10 mm margins unless told otherwise.
    void setPageSize(QPageSize::PageSizeId size);
    void setOrientation(QPageLayout::Orientation orientation);
    void setMargins(const QMarginsF& millimetres);
    QPageLayout pageLayout() const override;
    // Printable area in millimetres.
    double contentWidth() const;
    double contentHeight() const;

    // The rows to print; the report does not own a plain pointer's source.
    void setSource(const ReportSource* source);
    void setSource(std::shared_ptr<const ReportSource> source);
    const ReportSource* source() const { return source_; }
    // Prints from a copy of its rows of its own from now on, so that it
    // draws the same whatever becomes of the source (a preview left open
    // beside the screen while the user goes on working). Sub-details still
    // ask their own sources.
    void keepOwnRows();

    void setDefaultFont(const QFont& font) { defaultFont_ = font; }
    const QFont& defaultFont() const { return defaultFont_; }
    // The moment the report says it was printed; now when not set.
    void setPrintedAt(const QDateTime& when) { printedAt_ = when; }
    QDateTime printedAt() const { return printedAt_; }

    Band& pageHeader() { return pageHeader_; }
    Band& title() { return titleBand_; }
    Band& columnHeader() { return columnHeader_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }
    Band& pageFooter() { return pageFooter_; }
    const Band& pageHeader() const { return pageHeader_; }
    const Band& title() const { return titleBand_; }
    const Band& columnHeader() const { return columnHeader_; }
    const Band& detail() const { return detail_; }
    const Band& summary() const { return summary_; }
    const Band& pageFooter() const { return pageFooter_; }

    // Groups nest in the order they are added, the first outermost.
    Group& addGroup(const QString& field);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }
    SubDetail& addSubDetail(SubDetail::SourceFactory source);
    const std::vector<std::unique_ptr<SubDetail>>& subDetails() const { return subDetails_; }

    void setLabelLayout(const LabelLayout& labels) { labels_ = labels; }
    const std::optional<LabelLayout>& labelLayout() const { return labels_; }

    int render(QPagedPaintDevice& device) override;

private:
    QString title_;
    QPageSize::PageSizeId pageSize_ = QPageSize::A4;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    const ReportSource* source_ = nullptr;
    std::shared_ptr<const ReportSource> ownedSource_;
    QFont defaultFont_;
    QDateTime printedAt_;

    Band pageHeader_;
    Band titleBand_;
    Band columnHeader_;
    Band detail_;
    Band summary_;
    Band pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<std::unique_ptr<SubDetail>> subDetails_;
    std::optional<LabelLayout> labels_;
};
