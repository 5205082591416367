/*
 * Builds the items a band prints and works out their content. A factory fixes the item's kind and
 * fills the fields that kind reads; the chained setters then adjust its look and return the same
 * item. At print time displayText, htmlFor and picturePath combine the item with a ReportContext.
 * text_ has three uses, depending on the kind: literal text, HTML or a picture path.
 */
#include "report/report_item.h"

#include "report/report_format.h"

#include <QLocale>

ReportItem::ReportItem(Kind kind, const QRectF& place) : kind_(kind), place_(place) {}

ReportItem ReportItem::text(const QString& text, const QRectF& place) {
    ReportItem item(Kind::Text, place);
    item.text_ = text;
    return item;
}

ReportItem ReportItem::field(const QString& field, const QRectF& place, const QString& format) {
    ReportItem item(Kind::Field, place);
    item.field_ = field;
    item.format_ = format;
    return item;
}

ReportItem ReportItem::computed(Compute compute, const QRectF& place) {
    ReportItem item(Kind::Computed, place);
    item.compute_ = std::move(compute);
    return item;
}

ReportItem ReportItem::richText(const QString& html, const QRectF& place) {
    ReportItem item(Kind::RichText, place);
    item.text_ = html;
    item.alignment_ = Qt::AlignLeft | Qt::AlignTop;
    return item;
}

ReportItem ReportItem::richTextField(const QString& field, const QRectF& place) {
    ReportItem item(Kind::RichTextField, place);
    item.field_ = field;
    item.alignment_ = Qt::AlignLeft | Qt::AlignTop;
    return item;
}

ReportItem ReportItem::picture(const QString& path, const QRectF& place) {
    ReportItem item(Kind::Picture, place);
    item.text_ = path;
    return item;
}

ReportItem ReportItem::pictureField(const QString& field, const QRectF& place) {
    ReportItem item(Kind::PictureField, place);
    item.field_ = field;
    return item;
}

ReportItem ReportItem::line(const QPointF& from, const QPointF& to) {
    // The rectangle is normalized so that a line running left or up still has a non-negative size,
    // while line_ keeps the ends as given: (10, 5) to (0, 5) gives a place at x = 0, 10 wide.
    ReportItem item(Kind::Line, QRectF(from, to).normalized());
    item.line_ = QLineF(from, to);
    return item;
}

ReportItem ReportItem::box(const QRectF& place) {
    return ReportItem(Kind::Box, place);
}

ReportItem ReportItem::system(SystemValue value, const QRectF& place, const QString& prefix) {
    ReportItem item(Kind::System, place);
    item.system_ = value;
    item.prefix_ = prefix;
    return item;
}

ReportItem ReportItem::total(TotalKind kind, const QString& field, const QRectF& place,
                             const QString& format) {
    ReportItem item(Kind::Total, place);
    item.total_ = kind;
    item.field_ = field;
    // A sum with no format prints as an amount; a count with no format keeps none and prints as a
    // plain whole number.
    item.format_ = format.isEmpty() && kind == TotalKind::Sum ? QStringLiteral(",0.00") : format;
    item.alignment_ = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

ReportItem& ReportItem::withFont(const QFont& font) {
    font_ = font;
    return *this;
}

ReportItem& ReportItem::bold(bool on) {
    bold_ = on;
    return *this;
}

ReportItem& ReportItem::italic(bool on) {
    italic_ = on;
    return *this;
}

ReportItem& ReportItem::fontSize(double points) {
    fontSize_ = points;
    return *this;
}

ReportItem& ReportItem::aligned(Qt::Alignment alignment) {
    // A horizontal choice alone keeps the text centred on the line.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= alignment_ & Qt::AlignVertical_Mask;
    // Likewise a vertical choice alone keeps the horizontal one. A total starts right-aligned and
    // centred, so aligned(Qt::AlignTop) leaves it at the right and top.
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= alignment_ & Qt::AlignHorizontal_Mask;
    alignment_ = alignment;
    return *this;
}

ReportItem& ReportItem::withPrefix(const QString& prefix) {
    prefix_ = prefix;
    return *this;
}

ReportItem& ReportItem::wrapped(bool on) {
    wrap_ = on;
    return *this;
}

ReportItem& ReportItem::stretching(bool on) {
    stretch_ = on;
    // Turning stretching on also turns wrapping on, except for rich text. Turning it off leaves
    // wrapping as it is, and a later wrapped(false) still has the last word.
    if (on && kind_ != Kind::RichText && kind_ != Kind::RichTextField)
        wrap_ = true;
    return *this;
}

ReportItem& ReportItem::withPen(double widthMm, const QColor& color) {
    penWidth_ = widthMm;
    penColor_ = color;
    return *this;
}

ReportItem& ReportItem::filled(const QColor& color) {
    fill_ = color;
    return *this;
}

ReportItem& ReportItem::keepingAspect(bool on) {
    keepAspect_ = on;
    return *this;
}

// The prefix is printed even when the value is null, because formatReportValue then adds only
// empty text. Rich text, pictures, lines and boxes have no plain text and return an empty string
// without the prefix.
QString ReportItem::displayText(const ReportContext& context) const {
    switch (kind_) {
        case Kind::Text:
            return prefix_ + text_;
        case Kind::Field:
            return prefix_ + formatReportValue(context.value(field_), format_);
        case Kind::Computed:
            // With no function set, the call is skipped and the prefix alone remains.
            return prefix_ + (compute_ ? compute_(context) : QString());
        case Kind::System: {
            const QLocale& locale = reportLocale();
            switch (system_) {
                case SystemValue::PageNumber:
                    return prefix_ + QString::number(context.pageNumber);
                case SystemValue::PageCount:
                    return prefix_ + QString::number(context.pageCount);
                case SystemValue::RecordCount:
                    return prefix_ + QString::number(context.recordCount);
                case SystemValue::DetailNumber:
                    return prefix_ + QString::number(context.detailNumber);
                // Date and time come from the context's printedAt, not from the clock, so items
                // given the same moment agree however long the drawing takes.
                case SystemValue::Date:
                    return prefix_ +
                           locale.toString(context.printedAt, QStringLiteral("dd/MM/yyyy"));
                case SystemValue::Time:
                    return prefix_ + locale.toString(context.printedAt, QStringLiteral("hh:mm"));
                case SystemValue::DateTime:
                    return prefix_ +
                           locale.toString(context.printedAt, QStringLiteral("dd/MM/yyyy hh:mm"));
            }
            // Reached only by a value that has no case above.
            return prefix_;
        }
        case Kind::Total:
            if (total_ == TotalKind::Count)
                return prefix_ + formatReportValue(context.count(field_), format_);
            // The sum is passed as a double because formatReportValue recognises the plain number
            // types; under the default format 1234.5 goes through the two-decimal amount path of
            // formatNumber.
            return prefix_ + formatReportValue(context.sum(field_).toDouble(), format_);
        default:
            return QString();
    }
}

// A rich text field is read from the context's current row, so its HTML can differ from row to
// row; a fixed item returns the HTML it was built with.
QString ReportItem::htmlFor(const ReportContext& context) const {
    return kind_ == Kind::RichTextField ? context.value(field_).toString() : text_;
}

QString ReportItem::picturePath(const ReportContext& context) const {
    // The same split as in htmlFor: the field gives a path for each row, a fixed picture has one
    // path throughout. With no source in the context the field's path is empty.
    return kind_ == Kind::PictureField ? context.value(field_).toString() : text_;
}
