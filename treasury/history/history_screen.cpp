#include "history/history_screen.h"

#include "history/history_books.h"
#include "history/history_report.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "history/history_values.h"
#include "query/date_range_picker.h"
#include "query/query_choices.h"
#include "query/query_list.h"
#include "query/query_refusal.h"
#include "report/report.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>

namespace {

const QString kPeriod = QStringLiteral("periodo");
const QString kUser = QStringLiteral("usuario");
const QString kTable = QStringLiteral("tabela");
const QString kEntry = QStringLiteral("lancamento");

}  // namespace

QString TFHistorico::caption() {
    return QStringLiteral("Histórico de Alterações");
}

QString TFHistorico::nothingFoundText() {
    return QStringLiteral("Nenhuma alteração encontrada!");
}

TFHistorico::TFHistorico(TTab& tab, QWidget* parent) : QueryScreen(tab.db(), parent), tab_(tab) {
    setObjectName(QStringLiteral("TFHistorico"));
    setWindowTitle(caption());
    setMode(Mode::OnButton);
    setPrintCaption(QStringLiteral("Visualizar Impressão"));
    setExportFolder(TTab::programSettings().exportFolder());

    DateRangePicker* dates =
        addDateRange(kPeriod, QStringLiteral("Data Inicial"), QStringLiteral("Data Final"));
    DateRangePicker::Messages messages;
    messages.reversed = QStringLiteral("Data Inicial maior que a data final");
    dates->setMessages(messages);
    const QDate today = tab.today();
    dates->setRange({today.addDays(1 - today.day()), today});

    addItems(kUser, QStringLiteral("Usuário"),
             QStringList{QStringLiteral("Todos")} + HistoryBooks::users(tab.db()));
    QStringList tables = {QStringLiteral("Todas")};
    for (const HistoryBooks::Book& b : HistoryBooks::books())
        tables << b.caption;
    addItems(kTable, QStringLiteral("Tabela"), tables);
    EdLancamento = new QLineEdit(this);
    EdLancamento->setObjectName(QStringLiteral("EdLancamento"));
    EdLancamento->setValidator(new QIntValidator(0, 999999999, EdLancamento));
    EdLancamento->setMaximumWidth(90);
    addChoice(kEntry, EdLancamento, QStringLiteral("Lançamento"));
    addSearchButton(QStringLiteral("Pesquisar"))->setObjectName(QStringLiteral("BtnPesquisar"));
    setDescriptionPanel(QStringLiteral("Dados da pesquisa"));
    setCondition([this](const QueryChoices& c) { return searchCondition(c); });

    QryHist = addList(QStringLiteral("historico"),
                      {QStringLiteral("Select Cod, DataHora, Usuario, Estacao, Tabela, Chave, "
                                      "Operacao, Campo, Antes, Depois"),
                       QStringLiteral("From HistAlteracao"), QStringLiteral("Where 1 = 0"),
                       QStringLiteral("Order By Cod")});
    Dataset* rows = QryHist->dataset();
    rows->addCalculated(QStringLiteral("Tabela_"), ColType::Text, QStringLiteral("Tabela"));
    rows->addCalculated(QStringLiteral("ValorAntes"), ColType::Memo, QStringLiteral("Antes"));
    rows->addCalculated(QStringLiteral("ValorDepois"), ColType::Memo, QStringLiteral("Depois"));
    const Schema* schema = tab.db().schema();
    rows->calcFields = [schema](Dataset& ds) {
        const QString table = ds.text(QStringLiteral("Tabela"));
        const QString column = ds.text(QStringLiteral("Campo"));
        const auto shown = [&](const QString& field) {
            const QString raw = ds.text(field);
            return column.isEmpty() ? HistoryValues::shownLines(schema, table, raw)
                                    : HistoryValues::shown(schema, table, column, raw);
        };
        ds.setCalculated(QStringLiteral("Tabela_"), HistoryBooks::captionOf(table));
        ds.setCalculated(QStringLiteral("ValorAntes"), shown(QStringLiteral("Antes")));
        ds.setCalculated(QStringLiteral("ValorDepois"), shown(QStringLiteral("Depois")));
    };
    QryHist
        ->column(QStringLiteral("DataHora"), QStringLiteral("Data e Hora"), 150,
                 QStringLiteral("dd/MM/yyyy HH:mm:ss"))
        .column(QStringLiteral("Usuario"), QStringLiteral("Usuário"), 80)
        .column(QStringLiteral("Estacao"), QStringLiteral("Estação"), 100)
        .column(QStringLiteral("Tabela_"), QStringLiteral("Tabela"), 140)
        .column(QStringLiteral("Chave"), QStringLiteral("Lançamento"), 75)
        .column(QStringLiteral("Operacao"), QStringLiteral("Operação"), 75)
        .column(QStringLiteral("Campo"), QStringLiteral("Campo"), 90)
        .column(QStringLiteral("ValorAntes"), QStringLiteral("Antes"), 220)
        .column(QStringLiteral("ValorDepois"), QStringLiteral("Depois"), 220)
        .rowField(QStringLiteral("Antes"), QStringLiteral("ValorAntes"), 480)
        .rowField(QStringLiteral("Depois"), QStringLiteral("ValorDepois"), 480)
        .report(
            caption(),
            [this](const QueryReportRequest& r) {
                return historyReport(r.rows, treasuryChurch(*tab_.TbZelvara), r.description);
            },
            nothingFoundText())
        .exportAs(QStringLiteral("Historico de Alteracoes"));
    resize(1200, 640);
}

QueryCondition TFHistorico::searchCondition(const QueryChoices& c) const {
    const DateRange days = c.range(kPeriod);
    SqlCondition where = days.condition(QStringLiteral("DataHora"));
    QStringList described = {c.text(kPeriod)};
    if (c.index(kUser) > 0) {
        where = where.andAlso(SqlCondition::equals(QStringLiteral("Usuario"), c.text(kUser)));
        described << QStringLiteral("Usuário: ") + c.text(kUser);
    }
    if (c.index(kTable) > 0) {
        const HistoryBooks::Book& book = HistoryBooks::books().at(c.index(kTable) - 1);
        where = where.andAlso(SqlCondition::equals(QStringLiteral("Tabela"), book.table));
        described << QStringLiteral("Tabela: ") + book.caption;
    }
    const QString entry = c.text(kEntry).trimmed();
    if (!entry.isEmpty()) {
        bool ok = false;
        const int key = entry.toInt(&ok);
        if (!ok)
            throw QueryRefusal(QStringLiteral("Digite o número do lançamento!"), kEntry);
        where = where.andAlso(SqlCondition::equals(QStringLiteral("Chave"), key));
        described << QStringLiteral("Lançamento: ") + entry;
    }
    described.removeAll(QString());
    return QueryCondition(where, QString(), described.join(QStringLiteral(" - ")));
}
