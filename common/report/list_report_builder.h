#pragma once

#include "report/church_identity.h"
#include "report/report.h"
#include "report/secretary_report_header.h"

#include <QMarginsF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Declares the usual list report in a few lines: a title, columns with
// captions, widths, fields, formats and totals, and optionally groups.
//
//   auto report = ListReportBuilder("Lista Geral de Créditos")
//                     .subtitle(period)
//                     .treasuryHeader(church)
//                     .column("Data", "Data", 22, "dd/MM/yyyy")
//                     .column("Valor", "Credito", 25, ",0.00").total()
//                     .totalCaption("Total do Período:")
//                     .build(rows);
//   desktop().preview(*report, this);
class ListReportBuilder {
public:
    explicit ListReportBuilder(const QString& title);

    ListReportBuilder& subtitle(const QString& text);
    ListReportBuilder& landscape(bool on = true);
    ListReportBuilder& margins(const QMarginsF& millimetres);
    ListReportBuilder& fontSize(double points);
    ListReportBuilder& rowHeight(double millimetres);
    // The treasury's standard header above the title on every page.
    ListReportBuilder& treasuryHeader(const ChurchIdentity& church);
    // The secretary's standard header instead; its second title line is the
    // builder's subtitle unless `options` gives one.
    ListReportBuilder& secretaryHeader(const ChurchIdentity& church,
                                       SecretaryHeaderOptions options = {});

    // Numbers under a number format are right-aligned, everything else left.
    ListReportBuilder& column(const QString& caption, const QString& field, double widthMm,
                              const QString& format = QString());
    ListReportBuilder& computedColumn(const QString& caption, ReportItem::Compute compute,
                                      double widthMm);
    // Changes the alignment of the last column declared.
    ListReportBuilder& align(Qt::Alignment alignment);
    // Sums the last column declared in the group footers and the summary.
    ListReportBuilder& total();
    // Caption at the left of the summary line ("Total do Período:", "TOTAL GERAL").
    ListReportBuilder& totalCaption(const QString& caption);

    // Rows grouped by a key field (they must come sorted by it); the header
    // reads prefix + the shown field (the key itself when none is named).
    ListReportBuilder& groupBy(const QString& keyField, const QString& headerPrefix,
                               const QString& headerField = QString());
    ListReportBuilder& groupFooterCaption(const QString& caption);
    ListReportBuilder& newPagePerGroup(bool on = true);

    std::unique_ptr<Report> build(std::shared_ptr<const ReportSource> rows) const;
    // The rows must outlive the report.
    std::unique_ptr<Report> build(const ReportSource& rows) const;

private:
    struct Column {
        QString caption;
        QString field;
        ReportItem::Compute compute;
        double width = 0;
        QString format;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool total = false;
    };
    struct Grouping {
        QString keyField;
        QString headerPrefix;
        QString headerField;
    };

    std::unique_ptr<Report> makeReport() const;
    double leftPadding(std::size_t column) const;
    void addColumnHeader(Report& report) const;
    void addDetail(Report& report) const;
    void addTotals(Band& band, const QString& caption, bool strong) const;

    QString title_;
    QString subtitle_;
    bool landscape_ = false;
    std::optional<QMarginsF> margins_;
    double fontSize_ = 9;
    double rowHeight_ = 4.8;
    std::optional<ChurchIdentity> church_;
    // Set when the header is the secretary's; otherwise the church gets the treasury's.
    std::optional<SecretaryHeaderOptions> secretaryOptions_;
    std::vector<Column> columns_;
    QString totalCaption_;
    std::optional<Grouping> grouping_;
    QString groupFooterCaption_ = QStringLiteral("Total");
    bool newPagePerGroup_ = false;
};
