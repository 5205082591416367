/*
 * Lays out the printouts of events, documents and commemorative dates. Each builder sets the
 * secretary's header, places fields whose names must be keys of the rows, and attaches the rows
 * last. Events and documents use a flowing text report, with a band before each text, while the
 * dates are a plain list of lines. The caller owns the returned report.
 */
#include "records/record_reports.h"

#include "report/flowing_text_report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"

std::unique_ptr<FlowingTextReport> eventsReport(const ChurchIdentity& church,
                                                const QList<QVariantMap>& events) {
    auto doc = std::make_unique<FlowingTextReport>(QStringLiteral("Eventos da Igreja"));
    setSecretaryReportHeader(doc->report(), church, QString());
    const double width = doc->report().contentWidth();
    Band& top = doc->beforeText();
    top.add(ReportItem::text(QStringLiteral("Eventos da Igreja"), QRectF(0, 0, width, 8))
                .bold()
                .fontSize(13)
                .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    // Puts a bold caption and its value on the line at height 10, with a gap of 1.5 between them.
    // For "Registro:" the caption takes 0 to 19.5 and the value 21 to 37.5, just short of "Data:"
    // at 38.
    const auto labelled = [&](const QString& caption, double x, double w, const QString& field,
                              double fw, const QString& format = QString()) {
        top.add(ReportItem::text(caption, QRectF(x, 10, w, 6)).bold().fontSize(10));
        top.add(ReportItem::field(field, QRectF(x + w + 1.5, 10, fw, 6), format).fontSize(10));
    };
    labelled(QStringLiteral("Registro:"), 0, 19.5, QStringLiteral("Reg"), 16.5);
    labelled(QStringLiteral("Data:"), 38, 11, QStringLiteral("Data"), 24,
             QStringLiteral("dd/MM/yyyy"));
    labelled(QStringLiteral("Título:"), 76, 14, QStringLiteral("Titulo"), width - 90);
    top.setHeight(19);
    // This flag is what separates the events, as it makes every row's text begin on a fresh page.
    doc->perText().newPage = true;
    doc->setText(0, width, QFont(QStringLiteral("Arial"), 11));
    doc->setRows(events, QStringLiteral("Evento"));
    return doc;
}

std::unique_ptr<FlowingTextReport> documentReport(const ChurchIdentity& church,
                                                  const QVariantMap& document) {
    // Nome is used twice, as the title of the report here and as the large heading field below.
    auto doc =
        std::make_unique<FlowingTextReport>(document.value(QStringLiteral("Nome")).toString());
    SecretaryHeaderOptions options;
    options.variant = SecretaryHeaderVariant::DateOnly;
    setSecretaryReportHeader(doc->report(), church, QString(), options);
    const double width = doc->report().contentWidth();
    doc->beforeText().add(ReportItem::field(QStringLiteral("Nome"), QRectF(0, 0, width, 12))
                              .bold()
                              .fontSize(18)
                              .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    doc->beforeText().setHeight(16);
    doc->setText(0, width, QFont(QStringLiteral("Arial"), 11));
    // The whole map is the single row, so it must hold Nome and Texto.
    doc->setRows({document}, QStringLiteral("Texto"));
    return doc;
}

std::unique_ptr<Report> commemorationsReport(const ChurchIdentity& church,
                                             const QList<QVariantMap>& dates) {
    auto report = std::make_unique<Report>(QStringLiteral("Datas Comemorativas"));
    setSecretaryReportHeader(*report, church, QStringLiteral("Datas Comemorativas"));
    // Both fields share one line: the date ends at 18 and the name starts at 20. The format leaves
    // the year out even though the value is a full date.
    report->detail()
        .add(ReportItem::field(QStringLiteral("Data"), QRectF(0, 0, 18, 5), QStringLiteral("dd/MM"))
                 .fontSize(10))
        .add(ReportItem::field(QStringLiteral("Comemoracao"), QRectF(20, 0, 0, 5)).fontSize(10));
    report->setSource(std::make_shared<MemoryReportSource>(dates));
    return report;
}
