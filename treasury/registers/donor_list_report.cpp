/*
 * Builds the printed donor list by giving ListReportBuilder the heading, the columns and last a
 * source over the caller's dataset. Ativo is a computed column, so its value passes through
 * activeText instead of printing as stored.
 */
#include "registers/donor_list_report.h"

#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report_context.h"

QString activeText(const QVariant& ativo) {
    // Null is caught first because toBool() turns it into false, which would print an unknown
    // state as "Não".
    if (ativo.isNull() || !ativo.isValid())
        return QString();
    return ativo.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
}

std::unique_ptr<Report> donorListReport(const Dataset& donors, const ChurchIdentity& church) {
    return ListReportBuilder(QStringLiteral("Lista de Doadores"))
        .treasuryHeader(church)
        .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 15)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 75)
        .column(QStringLiteral("Data Nasc."), QStringLiteral("DataNasc"), 22,
                QStringLiteral("dd/MM/yyyy"))
        .column(QStringLiteral("Telefone"), QStringLiteral("Fone"), 26)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 26)
        .computedColumn(
            QStringLiteral("Ativo"),
            [](const ReportContext& row) { return activeText(row.value(QStringLiteral("Ativo"))); },
            14)
        .build(std::make_shared<DatasetReportSource>(donors));
}
