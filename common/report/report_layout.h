#pragma once

#include "report/report_context.h"

#include <QDateTime>
#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

class Band;
class Report;
class ReportSource;

// A band put on a page: where (millimetres in the printable area), how
// big, and for which row.
struct PlacedBand {
    const Band* band = nullptr;
    QPointF origin;
    double width = 0;
    double height = 0;
    ReportContext context;
};

struct LaidOutPage {
    std::vector<PlacedBand> bands;
};

struct ReportPages {
    std::vector<LaidOutPage> pages;
    // Sub-detail rows stay alive until the pages are drawn.
    std::vector<std::shared_ptr<const ReportSource>> subSources;
};

// Height in millimetres a band takes for a row at a width.
using BandMeasure = std::function<double(const Band&, const ReportContext&, double width)>;

// Splits the report into pages. Both passes of printing use it: first the
// layout, so that page counts and record counts are known, then drawing.
ReportPages layoutReport(const Report& report, const QDateTime& printedAt,
                         const BandMeasure& measure);
