#include "registers/phone_book_report.h"

#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"

std::unique_ptr<Report> phoneBookReport(const Dataset& book, const ChurchIdentity& church) {
    return ListReportBuilder(QStringLiteral("Agenda Telefônica"))
        .treasuryHeader(church)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 60)
        .column(QStringLiteral("Fone 1"), QStringLiteral("Fone1"), 28)
        .column(QStringLiteral("Fone 2"), QStringLiteral("Fone2"), 28)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 28)
        .column(QStringLiteral("E-mail"), QStringLiteral("Email"), 46)
        .build(std::make_shared<DatasetReportSource>(book));
}
