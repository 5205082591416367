#include "bank/import_screen.h"

#include "bank/csv_statement.h"
#include "bank/ofx_reader.h"
#include "bank/statement_file.h"
#include "bank/statement_lines_model.h"
#include "bank/work_progress.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_lookup_combo.h"
#include "ui/formats.h"
#include "ui/write_access.h"

#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The flag is a column name joined into the filter, so it has to be a fixed name such as Cred or
// Deb. If the list cannot be opened, the error is shown and the combo is still returned, so the
// screen can finish building.
DbLookupCombo* historyChoice(Database& db, const QString& flag, QWidget* parent,
                             const QString& name) {
    auto* list = new Dataset(db, parent);
    list->setTable(QStringLiteral("BanHist"));
    list->setFilter(flag + QStringLiteral(" = ?"), {true});
    list->setOrder(QStringLiteral("Historico"));
    auto* combo = new DbLookupCombo(parent);
    combo->setObjectName(name);
    combo->setListSource(list, QStringLiteral("Cod"), QStringLiteral("Historico"));
    try {
        list->open();
    } catch (const DbError& e) {
        showDbError(e, parent);
    }
    return combo;
}

// Bigger statements show their progress at once (a few hundred lines read
// in the blink of an eye need none).
constexpr qsizetype kShowFrom = 256 * 1024;
constexpr qsizetype kShowFromLines = 2000;

QSpinBox* columnBox(QWidget* parent, const QString& name, int value, int minimum = 1) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range is set before the value, so a stored column outside it is pulled to the nearest
    // limit: 60 would show as 50. Only the heading count passes a minimum of 0, because columns
    // start at 1.
    box->setRange(minimum, 50);
    box->setValue(value);
    return box;
}

}  // namespace

QString TFImportarExtrato::title() {
    return QStringLiteral("Importar Extrato");
}

QString TFImportarExtrato::unreadableText(const QString& path) {
    return StatementFile::unreadableText(path);
}

TFImportarExtrato::TFImportarExtrato(TTab& tab, const BankPeriod& period,
                                     const QString& accountName, QWidget* parent)
    : Screen(parent), tab_(tab), period_(period) {
    setObjectName(QStringLiteral("TFImportarExtrato"));
    setWindowTitle(title());
    auto* main = new QVBoxLayout(this);
    main->addWidget(new QLabel(QStringLiteral("Conta: %1   Período: %2 (%3 a %4)")
                                   .arg(accountName, period.monthName, formats::date(period.first),
                                        formats::date(period.last)),
                               this));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Arquivo"), this));
    EdArquivo = new QLineEdit(this);
    EdArquivo->setObjectName(QStringLiteral("EdArquivo"));
    EdArquivo->setReadOnly(true);
    fileRow->addWidget(EdArquivo, 1);
    BtnArquivo = new QPushButton(QStringLiteral("Abrir Arquivo..."), this);
    BtnArquivo->setObjectName(QStringLiteral("BtnArquivo"));
    fileRow->addWidget(BtnArquivo);
    main->addLayout(fileRow);
    connect(BtnArquivo, &QPushButton::clicked, this, &TFImportarExtrato::BtnArquivoClick);

    // The CSV columns, kept for the account once a CSV is imported.
    CsvLayout layout;
    attempt(
        [&] { layout = CsvStatement::layoutOf(tab.db(), period.account).value_or(CsvLayout{}); });
    GrpCsv = new QGroupBox(QStringLiteral(" Colunas do arquivo CSV "), this);
    GrpCsv->setObjectName(QStringLiteral("GrpCsv"));
    auto* csvRow = new QHBoxLayout(GrpCsv);
    SpnData = columnBox(GrpCsv, QStringLiteral("SpnData"), layout.dateColumn);
    SpnDescricao = columnBox(GrpCsv, QStringLiteral("SpnDescricao"), layout.descriptionColumn);
    SpnValor = columnBox(GrpCsv, QStringLiteral("SpnValor"), layout.amountColumn);
    SpnCabecalho = columnBox(GrpCsv, QStringLiteral("SpnCabecalho"), layout.headerLines, 0);
    EdSeparador = new QLineEdit(QString(layout.separator), GrpCsv);
    EdSeparador->setObjectName(QStringLiteral("EdSeparador"));
    EdSeparador->setMaxLength(1);
    EdSeparador->setMaximumWidth(30);
    const QList<QPair<QString, QWidget*>> cells = {
        {QStringLiteral("Data"), SpnData},
        {QStringLiteral("Descrição"), SpnDescricao},
        {QStringLiteral("Valor"), SpnValor},
        {QStringLiteral("Separador"), EdSeparador},
        {QStringLiteral("Linhas de cabeçalho"), SpnCabecalho}};
    for (const auto& [caption, widget] : cells) {
        csvRow->addWidget(new QLabel(caption, GrpCsv));
        csvRow->addWidget(widget);
    }
    BtnLer = new QPushButton(QStringLiteral("Ler Novamente"), GrpCsv);
    BtnLer->setObjectName(QStringLiteral("BtnLer"));
    csvRow->addWidget(BtnLer);
    connect(BtnLer, &QPushButton::clicked, this, &TFImportarExtrato::BtnLerClick);
    main->addWidget(GrpCsv);
    GrpCsv->hide();

    Linhas = new StatementLinesModel(this);
    GridLinhas = new QTableView(this);
    GridLinhas->setObjectName(QStringLiteral("GridLinhas"));
    GridLinhas->setModel(Linhas);
    GridLinhas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLinhas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridLinhas->horizontalHeader()->setSectionResizeMode(StatementLinesModel::ColDescricao,
                                                         QHeaderView::Stretch);
    GridLinhas->verticalHeader()->hide();
    // Rows of one height: the list never measures each of its lines.
    GridLinhas->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    keepEnterIn(GridLinhas);
    main->addWidget(GridLinhas, 1);

    auto* histories = new QFormLayout;
    CbHistCred =
        historyChoice(tab.db(), QStringLiteral("Cred"), this, QStringLiteral("CbHistCred"));
    CbHistDeb = historyChoice(tab.db(), QStringLiteral("Deb"), this, QStringLiteral("CbHistDeb"));
    histories->addRow(QStringLiteral("Histórico dos créditos"), CbHistCred);
    histories->addRow(QStringLiteral("Histórico dos débitos"), CbHistDeb);
    main->addLayout(histories);

    auto* buttons = new QHBoxLayout;
    LbResumo = new QLabel(this);
    LbResumo->setObjectName(QStringLiteral("LbResumo"));
    buttons->addWidget(LbResumo, 1);
    BtnImportar = new QPushButton(QStringLiteral("Importar"), this);
    BtnImportar->setObjectName(QStringLiteral("BtnImportar"));
    BtnImportar->setEnabled(false);
    buttons->addWidget(BtnImportar);
    auto* exit = new QPushButton(QStringLiteral("Sair"), this);
    exit->setObjectName(QStringLiteral("BtnSair"));
    buttons->addWidget(exit);
    main->addLayout(buttons);
    connect(BtnImportar, &QPushButton::clicked, this, &TFImportarExtrato::BtnImportarClick);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    resize(900, 600);
}

void TFImportarExtrato::BtnArquivoClick() {
    const QString path = desktop().openFileName(
        title(), QString(), QStringLiteral("Extratos bancários (*.ofx *.OFX *.csv *.CSV *.txt)"),
        this);
    // An empty path loads nothing and keeps the statement already on the screen.
    if (!path.isEmpty())
        loadFile(path);
}

bool TFImportarExtrato::loadFile(const QString& path) {
    QByteArray bytes;
    if (!attempt([&] { bytes = StatementFile::read(path); })) {
        lines_.clear();
        showLines();
        return false;
    }
    path_ = path;
    EdArquivo->setText(path);
    const QByteArray head = bytes.left(4096).toUpper();
    csv_ = !head.contains("<OFX") && !head.contains("OFXHEADER");
    GrpCsv->setVisible(csv_);
    return readStatement(bytes);
}

// Applies changed column settings to the same file, for example after moving the amount from
// column 3 to column 4.
void TFImportarExtrato::BtnLerClick() {
    if (!path_.isEmpty())
        readStatement();
}

bool TFImportarExtrato::readStatement() {
    QByteArray bytes;
    if (!attempt([&] { bytes = StatementFile::read(path_); })) {
        lines_.clear();
        showLines();
        return false;
    }
    return readStatement(bytes);
}

bool TFImportarExtrato::readStatement(const QByteArray& bytes) {
    lines_.clear();
    WorkProgress reading(this, QStringLiteral("Lendo o extrato..."), bytes.size() > kShowFrom);
    const bool read = attempt([&] {
        StatementLines found;
        if (csv_) {
            CsvLayout layout;
            layout.dateColumn = SpnData->value();
            layout.descriptionColumn = SpnDescricao->value();
            layout.amountColumn = SpnValor->value();
            layout.headerLines = SpnCabecalho->value();
            layout.separator =
                EdSeparador->text().isEmpty() ? QLatin1Char(';') : EdSeparador->text().at(0);
            found = CsvStatement::read(bytes, layout, reading.callback());
        } else {
            found = Ofx::read(bytes, reading.callback());
        }
        lines_ = StatementImport::mark(tab_.db(), period_, found);
    });
    reading.finish();
    showLines();
    return read;
}

void TFImportarExtrato::showLines() {
    Linhas->setLines(lines_);
    LbResumo->setText(lines_.isEmpty() ? QString()
                                       : QStringLiteral("%1 lançamento(s) no extrato, %2 novo(s)")
                                             .arg(lines_.size())
                                             .arg(Linhas->freshCount()));
    BtnImportar->setEnabled(!lines_.isEmpty());
}

void TFImportarExtrato::BtnImportarClick() {
    if (!WriteAccess::check(tab_.db(), this))
        return;
    const StatementLines chosen = Linhas->chosen();
    if (chosen.isEmpty()) {
        desktop().information(StatementImport::noLineChosenText(), QString(), this);
        return;
    }
    StatementImport::Result result;
    WorkProgress writing(this, QStringLiteral("Importando os lançamentos..."),
                         chosen.size() > kShowFromLines);
    const bool done = attempt([&] {
        result = StatementImport::import(tab_.db(), period_, chosen, CbHistCred->key().toInt(),
                                         CbHistDeb->key().toInt(), writing.callback());
        if (csv_)
            CsvStatement::saveLayout(
                tab_.db(), period_.account,
                CsvLayout{
                    SpnData->value(), SpnDescricao->value(), SpnValor->value(),
                    EdSeparador->text().isEmpty() ? QLatin1Char(';') : EdSeparador->text().at(0),
                    SpnCabecalho->value()});
    });
    writing.finish();
    if (!done)
        return;
    desktop().information(StatementImport::doneText(result), QString(), this);
    readStatement();
}
