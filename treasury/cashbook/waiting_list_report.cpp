/*
 * Lays out a printed list of entries with a total, once for credits and once for debits. Each
 * public function fills a WaitingList with captions and dataset field names, and build turns that
 * into a Report with a caption band, a two-line detail band and a summary band. The column places
 * are worked out once and used by all three bands, so captions, values and total stay aligned. No
 * rows are filtered here: the dataset handed in decides what is listed.
 */
#include "cashbook/waiting_list_report.h"

#include "report/dataset_report_source.h"
#include "report/report.h"
#include "report/treasury_report_header.h"

namespace {

// The two lists differ only in their words and fields.
struct WaitingList {
    QString title;
    // The order is fixed: build pairs each index with a column and right-aligns index 2.
    QString captions[5];  // doc, first names, amount, date, second names
    QString numberField;  // printed before the document number; empty for none
    QString docField;
    // Upper and lower share one column, on the first and second line of the detail band.
    QString upperLeft, lowerLeft;
    QString amountField;
    QString dateField;
    QString upperRight, lowerRight;
};

constexpr double kLine = 4.2;
// Taken off both sides of a cell, so texts in touching columns stay 1.2 mm apart and a 20 mm
// column leaves 18.8 mm for text.
constexpr double kPad = 0.6;

std::unique_ptr<Report> build(const WaitingList& list, const Dataset& rows,
                              const ChurchIdentity& church) {
    auto report = std::make_unique<Report>(list.title);
    QFont font = report->defaultFont();
    font.setPointSizeF(8.5);
    report->setDefaultFont(font);
    setTreasuryReportHeader(*report, church, list.title);
    report->setSource(std::make_shared<DatasetReportSource>(rows));

    const double width = report->contentWidth();
    // Column places in millimetres: number, doc, left names, amount, date, right names.
    const double xNumber = 0, wNumber = list.numberField.isEmpty() ? 0.0 : 14.0;
    // Each column starts where the one before ends, so changing a width moves all those to its
    // right. With the 14 mm number column the places are 14, 34, 86, 114.5 and 136.5; without it
    // they are 0, 20, 72, 100.5 and 122.5.
    const double xDoc = xNumber + wNumber, wDoc = 20;
    const double xLeft = xDoc + wDoc, wLeft = 52;
    const double xAmount = xLeft + wLeft, wAmount = 26;
    // The date keeps clear of the right-aligned amount before it.
    const double xDate = xAmount + wAmount + 2.5, wDate = 22;
    // The last column takes whatever width is left, so widening another one narrows it.
    const double xRight = xDate + wDate, wRight = width - xRight;
    const auto cell = [](double x, double w, double y) {
        return QRectF(x + kPad, y, w - 2 * kPad, kLine);
    };

    Band& header = report->columnHeader();
    // The number column has no entry here and is printed without a caption.
    const double captionX[5] = {xDoc, xLeft, xAmount, xDate, xRight};
    const double captionW[5] = {wDoc, wLeft, wAmount, wDate, wRight};
    for (int i = 0; i < 5; ++i)
        header.add(ReportItem::text(list.captions[i], cell(captionX[i], captionW[i], 0))
                       .bold()
                       .aligned(i == 2 ? Qt::AlignRight : Qt::AlignLeft));
    header.add(ReportItem::line(QPointF(0, kLine + 0.6), QPointF(width, kLine + 0.6)));
    header.setHeight(kLine + 1.2);

    Band& detail = report->detail();
    // Without a number field the column is 0 mm wide and its cell would come out at -1.2 mm, so
    // the item is left out.
    if (!list.numberField.isEmpty())
        detail.add(ReportItem::field(list.numberField, cell(xNumber, wNumber, 0)));
    detail.add(ReportItem::field(list.docField, cell(xDoc, wDoc, 0)));
    detail.add(ReportItem::field(list.upperLeft, cell(xLeft, wLeft, 0)));
    detail.add(ReportItem::field(list.lowerLeft, cell(xLeft, wLeft, kLine)));
    detail.add(
        ReportItem::field(list.amountField, cell(xAmount, wAmount, 0), QStringLiteral(",0.00"))
            .aligned(Qt::AlignRight));
    detail.add(
        ReportItem::field(list.dateField, cell(xDate, wDate, 0), QStringLiteral("dd/MM/yyyy")));
    detail.add(ReportItem::field(list.upperRight, cell(xRight, wRight, 0)));
    detail.add(ReportItem::field(list.lowerRight, cell(xRight, wRight, kLine)));
    // The grey rule lies at 8.8 mm, under both text lines and inside the band height of 9.2 mm; a
    // third line would need both values raised.
    detail.add(ReportItem::line(QPointF(0, 2 * kLine + 0.4), QPointF(width, 2 * kLine + 0.4))
                   .withPen(0.1, Qt::gray));
    detail.setHeight(2 * kLine + 0.8);

    Band& summary = report->summary();
    summary.add(ReportItem::line(QPointF(xAmount, 0.4), QPointF(xAmount + wAmount, 0.4)));
    // Placed in the left names column and right-aligned, so the word ends just before the sum.
    summary.add(ReportItem::text(QStringLiteral("TOTAL"), cell(xLeft, wLeft, 1))
                    .bold()
                    .aligned(Qt::AlignRight));
    // Sums the same field the detail band prints, in the same cell place and format.
    summary.add(ReportItem::total(TotalKind::Sum, list.amountField, cell(xAmount, wAmount, 1),
                                  QStringLiteral(",0.00"))
                    .bold()
                    .aligned(Qt::AlignRight));
    summary.setHeight(kLine + 2);
    return report;
}

}  // namespace

std::unique_ptr<Report> creditWaitingListReport(const Dataset& credits,
                                                const ChurchIdentity& church) {
    WaitingList list;
    list.title = QStringLiteral("Lista de Creditos Aguardando Confirmação");
    list.captions[0] = QStringLiteral("Doc");
    list.captions[1] = QStringLiteral("Oferta / Departamento");
    list.captions[2] = QStringLiteral("Valor");
    list.captions[3] = QStringLiteral("Data");
    list.captions[4] = QStringLiteral("Doador / Observação");
    list.numberField = QStringLiteral("Cod");
    list.docField = QStringLiteral("Doc");
    // Field names are passed on exactly as written, underscores included, so they have to match
    // the dataset's.
    list.upperLeft = QStringLiteral("Ofer_ta");
    list.lowerLeft = QStringLiteral("Departamen_to");
    list.amountField = QStringLiteral("Credito");
    list.dateField = QStringLiteral("Data");
    list.upperRight = QStringLiteral("Doa_dor");
    list.lowerRight = QStringLiteral("Obs");
    return build(list, credits, church);
}

std::unique_ptr<Report> debitWaitingListReport(const Dataset& debits,
                                               const ChurchIdentity& church) {
    WaitingList list;
    list.title = QStringLiteral("Lista de Debitos Aguardando Confirmação");
    list.captions[0] = QStringLiteral("Doc");
    list.captions[1] = QStringLiteral("Obs / Departamento");
    list.captions[2] = QStringLiteral("Valor");
    list.captions[3] = QStringLiteral("Data");
    list.captions[4] = QStringLiteral("Histórico / Despesa");
    // numberField stays empty for debits, which makes build drop that column and move the others
    // 14 mm to the left.
    list.docField = QStringLiteral("Doc");
    // Obs stands on the upper left here but on the lower right for credits; the captions name the
    // upper field first.
    list.upperLeft = QStringLiteral("Obs");
    list.lowerLeft = QStringLiteral("Departamen_to");
    list.amountField = QStringLiteral("Debito");
    list.dateField = QStringLiteral("Data");
    list.upperRight = QStringLiteral("Historico");
    list.lowerRight = QStringLiteral("Despe_sa");
    return build(list, debits, church);
}
