#include "payables/payables_query_screen.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "payables/payables_lists.h"
#include "payables/payment_rules.h"
#include "query/date_range_picker.h"
#include "query/month_year_picker.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"

QString TFPgtoCons::caption() {
    return QStringLiteral("Consulta Agenda de Pagamentos");
}

TFPgtoCons::TFPgtoCons(TTab& tab, QWidget* parent) : QueryScreen(tab.db(), parent) {
    setObjectName(QStringLiteral("TFPgtoCons"));
    setWindowTitle(caption());
    setMode(Mode::Immediate);

    addRadio(QStringLiteral("contas"), QString(),
             {QStringLiteral("Contas Pagas"), QStringLiteral("Contas Abertas")}, 0);
    setOnChange(QStringLiteral("contas"), OnChange::Nothing);
    month_ = addMonthYear(QStringLiteral("mes"), QStringLiteral("Mês"), QStringLiteral("Geral"));
    const QDate today = tab.today();
    month_->setCurrent(today.year(), today.month());
    setOnChange(QStringLiteral("mes"), OnChange::Search);
    setOnChange(QStringLiteral("mes/ano"), OnChange::Nothing);
    dates_ = addDateRange(QStringLiteral("datas"), QStringLiteral("Data Inicial"),
                          QStringLiteral("Data Final"));
    DateRangePicker::Messages messages;
    messages.emptyFirst = QStringLiteral("Qual a data inicial de consulta?");
    messages.emptyLast = QStringLiteral("Qual a data final de consulta?");
    dates_->setMessages(messages);
    setOnChange(QStringLiteral("datas"), OnChange::Nothing);
    useStatusBar({QStringLiteral("Caixa")});

    // Month search: the month (or "Geral", the whole year) of "Ano".
    setCondition([this](const QueryChoices& c) {
        const bool paid = paidChosen(c);
        dates_->clear();
        const DateRange days = c.range(QStringLiteral("mes"));
        // "Geral" is the year: its period word is "Ano", not the item's text.
        const QString period = month_->isWholeYear()
                                   ? QStringLiteral("Ano - ") + QString::number(month_->year())
                                   : month_->describe();
        return QueryCondition(payables::queryCondition(paid, days), payables::queryOrder(paid),
                              payables::queryDescription(paid, period));
    });
    // Search by the two dates typed.
    addSearch(QStringLiteral("datas"), [this](const QueryChoices& c) {
        const bool paid = paidChosen(c);
        const DateRange days = c.range(QStringLiteral("datas"));
        month_->clearMonth();
        return QueryCondition(
            payables::queryCondition(paid, days), payables::queryOrder(paid),
            payables::queryDescription(paid, dates_->describe(QStringLiteral("  à  "))));
    });
    addSearchTool(QStringLiteral("Pesquisar"), QStringLiteral("datas"),
                  QStringLiteral("Pesquisar por datas"));
    setSearchOnOpen(true);

    QueryList* list =
        addList(QStringLiteral("pgto"),
                {QStringLiteral("Select *"), QStringLiteral("From Pgto"),
                 QStringLiteral("Where PgtoOk = False"), QStringLiteral("Order by DataVcto")});
    list->dataset()->addKeyLookup(QStringLiteral("Forma_Pgto"), QStringLiteral("CdForPgto"),
                                  QStringLiteral("FormaPgto"), QStringLiteral("Cod"),
                                  QStringLiteral("Nome"));
    list->dataset()->addCalculated(QStringLiteral("To_tal"), ColType::Double,
                                   QStringLiteral("Total"));
    list->dataset()->calcFields = [](Dataset& row) {
        row.setCalculated(QStringLiteral("To_tal"),
                          payments::dueAmount(row.value(QStringLiteral("Valor")),
                                              row.value(QStringLiteral("Juros")),
                                              row.value(QStringLiteral("Desconto")))
                              .toDouble());
    };
    const QString amount = QStringLiteral(",0.00");
    list->column(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 200)
        .column(QStringLiteral("DataVcto"), QStringLiteral("Data Vcto"), 80)
        .column(QStringLiteral("DataPgto"), QStringLiteral("Data Pgto"), 80)
        .column(QStringLiteral("Parcela"), QStringLiteral("Parcela"), 55)
        .column(QStringLiteral("Valor"), QStringLiteral("Valor"), 80, amount)
        .column(QStringLiteral("Juros"), QStringLiteral("Juros"), 70, amount)
        .column(QStringLiteral("Desconto"), QStringLiteral("Desconto"), 70, amount)
        .column(QStringLiteral("To_tal"), QStringLiteral("Total"), 80, amount)
        .setCounterVisible(false)
        .rowField(QStringLiteral("Obs"), QStringLiteral("Obs"), 220)
        .rowField(QStringLiteral("Pagamento"), QStringLiteral("Forma_Pgto"), 120)
        .total(QStringLiteral("Total"), [](const Dataset& rows, int row) {
            const auto at = [&](const char* f) {
                return rows.valueAt(row, rows.fieldIndex(QString::fromLatin1(f)));
            };
            return payments::dueAmount(at("Valor"), at("Juros"), at("Desconto"));
        });
    const ChurchIdentity church = treasuryChurch(*tab.TbZelvara);
    list->report(
        QStringLiteral("Imprimir"),
        [church, amount](const QueryReportRequest& r) {
            return ListReportBuilder(QStringLiteral("Consulta de Pagamentos"))
                .treasuryHeader(church)
                .subtitle(r.description)
                .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 20)
                .column(QStringLiteral("Data Vecto"), QStringLiteral("DataVcto"), 22,
                        QStringLiteral("dd/MM/yyyy"))
                .column(QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 56)
                .column(QStringLiteral("Parcela"), QStringLiteral("Parcela"), 16)
                .column(QStringLiteral("Forma Pgto"), QStringLiteral("Forma_Pgto"), 26)
                .column(QStringLiteral("Data Pagto"), QStringLiteral("DataPgto"), 22,
                        QStringLiteral("dd/MM/yyyy"))
                .column(QStringLiteral("Total"), QStringLiteral("To_tal"), 28, amount)
                .total()
                .totalCaption(QStringLiteral("Valor Total"))
                .build(std::make_shared<DatasetReportSource>(r.rows));
        },
        QStringLiteral("Não existe registro para impressão!"));
    resize(960, 600);
}

bool TFPgtoCons::paidChosen(const QueryChoices& c) const {
    // Every index other than 1 counts as paid, including one that stands for no choice.
    return c.index(QStringLiteral("contas")) != 1;
}

void openPayablesQueryScreen(TTab& tab, QWidget* parent) {
    tab.TbFormaPgto->open();
    TFPgtoCons screen(tab, parent);
    screen.exec();
    tab.TbFormaPgto->close();
}
