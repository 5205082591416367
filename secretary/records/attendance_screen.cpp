#include "records/attendance_screen.h"

#include "records/attendance_rules.h"

#include "database/tab.h"
#include "members/report_church.h"

#include "query/date_range.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report_item.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFPresencaCulto::TFPresencaCulto(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), services_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FPresencaCulto"));
    setWindowTitle(QStringLiteral("Presença nos Cultos"));
    setTools(Print | Exit);
    services_->setTable(QStringLiteral("PresencaCulto"));
    services_->setOrder(QStringLiteral("Data"));
    useOwn(services_);

    RegisterArea* area = addArea(services_);
    area->addDate(QStringLiteral("Data Culto"), QStringLiteral("Data"));
    const QList<std::pair<const char*, const char*>> counts = {
        {"Adulto Membro", "AdultoMem"}, {"Adulto Visita", "AdultoVis"},
        {"Jovem Membro", "JovemMem"},   {"Jovem Visita", "JovemVis"},
        {"Criança Membro", "CrianMem"}, {"Criança Visita", "CrianVis"}};
    for (const auto& [caption, field] : counts)
        area->addText(QString::fromUtf8(caption), QString::fromLatin1(field));
    area->addShown(QStringLiteral("Total Membros"), QStringLiteral("TotalMem"));
    area->addShown(QStringLiteral("Total Visitas"), QStringLiteral("TotalVis"));
    area->addShown(QStringLiteral("Total Geral"), QStringLiteral("TotalGeral"));
    const QStringList columns = {"Data",     "AdultoMem", "AdultoVis", "JovemMem", "JovemVis",
                                 "CrianMem", "CrianVis",  "TotalMem",  "TotalVis", "TotalGeral"};
    const QStringList captions = {"Data",      "Adulto Mem", "Adulto Vis", "Jov Mem",
                                  "Jov Vis",   "Crian Mem",  "Crian Vis",  "Total Mem",
                                  "Total Vis", "Total Geral"};
    for (int i = 0; i < columns.size(); ++i)
        services_->setCaption(columns.at(i), captions.at(i));
    // The counts are typed in the list as well as in the fields; the totals
    // are worked out on saving. The list is not the area's own, which is
    // shown only while browsing.
    GridServicos = new DbGrid(this);
    GridServicos->setObjectName(QStringLiteral("DBGrid"));
    GridServicos->bind(services_, columns);
    GridServicos->setEditableFields(columns.mid(0, 7), [area] { return area->save(); });
    body()->addWidget(GridServicos, 1);
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    area->beforeSave(&attendance::computeTotals);

    auto* filter = new QHBoxLayout;
    EdInicio = new QLineEdit(this);
    EdInicio->setObjectName(QStringLiteral("EdInicio"));
    EdInicio->setInputMask(QStringLiteral("99/99/9999;_"));
    EdFinal = new QLineEdit(this);
    EdFinal->setObjectName(QStringLiteral("EdFinal"));
    EdFinal->setInputMask(QStringLiteral("99/99/9999;_"));
    auto* go = new QPushButton(QStringLiteral("Filtro"), this);
    filter->addWidget(new QLabel(QStringLiteral("Inicio"), this));
    filter->addWidget(EdInicio);
    filter->addWidget(new QLabel(QStringLiteral("Final"), this));
    filter->addWidget(EdFinal);
    filter->addWidget(go);
    filter->addStretch();
    body()->addLayout(filter);
    connect(go, &QPushButton::clicked, this, &TFPresencaCulto::BtnFiltroClick);
    setPrintHandler([this] { ToolImprimirClick(); });
    attempt([this] { services_->last(); });
    resize(900, 640);
}

// Both dates are checked and the row being edited is saved before the filter changes; if one of
// these steps fails, the method returns with the old filter and rows in place.
void TFPresencaCulto::BtnFiltroClick() {
    bool okFirst = false;
    bool okLast = false;
    const QDate first = parseTypedDate(EdInicio->text(), &okFirst);
    const QDate last = parseTypedDate(EdFinal->text(), &okLast);
    if (!first.isValid()) {
        // For an invalid date the flag from parseTypedDate picks the message: true asks for the
        // date, false quotes the typed text as no date.
        desktop().information(
            okFirst ? QStringLiteral("Qual a data inicial?")
                    : QStringLiteral("'%1' não é uma data válida!").arg(EdInicio->text()),
            QString(), this);
        EdInicio->setFocus();
        return;
    }
    if (!last.isValid()) {
        desktop().information(
            okLast ? QStringLiteral("Qual a data final?")
                   : QStringLiteral("'%1' não é uma data válida!").arg(EdFinal->text()),
            QString(), this);
        EdFinal->setFocus();
        return;
    }
    // Reopening the dataset below would lose a row still in edit, so a save that does not succeed
    // stops the filter here.
    if (!mainArea()->save())
        return;
    const SqlCondition days = DateRange{first, last}.condition(QStringLiteral("Data"));
    // The filter is part of the query, so the rows change only when the dataset is closed and
    // opened again.
    services_->setFilter(days.text, days.params);
    attempt([this] {
        services_->close();
        services_->open();
        services_->last();
    });
}

// Lets the builder lay out the data columns, then replaces its one-line heading with a two-line
// one before the preview.
void TFPresencaCulto::ToolImprimirClick() {
    ListReportBuilder report(QStringLiteral("Presença nos Cultos"));
    report.secretaryHeader(reportChurch(*tab_.TbOrvel))
        .margins(QMarginsF(10, 10, 10, 10))
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 22, QStringLiteral("dd/MM/yyyy"));
    const QStringList fields = {"AdultoMem", "AdultoVis", "JovemMem", "JovemVis",  "CrianMem",
                                "CrianVis",  "TotalMem",  "TotalVis", "TotalGeral"};
    const QStringList under = {"Membro", "Visita", "Membro", "Visita", "Membro",
                               "Visita", "Membro", "Visita", "Geral"};
    // Nine columns of 18 follow the date column of 22; the heading positions below repeat these
    // two widths as plain numbers and must change with them.
    for (int i = 0; i < fields.size(); ++i)
        report.column(under.at(i), fields.at(i), 18, QStringLiteral("0")).align(Qt::AlignRight);
    auto doc = report.build(std::make_shared<DatasetReportSource>(*services_));
    // Two heading lines: "Data" and the groups, then each group's captions.
    Band& heading = doc->columnHeader();
    // Without this the builder's own captions would print under the new ones.
    heading.clear();
    constexpr double kRow = 5;
    heading.add(ReportItem::text(QStringLiteral("Data"), {0, 0, 22, kRow}).bold());
    const QStringList groups = {"Adulto", "Jovem", "Criança", "Total"};
    // Each group spans two columns of 18, except Total, which spans three. Total (g = 3) starts at
    // 22 + 108 = 130 and is 54 wide, so it ends at 184 with the last column.
    for (int g = 0; g < groups.size(); ++g)
        heading.add(ReportItem::text(groups.at(g), {22 + g * 36.0, 0, g == 3 ? 54.0 : 36.0, kRow})
                        .bold()
                        .aligned(Qt::AlignCenter));
    for (int i = 0; i < under.size(); ++i)
        // Right-aligned over the counts, with the columns' own padding.
        heading.add(ReportItem::text(under.at(i), {22 + i * 18.0 + 0.6, kRow, 18 - 1.2, kRow})
                        .bold()
                        .aligned(Qt::AlignRight));
    heading.add(
        ReportItem::line(QPointF(0, 2 * kRow + 0.5), QPointF(doc->contentWidth(), 2 * kRow + 0.5)));
    // Two rows of 5 end at 10 and the rule lies at 10.5, so a height of 11 keeps the rule inside
    // the band.
    heading.setHeight(2 * kRow + 1);
    desktop().preview(*doc, this);
}
