#pragma once

#include "report/band.h"
#include "ui/printable_document.h"

#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QStringList>

#include <memory>

class ReportSource;

// Where the labels of one sheet of label stock lie, in millimetres from the
// paper's top-left corner. Labels fill across the columns row by row.
struct LabelSheetGeometry {
    QPageSize::PageSizeId paper = QPageSize::Letter;  // portrait
    int columns = 2;
    int rows = 10;
    double labelWidth = 101.34;
    double labelHeight = 25.4;
    double topMargin = 12.5;
    double leftMargin = 4;
    double columnGap = 5;  // between two labels side by side
    double rowGap = 0;     // between two rows of labels

    // The stock the programs print on: US Letter with 10 rows of 25.4 mm
    // labels, 12.5 mm from the top and 4 mm from the left, 5 mm apart.
    static LabelSheetGeometry letterTwoColumns();    // 2 x 101.34 mm, 20 a sheet
    static LabelSheetGeometry letterThreeColumns();  // 3 x 65.88 mm, 30 a sheet
    // A4, 2 columns of 92.3 x 30.2 mm, 10 mm from the top and the left, 5 mm apart.
    static LabelSheetGeometry a4TwoColumns();

    int labelsPerSheet() const { return columns * rows; }
    // Top-left corner of a label (0-based place on its sheet).
    QPointF labelOrigin(int placeOnSheet) const;
    // Refusal text when the labels do not fit the paper; empty when they do.
    QString problem() const;
};

// A page of labels: the geometry of the stock, one label's layout (report
// items placed relative to the label's top-left corner, clipped to it) and
// the rows of a ReportSource, one label each. Printing may start at any
// label of the first sheet, so that a sheet already partly used is used up.
//
//   LabelSheet sheet(QStringLiteral("Etiquetas"), LabelSheetGeometry::letterTwoColumns());
//   sheet.label().add(ReportItem::field(QStringLiteral("Nome"), {3, 2, 95, 5}));
//   sheet.setSource(&rows);
//   sheet.setFirstLabel(2, 1);  // row 2, column 1: the first row is used up
//   desktop().preview(sheet, this);
class LabelSheet : public PrintableDocument {
public:
    explicit LabelSheet(
        const QString& title = QString(),
        const LabelSheetGeometry& geometry = LabelSheetGeometry::letterTwoColumns());
    ~LabelSheet() override;
    LabelSheet(const LabelSheet&) = delete;
    LabelSheet& operator=(const LabelSheet&) = delete;

    void setDocumentTitle(const QString& title) { title_ = title; }
    QString documentTitle() const override { return title_; }
    const LabelSheetGeometry& geometry() const { return geometry_; }
    void setGeometry(const LabelSheetGeometry& geometry) { geometry_ = geometry; }
    QPageLayout pageLayout() const override;

    // One label's layout, in millimetres from the label's top-left corner;
    // a width of 0 reaches the label's right edge. Drawing is clipped to the
    // label, so nothing spills onto its neighbour.
    Band& label() { return label_; }
    const Band& label() const { return label_; }
    // Fields one under the other from `topLeft`, `lineHeight` apart, each
    // reaching the label's right edge (the address lines of most labels).
    void addFieldLines(const QStringList& fields, const QPointF& topLeft, double lineHeight);
    // A picture of a stored path (a logo) or of a path held in a field (a
    // member's photo), read through PictureFile: relative paths lie in the
    // program's folder, a missing file leaves the place blank.
    // Fitted into the place with its proportions unless `keepAspect` is off.
    void addPicture(const QString& path, const QRectF& place, bool keepAspect = true);
    void addPictureField(const QString& field, const QRectF& place, bool keepAspect = true);

    void setSource(const ReportSource* source);
    void setSource(std::shared_ptr<const ReportSource> source);
    const ReportSource* source() const { return source_; }

    // The label of the first sheet to start at, 1-based: row and column, or
    // its number counted across the rows (5 on a 2-column sheet is row 3,
    // column 1). Out of range is refused with firstLabelProblem() text.
    void setFirstLabel(int row, int column);
    void setFirstLabel(int number);
    int firstLabel() const { return firstLabel_; }
    // Empty when the first label lies on the sheet, else the message to show.
    QString firstLabelProblem() const;

    void setDefaultFont(const QFont& font) { defaultFont_ = font; }
    const QFont& defaultFont() const { return defaultFont_; }

    // Sheets the rows take from the chosen first label on.
    int sheetCount() const;
    // Draws every sheet; 0 (nothing drawn) when the geometry or the first
    // label is wrong, or there is nothing to print.
    int render(QPagedPaintDevice& device) override;

private:
    QString title_;
    LabelSheetGeometry geometry_;
    Band label_;
    const ReportSource* source_ = nullptr;
    std::shared_ptr<const ReportSource> ownedSource_;
    QFont defaultFont_;
    int firstLabel_ = 1;
    QStringList picturePaths_;   // fixed pictures, read before drawing
    QStringList pictureFields_;  // fields holding picture paths
};
