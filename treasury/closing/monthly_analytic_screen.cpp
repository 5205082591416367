#include "closing/monthly_analytic_screen.h"

#include "closing/monthly_analytic_report.h"
#include "closing/statement_charts.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/export_folder.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "export/sheet_table.h"
#include "query/lookup_choice_combo.h"
#include "widgets/widget_makers.h"

#include <QChartView>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Analítico Mensal de Ofertas");

// Makes one line of the result grid: code, name, twelve months and total, in the order of the
// column headers. Donor rows, the dash line and the totals all pass through here, and an empty
// optional leaves its cell blank.
QList<QStandardItem*> rowItems(const QString& cod, const QString& name,
                               const std::array<std::optional<Money>, 12>& months,
                               const std::optional<Money>& total) {
    QList<QStandardItem*> items = {readOnlyItem(cod, false), readOnlyItem(name, false)};
    for (const std::optional<Money>& m : months)
        items << readOnlyItem(m ? m->format() : QString(), true);
    items << readOnlyItem(total ? total->format() : QString(), true);
    return items;
}

}  // namespace

// Builds both pages and reads the offerings once, so an offering added while the screen is open
// does not appear in this list.
TFAnaliticMensal::TFAnaliticMensal(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setWindowTitle(kTitle);
    auto* root = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    root->addWidget(pages_, 1);

    // "Consultar": the year, the offerings, the congregation.
    auto* ask = new QWidget(pages_);
    auto* grid = new QGridLayout(ask);
    grid->addWidget(new QLabel(QStringLiteral("Ano"), ask), 0, 0);
    year_ = new QSpinBox(ask);
    year_->setObjectName(QStringLiteral("Ano"));
    year_->setRange(2000, 2099);
    year_->setValue(tab_.today().year());
    grid->addWidget(year_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Selecione a Oferta que Deseja Consultar"), ask), 1,
                    0, 1, 4);
    offerings_ = new QTableWidget(0, 3, ask);
    offerings_->setObjectName(QStringLiteral("Ofertas"));
    offerings_->setHorizontalHeaderLabels(
        {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Ok")});
    offerings_->verticalHeader()->hide();
    // The last column, Ok, must not take the spare width; the stretch goes to Nome, column 1.
    offerings_->horizontalHeader()->setStretchLastSection(false);
    offerings_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    offerings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QSqlQuery q = tab_.db().exec(QStringLiteral("Select Cod, Nome From Oferta Order By Nome"));
    while (q.next()) {
        const int row = offerings_->rowCount();
        offerings_->insertRow(row);
        auto* cod = new QTableWidgetItem(q.value(0).toString());
        // The code is also kept as a number in the item's data, where setOfferingTicked() and
        // BtnListarClick() read it back without parsing the cell text.
        cod->setData(Qt::UserRole, q.value(0).toInt());
        offerings_->setItem(row, 0, cod);
        offerings_->setItem(row, 1, new QTableWidgetItem(q.value(1).toString()));
        auto* ok = new QTableWidgetItem;
        // These flags replace the default ones, so the cell can be ticked but not selected or
        // edited.
        ok->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        ok->setCheckState(Qt::Unchecked);
        offerings_->setItem(row, 2, ok);
    }
    grid->addWidget(offerings_, 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Congregação"), ask), 3, 0);
    congregation_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Congreg"),
                                          QStringLiteral("Cod"), QStringLiteral("Nome"), ask);
    congregation_->setObjectName(QStringLiteral("Congregacao"));
    congregation_->reload();
    // Clearing after the reload leaves the choice to the user; BtnListarClick() refuses a null key
    // unless "Todas" is ticked.
    congregation_->clearChoice();
    grid->addWidget(congregation_, 3, 1, 1, 2);
    all_ = new QCheckBox(QStringLiteral("Todas"), ask);
    all_->setObjectName(QStringLiteral("Todas"));
    grid->addWidget(all_, 3, 3);
    auto* askButtons = new QHBoxLayout;
    QPushButton* listar = plainButton(QStringLiteral("Listar"), ask);
    QPushButton* atualizar = plainButton(QStringLiteral("Atualizar"), ask);
    askButtons->addWidget(listar);
    askButtons->addWidget(atualizar);
    askButtons->addStretch();
    grid->addLayout(askButtons, 4, 0, 1, 4);
    connect(listar, &QPushButton::clicked, this, &TFAnaliticMensal::BtnListarClick);
    connect(atualizar, &QPushButton::clicked, this, &TFAnaliticMensal::BtnAtualizarClick);
    pages_->addTab(ask, QStringLiteral("Consultar"));

    // "Visualizar": the caption, the table, the chart.
    auto* view = new QWidget(pages_);
    auto* viewLayout = new QVBoxLayout(view);
    caption_ = new QLabel(view);
    caption_->setObjectName(QStringLiteral("Legenda"));
    caption_->setWordWrap(true);
    viewLayout->addWidget(caption_);
    QStringList headers = {QStringLiteral("Cod"), QStringLiteral("Nome")};
    for (int m = 1; m <= 12; ++m)
        headers << monthlyanalytic::monthAbbreviation(m);
    headers << QStringLiteral("Total");
    // Fifteen columns: Cod, Nome, twelve months and Total. rowItems() has to produce the same
    // number in the same order.
    result_ = new QStandardItemModel(0, int(headers.size()), view);
    result_->setHorizontalHeaderLabels(headers);
    resultView_ = new QTableView(view);
    resultView_->setModel(result_);
    resultView_->verticalHeader()->hide();
    resultView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    viewLayout->addWidget(resultView_, 2);
    // Stays empty until showTable() puts the first chart in it.
    chartArea_ = new QVBoxLayout;
    viewLayout->addLayout(chartArea_, 1);
    auto* viewButtons = new QHBoxLayout;
    printChart_ = new QCheckBox(QStringLiteral("Imprimir o gráfico com o relatório"), view);
    printChart_->setObjectName(QStringLiteral("ImprimirGrafico"));
    QPushButton* imprimir = plainButton(QStringLiteral("Imprimir"), view);
    QPushButton* exportar = plainButton(QStringLiteral("Exportar"), view);
    viewButtons->addWidget(printChart_);
    viewButtons->addStretch();
    viewButtons->addWidget(imprimir);
    viewButtons->addWidget(exportar);
    viewLayout->addLayout(viewButtons);
    connect(imprimir, &QPushButton::clicked, this, &TFAnaliticMensal::BtnImprimirClick);
    connect(exportar, &QPushButton::clicked, this, &TFAnaliticMensal::BtnExportarClick);
    // Added second, so its index is 1, the page BtnListarClick() switches to.
    pages_->addTab(view, QStringLiteral("Visualizar"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton* sair = plainButton(QStringLiteral("Sair"), this);
    connect(sair, &QPushButton::clicked, this, &TFAnaliticMensal::close);
    bottom->addWidget(sair);
    root->addLayout(bottom);
    resize(1150, 680);
}

TFAnaliticMensal::~TFAnaliticMensal() = default;

// Changes the tick only; the table on show stays as it is until the next listing. A code that is
// not on the list changes nothing.
void TFAnaliticMensal::setOfferingTicked(int cod, bool ticked) {
    for (int row = 0; row < offerings_->rowCount(); ++row)
        if (offerings_->item(row, 0)->data(Qt::UserRole).toInt() == cod)
            offerings_->item(row, 2)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Checks the congregation first and the offerings second, stopping at the first one missing with
// the focus on the control to fill in.
void TFAnaliticMensal::BtnListarClick() {
    if (!all_->isChecked() && congregation_->key().isNull()) {
        desktop().warning(monthlyanalytic::noCongregationMessage(), kTitle, this);
        congregation_->setFocus();
        return;
    }
    monthlyanalytic::Choice choice;
    choice.year = year_->value();
    // Code and name are appended together, so the two lists stay parallel, in the order of the
    // grid.
    for (int row = 0; row < offerings_->rowCount(); ++row)
        if (offerings_->item(row, 2)->checkState() == Qt::Checked) {
            choice.offerings << offerings_->item(row, 0)->data(Qt::UserRole).toInt();
            choice.offeringNames << offerings_->item(row, 1)->text();
        }
    if (choice.offerings.isEmpty()) {
        desktop().warning(monthlyanalytic::noOfferingMessage(), kTitle, this);
        offerings_->setFocus();
        return;
    }
    // With "Todas" ticked the congregation stays 0, which build() takes as no filter, even if the
    // combo still holds a choice.
    if (!all_->isChecked()) {
        choice.congregation = congregation_->key().toInt();
        choice.congregationName = congregation_->name();
    }
    // table_ is assigned only once build() has returned, so if it throws, the earlier table and
    // the page on show are kept.
    attempt([&] {
        table_ = monthlyanalytic::build(tab_.db(), choice);
        showTable();
        pages_->setCurrentIndex(1);
    });
}

// Redraws the grid, caption and chart from table_, which must hold a value, since it is
// dereferenced without a check.
void TFAnaliticMensal::showTable() {
    const monthlyanalytic::Table& t = *table_;
    // Removing the rows keeps the column headers; clearing the whole model would drop them too.
    result_->removeRows(0, result_->rowCount());
    for (const monthlyanalytic::Row& r : t.donors)
        result_->appendRow(
            rowItems(r.donor ? QString::number(r.donor) : QString(), r.name, r.months, r.total()));
    // The empty braces stand for twelve empty months, so the separator line shows only its dash.
    result_->appendRow(rowItems(QString(), QStringLiteral("-"), {}, std::nullopt));
    // Every month total is wrapped as a present value, so a month without giving prints a zero
    // total here, while the same month in a donor's row is blank.
    std::array<std::optional<Money>, 12> totals;
    for (int m = 0; m < 12; ++m)
        totals[m] = t.monthTotals[m];
    result_->appendRow(rowItems(QString(), QStringLiteral("Total Mensal"), totals, t.grandTotal));
    resultView_->resizeColumnsToContents();
    caption_->setText(t.caption());
    // On the first listing chart_ is null and the delete does nothing. Later it destroys the old
    // view, which also leaves the layout, so charts do not pile up.
    delete chart_;
    chart_ = statementcharts::monthlyTotalsChart(t, this);
    chartArea_->addWidget(chart_);
}

// The table on show is not rebuilt and need not be, because its months come from the credit dates
// and not from the numbers rewritten here.
void TFAnaliticMensal::BtnAtualizarClick() {
    attempt([&] {
        monthlyanalytic::refreshCreditMonths(tab_.db());
        desktop().information(monthlyanalytic::refreshedMessage(), kTitle, this);
    });
}

void TFAnaliticMensal::BtnImprimirClick() {
    // Tests whether a listing was made, not whether it found anything: a listing without donors
    // still prints, with zero totals.
    if (!table_) {
        desktop().information(QStringLiteral("Não há registros para gerar este relatório."), kTitle,
                              this);
        return;
    }
    attempt([&] {
        // The folder and the picture in it are deleted when this block ends, so the report is
        // built and previewed while it still exists.
        QTemporaryDir pictures;
        // The path is empty when the box is not ticked or the picture could not be saved; the
        // report then prints without a chart.
        const QString chart = printChart_->isChecked()
                                  ? statementcharts::saveChartPicture(
                                        chart_, pictures.filePath(QStringLiteral("grafico.png")))
                                  : QString();
        auto report = monthlyAnalyticReport(*table_, treasuryChurch(*tab_.TbZelvara), chart);
        desktop().preview(*report, this);
    });
}

void TFAnaliticMensal::BtnExportarClick() {
    if (!table_) {
        desktop().information(QStringLiteral("Não há registros para gerar este relatório."), kTitle,
                              this);
        return;
    }
    SheetTable sheet;
    sheet.sheetName = QStringLiteral("Analitico");
    sheet.columns = {{QStringLiteral("Cod"), SheetColumn::Kind::Number},
                     {QStringLiteral("Nome"), SheetColumn::Kind::Text}};
    for (int m = 1; m <= 12; ++m)
        sheet.columns.append({monthlyanalytic::monthAbbreviation(m), SheetColumn::Kind::Amount});
    sheet.columns.append({QStringLiteral("Total"), SheetColumn::Kind::Amount});
    const auto values = [](const std::array<std::optional<Money>, 12>& months) {
        QVariantList list;
        for (const std::optional<Money>& m : months)
            list << (m ? QVariant(m->toDouble()) : QVariant());
        return list;
    };
    for (const monthlyanalytic::Row& r : table_->donors)
        sheet.rows.append(QVariantList{r.donor ? QVariant(r.donor) : QVariant(), r.name} +
                          values(r.months) + QVariantList{r.total().toDouble()});
    std::array<std::optional<Money>, 12> totals;
    for (int m = 0; m < 12; ++m)
        totals[m] = table_->monthTotals[m];
    sheet.rows.append(QVariantList{QVariant(), QStringLiteral("Total Mensal")} + values(totals) +
                      QVariantList{table_->grandTotal.toDouble()});
    QString saved;
    QString error;
    if (!exportSheetTable(sheet, preparedExportFolder(TTab::programSettings()),
                          QStringLiteral("Zelvara - Analitico Mensal"),
                          QDateTime::currentDateTime(), &saved, &error)) {
        desktop().error(error, kTitle, this);
        return;
    }
    if (!desktop().openUrl(QUrl::fromLocalFile(saved)))
        desktop().information(QStringLiteral("A planilha foi salva em %1.").arg(saved), kTitle,
                              this);
}
