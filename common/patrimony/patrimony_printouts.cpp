/*
 * Builds the printed output of the inventory list: a grouped report and sheets of labels.
 * patrimonyPrintRows copies rows out of the dataset, adds a group caption and a total to each, and
 * sorts them by group. patrimonyReport lays out one block per item and depends on both added
 * fields, so its source must have them. patrimonyLabels uses neither of them. The setup decides
 * which field gives the group and, for the report, which header is used and whether the code is
 * printed.
 */
#include "patrimony/patrimony_printouts.h"

#include "patrimony/patrimony_rules.h"

#include "data/dataset.h"
#include "report/label_sheet.h"
#include "report/report.h"
#include "report/report_item.h"
#include "report/secretary_report_header.h"
#include "report/treasury_report_header.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {

// Names of the two fields that patrimonyPrintRows adds to the list's own. A list field with the
// same name would be replaced in the copied row.
const QString kGrupo = QStringLiteral("Grupo");
const QString kTotal = QStringLiteral("To_tal");

}  // namespace

std::shared_ptr<MemoryReportSource> patrimonyPrintRows(const Dataset& list, bool allRows,
                                                       const PatrimonyPrintSetup& setup) {
    struct Row {
        QVariantMap values;
        bool hasGroup;
        int place;
    };
    std::vector<Row> rows;
    const QStringList fields = list.fieldNames();
    // Either the whole list or just the current row, by zero-based index. With allRows and no
    // records last is -1, and a negative recNo() makes first negative; in both cases the loop does
    // not run and the source stays empty.
    const int first = allRows ? 0 : list.recNo();
    const int last = allRows ? list.recordCount() - 1 : list.recNo();
    for (int r = first; r >= 0 && r <= last; ++r) {
        QVariantMap values;
        for (int f = 0; f < fields.size(); ++f)
            values.insert(fields.at(f), list.valueAt(r, f));
        const QString group = values.value(setup.groupLookup).toString();
        values.insert(kGrupo, group.isEmpty() ? setup.noGroupCaption : group);
        // Worked out once per row and stored as a plain double, so that the report can both print
        // it and sum it. A missing quantity or price goes in as 0.
        values.insert(kTotal, itemTotal(values.value(QStringLiteral("Quantidade")).toDouble(),
                                        values.value(QStringLiteral("Valor")).toDouble())
                                  .toDouble());
        // Whether the item has a group is kept apart from the caption, so the sort can tell a
        // group that happens to be named like noGroupCaption from items with no group.
        rows.push_back({values, !group.isEmpty(), r});
    }
    // Compares names by Brazilian Portuguese rules, so accented letters sort beside their plain
    // forms instead of after z, as they would by code point.
    QCollator order(QLocale(QLocale::Portuguese, QLocale::Brazil));
    order.setCaseSensitivity(Qt::CaseInsensitive);
    // Items without a group go last, whatever letter their caption starts with. The stable sort
    // keeps the list's own order within a group.
    std::stable_sort(rows.begin(), rows.end(), [&order](const Row& a, const Row& b) {
        if (a.hasGroup != b.hasGroup)
            return a.hasGroup;
        return order.compare(a.values.value(kGrupo).toString(), b.values.value(kGrupo).toString()) <
               0;
    });
    auto out = std::make_shared<MemoryReportSource>();
    for (const Row& row : rows)
        out->appendRow(row.values);
    return out;
}

std::unique_ptr<Report> patrimonyReport(std::shared_ptr<const ReportSource> rows,
                                        const PatrimonyPrintSetup& setup, const QString& subtitle) {
    const QString title = QStringLiteral("Relatório do Patrimônio");
    auto report = std::make_unique<Report>(title);
    report->setPageSize(QPageSize::Letter);
    report->setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    if (setup.secretaryHeader) {
        SecretaryHeaderOptions options;
        options.subtitle = subtitle;
        addSecretaryHeader(report->pageHeader(), report->contentWidth(), setup.church, title,
                           options);
    } else {
        setTreasuryReportHeader(*report, setup.church, title, subtitle);
    }
    report->setSource(std::move(rows));

    // The sort in patrimonyPrintRows puts the items of a group next to each other for this header.
    Group& group = report->addGroup(kGrupo);
    group.header.add(ReportItem::field(kGrupo, {0, 1, 0, 5}).bold().fontSize(9));
    group.header.add(ReportItem::line({0, 6.5}, {report->contentWidth(), 6.5}));
    group.header.setHeight(8);

    // Five lines of three captions and values; the captions' width holds the
    // widest of them ("Data Entrada:") in bold.
    const double col[3] = {0, 80, 140};
    // Values start 23 after the column's edge: those of the first column run from 23 to at most 78
    // and those of the second from 103 to 138, so they end before the next columns at 80 and 140.
    constexpr double cap = 23;
    const auto pair = [](Band& band, double x, double y, const QString& caption, ReportItem value) {
        band.add(ReportItem::text(caption, {x, y, cap, 4.5}).bold());
        band.add(std::move(value));
    };
    Band& d = report->detail();
    // The five lines sit at y 1, 6, 11, 16 and 21; the closing rule then falls at 26.5 and the
    // band ends at 27.5.
    double y = 1;
    if (setup.nameCaptionAndCode) {
        pair(d, col[0], y, QStringLiteral("Nome:"),
             ReportItem::field(QStringLiteral("Nome"), {col[0] + cap, y, 55, 4.5}));
    } else {
        // Without a caption the name takes the room of both, 23 + 55 = 78, and is bold to head the
        // block.
        d.add(ReportItem::field(QStringLiteral("Nome"), {col[0], y, 78, 4.5}).bold());
    }
    pair(d, col[1], y, QStringLiteral("Número:"),
         ReportItem::computed(
             [](const ReportContext& c) { return numberText(c.value(QStringLiteral("Numero"))); },
             {col[1] + cap, y, 35, 4.5}));
    if (setup.nameCaptionAndCode)
        pair(d, col[2], y, QStringLiteral("Código:"),
             ReportItem::field(QStringLiteral("Cod"), {col[2] + cap, y, 30, 4.5}));
    y += 5;
    pair(d, col[0], y, QStringLiteral("Quant:"),
         ReportItem::computed(
             [](const ReportContext& c) {
                 return numberText(c.value(QStringLiteral("Quantidade")));
             },
             {col[0] + cap, y, 55, 4.5}));
    pair(d, col[1], y, QStringLiteral("Valor Unit.:"),
         ReportItem::field(QStringLiteral("Valor"), {col[1] + cap, y, 35, 4.5},
                           QStringLiteral(",0.00")));
    pair(d, col[2], y, QStringLiteral("Total:"),
         ReportItem::field(kTotal, {col[2] + cap, y, 30, 4.5}, QStringLiteral(",0.00")));
    y += 5;
    pair(d, col[0], y, QStringLiteral("Marca:"),
         ReportItem::field(QStringLiteral("Marca"), {col[0] + cap, y, 55, 4.5}));
    pair(d, col[1], y, QStringLiteral("Modelo:"),
         ReportItem::field(QStringLiteral("Modelo"), {col[1] + cap, y, 35, 4.5}));
    pair(d, col[2], y, QStringLiteral("Série:"),
         ReportItem::field(QStringLiteral("Serie"), {col[2] + cap, y, 32, 4.5}));
    y += 5;
    // Reads the looked-up field and not kGrupo, so an item without a group has an empty value here
    // while its group header shows noGroupCaption.
    pair(d, col[0], y, QStringLiteral("Depart.:"),
         ReportItem::field(setup.groupLookup, {col[0] + cap, y, 55, 4.5}));
    pair(d, col[1], y, QStringLiteral("Responsável:"),
         ReportItem::field(QStringLiteral("Responsavel"), {col[1] + cap, y, 35, 4.5}));
    pair(d, col[2], y, QStringLiteral("Local:"),
         ReportItem::field(QStringLiteral("Local"), {col[2] + cap, y, 32, 4.5}));
    y += 5;
    pair(d, col[0], y, QStringLiteral("Data Entrada:"),
         ReportItem::field(QStringLiteral("DataEntrada"), {col[0] + cap, y, 55, 4.5},
                           QStringLiteral("dd/MM/yyyy")));
    pair(d, col[1], y, QStringLiteral("Estado:"),
         ReportItem::field(QStringLiteral("Estado"), {col[1] + cap, y, 35, 4.5}));
    pair(d, col[2], y, QStringLiteral("Fornecedor:"),
         ReportItem::field(QStringLiteral("Fornecedor"), {col[2] + cap, y, 32, 4.5}));
    y += 5.5;
    d.add(ReportItem::line({0, y}, {report->contentWidth(), y}).withPen(0.1, Qt::gray));
    d.setHeight(y + 1);

    // Sums the stored kTotal of the source's rows, so a source made for the current row alone
    // gives that item's own total.
    Band& s = report->summary();
    s.add(ReportItem::text(QStringLiteral("Total Geral:"), {col[2], 2, cap, 5}).bold());
    s.add(
        ReportItem::total(TotalKind::Sum, kTotal, {col[2] + cap, 2, 30, 5}, QStringLiteral(",0.00"))
            .bold()
            .aligned(Qt::AlignLeft | Qt::AlignVCenter));  // under the items' totals
    s.setHeight(8);
    return report;
}

std::unique_ptr<LabelSheet> patrimonyLabels(std::shared_ptr<const ReportSource> rows,
                                            PatrimonyLabelModel model, int columns,
                                            const PatrimonyPrintSetup& setup) {
    // Any column count other than 3 gives the two-column sheet.
    LabelSheetGeometry geometry = columns == 3 ? LabelSheetGeometry::letterThreeColumns()
                                               : LabelSheetGeometry::letterTwoColumns();
    // Set before the sheet is constructed with this geometry. The text width below comes from the
    // same value, less a margin of 3 on each side: 65.9 leaves 59.9 and 101.3 leaves 95.3.
    geometry.labelWidth = columns == 3 ? 65.9 : 101.3;
    auto sheet = std::make_unique<LabelSheet>(QStringLiteral("Etiquetas do Patrimônio"), geometry);
    sheet->setDefaultFont(QFont(QStringLiteral("Arial"), columns == 3 ? 7 : 9));
    sheet->setSource(std::move(rows));
    Band& label = sheet->label();
    const double width = geometry.labelWidth - 6;
    const double line = 5;
    double y = 2;
    // Four values without captions, at y 2, 7, 12 and 17.
    if (model == PatrimonyLabelModel::Plain) {
        for (const QString& field : {QStringLiteral("Nome"), setup.groupLookup,
                                     QStringLiteral("Responsavel"), QStringLiteral("Cod")}) {
            label.add(ReportItem::field(field, {3, y, width, line}));
            y += line;
        }
        return sheet;
    }
    if (model == PatrimonyLabelModel::C) {
        label.add(ReportItem::text(setup.church.igreja, {3, y, width, line}).bold());
        y += line;
    }
    // The captions' width holds "Nome:" in bold at the 2-column size.
    const auto captioned = [&](const QString& caption, ReportItem value) {
        // y is captured by reference and moves on only after both items are added. The caller's
        // value item is built before this body runs, so it uses the same y as its caption.
        label.add(ReportItem::text(caption, {3, y, 12.5, line}).bold());
        label.add(std::move(value));
        y += line;
    };
    // Values start where the caption ends, 3 + 12.5 = 15.5, and are 12.5 narrower, so their right
    // edge matches that of an uncaptioned line.
    captioned(QStringLiteral("Nr:"), ReportItem::computed(
                                         [](const ReportContext& c) {
                                             return numberText(c.value(QStringLiteral("Numero")));
                                         },
                                         {15.5, y, width - 12.5, line}));
    captioned(QStringLiteral("Nome:"),
              ReportItem::field(QStringLiteral("Nome"), {15.5, y, width - 12.5, line}));
    captioned(QStringLiteral("Dep:"),
              ReportItem::field(setup.groupLookup, {15.5, y, width - 12.5, line}));
    // This fourth line falls at y 17, the place "Dep:" takes in model C, where the church name has
    // pushed the others down by one line. No model goes beyond four lines.
    if (model == PatrimonyLabelModel::A)
        captioned(QStringLiteral("resp:"),
                  ReportItem::field(QStringLiteral("Responsavel"), {15.5, y, width - 12.5, line}));
    return sheet;
}
