/*
 * Prints the rows of a report source as labels, one to a row, on sheets of label stock. The
 * setters only store the geometry, the label's items, the source and the first label; whether
 * these fit together is checked when render() starts. It then goes through sheets, rows and items,
 * and hands the items to ReportItem::paint() with the label's corner as the band origin.
 * sheetCount() and render() both count the places skipped on the first sheet, so a change to how
 * that sheet is filled must be made in both.
 */
#include "report/label_sheet.h"

#include "report/item_paint_env.h"
#include "report/report_context.h"
#include "report/report_source.h"
#include "ui/picture_file.h"

#include <QDateTime>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Millimetre sums of real stock (3 x 65.88 + 2 x 5 + 4) must not be refused
// for a rounding error.
constexpr double kFitTolerance = 0.01;

QSizeF paperSize(QPageSize::PageSizeId paper) {
    return QPageSize(paper).size(QPageSize::Millimeter);
}

}  // namespace

LabelSheetGeometry LabelSheetGeometry::letterTwoColumns() {
    return LabelSheetGeometry{};
}

// Margins, gaps, rows and paper stay at the struct's defaults, so changing a default changes this
// stock too.
LabelSheetGeometry LabelSheetGeometry::letterThreeColumns() {
    LabelSheetGeometry g;
    g.columns = 3;
    g.labelWidth = 65.88;
    return g;
}

LabelSheetGeometry LabelSheetGeometry::a4TwoColumns() {
    LabelSheetGeometry g;
    g.paper = QPageSize::A4;
    g.columns = 2;
    g.rows = 9;
    g.labelWidth = 92.3;
    g.labelHeight = 30.2;
    g.topMargin = 10;
    g.leftMargin = 10;
    g.columnGap = 5;
    g.rowGap = 0;
    return g;
}

QPointF LabelSheetGeometry::labelOrigin(int placeOnSheet) const {
    const int row = placeOnSheet / std::max(1, columns);
    const int column = placeOnSheet % std::max(1, columns);
    return QPointF(leftMargin + column * (labelWidth + columnGap),
                   topMargin + row * (labelHeight + rowGap));
}

QString LabelSheetGeometry::problem() const {
    if (columns < 1 || rows < 1 || labelWidth <= 0 || labelHeight <= 0 || columnGap < 0 ||
        rowGap < 0 || topMargin < 0 || leftMargin < 0)
        return QStringLiteral("As medidas das etiquetas são inválidas.");
    const QSizeF sheet = paperSize(paper);
    const double right = leftMargin + columns * labelWidth + (columns - 1) * columnGap;
    const double bottom = topMargin + rows * labelHeight + (rows - 1) * rowGap;
    if (right > sheet.width() + kFitTolerance || bottom > sheet.height() + kFitTolerance)
        return QStringLiteral("As etiquetas não cabem na folha.");
    return QString();
}

LabelSheet::LabelSheet(const QString& title, const LabelSheetGeometry& geometry)
    : title_(title), geometry_(geometry), defaultFont_(QStringLiteral("Arial"), 9) {}

LabelSheet::~LabelSheet() = default;

QPageLayout LabelSheet::pageLayout() const {
    // The printable area is the block of labels, so that a printer that
    // cannot print as near the edge as the stock asks is noticed (its
    // layout then differs, and render() keeps the labels where they belong).
    const QSizeF paper = paperSize(geometry_.paper);
    // What the labels leave over becomes the margin: 215.9 - 4 - 202.68 - 5 = 4.22 mm on the
    // default stock. Labels too wide for the paper give 0 here and are refused by problem().
    const double right = std::max(0.0, paper.width() - geometry_.leftMargin -
                                           geometry_.columns * geometry_.labelWidth -
                                           (geometry_.columns - 1) * geometry_.columnGap);
    const double bottom = std::max(0.0, paper.height() - geometry_.topMargin -
                                            geometry_.rows * geometry_.labelHeight -
                                            (geometry_.rows - 1) * geometry_.rowGap);
    return QPageLayout(QPageSize(geometry_.paper), QPageLayout::Portrait,
                       QMarginsF(geometry_.leftMargin, geometry_.topMargin, right, bottom),
                       QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

void LabelSheet::addFieldLines(const QStringList& fields, const QPointF& topLeft,
                               double lineHeight) {
    double top = topLeft.y();
    for (const QString& field : fields) {
        label_.add(ReportItem::field(field, QRectF(topLeft.x(), top, 0, lineHeight)));
        top += lineHeight;
    }
}

// The path is listed too, so that render() reads the file before drawing, at label size. A picture
// item put straight into label() misses this, and painting then reads it at full size.
void LabelSheet::addPicture(const QString& path, const QRectF& place, bool keepAspect) {
    picturePaths_ << path;
    label_.add(ReportItem::picture(path, place).keepingAspect(keepAspect));
}

void LabelSheet::addPictureField(const QString& field, const QRectF& place, bool keepAspect) {
    pictureFields_ << field;
    label_.add(ReportItem::pictureField(field, place).keepingAspect(keepAspect));
}

// Only the pointer is kept: the caller must keep the source alive until printing is done. A source
// held from the other overload is let go.
void LabelSheet::setSource(const ReportSource* source) {
    ownedSource_.reset();
    source_ = source;
}

void LabelSheet::setSource(std::shared_ptr<const ReportSource> source) {
    ownedSource_ = std::move(source);
    // Taken from the member, as the parameter is empty once it has been moved from.
    source_ = ownedSource_.get();
}

// Out of range is stored as 0, which firstLabelProblem() refuses. Without the check, row 1, column
// 3 on two columns would quietly become label 3, which is row 2, column 1. The number is worked
// out from the present geometry, so set that first.
void LabelSheet::setFirstLabel(int row, int column) {
    if (row < 1 || column < 1 || column > geometry_.columns || row > geometry_.rows)
        firstLabel_ = 0;
    else
        firstLabel_ = (row - 1) * geometry_.columns + column;
}

void LabelSheet::setFirstLabel(int number) {
    firstLabel_ = number;
}

QString LabelSheet::firstLabelProblem() const {
    const int last = geometry_.labelsPerSheet();
    if (firstLabel_ < 1 || firstLabel_ > last)
        return QStringLiteral("A etiqueta inicial deve estar entre 1 e %1.").arg(last);
    return QString();
}

// Skipped places count as used: 25 rows from label 5 on sheets of 20 take 29 places, so 2 sheets.
// No rows still count as one sheet, and clamp() keeps the count sensible when the first label is
// out of range.
int LabelSheet::sheetCount() const {
    const int perSheet = geometry_.labelsPerSheet();
    const int rows = source_ ? source_->rowCount() : 0;
    if (perSheet <= 0 || rows == 0)
        return 1;
    const int places = rows + std::clamp(firstLabel_ - 1, 0, perSheet - 1);
    return (places + perSheet - 1) / perSheet;
}

int LabelSheet::render(QPagedPaintDevice& device) {
    if (!geometry_.problem().isEmpty() || !firstLabelProblem().isEmpty())
        return 0;
    const QPageLayout layout = pageLayout();
    // Set before the painter begins, since the first page takes its layout from the device at that
    // point.
    device.setPageLayout(layout);

    const int rows = source_ ? source_->rowCount() : 0;
    const int perSheet = geometry_.labelsPerSheet();
    const int skipped = firstLabel_ - 1;
    const int sheets = sheetCount();
    const QDateTime printedAt = QDateTime::currentDateTime();

    QHash<QString, QImage> pictures;
    PainterState state;
    ItemPaintEnv env;
    env.device = &device;
    env.dotsPerMm = device.logicalDpiX() / 25.4;
    env.defaultFont = defaultFont_;
    env.pictures = &pictures;
    env.state = &state;

    // Pictures go through the program's own loader (relative paths, no
    // hang on odd files), read no larger than a label on this device.
    const QSize bound(int(std::ceil(env.toDots(geometry_.labelWidth))),
                      int(std::ceil(env.toDots(geometry_.labelHeight))));
    // Stored under the item's own path, so that painting finds the picture in the map and does not
    // open the file itself.
    for (const QString& path : std::as_const(picturePaths_))
        pictures.insert(path, PictureFile::loadFitted(path, bound));
    const auto readSheetPictures = [&](int firstRow, int lastRow) {
        for (const QString& field : std::as_const(pictureFields_)) {
            const int column = source_->fieldIndex(field);
            if (column < 0)
                continue;
            for (int row = firstRow; row <= lastRow; ++row) {
                const QString path = source_->valueAt(row, column).toString();
                if (!path.isEmpty() && !pictures.contains(path))
                    pictures.insert(path, PictureFile::loadFitted(path, bound));
            }
        }
    };

    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    env.painter = &painter;

    // Where the device really starts its printable area: labels are placed
    // from the paper's corner whatever margins a printer insists on.
    const QMarginsF actual = device.pageLayout().margins(QPageLayout::Millimeter);
    // Subtracted from the label places because the painter's origin is the corner of the printable
    // area. Should a printer insist on 6 mm at the left, a label 4 mm from the edge starts at -2
    // and still lands where the stock has it.
    const QPointF deviceOrigin(actual.left(), actual.top());

    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0 && !device.newPage())
            break;
        const int firstPlace = sheet == 0 ? skipped : 0;
        // With 50 rows, 20 labels a sheet and 4 skipped, the sheets take rows 0 to 15, 16 to 35
        // and 36 to 49.
        const int firstRow = sheet == 0 ? 0 : sheet * perSheet - skipped;
        const int lastRow = std::min(rows - 1, firstRow + (perSheet - firstPlace) - 1);
        QHash<QString, QImage> fixed;
        if (!pictureFields_.isEmpty()) {
            // Copied before the sheet's photos are added, so that putting it back below leaves
            // just the fixed pictures. The copy is cheap, as Qt shares the data until one side
            // changes.
            fixed = pictures;
            readSheetPictures(firstRow, lastRow);
        }
        for (int row = firstRow; row <= lastRow; ++row) {
            const int place = firstPlace + (row - firstRow);
            ReportContext context;
            context.source = context.masterSource = context.scopeSource = source_;
            context.row = context.masterRow = row;
            // The scope is this one row, as a label stands for a single record.
            context.scopeFirst = context.scopeLast = row;
            context.pageNumber = sheet + 1;
            context.pageCount = sheets;
            context.recordCount = rows;
            context.detailNumber = row + 1;
            context.printedAt = printedAt;

            const QPointF origin = geometry_.labelOrigin(place) - deviceOrigin;
            const QRectF labelDots(env.toDots(origin.x()), env.toDots(origin.y()),
                                   env.toDots(geometry_.labelWidth),
                                   env.toDots(geometry_.labelHeight));
            for (const ReportItem& item : label_.items()) {
                // Each item starts inside its label: an item that clips
                // itself, or drops its clip, does so for itself only.
                painter.setClipRect(labelDots);
                // The flag stays false although a clip is set, so that clipTo() with null leaves
                // the label's clip alone. Left true by an earlier item, it would make the next one
                // switch off clipping and draw over the neighbours.
                state.clipped = false;
                item.paint(env, origin, geometry_.labelWidth, geometry_.labelHeight, context);
            }
            painter.setClipping(false);
        }
        // A sheet's photos are not kept for the next: a long list of members
        // must not hold every photo at once.
        if (!pictureFields_.isEmpty())
            pictures = fixed;
    }
    painter.end();
    return sheets;
}
