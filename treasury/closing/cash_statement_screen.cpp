#include "closing/cash_statement_screen.h"

#include "closing/closing_data.h"
#include "closing/statement_charts.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/export_folder.h"
#include "database/cash_period.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "export/sheet_table.h"
#include "query/cash_period_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "ui/desktop.h"
#include "widgets/widget_makers.h"

#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Resumo Fechamento de Caixa");

QStandardItem* cell(const QVariant& value, bool amount = false) {
    // Dates are formatted here because QVariant::toString() would give them in ISO form. An
    // invalid date becomes an empty cell.
    return readOnlyItem(value.typeId() == QMetaType::QDate
                            ? value.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                            : value.toString(),
                        amount);
}

// No value gives an empty cell, not a zero, so the debit column of a credit line stays blank.
QStandardItem* money(const std::optional<Money>& value) {
    return cell(value ? value->format() : QString(), true);
}

// Gives the spreadsheet a number, where money() gives formatted text for the tables; a missing
// side stays null.
QVariant amountValue(const std::optional<Money>& value) {
    return value ? QVariant(value->toDouble()) : QVariant();
}

}  // namespace

TFReFechaCx::TFReFechaCx(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setWindowTitle(kTitle);
    auto* root = new QVBoxLayout(this);

    // The periods, newest last and chosen.
    Dataset* months = ClosingData::cashMonths(tab_, this);
    months->setCaption(QStringLiteral("Mes_periodo"), QStringLiteral("Mes"));
    months->setCaption(QStringLiteral("Data_Inicio"), QStringLiteral("Data Inicial"));
    months->setCaption(QStringLiteral("Data_Final"), QStringLiteral("Data Final"));
    months->setCaption(QStringLiteral("SaldoIni"), QStringLiteral("Saldo Inicial"));
    periods_ = new CashPeriodPicker(months, QStringLiteral("Data_Inicio"),
                                    QStringLiteral("Data_Final"), this);
    periods_->setColumns({QStringLiteral("Mes_periodo"), QStringLiteral("Data_Inicio"),
                          QStringLiteral("Data_Final"), QStringLiteral("SaldoIni"),
                          QStringLiteral("Creditos"), QStringLiteral("Debitos"),
                          QStringLiteral("SaldoFim")});
    periods_->setMaximumHeight(170);
    periods_->selectLast();
    root->addWidget(periods_);
    connect(periods_, &CashPeriodPicker::periodChanged, this, [this] { clearLists(); });

    // The filters: a donor brings his congregation; a congregation clears the donor.
    auto* filters = new QGridLayout;
    donor_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Doador"), QStringLiteral("Cod"),
                                   QStringLiteral("Nome"), this);
    donor_->setObjectName(QStringLiteral("Doador"));
    donor_->setFilter(SqlCondition::equals(QStringLiteral("Ativo"), true));
    donor_->reload();
    donor_->clearChoice();
    congregation_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Congreg"),
                                          QStringLiteral("Cod"), QStringLiteral("Nome"), this);
    congregation_->setObjectName(QStringLiteral("Congregacao"));
    congregation_->reload();
    congregation_->clearChoice();
    auto* clearDonor = plainButton(QStringLiteral("x"), this);
    auto* clearCongregation = plainButton(QStringLiteral("x"), this);
    clearDonor->setMaximumWidth(28);
    clearCongregation->setMaximumWidth(28);
    filters->addWidget(new QLabel(QStringLiteral("Doador"), this), 0, 0);
    filters->addWidget(donor_, 0, 1);
    filters->addWidget(clearDonor, 0, 2);
    filters->addWidget(new QLabel(QStringLiteral("Congregação"), this), 0, 3);
    filters->addWidget(congregation_, 0, 4);
    filters->addWidget(clearCongregation, 0, 5);
    filters->setColumnStretch(1, 2);
    filters->setColumnStretch(4, 1);
    root->addLayout(filters);
    connect(donor_, &LookupChoiceCombo::chosen, this, &TFReFechaCx::DoadorChange);
    connect(congregation_, &LookupChoiceCombo::chosen, this, &TFReFechaCx::CongregChange);
    connect(clearDonor, &QPushButton::clicked, this, &TFReFechaCx::BtnDoadorLimparClick);
    connect(clearCongregation, &QPushButton::clicked, this, &TFReFechaCx::BtnCongregLimparClick);

    periodLabel_ = new QLabel(QStringLiteral("Período da consulta"), this);
    periodLabel_->setObjectName(QStringLiteral("PeriodoConsulta"));
    QFont strong = periodLabel_->font();
    strong.setBold(true);
    periodLabel_->setFont(strong);
    root->addWidget(periodLabel_);

    // The three lists and the charts.
    pages_ = new QTabWidget(this);
    pages_->addTab(
        listPage(creditView_, credits_,
                 {QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Doador"),
                  QStringLiteral("Credito"), QStringLiteral("Departamento"),
                  QStringLiteral("Oferta"), QStringLiteral("Obs")},
                 0),
        QString());
    pages_->addTab(
        listPage(debitView_, debits_,
                 {QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Histórico"),
                  QStringLiteral("Obs"), QStringLiteral("Debito"), QStringLiteral("Departamento"),
                  QStringLiteral("Despesa"), QStringLiteral("Item da Despesa")},
                 1),
        QString());
    pages_->addTab(
        listPage(generalView_, general_,
                 {QStringLiteral("Data"), QStringLiteral("Doc"), QStringLiteral("Histórico"),
                  QStringLiteral("Mov.1"), QStringLiteral("Mov.2"), QStringLiteral("Obs"),
                  QStringLiteral("Credito"), QStringLiteral("Debito"), QStringLiteral("Saldo")},
                 2),
        QString());
    auto* chartPage = new QWidget(this);
    auto* chartPageLayout = new QVBoxLayout(chartPage);
    printChart_ = new QCheckBox(QStringLiteral("Imprimir o gráfico com o relatório"), chartPage);
    printChart_->setObjectName(QStringLiteral("ImprimirGrafico"));
    chartPageLayout->addWidget(printChart_);
    // Side by side: stacked, the two charts made the window taller than a
    // 1366 x 768 screen leaves once a period was listed.
    chartArea_ = new QHBoxLayout;
    chartPageLayout->addLayout(chartArea_, 1);
    pages_->addTab(chartPage, QStringLiteral("Gráficos"));
    root->addWidget(pages_, 1);

    progress_ = new QProgressBar(this);
    progress_->hide();
    root->addWidget(progress_);

    // The buttons.
    auto* buttons = new QHBoxLayout;
    const auto add = [&](const QString& caption, auto handler) {
        QPushButton* b = plainButton(caption, this);
        b->setObjectName(caption);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    add(QStringLiteral("Listar"), &TFReFechaCx::BtnListarClick);
    add(QStringLiteral("Lista s/Nome"), &TFReFechaCx::BtnListaSemNomeClick);
    buttons->addSpacing(12);
    using cashstatement::Form;
    const QList<QPair<QString, Form>> forms = {
        {QStringLiteral("Creditos"), Form::Credits},
        {QStringLiteral("Debitos"), Form::Debits},
        {QStringLiteral("Geral 1"), Form::General},
        {QStringLiteral("Geral 2"), Form::GeneralWide},
        {QStringLiteral("Resumo"), Form::Closing},
        {QStringLiteral("Cred S/ Nome"), Form::AnonymousCredits}};
    for (const auto& [caption, form] : forms) {
        QPushButton* b = plainButton(caption, this);
        b->setObjectName(caption);
        connect(b, &QPushButton::clicked, this, [this, form = form] { PrintClick(form); });
        buttons->addWidget(b);
    }
    buttons->addStretch();
    add(QStringLiteral("Sair"), &TFReFechaCx::close);
    root->addLayout(buttons);

    clearLists();
    resize(1100, 640);
}

TFReFechaCx::~TFReFechaCx() = default;

// Makes one tab page and hands its table and model back through the two reference parameters,
// which are members of the screen. Both have the page as parent, so they are deleted with it. The
// list number also ends the export button's object name, as in Exportar0.
QWidget* TFReFechaCx::listPage(QTableView*& view, QStandardItemModel*& model,
                               const QStringList& captions, int list) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    model = new QStandardItemModel(0, int(captions.size()), page);
    model->setHorizontalHeaderLabels(captions);
    view = new QTableView(page);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(22);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(view);
    auto* exportButton = plainButton(QStringLiteral("Exportar Lista para Excel"), page);
    exportButton->setObjectName(QStringLiteral("Exportar%1").arg(list));
    exportButton->setToolTip(QStringLiteral("Exportar Lista para Excel"));
    connect(exportButton, &QPushButton::clicked, this, [this, list] { ExportClick(list); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(exportButton);
    layout->addLayout(row);
    return page;
}

// Sets the congregation from the donor's own row, so the credits are then narrowed by both and the
// debits by the congregation. A null or 0 CdCongreg clears the congregation, which would otherwise
// stay as chosen before. A null key changes nothing.
void TFReFechaCx::DoadorChange() {
    const QVariant donor = donor_->key();
    if (donor.isNull())
        return;
    const QVariant congregation =
        tab_.db().scalar(QStringLiteral("Select CdCongreg From Doador Where Cod = ?"), {donor});
    if (congregation.toInt() > 0)
        congregation_->setKey(congregation);
    else
        congregation_->clearChoice();
    clearLists();
}

// Keeping the donor here could pair him with a congregation that is not his, and the credits must
// match both filters, so the list could come out empty.
void TFReFechaCx::CongregChange() {
    donor_->clearChoice();
    clearLists();
}

// Leaves the congregation as it is, even one brought in by the donor, so the next list is that of
// the whole congregation.
void TFReFechaCx::BtnDoadorLimparClick() {
    donor_->clearChoice();
    clearLists();
}

void TFReFechaCx::BtnCongregLimparClick() {
    congregation_->clearChoice();
    clearLists();
}

void TFReFechaCx::BtnListarClick() {
    list(cashstatement::Names::Shown);
}

void TFReFechaCx::BtnListaSemNomeClick() {
    list(cashstatement::Names::Hidden);
}

// Looks the period up again by the code of the chosen row instead of taking its figures from the
// picker. No row chosen and a code that is not found end in the same refusal.
void TFReFechaCx::list(cashstatement::Names names) {
    std::optional<CashPeriod> period;
    if (periods_->hasPeriod())
        period = CashPeriods::byCaixaCod(tab_.db(),
                                         periods_->rows()->value(QStringLiteral("Cod")).toInt());
    if (!period) {
        QueryRefusal(QStringLiteral("Selecione um período!"), periods_).show(this);
        return;
    }
    attempt([&] {
        cashstatement::Filter filter;
        // With no donor chosen the null key converts to 0, which Filter reads as no narrowing; the
        // same holds for the congregation.
        filter.donor = donor_->key().toInt();
        filter.donorName = donor_->name();
        filter.congregation = congregation_->key().toInt();
        filter.congregationName = congregation_->name();
        // The old statement is replaced only once build() has returned; if it throws, statement_
        // and the tables keep what they had.
        statement_ = cashstatement::build(tab_.db(), *period, filter, names);
        showStatement();
    });
}

void TFReFechaCx::clearLists() {
    // Must come before updateCharts() at the end, which draws whenever statement_ is set and would
    // bring the old charts back.
    statement_.reset();
    for (QStandardItemModel* model : {credits_, debits_, general_})
        model->removeRows(0, model->rowCount());
    periodLabel_->setText(QStringLiteral("Período da consulta"));
    pages_->setTabText(0, QStringLiteral("Créditos do Período :  (0)"));
    pages_->setTabText(1, QStringLiteral("Débitos do Período :  (0)"));
    pages_->setTabText(2, QStringLiteral("Lista Geral :  (0)"));
    updateCharts();
}

// Needs statement_ to be set, as list() does just before. The cells of each row must follow the
// captions given to listPage(): the credit table has the department before the offering, while the
// export has them the other way round.
void TFReFechaCx::showStatement() {
    const cashstatement::Statement& s = *statement_;
    // removeRows() keeps the column titles, which QStandardItemModel::clear() would drop too.
    for (QStandardItemModel* model : {credits_, debits_, general_})
        model->removeRows(0, model->rowCount());
    for (const cashstatement::Credit& c : s.credits)
        credits_->appendRow(
            {cell(c.date), cell(c.doc),
             cell(s.names == cashstatement::Names::Shown ? c.donorName
                                                         : cashstatement::hiddenDonorText()),
             money(c.amount), cell(c.department), cell(c.offering), cell(c.obs)});
    for (const cashstatement::Debit& d : s.debits)
        debits_->appendRow({cell(d.date), cell(d.doc), cell(d.historico), cell(d.obs),
                            money(d.amount), cell(d.department), cell(d.expenseGroup),
                            cell(d.expenseItem)});
    for (const cashstatement::Line& l : s.lines)
        general_->appendRow({cell(l.date), cell(l.doc), cell(l.historico), cell(l.mov1),
                             cell(l.mov2), cell(l.obs), money(l.credit), money(l.debit),
                             money(l.balance)});
    for (QTableView* view : {creditView_, debitView_, generalView_})
        view->resizeColumnsToContents();
    periodLabel_->setText(s.periodText());
    pages_->setTabText(0, QStringLiteral("Créditos do Período :  (%1)").arg(s.credits.size()));
    pages_->setTabText(1, QStringLiteral("Débitos do Período :  (%1)").arg(s.debits.size()));
    // Counts the opening line as well: 3 credits and 2 debits give (6).
    pages_->setTabText(2, QStringLiteral("Lista Geral :  (%1)").arg(s.lines.size()));
    updateCharts();
}

void TFReFechaCx::updateCharts() {
    delete balanceChart_;
    delete departmentChart_;
    if (!statement_)
        return;
    balanceChart_ = statementcharts::cashBalanceChart(*statement_, this);
    departmentChart_ = statementcharts::departmentChart(*statement_, this);
    // The charts take the room the page has; they never make the window grow.
    for (QWidget* chart : {static_cast<QWidget*>(balanceChart_.data()),
                           static_cast<QWidget*>(departmentChart_.data())}) {
        chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        chart->setMinimumSize(1, 1);
    }
    chartArea_->addWidget(balanceChart_, 1);
    chartArea_->addWidget(departmentChart_, 1);
}

void TFReFechaCx::PrintClick(cashstatement::Form form) {
    using cashstatement::Form;
    // statement_ is tested first because hasLines() needs one. After a change of filter the
    // treasurer gets the empty message until he lists again.
    if (!statement_ || !cashstatement::hasLines(*statement_, form)) {
        desktop().information(cashstatement::emptyMessage(), kTitle, this);
        return;
    }
    attempt([&] {
        const Dataset& settings = *tab_.TbZelvara;
        const cashstatement::Signatures signatures{
            settings.value(QStringLiteral("k_NomeTesour")).toString(),
            settings.value(QStringLiteral("k_NomePr")).toString()};
        const cashstatement::ClosingFigures closing =
            cashstatement::closingFigures(tab_.db(), statement_->period);

        // Deletes its folder when it goes out of scope, so it is declared outside the if: the
        // report is given the picture by its path, and the file has to be there until preview()
        // returns.
        QTemporaryDir pictures;
        QString chart;
        if (printChart_->isChecked()) {
            // The forms that print only credits or only debits go with the department chart, those
            // that print a balance with the balance chart. Unticked, chart stays empty and
            // addChart() skips it.
            QChartView* view =
                form == Form::Credits || form == Form::Debits || form == Form::AnonymousCredits
                    ? departmentChart_.data()
                    : balanceChart_.data();
            chart = statementcharts::saveChartPicture(
                view, pictures.filePath(QStringLiteral("grafico.png")));
        }
        auto report = cashstatement::buildReport(*statement_, form, treasuryChurch(settings),
                                                 signatures, closing, chart);
        desktop().preview(*report, this);
    });
}

void TFReFechaCx::ExportClick(int list) {
    if (!statement_) {
        desktop().information(cashstatement::emptyMessage(), kTitle, this);
        return;
    }
    const cashstatement::Statement& s = *statement_;
    SheetTable table;
    QString name;
    using Kind = SheetColumn::Kind;
    if (list == 0) {
        name = QStringLiteral("Zelvara - Lista de Creditos");
        table.columns = {
            {QStringLiteral("Data"), Kind::Date},         {QStringLiteral("Doc"), Kind::Text},
            {QStringLiteral("Doador"), Kind::Text},       {QStringLiteral("Oferta"), Kind::Text},
            {QStringLiteral("Departamento"), Kind::Text}, {QStringLiteral("Obs"), Kind::Text},
            {QStringLiteral("Credito"), Kind::Amount}};
        for (const cashstatement::Credit& c : s.credits)
            table.rows.append({c.date, c.doc,
                               s.names == cashstatement::Names::Shown
                                   ? c.donorName
                                   : cashstatement::hiddenDonorText(),
                               c.offering, c.department, c.obs, c.amount.toDouble()});
    } else if (list == 1) {
        name = QStringLiteral("Zelvara - Lista de Debitos");
        table.columns = {{QStringLiteral("Data"), Kind::Date},
                         {QStringLiteral("Doc"), Kind::Text},
                         {QStringLiteral("Historico"), Kind::Text},
                         {QStringLiteral("Obs"), Kind::Text},
                         {QStringLiteral("Departamento"), Kind::Text},
                         {QStringLiteral("DespesaGeral"), Kind::Text},
                         {QStringLiteral("SubDespesa"), Kind::Text},
                         {QStringLiteral("Debito"), Kind::Amount}};
        for (const cashstatement::Debit& d : s.debits)
            table.rows.append({d.date, d.doc, d.historico, d.obs, d.department, d.expenseGroup,
                               d.expenseItem, d.amount.toDouble()});
    } else {
        name = QStringLiteral("Zelvara - Lista Geral");
        table.columns = {
            {QStringLiteral("Data"), Kind::Date},      {QStringLiteral("Doc"), Kind::Text},
            {QStringLiteral("Historico"), Kind::Text}, {QStringLiteral("Mov1"), Kind::Text},
            {QStringLiteral("Mov2"), Kind::Text},      {QStringLiteral("Obs"), Kind::Text},
            {QStringLiteral("Credito"), Kind::Amount}, {QStringLiteral("Debito"), Kind::Amount},
            {QStringLiteral("Saldo"), Kind::Amount}};
        for (const cashstatement::Line& l : s.lines)
            table.rows.append({l.date, l.doc, l.historico, l.mov1, l.mov2, l.obs,
                               amountValue(l.credit), amountValue(l.debit), l.balance.toDouble()});
    }
    table.sheetName = name.section(QStringLiteral(" - "), 1);
    progress_->setMaximum(int(table.rows.size()));
    progress_->setValue(0);
    progress_->show();
    QString saved;
    QString error;
    const bool ok = exportSheetTable(table, preparedExportFolder(TTab::programSettings()), name,
                                     QDateTime::currentDateTime(), &saved, &error,
                                     [this](int written) { progress_->setValue(written); });
    progress_->hide();
    if (!ok) {
        desktop().error(error, kTitle, this);
        return;
    }
    if (!desktop().openUrl(QUrl::fromLocalFile(saved)))
        desktop().information(QStringLiteral("A planilha foi salva em %1.").arg(saved), kTitle,
                              this);
}
