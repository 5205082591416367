/*
 * Builds the label sheet from a title and a column count and hands ownership to the caller, with
 * no row source set; font, line pitch and positions all hang on one test.
 */
#include "queries/address_labels.h"

#include "report/report_context.h"
#include "report/report_item.h"

#include <QFont>

std::unique_ptr<LabelSheet> addressLabelSheet(const QString& title, int columns) {
    // Any count other than 3 gives the two-column sheet.
    const bool small = columns == 3;
    auto sheet =
        std::make_unique<LabelSheet>(title, small ? LabelSheetGeometry::letterThreeColumns()
                                                  : LabelSheetGeometry::letterTwoColumns());
    const double line = small ? 4.6 : 5;
    sheet->setDefaultFont(QFont(QStringLiteral("Arial"), small ? 7 : 9));
    sheet->addFieldLines(
        {QStringLiteral("Nome"), QStringLiteral("Endereco"), QStringLiteral("Bair_ro")},
        QPointF(3, 2.5), line);
    // Three field lines come first, so this one starts at 2.5 + 3 * 4.6 = 16.3 on the small label.
    sheet->label().add(ReportItem::computed(
        [](const ReportContext& c) {
            return c.value(QStringLiteral("Cep")).toString() + QStringLiteral("  ") +
                   c.value(QStringLiteral("Cida_de")).toString() + QStringLiteral(" - ") +
                   c.value(QStringLiteral("UF_Cid")).toString();
        },
        {3, 2.5 + 3 * line, 0, line}));
    return sheet;
}
