/*
 * Builds a tabular report from a list of columns. The chained setters only gather settings;
 * makeReport() turns them into bands when build() is called, and build() then attaches the rows.
 * Header, detail and totals walk the columns in the same order and advance by the same widths,
 * which is what keeps captions, values and sums under one another. Because the builder is not
 * changed by building, it can make several reports.
 */
#include "report/list_report_builder.h"

#include "report/report_source.h"
#include "report/text_width.h"
#include "report/treasury_report_header.h"

#include <algorithm>

namespace {

// Text keeps clear of the neighbouring column.
constexpr double kCellPadding = 0.6;

// A digit placeholder marks a number, so ",0.00" gives a right-aligned column while a date format
// such as "dd/MM/yyyy" does not.
bool isNumberFormat(const QString& format) {
    return format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#'));
}

// Left-aligned text right after a right-aligned column keeps a wider gap, so
// that an amount and the document beside it do not read as one ("120,50 101").
constexpr double kGapAfterNumbers = 2.5;

QRectF cell(double x, double width, double height, double leftPadding = kCellPadding) {
    return QRectF(x + leftPadding, 0, std::max(0.0, width - leftPadding - kCellPadding), height);
}

}  // namespace

ListReportBuilder::ListReportBuilder(const QString& title) : title_(title) {}

ListReportBuilder& ListReportBuilder::subtitle(const QString& text) {
    subtitle_ = text;
    return *this;
}

ListReportBuilder& ListReportBuilder::landscape(bool on) {
    landscape_ = on;
    return *this;
}

ListReportBuilder& ListReportBuilder::margins(const QMarginsF& millimetres) {
    margins_ = millimetres;
    return *this;
}

ListReportBuilder& ListReportBuilder::fontSize(double points) {
    fontSize_ = points;
    return *this;
}

ListReportBuilder& ListReportBuilder::rowHeight(double millimetres) {
    rowHeight_ = millimetres;
    return *this;
}

// Clearing the options matters, as their presence is what makes makeReport() choose the secretary
// header. Of the two header calls, the last one counts.
ListReportBuilder& ListReportBuilder::treasuryHeader(const ChurchIdentity& church) {
    church_ = church;
    secretaryOptions_.reset();
    return *this;
}

ListReportBuilder& ListReportBuilder::secretaryHeader(const ChurchIdentity& church,
                                                      SecretaryHeaderOptions options) {
    church_ = church;
    secretaryOptions_ = std::move(options);
    return *this;
}

// The alignment follows from the format; call align() afterwards to change it.
ListReportBuilder& ListReportBuilder::column(const QString& caption, const QString& field,
                                             double widthMm, const QString& format) {
    Column column;
    column.caption = caption;
    column.field = field;
    column.width = widthMm;
    column.format = format;
    column.alignment = isNumberFormat(format) ? Qt::AlignRight : Qt::AlignLeft;
    columns_.push_back(column);
    return *this;
}

ListReportBuilder& ListReportBuilder::computedColumn(const QString& caption,
                                                     ReportItem::Compute compute, double widthMm) {
    Column column;
    column.caption = caption;
    column.compute = std::move(compute);
    column.width = widthMm;
    columns_.push_back(column);
    return *this;
}

// Acts on the column added last, so it must follow column() or computedColumn(). Vertical bits are
// masked out because the column header adds its own bottom alignment. Without any column it
// asserts in debug builds and does nothing in release builds.
ListReportBuilder& ListReportBuilder::align(Qt::Alignment alignment) {
    Q_ASSERT(!columns_.empty());
    if (!columns_.empty())
        columns_.back().alignment = alignment & Qt::AlignHorizontal_Mask;
    return *this;
}

// Also acts on the column added last. That column must have a field, because the sum is taken over
// the field's name; a computed column has none.
ListReportBuilder& ListReportBuilder::total() {
    Q_ASSERT(!columns_.empty() && !columns_.back().field.isEmpty());
    if (!columns_.empty())
        columns_.back().total = true;
    return *this;
}

ListReportBuilder& ListReportBuilder::totalCaption(const QString& caption) {
    totalCaption_ = caption;
    return *this;
}

// There is one level of grouping: a second call replaces the first. Without a header field the key
// itself is shown.
ListReportBuilder& ListReportBuilder::groupBy(const QString& keyField, const QString& headerPrefix,
                                              const QString& headerField) {
    grouping_ = Grouping{keyField, headerPrefix, headerField.isEmpty() ? keyField : headerField};
    return *this;
}

ListReportBuilder& ListReportBuilder::groupFooterCaption(const QString& caption) {
    groupFooterCaption_ = caption;
    return *this;
}

ListReportBuilder& ListReportBuilder::newPagePerGroup(bool on) {
    newPagePerGroup_ = on;
    return *this;
}

std::unique_ptr<Report> ListReportBuilder::build(std::shared_ptr<const ReportSource> rows) const {
    auto report = makeReport();
    report->setSource(std::move(rows));
    return report;
}

// Passes on the address alone, so the rows must outlive the report's use of them. The overload
// taking a shared pointer hands over a share in the ownership instead.
std::unique_ptr<Report> ListReportBuilder::build(const ReportSource& rows) const {
    auto report = makeReport();
    report->setSource(&rows);
    return report;
}

std::unique_ptr<Report> ListReportBuilder::makeReport() const {
    auto report = std::make_unique<Report>(title_);
    if (landscape_)
        report->setOrientation(QPageLayout::Landscape);
    if (margins_)
        report->setMargins(*margins_);
    QFont font = report->defaultFont();
    font.setPointSizeF(fontSize_);
    report->setDefaultFont(font);

    // Read only after orientation and margins are set, as the title and group header are laid out
    // to this width.
    const double width = report->contentWidth();
    if (church_ && secretaryOptions_) {
        // Worked on as a copy so that the builder stays as it was. A subtitle given in the options
        // goes before the one from subtitle().
        SecretaryHeaderOptions options = *secretaryOptions_;
        if (options.subtitle.isEmpty())
            options.subtitle = subtitle_;
        setSecretaryReportHeader(*report, *church_, title_, options);
    } else if (church_) {
        setTreasuryReportHeader(*report, *church_, title_, subtitle_);
    } else {
        Band& title = report->title();
        title.add(ReportItem::text(title_, QRectF(0, 0, width, 7))
                      .bold()
                      .fontSize(12)
                      .aligned(Qt::AlignHCenter));
        if (!subtitle_.isEmpty())
            title.add(
                ReportItem::text(subtitle_, QRectF(0, 7, width, 5)).aligned(Qt::AlignHCenter));
        // Leaves 1 mm free below the text: 7 + 1 without a subtitle, 7 + 5 + 1 with one.
        title.setHeight(subtitle_.isEmpty() ? 8 : 13);
    }

    addColumnHeader(*report);
    addDetail(*report);

    if (grouping_) {
        Group& group = report->addGroup(grouping_->keyField);
        group.newPage = newPagePerGroup_;
        // The text starts 1 mm down, which leaves 0.5 mm below it.
        const double height = rowHeight_ + 1.5;
        group.header.add(ReportItem::field(grouping_->headerField, QRectF(0, 1, width, rowHeight_))
                             .withPrefix(grouping_->headerPrefix)
                             .bold());
        group.header.setHeight(height);
        // A group's "Total" only stands beside the sums it names.
        const bool anyTotal =
            std::any_of(columns_.begin(), columns_.end(), [](const Column& c) { return c.total; });
        if (anyTotal)
            addTotals(group.footer, groupFooterCaption_, false);
    }
    addTotals(report->summary(), totalCaption_, true);
    return report;
}

// Looks at the alignment of the column and of the one before it, so it must run once the columns
// are final. Header and detail both use it; if only one did, captions would no longer stand over
// their values.
double ListReportBuilder::leftPadding(std::size_t column) const {
    const bool left = !(columns_[column].alignment & (Qt::AlignRight | Qt::AlignHCenter));
    const bool afterNumbers = column > 0 && (columns_[column - 1].alignment & Qt::AlignRight);
    return left && afterNumbers ? kGapAfterNumbers : kCellPadding;
}

void ListReportBuilder::addColumnHeader(Report& report) const {
    Band& band = report.columnHeader();
    // A caption far wider than its column goes on two lines rather than being
    // cut off ("Data" over "Admissão"); the others then stand on the lower line.
    QFont captionFont = report.defaultFont();
    // Captions are measured in bold because they are printed in bold.
    captionFont.setPointSizeF(fontSize_);
    captionFont.setBold(true);
    bool twoLines = false;
    // Uses the same squeeze limit as the drawing of single lines: a caption that fits when drawn
    // narrower stays on one line. A single caption beyond the limit gives the whole header two
    // lines.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (printedTextWidth(columns_[i].caption, captionFont) * kMostTextSqueeze >
            columns_[i].width - leftPadding(i) - kCellPadding)
            twoLines = true;
    // With rows of 5 mm the header is 10 or 5.5 high, the rule lies at 10.3 or 5.8, and the band
    // ends at 10.9 or 6.4.
    const double height = twoLines ? 2 * rowHeight_ : rowHeight_ + 0.5;
    double x = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        ReportItem caption =
            ReportItem::text(column.caption, cell(x, column.width, height, leftPadding(i))).bold();
        if (twoLines)
            caption.aligned(column.alignment | Qt::AlignBottom).wrapped();
        else
            caption.aligned(column.alignment);
        band.add(std::move(caption));
        x += column.width;
    }
    const double bottom = height + 0.3;
    band.add(ReportItem::line(QPointF(0, bottom), QPointF(report.contentWidth(), bottom)));
    band.setHeight(bottom + 0.6);
}

void ListReportBuilder::addDetail(Report& report) const {
    Band& band = report.detail();
    double x = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const QRectF place = cell(x, column.width, rowHeight_, leftPadding(i));
        // A compute function decides the kind of item; without one the column shows its field in
        // the column's format.
        ReportItem item = column.compute ? ReportItem::computed(column.compute, place)
                                         : ReportItem::field(column.field, place, column.format);
        band.add(item.aligned(column.alignment));
        x += column.width;
    }
    band.setHeight(rowHeight_);
}

// Serves the group footers and the summary, where `strong` makes the text bold. With neither a
// total nor a caption it adds nothing and leaves the band's height alone.
void ListReportBuilder::addTotals(Band& band, const QString& caption, bool strong) const {
    bool anyTotal = false;
    // -1 stands for no total yet, since 0 is a real position, that of the first column.
    double firstTotalX = -1;
    double x = 0;
    const double top = 0.8;
    for (const Column& column : columns_) {
        if (column.total) {
            anyTotal = true;
            if (firstTotalX < 0)
                firstTotalX = x;
            QRectF place = cell(x, column.width, rowHeight_);
            place.moveTop(top);
            band.add(
                ReportItem::total(TotalKind::Sum, column.field, place,
                                  column.format.isEmpty() ? QStringLiteral(",0.00") : column.format)
                    .aligned(column.alignment)
                    .bold(strong));
            // The rule above a sum spans the full column, without the cell's padding.
            band.add(ReportItem::line(QPointF(x, 0.3), QPointF(x + column.width, 0.3)));
        }
        x += column.width;
    }
    if (!caption.isEmpty()) {
        // The caption takes the room left of the first total; with a total in
        // the first column it gets the whole line and the total prints over its end.
        const double captionWidth = firstTotalX > 0 ? firstTotalX : x;
        // With columns of 20, 60 and 30 and a total in the third, the caption gets 80 mm and ends
        // right beside the sum. Without any total it gets all 110.
        QRectF place = cell(0, captionWidth, rowHeight_);
        place.moveTop(top);
        band.add(ReportItem::text(caption, place).bold(strong).aligned(Qt::AlignRight));
    }
    if (anyTotal || !caption.isEmpty())
        band.setHeight(top + rowHeight_ + 1);
}
