/*
 * Flows a report's bands down pages and records where each one lands, without drawing. The
 * constructor reserves the footer's height, run() opens the first page and feeds the rows in
 * order, and each placed band goes through put(), which appends to the last page. y_, bodyOnPage_
 * and labelIndex_ describe the page being filled and are reset by startPage(), so values read
 * before a break are stale after it. Page and record totals are written into the stored contexts
 * at the end, once known.
 */
#include "report/report_layout.h"

#include "report/report.h"
#include "report/report_source.h"

#include <algorithm>

namespace {

// Rounding in millimetre sums must not push a band that exactly fits onto the next page.
constexpr double kFitTolerance = 0.01;

MemoryReportSource& emptySource() {
    static MemoryReportSource empty;
    return empty;
}

class ReportFlow {
public:
    ReportFlow(const Report& report, const QDateTime& printedAt, const BandMeasure& measure)
        : report_(report),
          measure_(measure),
          source_(report.source() ? report.source() : &emptySource()),
          rows_(source_->rowCount()),
          width_(report.contentWidth()),
          printedAt_(printedAt) {
        for (const auto& group : report.groups())
            groupColumns_.push_back(source_->fieldIndex(group->field));
        groupStart_.assign(report.groups().size(), 0);
        // The footer is measured once, with the first row's context, and that height holds for the
        // whole report: 277 mm of content less a 12 mm footer puts footerTop_ at 265.
        const double footer = report.pageFooter().isUsed()
                                  ? measure_(report.pageFooter(), pageContext(), width_)
                                  : 0.0;
        footerTop_ = report.contentHeight() - footer;
    }

    ReportPages run() {
        startPage();
        for (int row = 0; row < rows_; ++row)
            placeRow(row);
        currentRow_ = rows_ - 1;
        ReportContext summary = pageContext();
        placeBody(report_.summary(), summary);
        finishPage();

        const int pageCount = static_cast<int>(out_.pages.size());
        for (LaidOutPage& page : out_.pages) {
            for (PlacedBand& placed : page.bands) {
                placed.context.pageCount = pageCount;
                placed.context.recordCount = detailsPrinted_;
            }
        }
        return std::move(out_);
    }

private:
    ReportContext baseContext() const {
        ReportContext context;
        context.source = source_;
        context.masterSource = source_;
        context.scopeSource = source_;
        context.printedAt = printedAt_;
        context.detailNumber = detailsPrinted_;
        return context;
    }

    // Page bands see the row at hand and add up every row.
    ReportContext pageContext() const {
        ReportContext context = baseContext();
        context.row = context.masterRow = rows_ > 0 ? std::clamp(currentRow_, 0, rows_ - 1) : -1;
        context.scopeFirst = 0;
        context.scopeLast = rows_ - 1;
        return context;
    }

    int pageNumber() const { return static_cast<int>(out_.pages.size()); }

    // Takes the context by value to stamp the page number after any break has happened. Only the
    // band's address is kept, so the report must outlive the pages.
    void put(const Band& band, ReportContext context, double x, double y, double width,
             double height) {
        context.pageNumber = pageNumber();
        out_.pages.back().bands.push_back({&band, QPointF(x, y), width, height, context});
    }

    // Header bands go on unconditionally: a page always has room for them.
    void putFixed(const Band& band, const ReportContext& context) {
        if (!band.isUsed() || !band.printsFor(context))
            return;
        const double height = measure_(band, context, width_);
        put(band, context, 0, y_, width_, height);
        y_ += height;
    }

    void startPage() {
        out_.pages.emplace_back();
        y_ = 0;
        bodyOnPage_ = false;
        labelIndex_ = 0;
        const ReportContext context = pageContext();
        putFixed(report_.pageHeader(), context);
        if (pageNumber() == 1)
            putFixed(report_.title(), context);
        putFixed(report_.columnHeader(), context);
    }

    void finishPage() {
        const Band& footer = report_.pageFooter();
        const ReportContext context = pageContext();
        if (!footer.isUsed() || !footer.printsFor(context))
            return;
        put(footer, context, 0, footerTop_, width_, report_.contentHeight() - footerTop_);
    }

    void newPage() {
        finishPage();
        startPage();
    }

    // Places a full-width band, starting a page when it does not fit; the
    // room asked for the next band keeps a group header with its first line.
    bool placeBody(const Band& band, const ReportContext& context, double keepWithNext = 0) {
        if (!band.isUsed() || !band.printsFor(context))
            return false;
        // A full-width band ends the current label row, so the next label starts a new row below
        // it.
        labelIndex_ = 0;
        const double height = measure_(band, context, width_);
        // bodyOnPage_ stops a band taller than the page from leaving a blank page behind. With
        // footerTop_ at 265 and y_ at 250, a 6 mm header ends at 256 and would fit, but asking for
        // a 10 mm first line gives 266, so it moves to the next page.
        if (bodyOnPage_ && y_ + height + keepWithNext > footerTop_ + kFitTolerance)
            newPage();
        put(band, context, 0, y_, width_, height);
        y_ += height;
        bodyOnPage_ = true;
        for (const auto& child : band.children())
            placeBody(*child, context);
        return true;
    }

    bool placeLabel(const Band& band, const ReportContext& context) {
        if (!band.printsFor(context))
            return false;
        const LabelLayout& labels = *report_.labelLayout();
        const int columns = std::max(1, labels.columns);
        // With 190 mm, three columns and 5 mm gaps, each label gets (190 - 10) / 3 = 60 mm and the
        // columns start at 0, 65 and 130.
        const double width = labels.labelWidth > 0
                                 ? labels.labelWidth
                                 : (width_ - (columns - 1) * labels.columnGap) / columns;
        const double height =
            labels.labelHeight > 0 ? labels.labelHeight : measure_(band, context, width);
        int column = labelIndex_ % columns;
        // Only the first label of a row checks the fit and moves y_; the others reuse
        // labelRowTop_. With three columns and eight rows, label index 24 gives labelRow 8 and
        // starts a page.
        if (column == 0) {
            const int labelRow = labelIndex_ / columns;
            double top = labelIndex_ == 0 ? y_ : y_ + labels.rowGap;
            const bool rowsFull = labels.rows > 0 && labelRow >= labels.rows;
            if (bodyOnPage_ && (rowsFull || top + height > footerTop_ + kFitTolerance)) {
                newPage();
                top = y_;
            }
            labelRowTop_ = top;
            y_ = top + height;
        }
        // newPage() resets labelIndex_, so the column is taken again from the current value.
        column = labelIndex_ % columns;
        put(band, context, column * (width + labels.columnGap), labelRowTop_, width, height);
        ++labelIndex_;
        bodyOnPage_ = true;
        return true;
    }

    // Keys are compared as text. For a column of -1 MemoryReportSource returns an invalid value on
    // both rows, so such a group never changes.
    bool keysDiffer(int a, int b, std::size_t level) const {
        const int column = groupColumns_[level];
        return source_->valueAt(a, column).toString() != source_->valueAt(b, column).toString();
    }

    // The outermost group whose key changes between two rows (the count of groups when none does).
    std::size_t firstChangedLevel(int previous, int row) const {
        // Outer levels are tested first, so a change there also restarts the inner groups even
        // when their own keys are equal: going from (A, 1) to (B, 1) gives level 0.
        for (std::size_t level = 0; level < groupColumns_.size(); ++level)
            if (keysDiffer(previous, row, level))
                return level;
        return groupColumns_.size();
    }

    // Looks ahead while only deeper levels change. Rows must arrive ordered by the group keys,
    // since equal keys that are not adjacent form separate groups.
    int groupEnd(int row, std::size_t level) const {
        int last = row;
        while (last + 1 < rows_ && firstChangedLevel(last, last + 1) > level)
            ++last;
        return last;
    }

    void placeRow(int row) {
        currentRow_ = row;
        const auto& groups = report_.groups();
        const std::size_t levels = groups.size();
        const std::size_t opened = row == 0 ? 0 : firstChangedLevel(row - 1, row);

        ReportContext context = baseContext();
        context.row = context.masterRow = row;
        context.scopeFirst = context.scopeLast = row;

        bool brokeForGroup = false;
        for (std::size_t level = opened; level < levels; ++level) {
            const Group& group = *groups[level];
            groupStart_[level] = row;
            // Nested groups opening on the same row share one break; without the flag the outer
            // header would set bodyOnPage_ and the inner group could break again.
            if (group.newPage && bodyOnPage_ && !brokeForGroup) {
                newPage();
                brokeForGroup = true;
            }
            ReportContext header = context;
            header.scopeLast = groupEnd(row, level);
            const double firstLine =
                report_.detail().isUsed() ? measure_(report_.detail(), context, width_) : 0.0;
            placeBody(group.header, header, firstLine);
        }

        // Counted before placing, so numbers start at 1, and the number carries on to the
        // sub-details and footers. A row whose detail does not print is not counted.
        if (report_.detail().printsFor(context)) {
            ++detailsPrinted_;
            context.detailNumber = detailsPrinted_;
            if (report_.labelLayout())
                placeLabel(report_.detail(), context);
            else
                placeBody(report_.detail(), context);
        }
        for (const auto& subDetail : report_.subDetails())
            placeSubDetail(*subDetail, context);

        const std::size_t closing = row == rows_ - 1 ? 0 : firstChangedLevel(row, row + 1);
        // Footers close from the innermost level outwards, and the last row closes them all. With
        // three levels and closing at 1, levels 2 and 1 get footers.
        for (std::size_t level = levels; level-- > closing;) {
            ReportContext footer = context;
            footer.scopeFirst = groupStart_[level];
            footer.scopeLast = row;
            placeBody(groups[level]->footer, footer);
        }
    }

    void placeSubDetail(const SubDetail& subDetail, const ReportContext& master) {
        std::shared_ptr<const ReportSource> rows =
            subDetail.source ? subDetail.source(master) : nullptr;
        const int count = rows ? rows->rowCount() : 0;
        if (count == 0 && !subDetail.printWhenEmpty)
            return;
        // Contexts hold a raw pointer to these rows, so the shared pointer has to travel with the
        // pages until drawing.
        if (rows)
            out_.subSources.push_back(rows);

        ReportContext context = master;
        context.source = context.scopeSource = rows ? rows.get() : &emptySource();
        context.scopeFirst = 0;
        context.scopeLast = count - 1;
        context.row = count > 0 ? 0 : -1;
        placeBody(subDetail.header, context);
        for (int row = 0; row < count; ++row) {
            ReportContext line = context;
            line.row = line.scopeFirst = line.scopeLast = row;
            placeBody(subDetail.detail, line);
        }
        context.row = count - 1;
        placeBody(subDetail.footer, context);
    }

    const Report& report_;
    const BandMeasure& measure_;
    const ReportSource* source_;
    // Initialised from source_, so it must stay declared after it.
    const int rows_;
    const double width_;
    const QDateTime printedAt_;
    ReportPages out_;

    std::vector<int> groupColumns_;
    std::vector<int> groupStart_;
    double footerTop_ = 0;
    double y_ = 0;
    bool bodyOnPage_ = false;
    int detailsPrinted_ = 0;
    int currentRow_ = 0;
    int labelIndex_ = 0;
    double labelRowTop_ = 0;
};

}  // namespace

ReportPages layoutReport(const Report& report, const QDateTime& printedAt,
                         const BandMeasure& measure) {
    return ReportFlow(report, printedAt, measure).run();
}
