/*
 * Lays out one address label and ties it to the rows to print: the named fields go one under
 * another, and a computed line below them joins postal code, city and state.
 */
#include "visitors/address_labels.h"

#include "report/report_context.h"
#include "report/report_item.h"

std::unique_ptr<LabelSheet> addressLabels(const QString& title, const LabelSheetGeometry& geometry,
                                          const AddressLabelFields& fields,
                                          const ReportSource& rows) {
    auto sheet = std::make_unique<LabelSheet>(title, geometry);
    constexpr double kLine = 4.5;
    sheet->addFieldLines(fields.lines, QPointF(3, 2), kLine);
    // Three field lines put the computed line at 2 + 3 * 4.5 = 15.5.
    const double top = 2 + kLine * fields.lines.size();
    // The fields are captured by value because the sheet outlives this call.
    sheet->label().add(ReportItem::computed(
        [fields](const ReportContext& c) {
            const QString state = c.value(fields.state).toString();
            return c.value(fields.cep).toString() + QStringLiteral("  ") +
                   c.value(fields.city).toString() +
                   (state.isEmpty() ? QString() : QStringLiteral(" - ") + state);
        },
        {3, top, 0, kLine}));
    sheet->setSource(&rows);
    return sheet;
}
