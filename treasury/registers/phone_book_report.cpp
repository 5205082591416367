/*
 * Lays out the phone book for print: ListReportBuilder takes the heading and five columns, and
 * build joins them to a source over the caller's dataset.
 */
#include "registers/phone_book_report.h"

#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"

// The widths add up to 190 (54 + 30 + 30 + 30 + 46).
std::unique_ptr<Report> phoneBookReport(const Dataset& book, const ChurchIdentity& church) {
    return ListReportBuilder(QStringLiteral("Agenda Telefônica"))
        .treasuryHeader(church)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 54)
        .column(QStringLiteral("Fone 1"), QStringLiteral("Fone1"), 30)
        .column(QStringLiteral("Fone 2"), QStringLiteral("Fone2"), 30)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 30)
        .column(QStringLiteral("E-mail"), QStringLiteral("Email"), 46)
        .build(std::make_shared<DatasetReportSource>(book));
}
