// The donor listings: the donor list, donors per department and per
// congregation, and the birthdays.
#include "reports/listing_families.h"
#include "reports/listing_screens.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/birthday_keys.h"
#include "reports/department_summary.h"
#include "reports/report_filters.h"
#include "ui/write_access.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Entering a drop-down unticks its "Todos" box.
class UntickOnEnter : public QObject {
public:
    // The combo is the parent, so the filter is deleted along with it and nobody needs to keep the
    // pointer. The box is only borrowed and has to exist for as long as the combo can receive
    // focus.
    UntickOnEnter(QWidget* combo, QCheckBox* box) : QObject(combo), box_(box) {
        combo->installEventFilter(this);
    }
    // Returning false lets the event travel on, so the drop-down still reacts normally to gaining
    // focus, whether by mouse or by the Tab key.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            box_->setChecked(false);
        return false;
    }

private:
    QCheckBox* box_;
};

// The donor list says its page and date in its heading, under the title.
void addPageAndDateToHeading(Report& report) {
    Band& header = report.pageHeader();
    const double y = header.height();
    const double width = report.contentWidth();
    header.add(ReportItem::system(SystemValue::PageNumber, QRectF(0, y, width / 2, 5),
                                  QStringLiteral("Página:  ")));
    header.add(ReportItem::system(SystemValue::Date, QRectF(width / 2, y, width / 2, 5),
                                  QStringLiteral("Data:  "))
                   .aligned(Qt::AlignRight | Qt::AlignVCenter));
    header.setHeight(y + 5.5);
}

}  // namespace

TFPrintDoadores::TFPrintDoadores(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFPrintDoadores"), QStringLiteral("Lista de Doadores"),
                    parent) {
    LookupChoiceCombo* congreg =
        addLookup(QStringLiteral("congregacao"), QStringLiteral("Congregação"),
                  QStringLiteral("Congreg"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    addCheck(QStringLiteral("todasCongregacoes"), QStringLiteral("Todos"));
    linkAll(QStringLiteral("congregacao"), QStringLiteral("todasCongregacoes"));
    newChoiceRow();
    LookupChoiceCombo* function =
        addLookup(QStringLiteral("funcao"), QStringLiteral("Função"), QStringLiteral("Ministerio"),
                  QStringLiteral("Cod"), QStringLiteral("Nome"));
    addCheck(QStringLiteral("todasFuncoes"), QStringLiteral("Todos"));
    linkAll(QStringLiteral("funcao"), QStringLiteral("todasFuncoes"));
    newChoiceRow();
    addCheck(QStringLiteral("ativos"), QStringLiteral("Somente Ativos"), true);
    addRadio(QStringLiteral("ordem"), QStringLiteral("Ordem dos Dados  "),
             {QStringLiteral("Nome"), QStringLiteral("Codigo")}, 0, 2);
    // A new order reads the list again, once there is one.
    setOnChange(QStringLiteral("ordem"), OnChange::Nothing);
    connect(choices().widget(QStringLiteral("ordem"))->findChild<QButtonGroup*>(),
            &QButtonGroup::idClicked, this, [this] {
                if (list()->isSearched())
                    search();
            });
    addSearchButton(QStringLiteral("Pesquisar"));
    setDescriptionPanel(QStringLiteral("Consulta"));
    setCondition([congreg, function](const QueryChoices& c) {
        const bool allCongregations = c.checked(QStringLiteral("todasCongregacoes"));
        const bool allFunctions = c.checked(QStringLiteral("todasFuncoes"));
        if (!allCongregations && congreg->key().isNull())
            throw QueryRefusal(QStringLiteral("Escolha uma Congregação para Consulta!"),
                               QStringLiteral("congregacao"));
        if (!allFunctions && function->key().isNull())
            throw QueryRefusal(QStringLiteral("Escolha uma Função para Consulta!"),
                               QStringLiteral("funcao"));
        const bool active = c.checked(QStringLiteral("ativos"));
        SqlCondition where = SqlCondition::equals(QStringLiteral("Ativo"), active);
        if (!allCongregations)
            where =
                SqlCondition::equals(QStringLiteral("CdCongreg"), congreg->key()).andAlso(where);
        if (!allFunctions)
            where = SqlCondition::equals(QStringLiteral("CdMinisterio"), function->key())
                        .andAlso(where);
        const QString caption =
            QStringLiteral("Congregação: ") +
            (allCongregations ? QStringLiteral("Todas") : congreg->name()) + QStringLiteral(" / ") +
            QStringLiteral("Função: ") +
            (allFunctions ? QStringLiteral("Todas") : function->name()) + QStringLiteral(" / ") +
            (active ? QStringLiteral("Membros Ativos") : QStringLiteral("Membros Inativo"));
        return QueryCondition(where,
                              c.index(QStringLiteral("ordem")) == 1
                                  ? QStringLiteral("Order by Cod")
                                  : QStringLiteral("Order by Nome"),
                              caption);
    });
    addList(QStringLiteral("doadores"),
            {QStringLiteral("Select *"), QStringLiteral("From Doador"),
             QStringLiteral("Where 1 = 0"), QStringLiteral("Order by Nome")})
        ->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 280)
        .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 100)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 100)
        .column(QStringLiteral("Email"), QStringLiteral("Email"), 200)
        .exportAs(QStringLiteral("Lista de Doadores"))
        .report(
            QStringLiteral("Imprimir"),
            [this](const QueryReportRequest& r) {
                const QString title = QStringLiteral("Lista de Doadores");
                auto report =
                    onPage(ListReportBuilder(title)
                               .column(QStringLiteral("Cod"), QStringLiteral("Cod"), 14)
                               .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 62)
                               .column(QStringLiteral("Data Nasc."), QStringLiteral("DataNasc"), 22,
                                       QStringLiteral("dd/MM/yyyy"))
                               .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 25)
                               .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 25)
                               .column(QStringLiteral("Mail"), QStringLiteral("Email"), 42),
                           title, r.description, std::make_shared<DatasetReportSource>(r.rows));
                addPageAndDateToHeading(*report);
                return report;
            },
            QStringLiteral("Não há registros para gerar o relatório!"));
}

void TFPrintDoadores::linkAll(const QString& combo, const QString& box) {
    auto* lookup = choices().widgetAs<LookupChoiceCombo>(combo);
    auto* all = choices().widgetAs<QCheckBox>(box);
    // Ticking "Todos" empties the drop-down; entering the drop-down unticks it.
    connect(all, &QCheckBox::toggled, lookup, [lookup](bool on) {
        if (on)
            lookup->clearChoice();
    });
    // This covers a choice made in the drop-down itself, while the filter below reacts earlier, as
    // soon as the drop-down gains focus.
    connect(lookup, &LookupChoiceCombo::chosen, all, [all] { all->setChecked(false); });
    // The object is not leaked: its constructor makes the drop-down its owner.
    new UntickOnEnter(lookup, all);
}

TFDoadorDepart::TFDoadorDepart(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFDoadorDepart"),
                    QStringLiteral("Consulta :: Doador por Departamento"), parent) {
    // Donors are found through the credit entries, so the table is Creditos and the code column is
    // the department's. The values are positional, as in TFConsDespCongreg, and this screen sets
    // the flag to true.
    listingfamily::declarePerCode(
        *this,
        {QStringLiteral("Creditos"), QStringLiteral("CdDepart"), QStringLiteral("Depart"),
         QStringLiteral("Departamento"), QStringLiteral("Lista de Doadores por Departamento"), true,
         QStringLiteral("Data Final menor que Data Inicial !")});
}

TFDoadorCongreg::TFDoadorCongreg(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFDoadorCongreg"),
                    QStringLiteral("Consulta :: Doadores por Congregação"), parent) {
    // Differs from TFDoadorDepart in its code column, lookup table and texts, and in leaving the
    // flag off.
    listingfamily::declarePerCode(
        *this, {QStringLiteral("Creditos"), QStringLiteral("CdCongreg"), QStringLiteral("Congreg"),
                QStringLiteral("Congregação"), QStringLiteral("Lista de Doadores por Igreja"),
                false, QStringLiteral("Data Final menor que Data Inicial !")});
}

TFConsAnivers::TFConsAnivers(TTab& tab, QWidget* parent)
    : ListingScreen(tab, QStringLiteral("TFConsAnivers"),
                    QStringLiteral("Consulta Aniversariantes"), parent) {
    DayMonthRangePicker* days = addDayMonthRange(
        QStringLiteral("dias"), QStringLiteral("Data Início"), QStringLiteral("Data Final"));
    days->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                       .emptyLast = QStringLiteral("Defina a data final"),
                       .reversed = QStringLiteral("Data Inicial maior que a data final")});
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << departmentsummary::monthName(m);
    QComboBox* month = addItems(QStringLiteral("mes"), QStringLiteral("Mês"), months, -1);
    // Choosing a month fills the two days and searches at once.
    setOnChange(QStringLiteral("mes"), OnChange::Nothing);
    connect(month, &QComboBox::activated, this, [this, days](int index) {
        const QDate first(2008, index + 1, 1);
        days->setDays(first.toString(QStringLiteral("dd/MM")),
                      first.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM")));
        search();
    });
    addSearchButton(QStringLiteral("Pesquisa"));
    auto* update = new QPushButton(QStringLiteral("Atualizar"), this);
    update->setObjectName(QStringLiteral("BtnAtualizar"));
    update->setAutoDefault(false);
    connect(update, &QPushButton::clicked, this, &TFConsAnivers::BtnAtualizarClick);
    addChoiceWidget(update);
    setCondition([](const QueryChoices& c) {
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("Ativo"), true)
                .andAlso(DayMonthKey::condition(QStringLiteral("DiaAniv"),
                                                c.dayWindow(QStringLiteral("dias")))));
    });
    const auto dayMonth = [](const ReportContext& c) {
        const QString key = c.value(QStringLiteral("DiaAniv")).toString();  // "mm/dd"
        return key.size() == 5 ? key.mid(3, 2) + QLatin1Char('/') + key.left(2) : QString();
    };
    QueryList* donors =
        addList(QStringLiteral("doadores"),
                {QStringLiteral("Select *"), QStringLiteral("From Doador"),
                 QStringLiteral("Where 1 = 0"), QStringLiteral("Order by DiaAniv, Nome")});
    donors->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 260)
        .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 100)
        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 100)
        .column(QStringLiteral("Email"), QStringLiteral("Email"), 180)
        .column(QStringLiteral("DataNasc"), QStringLiteral("Data Nasc."), 90)
        .exportAs(QStringLiteral("Aniversariantes"));
    const QString title = QStringLiteral("Aniversariantes");
    const QString empty = QStringLiteral("Não há registro para o relatório!");
    donors->report(
        QStringLiteral("Lista 1"),
        [this, title, dayMonth](const QueryReportRequest& r) {
            return onPage(ListReportBuilder(title)
                              .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 120)
                              .computedColumn(QStringLiteral("Data Aniversário"), dayMonth, 40),
                          title, r.description, std::make_shared<DatasetReportSource>(r.rows));
        },
        empty);
    donors->apart();
    donors->report(
        QStringLiteral("Lista 2"),
        [this, title, dayMonth](const QueryReportRequest& r) {
            return onPage(ListReportBuilder(title)
                              .landscape()
                              .computedColumn(QStringLiteral("Data"), dayMonth, 18)
                              .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 95)
                              .column(QStringLiteral("E-mail"), QStringLiteral("Email"), 80)
                              .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 40)
                              .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 40),
                          title, r.description, std::make_shared<DatasetReportSource>(r.rows));
        },
        empty);
    donors->apart();
}

void TFConsAnivers::BtnAtualizarClick() {
    // The check comes before anything is changed; a user who may not write leaves with neither the
    // keys refreshed nor the list read again.
    if (!WriteAccess::check(database(), this))
        return;
    attempt([this] {
        birthdaykeys::refresh(database());
        // The listed rows were read before the refresh, so an existing search is repeated to show
        // the result. If nothing has been searched yet, the list stays empty.
        if (list()->isSearched())
            search();
    });
}
