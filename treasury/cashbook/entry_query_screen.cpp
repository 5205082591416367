#include "cashbook/entry_query_screen.h"

#include "cashbook/entry_query_reports.h"
#include "cashbook/voucher_panel.h"

#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "query/date_range_picker.h"
#include "query/month_year_picker.h"
#include "query/query_choices.h"
#include "query/query_list.h"
#include "report/report.h"
#include "ui/db_line_edit.h"
#include "ui/write_access.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");
const QString kObs = QStringLiteral("Obs");

// The editable remark of the current entry: stored when the user moves to
// another entry (or asked about when the screen closes).
DbLineEdit* remarkEdit(QueryList* list, const QString& name) {
    auto* caption = new QLabel(QStringLiteral("Obs"), list);
    // The edit is tied to the dataset the list already owns, so the list has to be created before
    // this is called.
    auto* edit = new DbLineEdit(list->dataset(), kObs, list);
    edit->setObjectName(name);
    edit->setMinimumWidth(220);
    list->footer()->addWidget(caption);
    // The stretch factor of 1 lets the remark take the spare width of the footer.
    list->footer()->addWidget(edit, 1);
    return edit;
}

}  // namespace

QString TFConsCreDeb::caption() {
    return QStringLiteral("Consulta de Créditos e Débitos");
}

TFConsCreDeb::TFConsCreDeb(TTab& tab, QWidget* parent) : QueryScreen(tab.db(), parent), tab_(tab) {
    setObjectName(QStringLiteral("TFConsCreDeb"));
    setWindowTitle(caption());
    setMode(Mode::OnButton);
    setPrintCaption(QStringLiteral("Visualizar Impressão"));

    const QDate today = tab.today();
    beginGroup(QStringLiteral(" Consulta Simples "));
    CbPeriodo =
        addMonthYear(QStringLiteral("simples"), QStringLiteral("Período"), QStringLiteral("Ano"));
    CbPeriodo->useCalendar(tab.db(), {QStringLiteral("Periodo"), QStringLiteral("DataIni"),
                                      QStringLiteral("DataFim")});
    CbPeriodo->setCurrent(today.year(), today.month());
    addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("simples"))
        ->setObjectName(QStringLiteral("BtnPesquisaSimples"));
    endGroup();
    beginGroup(QStringLiteral(" Consulta Personalizada "));
    EdDatas = addDateRange(QStringLiteral("personalizada"), QStringLiteral("Data Inicio"),
                           QStringLiteral("Data Final"));
    DateRangePicker::Messages messages;
    messages.reversed = QStringLiteral("Período Inválido, data inicial menor que data final!");
    messages.reversedKind = Desktop::Kind::Error;
    EdDatas->setMessages(messages);
    addSearchButton(QStringLiteral("Pesquisa"), QStringLiteral("personalizada"))
        ->setObjectName(QStringLiteral("BtnPesquisaPersonalizada"));
    endGroup();
    setDescriptionPanel(QStringLiteral("Dados da pesquisa"));

    addSearch(QStringLiteral("simples"), [this](const QueryChoices& c) { return simpleSearch(c); });
    addSearch(QStringLiteral("personalizada"),
              [this](const QueryChoices& c) { return customSearch(c); });

    // Names are read by key from the registers themselves, so inactive
    // donors, offerings, departments and expenses show too.
    QryCred = addList(QStringLiteral("creditos"),
                      {QStringLiteral("Select *"), QStringLiteral("From Creditos"),
                       QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data, Cod")},
                      QStringLiteral("Creditos"));
    QryCred->dataset()->addKeyLookup(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"),
                                     QStringLiteral("Depart"), kCod, kNome);
    QryCred->column(kCod, QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 80)
        .lookupColumn(QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"),
                      QStringLiteral("Doador"), kCod, kNome, QStringLiteral("Doador"), 240)
        .lookupColumn(QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"),
                      QStringLiteral("Oferta"), kCod, kNome, QStringLiteral("Oferta"), 160)
        .column(QStringLiteral("Credito"), QStringLiteral("Crédito"), 100, QStringLiteral(",0.00"))
        .rowField(QStringLiteral("Departamento"), QStringLiteral("Departamen_to"), 160)
        .total(QStringLiteral("Total Créditos"), QStringLiteral("Credito"))
        .report(QStringLiteral("Lista de Créditos"),
                [this](const QueryReportRequest& r) {
                    Voucher->showBox()->setChecked(false);
                    return creditQueryReport(r.rows, church(), description());
                })
        .apart();
    EdObsCred = remarkEdit(QryCred, QStringLiteral("EdObsCred"));

    QryDebi = addList(QStringLiteral("debitos"),
                      {QStringLiteral("Select *"), QStringLiteral("From Debitos"),
                       QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data, Cod")},
                      QStringLiteral("Debitos"));
    QryDebi->dataset()->addKeyLookup(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"),
                                     QStringLiteral("Depart"), kCod, kNome);
    QryDebi->column(QStringLiteral("Doc"), QStringLiteral("Doc"), 70)
        .column(QStringLiteral("Data"), QStringLiteral("Data"), 80)
        .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 220)
        .lookupColumn(QStringLiteral("Despe_sa"), QStringLiteral("CdDesp1"),
                      QStringLiteral("Desp1"), kCod, kNome, QStringLiteral("Despesa"), 160)
        .column(QStringLiteral("Debito"), QStringLiteral("Débito"), 100, QStringLiteral(",0.00"))
        .rowField(QStringLiteral("Departamento"), QStringLiteral("Departamen_to"), 160)
        .total(QStringLiteral("Total Débitos"), QStringLiteral("Debito"))
        .report(QStringLiteral("Lista de Débitos"),
                [this](const QueryReportRequest& r) {
                    Voucher->showBox()->setChecked(false);
                    return debitQueryReport(r.rows, church(), description());
                })
        .apart();
    EdObsDebi = remarkEdit(QryDebi, QStringLiteral("EdObsDebi"));
    Voucher = new VoucherPanel(QryDebi);
    Voucher->bind(QryDebi->dataset());
    Voucher->setStore([this](const QString& path) { storeVoucher(path); });
    QryDebi->footer()->addWidget(Voucher);

    // A read-only session sees the remarks but cannot start changing them.
    const bool mayWrite = WriteAccess::allowed(tab.db());
    EdObsCred->setFieldReadOnly(!mayWrite);
    EdObsDebi->setFieldReadOnly(!mayWrite);
    for (QueryList* list : {QryCred, QryDebi})
        watchForUnsavedChanges(list->dataset());
    resize(1000, 640);
}

// Restricts Data to the days of the month or year chosen in CbPeriodo, and uses the picker's own
// wording as the description shown and printed.
QueryCondition TFConsCreDeb::simpleSearch(const QueryChoices& c) const {
    const DateRange days = c.range(QStringLiteral("simples"));
    return QueryCondition(days.condition(QStringLiteral("Data")), QString(), CbPeriodo->describe());
}

QueryCondition TFConsCreDeb::customSearch(const QueryChoices& c) const {
    // When a date is given, the free rows drop out without a test on Baixa, since in SQL a
    // comparison with an empty Data is not true.
    const DateRange days = c.range(QStringLiteral("personalizada"));
    // With no date at all every entry is listed; the free rows that
    // "Remover" left (no date, no state) are not entries and stay out.
    const SqlCondition where = days.isOpen() ? SqlCondition(QStringLiteral("Baixa IS NOT NULL"))
                                             : days.condition(QStringLiteral("Data"));
    return QueryCondition(where, QString(), EdDatas->describe(QStringLiteral(" - ")));
}

ChurchIdentity TFConsCreDeb::church() const {
    // Read again: the settings may have changed since the program started.
    Dataset* settings = tab_.TbZelvara;
    // The refresh must come before treasuryChurch reads the row, or the report header could carry
    // old settings.
    settings->refresh();
    return treasuryChurch(*settings);
}

void TFConsCreDeb::storeVoucher(const QString& path) {
    Dataset* rows = QryDebi->dataset();
    // A refused check ends here, before the row is put into edit.
    if (!WriteAccess::check(*rows, this))
        return;
    const bool stored = attempt([rows, path] {
        // An empty path is stored as NULL, so a removed voucher leaves no empty text in Imagem.
        rows->setValue(QStringLiteral("Imagem"), path.isEmpty() ? QVariant() : QVariant(path));
        rows->post();
    });
    // A refused save leaves nothing half-changed on the screen.
    if (!stored && rows->isEditing())
        attempt([rows] { rows->cancel(); });
}

void openEntryQueryScreen(TTab& tab, QWidget* parent) {
    TFConsCreDeb screen(tab, parent);
    screen.exec();
}
