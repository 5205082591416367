#include "report/report.h"

#include "report/report_source.h"

Report::Report(const QString& title) : title_(title), defaultFont_(QStringLiteral("Arial"), 9) {}

Report::~Report() = default;

void Report::setPageSize(QPageSize::PageSizeId size) {
    pageSize_ = size;
}

void Report::setOrientation(QPageLayout::Orientation orientation) {
    orientation_ = orientation;
}

void Report::setMargins(const QMarginsF& millimetres) {
    margins_ = millimetres;
}

QPageLayout Report::pageLayout() const {
    return QPageLayout(QPageSize(pageSize_), orientation_, margins_, QPageLayout::Millimeter);
}

// With the default A4 portrait and 10 mm margins this is 210 - 20 = 190 mm; landscape makes it
// 277.
double Report::contentWidth() const {
    return pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double Report::contentHeight() const {
    return pageLayout().paintRect(QPageLayout::Millimeter).height();
}

void Report::setSource(const ReportSource* source) {
    ownedSource_.reset();
    source_ = source;
}

void Report::setSource(std::shared_ptr<const ReportSource> source) {
    // source_ is the pointer handed out; ownedSource_ only keeps its target alive.
    ownedSource_ = std::move(source);
    source_ = ownedSource_.get();
}

void Report::keepOwnRows() {
    if (source_)
        setSource(std::shared_ptr<const ReportSource>(MemoryReportSource::copyOf(*source_)));
}

// Groups are held by pointer, so the returned reference stays valid as more are added.
Group& Report::addGroup(const QString& field) {
    groups_.push_back(std::make_unique<Group>());
    groups_.back()->field = field;
    return *groups_.back();
}

SubDetail& Report::addSubDetail(SubDetail::SourceFactory source) {
    subDetails_.push_back(std::make_unique<SubDetail>());
    subDetails_.back()->source = std::move(source);
    return *subDetails_.back();
}
