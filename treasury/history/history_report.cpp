#include "history/history_report.h"

#include "history/history_screen.h"

#include "data/dataset.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"

std::unique_ptr<Report> historyReport(const Dataset& rows, const ChurchIdentity& church,
                                      const QString& description) {
    std::unique_ptr<Report> report =
        ListReportBuilder(TFHistorico::caption())
            .subtitle(description)
            .treasuryHeader(church)
            .landscape()
            .fontSize(7.5)
            .column(QStringLiteral("Data e Hora"), QStringLiteral("DataHora"), 30,
                    QStringLiteral("dd/MM/yyyy HH:mm:ss"))
            .column(QStringLiteral("Usuário"), QStringLiteral("Usuario"), 20)
            .column(QStringLiteral("Estação"), QStringLiteral("Estacao"), 24)
            .column(QStringLiteral("Tabela"), QStringLiteral("Tabela_"), 32)
            .column(QStringLiteral("Lanç."), QStringLiteral("Chave"), 13)
            .column(QStringLiteral("Operação"), QStringLiteral("Operacao"), 17)
            .column(QStringLiteral("Campo"), QStringLiteral("Campo"), 22)
            .column(QStringLiteral("Antes"), QStringLiteral("ValorAntes"), 60)
            .column(QStringLiteral("Depois"), QStringLiteral("ValorDepois"), 60)
            .build(std::make_shared<DatasetReportSource>(rows));
    // The values of an insert or a removal are long: the line grows to show
    // them whole.
    Band& detail = report->detail();
    std::vector<ReportItem> items = detail.items();
    const double height = detail.height();
    detail.clear();
    detail.setHeight(height);
    for (ReportItem& item : items) {
        if (&item == &items.back() || &item == &items[items.size() - 2])
            item.wrapped().stretching();
        detail.add(item);
    }
    return report;
}
