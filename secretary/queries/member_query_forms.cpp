// The member query screens that list members by one criterion: admission
// and removal dates, the dead archive, children, wedding days, sex, dates,
// address, neighbourhood, registration, phones, e-mails, marital status,
// situation, photos, ministries, functions, cities and families.
#include "queries/grouped_member_rows.h"
#include "queries/member_columns.h"
#include "queries/member_conditions.h"
#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"

#include "database/step3_name_search.h"
#include "database/tab.h"
#include "members/family_list_rows.h"
#include "members/family_report.h"
#include "members/register_links.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "ui/db_navigator.h"
#include "ui/write_access.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

using Choices = QueryChoices;
using P = memberquery::Presence;
using membercolumns::gridOnly;
using membercolumns::kDate;
using membercolumns::kNumber;
using membercolumns::printOnly;

const QString kRegistro = QStringLiteral("Registro");
const QString kTodos = QStringLiteral("todos");
const QString kSituacao = QStringLiteral("situacao");
// The lists read only the columns they show and print.
const QString kAddressColumns =
    QStringLiteral("Select Registro, Nome, Endereco, CdBairro, CdCidade, Cep, Fone, Celular");

SqlLines membersTemplate(const QString& order, const QString& select = QStringLiteral("Select *")) {
    return SqlLines{select, QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"), order};
}

std::shared_ptr<const ReportSource> rowsOf(const QueryReportRequest& r) {
    return reportRows(r.rows);
}

// --- drop-downs of registers --------------------------------------------------

// A drop-down of the names of `table`, keyed by `key`.
LookupChoiceCombo* lookupOf(MemberQueryScreen& s, const QString& table,
                            const QString& key = QStringLiteral("Cod")) {
    return new LookupChoiceCombo(s.database(), table, key, QStringLiteral("Nome"), &s);
}

// Reads the lists now, nothing chosen in them; a failure shows on the screen.
void loadLookups(MemberQueryScreen& s, std::initializer_list<LookupChoiceCombo*> combos) {
    try {
        for (LookupChoiceCombo* combo : combos)
            combo->reload();
    } catch (const DbError& error) {
        s.showDbError(error);
    }
    for (LookupChoiceCombo* combo : combos)
        combo->setCurrentIndex(-1);
}

// The secondary list shows what belongs to the main entry chosen (its
// `column` holds the main one's code), nothing chosen in it.
void showSecondaryOf(MemberQueryScreen& s, LookupChoiceCombo* main, LookupChoiceCombo* second,
                     const QString& column) {
    second->setFilter(SqlCondition::equals(column, main->key()));
    try {
        second->reload();
    } catch (const DbError& error) {
        s.showDbError(error);
    }
    second->clearChoice();
}

// --- date periods (admissions, removals) ------------------------------------

void declarePeriod(MemberQueryScreen& s, const QString& title, const QString& dateColumn,
                   bool active, const SqlLines& lines) {
    const MemberColumns columns = {
        {kRegistro, {{}, 60}, {"Registro", 18, kNumber}},
        {dateColumn, {}, {"Data", 22, kDate}},
        {"Nome", {}, {"Nome", 80}},
        gridOnly("Endereco"),
        {"Fone", {}, {"Telefone", 32}},
        {"Celular", {}, {"Celular", 32}},
    };
    s.setWindowTitle(title);
    s.setMode(QueryScreen::Mode::OnButton);
    DateRangePicker* dates = s.addDateRange(QStringLiteral("datas"), QStringLiteral("Data Início"),
                                            QStringLiteral("Data Final"));
    dates->setHints(QStringLiteral("Digite a data inicial"), QStringLiteral("Digite a data final"));
    dates->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                        .emptyLast = QStringLiteral("Defina a data final"),
                        .reversed = QStringLiteral("Data Inicial maior que a data final")});
    s.addSearchButton(QStringLiteral("Pesquisa"));
    s.setCondition([dateColumn, active](const Choices& c) {
        const DateRange days = c.range(QStringLiteral("datas"));
        return QueryCondition(SqlCondition::equals(QStringLiteral("Ativo"), active)
                                  .andAlso(days.condition(dateColumn)));
    });
    QueryList* list = s.addList(QStringLiteral("membros"), lines);
    membercolumns::show(*list, columns);
    list->report(QStringLiteral("Imprimir"), [&s, title, columns](const QueryReportRequest& r) {
        const auto* picker = r.choices.widgetAs<DateRangePicker>(QStringLiteral("datas"));
        return membercolumns::print(
                   s.listReport(title, QStringLiteral("( ") +
                                           picker->describe(QStringLiteral(" a ")) +
                                           QStringLiteral(" )")),
                   columns)
            .build(rowsOf(r));
    });
}

void admissions(MemberQueryScreen& s) {
    declarePeriod(s, QStringLiteral("Consulta por Data de Admissão"),
                  QStringLiteral("DataAdmissao"), true,
                  membersTemplate(QStringLiteral("Order By DataAdmissao"),
                                  QStringLiteral("Select Registro, Nome, Endereco, Fone, Celular, "
                                                 "DataAdmissao")));
}

void removals(MemberQueryScreen& s) {
    declarePeriod(s, QStringLiteral("Consulta por Data de Remoção"), QStringLiteral("DataExclusao"),
                  false, membersTemplate(QStringLiteral("Order By DataExclusao")));
}

// --- the dead archive ---------------------------------------------------------

void deadArchive(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Cadastros no Arquivo Morto"));
    s.setCondition([](const Choices&) {
        return QueryCondition(SqlCondition::equals(QStringLiteral("Ativo"), false));
    });
    s.setSearchOnOpen(true);
    QueryList* list = s.addList(QStringLiteral("membros"), membersTemplate("Order By Nome"));
    MemberQueryScreen::addMemberNames(*list, {QStringLiteral("CdRem_ocao")});
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}),
        {"Nome", {{}, 260}, {"Nome", 55}},
        {"Fone", {}, {"Telefone", 25}},
        {"Celular", {}, {"Celular", 25}},
        printOnly("DataExclusao", {"Data Rem.:", 20, kDate}),
        printOnly("CdRem_ocao", {"Motivo:", 30}),
        printOnly("ObsRem", {"Obs.:", 35}),
    };
    membercolumns::show(*list, columns)
        .rowField(QStringLiteral("Data Remoção"), QStringLiteral("DataExclusao"), 90)
        .rowField(QStringLiteral("Removido por +"), QStringLiteral("CdRem_ocao"), 160,
                  openerOf(RegisterIds::Remocao))
        .rowField(QStringLiteral("Obs. Remoção"), QStringLiteral("ObsRem"), 200)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(s.listReport(QStringLiteral("Cadastros no Arquivo Morto")),
                                        columns)
                .build(rowsOf(r));
        });
}

// --- children ---------------------------------------------------------------------

void children(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta do Cadastro de Crianças"));
    s.addRadio(QStringLiteral("sexo"), QStringLiteral(" Sexo "),
               {QStringLiteral("Todos"), QStringLiteral("Meninos"), QStringLiteral("Meninas")});
    // The sex choices keep the situation the list opens with.
    s.setCondition([](const Choices& c) {
        SqlCondition where = memberquery::situation(memberquery::kChildrenSituation);
        const int sex = c.index(QStringLiteral("sexo"));
        if (sex == 1 || sex == 2)
            where = where.andAlso(memberquery::sex(sex));
        return QueryCondition(where);
    });
    s.setSearchOnOpen(true);
    // The parents show under the grid, and print as columns.
    const MemberColumns columns = {
        {kRegistro, {{}, 60, kNumber}, {"Registro", 18, kNumber}},
        {"Nome", {{}, 240}, {"Nome", 48}},
        {"Fone", {}, {"Telefone", 24}},
        {"Celular", {}, {"Celular", 24}},
        printOnly("Mae", {"Mãe", 38}),
        printOnly("Pai", {"Pai", 38}),
    };
    membercolumns::show(*s.addList(QStringLiteral("membros"), membersTemplate("Order By Nome")),
                        columns)
        .rowField(QStringLiteral("Pai"), QStringLiteral("Pai"), 220)
        .rowField(QStringLiteral("Mae"), QStringLiteral("Mae"), 220)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(s.listReport(QStringLiteral("Cadastros de Crianças")),
                                        columns)
                .build(rowsOf(r));
        });
}

// --- wedding days -----------------------------------------------------------------

// DiaCasamento holds "MMDD".
QString weddingKey(const QString& dayKey) {
    return QString(dayKey).remove(QLatin1Char('/'));
}

void weddings(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta por Data de Casamento"));
    s.setMode(QueryScreen::Mode::OnButton);
    DayMonthRangePicker* days = s.addDayMonthRange(
        QStringLiteral("dias"), QStringLiteral("Data Início"), QStringLiteral("Data Final"));
    days->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                       .emptyLast = QStringLiteral("Defina a data final"),
                       .reversed = QStringLiteral("Data Inicial maior que a data final")});
    s.addLookup(QStringLiteral("estado"), QStringLiteral("Estado Civil"),
                QStringLiteral("EstadoCivil"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    s.setOnChange(QStringLiteral("estado"), QueryScreen::OnChange::Search,
                  QStringLiteral("estado"));
    s.addSearch(QString(), [](const Choices& c) {
        SqlCondition where;
        for (const DayMonthKey::KeyRange& range : c.dayWindow(QStringLiteral("dias")))
            where = SqlCondition(QStringLiteral("DiaCasamento >= ? and DiaCasamento <= ?"),
                                 {weddingKey(range.first), weddingKey(range.last)});
        return QueryCondition(where);
    });
    s.addSearch(kTodos, [](const Choices&) {
        return QueryCondition(
            SqlCondition(QStringLiteral("DiaCasamento >= ?"), {QStringLiteral("0")}));
    });
    s.addSearch(QStringLiteral("estado"), [](const Choices& c) {
        const QVariant code = c.key(QStringLiteral("estado"));
        return QueryCondition(SqlCondition::equals(QStringLiteral("CdEstadoCivil"),
                                                   code.isNull() ? 0 : code.toInt()));
    });
    s.addSearchButton(QStringLiteral("Pesquisa"));
    s.addSearchButton(QStringLiteral("Todos"), kTodos);
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}),
        {"DataCasamento", {"Data Casamento", 90}, {"Data", 24, kDate}},
        {"Nome", {{}, 240}, {"Nome", 90}},
        {"Fone", {}, {"Telefone", 36}},
        {"Celular", {}, {"Celular", 36}},
    };
    membercolumns::show(
        *s.addList(QStringLiteral("membros"), membersTemplate("Order By DiaCasamento")), columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            const auto* d = r.choices.widgetAs<DayMonthRangePicker>(QStringLiteral("dias"));
            return membercolumns::print(
                       s.listReport(QStringLiteral("Consulta por Data de Casamento"),
                                    QStringLiteral("( ") + d->firstText() + QStringLiteral(" a ") +
                                        d->lastText() + QStringLiteral(" )")),
                       columns)
                .build(rowsOf(r));
        });
}

// --- sex ------------------------------------------------------------------------------

void bySex(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta por Sexo"));
    s.addRadio(
        QStringLiteral("sexo"), QStringLiteral(" Sexo "),
        {QStringLiteral("Todos"), QStringLiteral("Masculinos"), QStringLiteral("Femininos")});
    s.addSituationFilter();
    s.setCondition([](const Choices& c) {
        return QueryCondition(MemberQueryScreen::situationCondition(c).andAlso(
            memberquery::sex(c.index(QStringLiteral("sexo")))));
    });
    s.setSearchOnOpen(true);
    QueryList* list = s.addList(
        QStringLiteral("membros"),
        membersTemplate("Order By Nome", "Select Registro, Nome, Fone, Celular, CdSexo, Pai, Mae"));
    MemberQueryScreen::addMemberNames(*list, {QStringLiteral("Se_xo")});
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}), {"Nome", {{}, 240}, {"Nome", 80}},
        {"Se_xo", {"Sexo"}, {"Sexo", 30}},      {"Fone", {}, {"Telefone", 38}},
        {"Celular", {}, {"Celular", 38}},
    };
    // With one sex chosen, the report leaves its column out.
    const MemberColumns oneSex = {
        printOnly("Nome", {"Nome", 90}),
        printOnly("Fone", {"Telefone", 45}),
        printOnly("Celular", {"Celular", 45}),
    };
    membercolumns::show(*list, columns)
        .rowField(QStringLiteral("Pai"), QStringLiteral("Pai"), 220)
        .rowField(QStringLiteral("Mae"), QStringLiteral("Mae"), 220)
        .report(QStringLiteral("Imprimir"), [&s, columns, oneSex](const QueryReportRequest& r) {
            const int sex = r.choices.index(QStringLiteral("sexo"));
            const QString title = QStringLiteral("Cadastros de Membros por Sexo");
            if (sex == 1 || sex == 2)
                return membercolumns::print(
                           s.listReport(title, sex == 1 ? QStringLiteral("Masculino")
                                                        : QStringLiteral("Feminino")),
                           oneSex)
                    .build(rowsOf(r));
            return membercolumns::print(s.listReport(title), columns).build(rowsOf(r));
        });
}

// --- the lists of the situation filter ------------------------------------------

// A list of the situation filter, opened at start, re-read at every change.
QueryList* situationList(MemberQueryScreen& s, const QString& title, const QString& order,
                         const QString& select) {
    s.setWindowTitle(title);
    s.addSituationFilter();
    s.setCondition(
        [](const Choices& c) { return QueryCondition(MemberQueryScreen::situationCondition(c)); });
    s.setSearchOnOpen(true);
    return s.addList(QStringLiteral("membros"), membersTemplate(order, select));
}

void withDates(MemberQueryScreen& s) {
    QueryList* list = situationList(
        s, QStringLiteral("Consulta Membros com Datas"), QStringLiteral("Order By Nome"),
        QStringLiteral("Select Registro, Nome, Fone, Celular, DataNascimento, DataAdmissao, "
                       "DataCasamento, DataBatismo"));
    const MemberColumns columns = {
        {kRegistro, {{}, 60, kNumber}, {"Reg", 12, kNumber}},
        {"Nome", {{}, 220}, {"Nome", 52}},
        {"Fone", {}, {"Telefone", 24}},
        {"Celular", {}, {"Celular", 24}},
        {"DataNascimento", {"Data Nasc"}, {"Data Nasc", 19, kDate}},
        {"DataAdmissao", {"Data Admissão"}, {"Data Admissão", 19, kDate}},
        {"DataCasamento", {"Data Casamento"}, {"Data Casamento", 20, kDate}},
        {"DataBatismo", {"Data Batismo"}, {"Data Batismo", 19, kDate}},
    };
    membercolumns::show(*list, columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(
                       s.listReport(QStringLiteral("Consulta de Membros com Datas"),
                                    MemberQueryScreen::situationLine(r.choices)),
                       columns)
                .fontSize(8)
                .build(rowsOf(r));
        });
}

// Members with their addresses: "Basico" and "Completo".
// The complete report: number, name, address, district, city, state and
// phones, eight columns on the portrait page (190 mm), in small type. The
// lists by address, number and name show the city, state and postal code in
// their grid too; the list by neighbourhood does not.
MemberColumns addressColumns(bool placeInGrid) {
    const auto place = [placeInGrid](const QString& field, MemberColumn::Grid grid,
                                     MemberColumn::Print print) {
        return placeInGrid ? MemberColumn{field, std::move(grid), std::move(print)}
                           : printOnly(field, std::move(print));
    };
    MemberColumns columns = {
        {kRegistro, {{}, 60, kNumber}, {"Reg", 11, kNumber}},
        {"Nome", {{}, 220}, {"Nome", 42}},
        {"Endereco", {"Endereço", 200}, {"Endereço", 40}},
        {"Bair_ro", {"Bairro"}, {"Bairro", 24}},
    };
    // The grid shows the state before the city, the report after it.
    if (placeInGrid)
        columns << gridOnly("UF_Cid", {"UF", 30});
    columns << place("Ci_dade", {"Cidade"}, {"Cidade", 24}) << printOnly("UF_Cid", {"UF", 7});
    if (placeInGrid)
        columns << gridOnly("Cep");
    columns << MemberColumn{"Fone", {}, {"Telefone", 21}}
            << MemberColumn{"Celular", {}, {"Celular", 21}};
    return columns;
}

ListReportBuilder printAddresses(ListReportBuilder builder, const MemberColumns& columns) {
    builder.fontSize(7);
    return membercolumns::print(std::move(builder), columns);
}

void addressList(MemberQueryScreen& s, const QString& title, const QString& order) {
    QueryList* list = situationList(s, title, order, kAddressColumns);
    MemberQueryScreen::addMemberNames(
        *list, {QStringLiteral("Bair_ro"), QStringLiteral("Ci_dade"), QStringLiteral("UF_Cid")});
    const MemberColumns columns = addressColumns(true);
    membercolumns::show(*list, columns)
        .report(QStringLiteral("Basico"),
                [&s, title](const QueryReportRequest& r) {
                    return s.listReport(title, MemberQueryScreen::situationLine(r.choices))
                        .column(QStringLiteral("Reg"), kRegistro, 15, QStringLiteral("00000"))
                        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 80)
                        .column(QStringLiteral("Endereço"), QStringLiteral("Endereco"), 95)
                        .build(rowsOf(r));
                })
        .report(QStringLiteral("Completo"), [&s, title, columns](const QueryReportRequest& r) {
            return printAddresses(s.listReport(title, MemberQueryScreen::situationLine(r.choices)),
                                  columns)
                .build(rowsOf(r));
        });
}

void byAddress(MemberQueryScreen& s) {
    addressList(s, QStringLiteral("Consulta Membros por Endereço"),
                QStringLiteral("Order By Endereco"));
}

void byRegistration(MemberQueryScreen& s) {
    addressList(s, QStringLiteral("Consulta Membros por Registro"),
                QStringLiteral("Order By Registro"));
}

void byName(MemberQueryScreen& s) {
    addressList(s, QStringLiteral("Consulta Membros em Ordem Alfabética"),
                QStringLiteral("Order By Nome"));
}

// --- neighbourhood ----------------------------------------------------------------

void byNeighbourhood(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta Membros por Bairro"));
    QCheckBox* none = nullptr;
    auto* bairro = lookupOf(s, QStringLiteral("Bairro"));
    loadLookups(s, {bairro});
    s.addChoice(QStringLiteral("bairro"), bairro, QStringLiteral("Bairro"));
    none = s.addCheck(QStringLiteral("sembairro"), QStringLiteral("Sem Bairro"));
    // A neighbourhood chosen takes the place of "Sem Bairro" (before the
    // search that the choice runs: this handler was connected first).
    QObject::connect(bairro, &QComboBox::activated, none, [none] { none->setChecked(false); });
    s.addSituationFilter();
    s.setCondition([](const Choices& c) {
        SqlCondition where = MemberQueryScreen::situationCondition(c);
        if (c.checked(QStringLiteral("sembairro")))
            // Never chosen: 0, or nothing at all for members typed before.
            return QueryCondition(where.andAlso(
                SqlCondition(QStringLiteral("(CdBairro is null or CdBairro = ?)"), {0})));
        const QVariant code = c.key(QStringLiteral("bairro"));
        if (code.isNull())
            throw QueryRefusal(QStringLiteral("Escolha o bairro!"), QStringLiteral("bairro"));
        return QueryCondition(
            where.andAlso(SqlCondition::equals(QStringLiteral("CdBairro"), code)));
    });
    QueryList* list =
        s.addList(QStringLiteral("membros"), membersTemplate("Order By Nome", kAddressColumns));
    MemberQueryScreen::addMemberNames(
        *list, {QStringLiteral("Bair_ro"), QStringLiteral("Ci_dade"), QStringLiteral("UF_Cid")});
    const MemberColumns columns = addressColumns(false);
    membercolumns::show(*list, columns)
        .report(
            QStringLiteral("Imprimir"),
            [&s, columns](const QueryReportRequest& r) {
                const bool withoutOne = r.choices.checked(QStringLiteral("sembairro"));
                const QString place = withoutOne ? QStringLiteral("SEM REGISTRO")
                                                 : r.choices.text(QStringLiteral("bairro"));
                const QString who =
                    r.choices.checked(kTodos)
                        ? QStringLiteral(" - Todos Membros")
                        : QStringLiteral(" - Situação Eclesiástica: ") + r.choices.text(kSituacao);
                return printAddresses(
                           s.listReport(QStringLiteral("Consulta de Membros por Bairro:"),
                                        place + who),
                           columns)
                    .build(rowsOf(r));
            },
            noRecordsMessage());
}

// --- current members ---------------------------------------------------------------

void currentMembers(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta Membros Ativos"));
    s.setCondition([](const Choices&) { return QueryCondition(memberquery::situation(1)); });
    s.setSearchOnOpen(true);
    s.addList(QStringLiteral("membros"),
              membersTemplate("Order By Nome", "Select Registro, Nome, Fone, Celular"))
        ->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"))
        .report(
            QStringLiteral("Imprimir"),
            [&s](const QueryReportRequest& r) {
                return s.columnsReport(QStringLiteral("Consulta de Membros Ativos"), QString(),
                                       {{kRegistro, QStringLiteral("00000"), 0.2},
                                        {QStringLiteral("Nome"), QString(), 0.8}},
                                       2, rowsOf(r));
            },
            QStringLiteral("Não há registros para este relatório!"));
}

// --- phones and e-mails ------------------------------------------------------------

QString situationText(const Choices& c) {
    return c.checked(kTodos) ? QStringLiteral("Situação: Todo Cadastro")
                             : QStringLiteral(" Situação: ") + c.text(kSituacao);
}

// A list of contacts: the situation filter with "Listar".
void contactFilter(MemberQueryScreen& s, const QString& title) {
    s.setWindowTitle(title);
    s.setMode(QueryScreen::Mode::OnButton);
    s.addSituationFilter();
}

void phones(MemberQueryScreen& s) {
    contactFilter(s, QStringLiteral("Consulta Membro com Telefones"));
    s.addItems(QStringLiteral("opcoes"), QStringLiteral("  Opções  "), memberquery::phoneChoices(),
               memberquery::kCompletePhoneList);
    s.addSearchButton(QStringLiteral("Listar"));
    s.setCondition([](const Choices& c) {
        const int choice = c.index(QStringLiteral("opcoes"));
        return QueryCondition(
            MemberQueryScreen::situationAnyState(c).andAlso(memberquery::phoneChoice(choice)),
            QString(), memberquery::phoneChoiceLine(choice) + situationText(c));
    });
    s.setDescriptionPanel(QStringLiteral("Pesquisa"));
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}),
        {"Nome", {{}, 240}, {"Nome", 76}},
        {"Fone", {}, {"Telefone", 38}},
        {"Celular", {}, {"Celular", 38}},
        {"FoneComercial", {"Comercial"}, {"Fone Comercial", 38}},
    };
    membercolumns::show(*s.addList(QStringLiteral("membros"),
                                   membersTemplate("Order By Nome",
                                                   "Select Registro, Nome, Fone, Celular, "
                                                   "FoneComercial")),
                        columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(
                       s.listReport(QStringLiteral("Lista de Telefones"), r.description), columns)
                .build(rowsOf(r));
        });
}

P presenceChoice(const Choices& c, const QString& name) {
    switch (c.index(name)) {
        case 1:
            return P::Filled;
        case 2:
            return P::Blank;
        default:
            return P::Any;
    }
}

void emails(MemberQueryScreen& s) {
    contactFilter(s, QStringLiteral("Membros com E-mail"));
    s.addRadio(
        QStringLiteral("opcoes"), QStringLiteral("  Opções  "),
        {QStringLiteral("Todos"), QStringLiteral("Com E-mail"), QStringLiteral("Sem E-mail")});
    s.addSearchButton(QStringLiteral("Listar"));
    s.setCondition([](const Choices& c) {
        return QueryCondition(MemberQueryScreen::situationAnyState(c).andAlso(memberquery::presence(
            QStringLiteral("Email"), presenceChoice(c, QStringLiteral("opcoes")))));
    });
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}),
        {"Nome", {{}, 260}, {"Nome", 95}},
        {"Email", {"E-mail", 260}, {"E-mail", 95}},
    };
    membercolumns::show(
        *s.addList(QStringLiteral("membros"),
                   membersTemplate("Order By Nome", "Select Registro, Nome, Email")),
        columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(s.listReport(QStringLiteral("Lista de E-mail")), columns)
                .build(rowsOf(r));
        });
}

void contacts(MemberQueryScreen& s) {
    const QString title = QStringLiteral("Consulta: Nome - Fone - Celular - E-mail");
    contactFilter(s, title);
    s.newChoiceRow();
    s.addRadio(QStringLiteral("fone"), QStringLiteral("  Telefone  "),
               {QStringLiteral("Todos"), QStringLiteral("Com Fone"), QStringLiteral("Sem Fone")});
    s.addRadio(
        QStringLiteral("celular"), QStringLiteral("  Celular  "),
        {QStringLiteral("Todos"), QStringLiteral("Com Celular"), QStringLiteral("Sem Celular")});
    s.addRadio(
        QStringLiteral("email"), QStringLiteral("  E-mail  "),
        {QStringLiteral("Todos"), QStringLiteral("Com E-mail"), QStringLiteral("Sem E-mail")});
    s.addSearchButton(QStringLiteral("Listar"));
    s.setCondition([](const Choices& c) {
        return QueryCondition(
            MemberQueryScreen::situationAnyState(c)
                .andAlso(memberquery::presence(QStringLiteral("Fone"),
                                               presenceChoice(c, QStringLiteral("fone"))))
                .andAlso(memberquery::presence(QStringLiteral("Celular"),
                                               presenceChoice(c, QStringLiteral("celular"))))
                .andAlso(memberquery::presence(QStringLiteral("Email"),
                                               presenceChoice(c, QStringLiteral("email")))));
    });
    // The birth date follows the name in the grid and ends the printed line.
    const MemberColumns columns = {
        gridOnly(kRegistro, {{}, 60, kNumber}),
        {"Nome", {{}, 220}, {"Nome", 80}},
        gridOnly("DataNascimento", {"Data.Nasc"}),
        {"Fone", {}, {"Fone", 35}},
        {"Celular", {}, {"Celular", 35}},
        {"Email", {"E-mail", 200}, {"E-mail", 95}},
        printOnly("DataNascimento", {"Data Nasc.", 22, kDate}),
    };
    membercolumns::show(
        *s.addList(QStringLiteral("membros"),
                   membersTemplate("Order By Nome",
                                   "Select Registro, Nome, DataNascimento, Fone, Celular, Email")),
        columns)
        .report(QStringLiteral("Imprimir"), [&s, title, columns](const QueryReportRequest& r) {
            return membercolumns::print(s.listReport(title).landscape(), columns).build(rowsOf(r));
        });
}

// --- number, code and sex ------------------------------------------------------------

void numberCodeSex(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Membro - Codigo - Sexo"));
    s.addSituationFilter();
    s.addRadio(QStringLiteral("sexo"), QStringLiteral(" Sexo  "),
               {QStringLiteral("Todos"), QStringLiteral("Homem"), QStringLiteral("Mulher")});
    s.addRadio(QStringLiteral("ordem"), QStringLiteral(" Ordem dos Dados  "),
               {QStringLiteral("Registro"), QStringLiteral("Codigo"), QStringLiteral("Nome")});
    s.addSearchButton(QStringLiteral("Pesquisar"));
    s.setCondition([](const Choices& c) {
        const int sex = c.index(QStringLiteral("sexo"));
        SqlCondition where = MemberQueryScreen::situationAnyState(c);
        if (sex == 1 || sex == 2)
            where = where.andAlso(memberquery::sex(sex));
        static const QStringList orders = {QStringLiteral("Order By Registro"),
                                           QStringLiteral("Order By Codigo"),
                                           QStringLiteral("Order By Nome")};
        const QString who = c.checked(kTodos) ? QStringLiteral("Todos") : c.text(kSituacao);
        static const QStringList sexes = {QStringLiteral(" / Sexo: Todos"),
                                          QStringLiteral(" / Sexo: Masculino"),
                                          QStringLiteral(" / Sexo: Feminino")};
        return QueryCondition(where, orders.value(c.index(QStringLiteral("ordem")), orders.at(0)),
                              QStringLiteral("Cadastro = ") + who + sexes.value(sex, sexes.at(0)));
    });
    s.setSearchOnOpen(true);
    s.setDescriptionPanel(QStringLiteral("Pesquisa"));
    const MemberColumns columns = {
        {kRegistro, {{}, 60, kNumber}, {"Registro", 18, kNumber}},
        {"Codigo", {"Código"}, {"Código", 22}},
        {"Nome", {{}, 240}, {"Nome", 80}},
        {"Fone", {}, {"Telefone", 35}},
        {"Celular", {}, {"Celular", 35}},
    };
    membercolumns::show(*s.addList(QStringLiteral("membros"),
                                   membersTemplate("Order By Registro",
                                                   "Select Registro, Codigo, Nome, Fone, Celular")),
                        columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(s.listReport(r.description), columns).build(rowsOf(r));
        });
}

// --- marital status --------------------------------------------------------------------

void maritalStatus(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta de Membros por Estado Civil"));
    s.setMode(QueryScreen::Mode::OnButton);
    s.addLookup(QStringLiteral("estado"), QStringLiteral("Estado Civil"),
                QStringLiteral("EstadoCivil"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    s.addSearchButton(QStringLiteral("Listar"));
    s.setCondition([](const Choices& c) {
        const QVariant code = c.key(QStringLiteral("estado"));
        if (code.isNull())
            throw QueryRefusal(QStringLiteral("Escolha um Estado Civil !"),
                               QStringLiteral("estado"), Desktop::Kind::Warning);
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdSituEcl1"), 1)
                .andAlso(SqlCondition::equals(QStringLiteral("CdEstadoCivil"), code)));
    });
    const MemberColumns columns = {
        {kRegistro, {{}, 60, kNumber}, {"Registro", 18, kNumber}},
        {"Nome", {{}, 240}, {"Nome", 62}},
        {"Fone", {}, {"Telefone", 30}},
        {"Celular", {}, {"Celular", 30}},
        {"Email", {"E-mail", 200}, {"E-mail", 50}},
    };
    membercolumns::show(
        *s.addList(QStringLiteral("membros"),
                   membersTemplate(QStringLiteral("Order by Nome"),
                                   QStringLiteral("Select Registro, Nome, Fone, Celular, Email"))),
        columns)
        .report(QStringLiteral("Imprimir"), [&s, columns](const QueryReportRequest& r) {
            return membercolumns::print(
                       s.listReport(QStringLiteral("Lista de Membros por Estado Civil: ") +
                                    r.choices.text(QStringLiteral("estado"))),
                       columns)
                .build(rowsOf(r));
        });
}

// --- situation of the register ---------------------------------------------------------

void bySituation(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta de Membro por Situação do Cadastro"));
    auto* main = lookupOf(s, QStringLiteral("SituEclesia1"));
    auto* second = lookupOf(s, QStringLiteral("SituEclesia2"));
    loadLookups(s, {main});
    // The secondary situations of the main one chosen, before its search runs.
    QObject::connect(main, &LookupChoiceCombo::chosen, second, [&s, main, second] {
        showSecondaryOf(s, main, second, QStringLiteral("CdEclesia"));
    });
    s.addChoice(QStringLiteral("principal"), main,
                QStringLiteral("Situação Principal do Cadastro"));
    s.addChoice(QStringLiteral("secundaria"), second, QStringLiteral("Situação Secundária"));
    auto* all = new QPushButton(QStringLiteral("Ver Tudo"), &s);
    s.addChoiceWidget(all);
    QObject::connect(all, &QPushButton::clicked, &s, [&s, main, second] {
        main->clearChoice();
        second->clear();
        s.search();
    });
    s.setCondition([](const Choices& c) {
        const QVariant first = c.key(QStringLiteral("principal"));
        const QVariant secondKey = c.key(QStringLiteral("secundaria"));
        if (first.isNull()) {
            if (!secondKey.isNull())
                throw QueryRefusal(QStringLiteral("Escolha Primeiro a situação Principal!"),
                                   QStringLiteral("principal"));
            return QueryCondition(SqlCondition(QStringLiteral("CdSituEcl1 > ?"), {0}));
        }
        SqlCondition where = SqlCondition::equals(QStringLiteral("CdSituEcl1"), first);
        if (!secondKey.isNull())
            where = where.andAlso(SqlCondition::equals(QStringLiteral("CdSituEcl2"), secondKey));
        return QueryCondition(where);
    });
    QueryList* list =
        s.addList(QStringLiteral("membros"),
                  membersTemplate("Order By Nome",
                                  "Select Registro, Nome, CdSituEcl1, CdSituEcl2, Endereco, Fone, "
                                  "Celular, FoneComercial, Email, DataNascimento"));
    MemberQueryScreen::addMemberNames(
        *list, {QStringLiteral("Situ_Ecles1"), QStringLiteral("Situ_Ecles2")});
    list->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 240)
        .column(QStringLiteral("Situ_Ecles1"), QStringLiteral("Situação Cadastro"), 150)
        .column(QStringLiteral("Situ_Ecles2"), QStringLiteral("Situação Secundária"), 150);
    const QString title = QStringLiteral("Consulta de Membro por Situação do Cadastro");
    const auto situationOf = [](const QueryChoices& c) {
        return c.text(QStringLiteral("principal")) + QStringLiteral(" - ") +
               c.text(QStringLiteral("secundaria"));
    };
    const auto twoColumns = [&s, title, situationOf](const QueryReportRequest& r) {
        return s.columnsReport(
            title, situationOf(r.choices),
            {{kRegistro, QStringLiteral("00000"), 0.2}, {QStringLiteral("Nome"), QString(), 0.8}},
            2, rowsOf(r));
    };
    const auto complete = [&s](const QueryReportRequest& r, const QString& heading) {
        return s.listReport(heading)
            .column(QStringLiteral("Registro"), kRegistro, 18, QStringLiteral("00000"))
            .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 62)
            .column(QStringLiteral("Situação"), QStringLiteral("Situ_Ecles2"), 30)
            .column(QStringLiteral("Data Nasc"), QStringLiteral("DataNascimento"), 20,
                    QStringLiteral("dd/MM/yyyy"))
            .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 30)
            .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 30)
            .build(rowsOf(r));
    };
    const QString completeTitle =
        QStringLiteral("Consulta por Situação do Cadastro = Lista Completa");
    list->report(
            QStringLiteral("Imprimir"),
            [twoColumns, complete, completeTitle](const QueryReportRequest& r) {
                if (!r.choices.key(QStringLiteral("principal")).isNull())
                    return twoColumns(r);
                return complete(r, completeTitle);
            },
            noRecordsMessage())
        .report(
            QStringLiteral("Relatório Simples"),
            [twoColumns, complete, completeTitle](const QueryReportRequest& r) {
                if (!r.choices.key(QStringLiteral("secundaria")).isNull())
                    return twoColumns(r);
                return complete(r, completeTitle + QStringLiteral(" = ") +
                                       r.choices.text(QStringLiteral("principal")));
            },
            noRecordsMessage())
        .report(
            QStringLiteral("Relatório com Contatos"),
            [&s, title, situationOf](const QueryReportRequest& r) {
                // Eight columns on the portrait page (190 mm), in small type.
                return s.listReport(title, situationOf(r.choices))
                    .fontSize(7)
                    .column(QStringLiteral("Registro"), kRegistro, 10, QStringLiteral("00000"))
                    .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 33)
                    .column(QStringLiteral("Endereço"), QStringLiteral("Endereco"), 35)
                    .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 20)
                    .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 20)
                    .column(QStringLiteral("Fone Comercial"), QStringLiteral("FoneComercial"), 20)
                    .column(QStringLiteral("E-mail"), QStringLiteral("Email"), 37)
                    .column(QStringLiteral("Data Nasc"), QStringLiteral("DataNascimento"), 15,
                            QStringLiteral("dd/MM/yyyy"))
                    .build(rowsOf(r));
            },
            noRecordsMessage())
        .report(
            QStringLiteral("3 Colunas"),
            [&s, title](const QueryReportRequest& r) {
                return s.columnsReport(title, QString(),
                                       {{QStringLiteral("Nome")},
                                        {QStringLiteral("Situ_Ecles1")},
                                        {QStringLiteral("Situ_Ecles2")}},
                                       3, rowsOf(r));
            },
            noRecordsMessage());
}

// --- list with photos -----------------------------------------------------------------

std::unique_ptr<Report> photoCards(MemberQueryScreen& s, const QueryReportRequest& r) {
    auto report = std::make_unique<Report>(QStringLiteral("Lista com Fotos"));
    report->setMargins(QMarginsF(10, 5, 10, 10));
    const bool everyone = r.choices.key(kSituacao).isNull();
    QString subtitle = everyone ? QStringLiteral("Todos Registros")
                                : QStringLiteral("Membros: ") + r.choices.text(kSituacao);
    if (!r.choices.key(QStringLiteral("funcao")).isNull())
        subtitle +=
            QStringLiteral(" - Função Eclésiástica: ") + r.choices.text(QStringLiteral("funcao"));
    SecretaryHeaderOptions options;
    options.subtitle = subtitle;
    setSecretaryReportHeader(*report, s.church(), QStringLiteral("Lista com Fotos"), options);
    Band& card = report->detail();
    card.add(ReportItem::pictureField(QStringLiteral("Foto"), {0, 1, 30, 40}).keepingAspect());
    struct Line {
        const char* caption;
        const char* field;
    };
    const Line lines[] = {
        {"Nome:", "Nome"},
        {"Endereço:", "Endereco"},
        {"Bairro:", "Bair_ro"},
        {"Cidade:", "Cida_de"},
        {"Fone:", "Fone"},
        {"Celular:", "Celular"},
        {"Fone Com:", "FoneComercial"},
        {"E-mail:", "Email"},
        {"Data Nasc.:", "DataNascimento"},
        {"Data Batismo:", "DataBatismo"},
        {"Profissão:", "Profis_sao"},
        {"Mãe:", "Mae"},
        {"Pai:", "Pai"},
        {"Ministério:", "Func_Ecls1"},
        {"Admissão Por:", "Admis_sao"},
        {"RG:", "Identidade"},
        {"Controle:", "Registro"},
        {"Situação:", "Situ_acao"},
    };
    double y = 1;
    int i = 0;
    for (const Line& line : lines) {
        const double x = 34 + (i % 2) * 78;
        const QString field = QString::fromUtf8(line.field);
        const QString format =
            field.startsWith(QLatin1String("Data")) ? QStringLiteral("dd/MM/yyyy") : QString();
        // The captions' place holds the widest, "Admissão Por:", in bold.
        card.add(ReportItem::text(QString::fromUtf8(line.caption), {x, y, 27, 4.5}).bold());
        card.add(ReportItem::field(field, {x + 27, y, 51, 4.5}, format));
        if (i % 2 == 1)
            y += 4.6;
        ++i;
    }
    card.add(ReportItem::line({0, 44}, {190, 44}));
    card.setHeight(45);
    report->setSource(rowsOf(r));
    return report;
}

void photoList(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Lista com Foto"));
    s.setMode(QueryScreen::Mode::OnButton);
    s.addLookup(kSituacao, QStringLiteral("Situação"), QStringLiteral("SituEclesia1"),
                QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Todos"));
    s.addLookup(QStringLiteral("funcao"), QStringLiteral("Ministérios"),
                QStringLiteral("FuncEcles1"), QStringLiteral("Cod"), QStringLiteral("Nome"),
                QStringLiteral("Todos"));
    s.addSearchTool(QStringLiteral("Pesquisar"));
    s.addNameJump(QStringLiteral("nome"), QStringLiteral("Nome"));
    s.setPrintCaption(QStringLiteral("Relatório"));
    s.setCondition([](const Choices& c) {
        const QVariant situation = c.key(kSituacao);
        SqlCondition where = situation.isNull()
                                 ? SqlCondition::equals(QStringLiteral("Ativo"), true)
                                       .andAlso(SqlCondition(QStringLiteral("CdSituEcl1 > ?"), {0}))
                                 : SqlCondition::equals(QStringLiteral("CdSituEcl1"), situation);
        const QVariant function = c.key(QStringLiteral("funcao"));
        if (!function.isNull())
            where = where.andAlso(SqlCondition::equals(QStringLiteral("CdFuncEcl1"), function));
        return QueryCondition(where);
    });
    QueryList* list = s.addList(QStringLiteral("membros"), membersTemplate("Order By Nome"));
    MemberQueryScreen::addMemberNames(
        *list,
        {QStringLiteral("Bair_ro"), QStringLiteral("Cida_de"), QStringLiteral("Profis_sao"),
         QStringLiteral("Func_Ecls1"), QStringLiteral("Admis_sao"), QStringLiteral("Situ_acao")});
    // "Controle": the member's control number, as the card prints it.
    list->dataset()->addCalculated(QStringLiteral("Contro_le"), ColType::Int32,
                                   QStringLiteral("Controle"));
    list->dataset()->calcFields = [](Dataset& d) {
        d.setCalculated(QStringLiteral("Contro_le"), d.value(kRegistro));
    };
    list->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"))
        .column(QStringLiteral("Contro_le"), QStringLiteral("Controle"))
        // "Relatório" on an empty list does nothing.
        .report(QStringLiteral("Relatório"),
                [&s](const QueryReportRequest& r) -> std::unique_ptr<Report> {
                    if (r.rows.isEmpty())
                        return nullptr;
                    return photoCards(s, r);
                });
}

// --- ministries -----------------------------------------------------------------------

SqlLines ministriesTemplate(const QString& order) {
    return SqlLines{QStringLiteral("Select *"), QStringLiteral("From FuncEclesMem"),
                    QStringLiteral("Where 1 = 0"), order};
}

QList<QueryList::ExportColumn> ministryExport() {
    return {{QStringLiteral("No_me"), QStringLiteral("Nome")},
            {QStringLiteral("Func_Ecles1"), QStringLiteral("Função Ecles.")},
            {QStringLiteral("Func_Ecles2"), QStringLiteral("SubFunção")},
            {QStringLiteral("DataConsag"), QStringLiteral("Data Consag.")},
            {QStringLiteral("DataInicio"), QStringLiteral("Data Inicio")}};
}

std::unique_ptr<Report> ministryReport(MemberQueryScreen& s, const QueryReportRequest& r,
                                       bool complete) {
    const QVariant function = r.choices.checked(QStringLiteral("todas"))
                                  ? QVariant()
                                  : r.choices.key(QStringLiteral("funcao"));
    auto rows =
        std::make_shared<MemoryReportSource>(groupedrows::ministries(s.database(), function));
    ListReportBuilder builder =
        s.listReport(QStringLiteral("Consulta Membros por Função Eclesiástica:"));
    builder.groupBy(QStringLiteral("Funcao"), QString())
        .newPagePerGroup(r.choices.checked(QStringLiteral("separar")))
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), complete ? 60 : 100)
        .column(QStringLiteral("Sub Função"), QStringLiteral("SubFuncao"), complete ? 35 : 80);
    if (complete)
        builder
            .column(QStringLiteral("Data Consagração"), QStringLiteral("DataConsag"), 28,
                    QStringLiteral("dd/MM/yyyy"))
            .column(QStringLiteral("Data Inicio"), QStringLiteral("DataInicio"), 22,
                    QStringLiteral("dd/MM/yyyy"))
            .column(QStringLiteral("Obs."), QStringLiteral("Obs"), 45);
    return builder.build(rows);
}

void ministriesOfFunction(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta Membros por Função Eclesiástica"));
    LookupChoiceCombo* function =
        s.addLookup(QStringLiteral("funcao"), QStringLiteral("Função Eclesiástica"),
                    QStringLiteral("FuncEcles1"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    if (function->count() > 0)
        function->setCurrentIndex(0);
    s.addCheck(QStringLiteral("todas"), QStringLiteral("Imprimir Todos"));
    s.addCheck(QStringLiteral("separar"), QStringLiteral("Separar Páginas"));
    s.setOnChange(QStringLiteral("todas"), QueryScreen::OnChange::Nothing);
    s.setOnChange(QStringLiteral("separar"), QueryScreen::OnChange::Nothing);
    auto* order = new QPushButton(QStringLiteral("Ordenar"), &s);
    s.addChoiceWidget(order);
    QObject::connect(order, &QPushButton::clicked, &s, [&s, order] {
        if (!WriteAccess::check(s.database(), &s))
            return;
        try {
            if (groupedrows::orderMinistriesByName(s.database()) == 0)
                return;
        } catch (const DbError& error) {
            s.showDbError(error);
            return;
        }
        s.search();
        desktop().information(QStringLiteral("Dados ordenados com sucesso!"), QString(), &s);
        order->setEnabled(false);
    });
    s.setCondition([](const Choices& c) {
        const QVariant code = c.key(QStringLiteral("funcao"));
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdFuncEcles1"), code.isNull() ? 0 : code.toInt())
                .andAlso(SqlCondition::equals(QStringLiteral("Ativo"), true)));
    });
    s.setSearchOnOpen(true);
    QueryList* list = s.addList(QStringLiteral("ministerios"),
                                ministriesTemplate(QStringLiteral("Order by Ordem")));
    MemberQueryScreen::addMemberNames(
        *list,
        {QStringLiteral("No_me"), QStringLiteral("Func_Ecles1"), QStringLiteral("Func_Ecles2")});
    list->column(QStringLiteral("No_me"), QStringLiteral("Nome"), 240)
        .column(QStringLiteral("Func_Ecles1"), QStringLiteral("Func. Ecles."), 140)
        .column(QStringLiteral("Func_Ecles2"), QStringLiteral("Sub Func. Ecles."), 140)
        .column(QStringLiteral("DataConsag"), QStringLiteral("Data Consag."))
        .column(QStringLiteral("DataInicio"), QStringLiteral("Data Inicio"))
        .report(QStringLiteral("Basico"),
                [&s](const QueryReportRequest& r) { return ministryReport(s, r, false); })
        .report(QStringLiteral("Completo"),
                [&s](const QueryReportRequest& r) { return ministryReport(s, r, true); })
        .exportAs(QStringLiteral("Ministérios"), ministryExport());
}

void functionsQuery(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta Membros por Funcão Eclesiástica"));
    auto* main = lookupOf(s, QStringLiteral("FuncEcles1"));
    auto* second = lookupOf(s, QStringLiteral("FuncEcles2"));
    auto* member = lookupOf(s, QStringLiteral("Membros"), QStringLiteral("Registro"));
    member->setOrder(foldedMemberName(s.database().engine()) + QStringLiteral(", Nome"));
    loadLookups(s, {main, member});
    // Each choice empties the others before its own search runs.
    QObject::connect(main, &LookupChoiceCombo::chosen, &s, [&s, main, second, member] {
        showSecondaryOf(s, main, second, QStringLiteral("CdFuncao"));
        member->clearChoice();
    });
    QObject::connect(member, &LookupChoiceCombo::chosen, &s, [main, second] {
        main->clearChoice();
        second->clear();
    });
    s.addChoice(QStringLiteral("principal"), main, QStringLiteral("Função Principal"));
    s.addChoice(QStringLiteral("secundaria"), second, QStringLiteral("Função Secundária"));
    s.addChoice(QStringLiteral("membro"), member, QStringLiteral("Pesquisa por Nome"));
    s.setOnChange(QStringLiteral("principal"), QueryScreen::OnChange::Search,
                  QStringLiteral("principal"));
    s.setOnChange(QStringLiteral("secundaria"), QueryScreen::OnChange::Search,
                  QStringLiteral("secundaria"));
    s.setOnChange(QStringLiteral("membro"), QueryScreen::OnChange::Search,
                  QStringLiteral("membro"));
    auto* all = new QPushButton(QStringLiteral("Ver Tudo"), &s);
    s.addChoiceWidget(all);
    QObject::connect(all, &QPushButton::clicked, &s, [&s, main, second, member] {
        main->clearChoice();
        second->clear();
        member->clearChoice();
        s.search(QStringLiteral("tudo"));
    });
    // On opening: the current ministries; "Ver Tudo" and the choices
    // include the former ones.
    s.setCondition([](const Choices&) {
        return QueryCondition(SqlCondition(QStringLiteral("CdFuncEcles1 > ?"), {0})
                                  .andAlso(SqlCondition::equals(QStringLiteral("Ativo"), true)));
    });
    s.addSearch(QStringLiteral("tudo"), [](const Choices&) {
        return QueryCondition(SqlCondition(QStringLiteral("CdFuncEcles1 > ?"), {0}));
    });
    s.addSearch(QStringLiteral("principal"), [](const Choices& c) {
        return QueryCondition(SqlCondition::equals(QStringLiteral("CdFuncEcles1"),
                                                   c.key(QStringLiteral("principal"))));
    });
    s.addSearch(QStringLiteral("secundaria"), [](const Choices& c) {
        if (c.key(QStringLiteral("principal")).isNull())
            throw QueryRefusal(QStringLiteral("Escolha a Função Principal antes de Continuar!"),
                               QStringLiteral("principal"));
        return QueryCondition(SqlCondition::equals(QStringLiteral("CdFuncEcles2"),
                                                   c.key(QStringLiteral("secundaria"))));
    });
    s.addSearch(QStringLiteral("membro"), [](const Choices& c) {
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdMembro"), c.key(QStringLiteral("membro"))));
    });
    s.setSearchOnOpen(true);
    QueryList* list = s.addList(QStringLiteral("ministerios"),
                                ministriesTemplate(QStringLiteral("Order by CdFuncEcles1")));
    MemberQueryScreen::addMemberNames(
        *list,
        {QStringLiteral("No_me"), QStringLiteral("Func_Ecles1"), QStringLiteral("Func_Ecles2")});
    list->column(QStringLiteral("CdMembro"), QStringLiteral("Cod. Mem"), 70,
                 QStringLiteral("00000"))
        .column(QStringLiteral("No_me"), QStringLiteral("Nome"), 240)
        .column(QStringLiteral("Func_Ecles1"), QStringLiteral("Função Principal"), 160)
        .column(QStringLiteral("Func_Ecles2"), QStringLiteral("Função Secundária"), 160)
        .report(QStringLiteral("Imprimir"), [&s](const QueryReportRequest& r) {
            return s.listReport(QStringLiteral("Consulta Membros por Função Eclesiástica:"))
                .column(QStringLiteral("Nome"), QStringLiteral("No_me"), 80)
                .column(QStringLiteral("Função Principal"), QStringLiteral("Func_Ecles1"), 55)
                .column(QStringLiteral("Função Secundária"), QStringLiteral("Func_Ecles2"), 55)
                .build(rowsOf(r));
        });
}

// --- main function ------------------------------------------------------------------------

void mainFunction(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Relatório por Função Principal"));
    auto* function = lookupOf(s, QStringLiteral("FuncEcles1"));
    loadLookups(s, {function});
    s.addChoice(QStringLiteral("funcao"), function, QStringLiteral("Função Eclesiástica"));
    s.addRadio(QStringLiteral("ordem"), QStringLiteral(" Ordem dos Dados  "),
               {QStringLiteral("Registro"), QStringLiteral("Código"), QStringLiteral("Nome")}, 2);
    QGroupBox* filter = s.addRadio(
        QStringLiteral("filtro"), QStringLiteral(" Filtro dos Dados  "),
        {QStringLiteral("Todos"), QStringLiteral("Com Função"), QStringLiteral("Sem Função")});
    // A filter chosen empties the function list before its search runs.
    for (QRadioButton* radio : filter->findChildren<QRadioButton*>())
        QObject::connect(radio, &QRadioButton::clicked, function,
                         [function] { function->clearChoice(); });
    s.setCondition([](const Choices& c) {
        const SqlCondition situations(QStringLiteral("CdSituEcl1 in (?, ?, ?)"), {1, 2, 3});
        static const QStringList orders = {QStringLiteral("Order by Registro"),
                                           QStringLiteral("Order by Codigo"),
                                           QStringLiteral("Order by Nome")};
        const QString order = orders.value(c.index(QStringLiteral("ordem")), orders.at(2));
        const QVariant code = c.key(QStringLiteral("funcao"));
        if (!code.isNull())
            return QueryCondition(
                SqlCondition::equals(QStringLiteral("CdFuncEcl1"), code).andAlso(situations),
                order);
        switch (c.index(QStringLiteral("filtro"))) {
            case 1:
                return QueryCondition(
                    SqlCondition(QStringLiteral("CdFuncEcl1 > ?"), {0}).andAlso(situations), order);
            case 2:
                return QueryCondition(
                    SqlCondition(QStringLiteral("(CdFuncEcl1 is null or CdFuncEcl1 = ?)"), {0})
                        .andAlso(situations),
                    order);
            default:
                return QueryCondition(situations, order);
        }
    });
    s.setSearchOnOpen(true);
    QueryList* list = s.addList(
        QStringLiteral("membros"),
        membersTemplate("Order By Nome",
                        "Select Registro, Nome, CdFuncEcl1, Codigo, Endereco, CdBairro, CdCidade, "
                        "Cep, Fone, Celular, FoneComercial, Email, DataNascimento"));
    MemberQueryScreen::addMemberNames(*list, {QStringLiteral("Func_1"), QStringLiteral("Bair_ro"),
                                              QStringLiteral("Cida_de"), QStringLiteral("UF_Cid")});
    list->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 220)
        .column(QStringLiteral("Func_1"), QStringLiteral("Função Principal"), 140)
        .column(QStringLiteral("Codigo"), QStringLiteral("Código"))
        .column(QStringLiteral("Endereco"), QStringLiteral("Endereço"), 180)
        .column(QStringLiteral("Bair_ro"), QStringLiteral("Bairro"))
        .column(QStringLiteral("Cida_de"), QStringLiteral("Cidade"))
        .column(QStringLiteral("UF_Cid"), QStringLiteral("UF"), 30)
        .column(QStringLiteral("Cep"))
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"))
        .column(QStringLiteral("FoneComercial"), QStringLiteral("Fone Comercial"))
        .column(QStringLiteral("Email"), QStringLiteral("E-mail"), 180);
    // Every content starts with number, name and main function.
    struct Content {
        const char* caption;
        QList<QPair<const char*, const char*>> columns;  // caption, field
    };
    const QList<Content> contents = {
        {"End - Bairro - Cidade - Telefones - Celular - Fone Serv - Data Nasc.",
         {{"End:", "Endereco"},
          {"Bai:", "Bair_ro"},
          {"Cid:", "Cida_de"},
          {"Fones:", "Fone"},
          {"Cel:", "Celular"},
          {"Fone Com:", "FoneComercial"},
          {"Data Nasc:", "DataNascimento"}}},
        {"Telefones - Celular - Fone Serv - Data Nasc.",
         {{"Fones:", "Fone"},
          {"Cel:", "Celular"},
          {"Fone Com:", "FoneComercial"},
          {"Data Nasc:", "DataNascimento"}}},
        {"Telefones", {{"Fones:", "Fone"}}},
        {"Celular", {{"Cel:", "Celular"}}},
        {"E-mail", {{"E-mail:", "Email"}}},
        {"Data Nasc.", {{"Data Nasc:", "DataNascimento"}}},
    };
    // "Imprimir" opens the panel of the six contents; "Visualizar" previews
    // the one chosen, "Sair" hides the panel.
    auto* panel = new QGroupBox(&s);
    panel->setObjectName(QStringLiteral("PnlImprimir"));
    auto* panelLayout = new QHBoxLayout(panel);
    auto* choice = new QGroupBox(QStringLiteral(" Registro - Nome - Função Principal  +  "), panel);
    choice->setObjectName(QStringLiteral("conteudo"));
    auto* choiceLayout = new QVBoxLayout(choice);
    auto* choiceGroup = new QButtonGroup(choice);
    for (int i = 0; i < contents.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(contents.at(i).caption), choice);
        choiceGroup->addButton(radio, i);
        choiceLayout->addWidget(radio);
    }
    choiceGroup->button(0)->setChecked(true);
    panelLayout->addWidget(choice, 1);
    // With a function chosen, the panel's report lists the functions each
    // followed by their members: that one, or every one ("Imprimir Todos"),
    // a page each on request; the two boxes are the panel's own.
    auto* byFunction = new QWidget(panel);
    byFunction->setObjectName(QStringLiteral("PnlFuncoes"));
    auto* byFunctionLayout = new QVBoxLayout(byFunction);
    byFunctionLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, caption] :
         {std::pair{"todas", "Imprimir Todos"}, std::pair{"separar", "Separar Páginas"}}) {
        QCheckBox* box = s.addCheck(QString::fromLatin1(name), QString::fromUtf8(caption));
        s.setOnChange(QString::fromLatin1(name), QueryScreen::OnChange::Nothing);
        box->setParent(byFunction);  // out of the choice area
        byFunctionLayout->addWidget(box);
    }
    byFunctionLayout->addStretch();
    panelLayout->addWidget(byFunction);
    auto* buttons = new QVBoxLayout;
    auto* view = new QPushButton(QStringLiteral("Visualizar"), panel);
    view->setObjectName(QStringLiteral("BtnVisualizar"));
    auto* leave = new QPushButton(QStringLiteral("Sair"), panel);
    leave->setObjectName(QStringLiteral("BtnSairPainel"));
    buttons->addWidget(view);
    buttons->addWidget(leave);
    buttons->addStretch();
    panelLayout->addLayout(buttons);
    panel->hide();
    s.body()->insertWidget(1, panel);
    QObject::connect(view, &QPushButton::clicked, &s,
                     [&s, choiceGroup] { s.ToolPrintClick(qMax(0, choiceGroup->checkedId())); });
    QObject::connect(leave, &QPushButton::clicked, panel, &QWidget::hide);
    s.setPrintChoice([&s, panel, byFunction] {
        byFunction->setVisible(!s.choices().key(QStringLiteral("funcao")).isNull());
        panel->show();
    });
    for (const Content& content : contents) {
        const auto columns = content.columns;
        list->report(
            QString::fromUtf8(content.caption), [&s, columns](const QueryReportRequest& r) {
                ListReportBuilder builder =
                    s.listReport(QStringLiteral("Consulta Membros por Função Principal"));
                // The widest content fits the landscape page (277 mm):
                // 85 mm for number, name and function, 189 mm for the rest.
                const bool wide = columns.size() > 4;
                builder.landscape(wide)
                    .fontSize(8)
                    .column(QStringLiteral("Reg:"), kRegistro, 12, QStringLiteral("00000"))
                    .column(QStringLiteral("Nome:"), QStringLiteral("Nome"), 45)
                    .column(QStringLiteral("Func. Ecles:"), QStringLiteral("Func_1"), 28);
                for (const auto& [caption, field] : columns) {
                    const QString name = QString::fromUtf8(field);
                    const bool date = name.startsWith(QLatin1String("Data"));
                    const bool place =
                        name == QLatin1String("Bair_ro") || name == QLatin1String("Cida_de");
                    const double width = date                                ? 20
                                         : name == QLatin1String("Endereco") ? 45
                                         : place                             ? 26
                                         : name == QLatin1String("Email")    ? 60
                                                                             : 24;
                    builder.column(QString::fromUtf8(caption), name, width,
                                   date ? QStringLiteral("dd/MM/yyyy") : QString());
                }
                const QVariant chosen = r.choices.key(QStringLiteral("funcao"));
                if (chosen.isNull())
                    return builder.build(rowsOf(r));
                builder.groupBy(QStringLiteral("CdFuncEcl1"), QString(), QStringLiteral("Func_1"))
                    .newPagePerGroup(r.choices.checked(QStringLiteral("separar")));
                return builder.build(
                    std::make_shared<MemoryReportSource>(groupedrows::membersByMainFunction(
                        s.database(),
                        r.choices.checked(QStringLiteral("todas")) ? QVariant() : chosen)));
            });
    }
}

// --- cities -------------------------------------------------------------------------------

void byCity(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta de Membro por Cidade"));
    // The cities in a grid; the members of the one selected below.
    LookupChoiceCombo* cities =
        s.addLookup(QStringLiteral("cidade"), QString(), QStringLiteral("Cidade"),
                    QStringLiteral("Cod"), QStringLiteral("Nome"));
    s.showLookupAsGrid(
        cities, {SqlLines{QStringLiteral("Select Cod, Nome, UF"), QStringLiteral("From Cidade"),
                          QStringLiteral("Order by ") + Dialect::fold(QStringLiteral("Nome"))},
                 {},
                 QStringLiteral("Cod"),
                 {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("UF")},
                 {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("UF")}});
    s.setCondition([](const Choices& c) {
        const QVariant city = c.key(QStringLiteral("cidade"));
        return QueryCondition(
            SqlCondition::equals(QStringLiteral("CdCidade"), city.isNull() ? 0 : city.toInt())
                .andAlso(SqlCondition::equals(QStringLiteral("CdSituEcl1"), 1)));
    });
    s.setSearchOnOpen(true);
    s.addList(QStringLiteral("membros"),
              membersTemplate(QStringLiteral("Order by Nome"),
                              QStringLiteral("Select Registro, Nome, CdCidade, CdSituEcl1")))
        ->setCounterVisible(false)
        .column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 300)
        .report(QStringLiteral("Membros Desta Cidade"), [&s](const QueryReportRequest&) {
            auto rows =
                std::make_shared<MemoryReportSource>(groupedrows::membersByCity(s.database()));
            auto report = s.columnsReport(QStringLiteral("Lista de Membro por Cidade"), QString(),
                                          {{QStringLiteral("Nome")}}, 2, rows);
            Group& city = report->addGroup(QStringLiteral("Cidade"));
            city.header.add(ReportItem::field(QStringLiteral("Cidade"), {0, 1, 120, 5}).bold());
            return report;
        });
    if (s.navigator())
        s.navigator()->setVisible(false);
}

// --- families -------------------------------------------------------------------------------

void families(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Consulta de Famílias"));
    LookupChoiceCombo* leaders =
        s.addLookup(QStringLiteral("lider"), QString(), QStringLiteral("Membros"),
                    QStringLiteral("Registro"), QStringLiteral("Nome"), QString(),
                    SqlCondition::equals(QStringLiteral("LiderFamilia"), true));
    // The family leaders in a grid; the family of the one selected below.
    s.showLookupAsGrid(
        leaders, {SqlLines{QStringLiteral("Select Registro, Nome"), QStringLiteral("From Membros"),
                           QStringLiteral("Where LiderFamilia = ?"),
                           QStringLiteral("Order by ") + Dialect::fold(QStringLiteral("Nome"))},
                  {true},
                  QStringLiteral("Registro"),
                  {QStringLiteral("Nome")},
                  {QStringLiteral("Lider de Familia")}});
    s.setCondition([](const Choices& c) {
        const QVariant leader = c.key(QStringLiteral("lider"));
        // The family is the leader's; a leader with none has nobody listed.
        const SqlCondition family(
            QStringLiteral("CdFamilia > 0 and CdFamilia = (Select l.CdFamilia From Membros l "
                           "Where l.Registro = ?)"),
            {leader.isNull() ? 0 : leader.toInt()});
        return QueryCondition(family);
    });
    s.setSearchOnOpen(true);
    QueryList* members = s.addList(QStringLiteral("membros"), membersTemplate("Order By Nome"),
                                   QStringLiteral("Membros"));
    members->dataset()->addKeyLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"),
                                     QStringLiteral("Parentesco"), QStringLiteral("Cod"),
                                     QStringLiteral("Nome"));
    members->column(QStringLiteral("Nome"), QString(), 260).column(QStringLiteral("Parentesco"));
    QueryList* relatives =
        s.addList(QStringLiteral("parentes"),
                  SqlLines{QStringLiteral("Select *"), QStringLiteral("From FamiliaExtra"),
                           QStringLiteral("Where 1 = 0"), QStringLiteral("Order By Nome")},
                  QStringLiteral("Outros Familiares"));
    relatives->dataset()->addKeyLookup(QStringLiteral("Parentesco"), QStringLiteral("CdParentesco"),
                                       QStringLiteral("Parentesco"), QStringLiteral("Cod"),
                                       QStringLiteral("Nome"));
    relatives->column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Parentesco"))
        .column(QStringLiteral("DataNasc"), QStringLiteral("Data Nasc"));
    // Both reports print every family, read in three statements in all.
    s.addMenuTool(
        QStringLiteral("Imprimir"),
        {{QStringLiteral("Simples"),
          [&s] {
              try {
                  QList<QVariantMap> lines;
                  for (const familylist::Family& f : familylist::read(s.database())) {
                      lines << QVariantMap{{QStringLiteral("Nome"), f.leader.value("Nome")},
                                           {QStringLiteral("Lider"), true}};
                      for (const QVariantMap& m : f.members)
                          if (m.value("Nome") != f.leader.value("Nome"))
                              lines << QVariantMap{
                                  {QStringLiteral("Nome"),
                                   QStringLiteral("   ") + m.value("Nome").toString()}};
                      for (const QVariantMap& m : f.relatives)
                          lines << QVariantMap{
                              {QStringLiteral("Nome"),
                               QStringLiteral("   ") + m.value("Nome").toString()}};
                  }
                  auto report = s.columnsReport(QStringLiteral("Cadastro de Famílias"), QString(),
                                                {{QStringLiteral("Nome")}}, 2,
                                                std::make_shared<MemoryReportSource>(lines));
                  s.preview(*report);
              } catch (const DbError& error) {
                  s.showDbError(error);
              }
          }},
         {QStringLiteral("Básico"), [&s] {
              try {
                  FamilyReport report(familylist::read(s.database()), s.church());
                  s.preview(report.report());
              } catch (const DbError& error) {
                  s.showDbError(error);
              }
          }}});
}

}  // namespace

QList<MemberQueryDef> memberQueryForms() {
    return {
        {QStringLiteral("TFConsAdmissao"), &admissions},
        {QStringLiteral("TFConsRemocao"), &removals},
        {QStringLiteral("TFArquivoMorto"), &deadArchive},
        {QStringLiteral("TFConsCriancas"), &children},
        {QStringLiteral("TFConsCasamento"), &weddings},
        {QStringLiteral("TFConsSexo"), &bySex},
        {QStringLiteral("TFMembrosDatas"), &withDates},
        {QStringLiteral("TFMembrosEndereco"), &byAddress},
        {QStringLiteral("TFMembrosBairro"), &byNeighbourhood},
        {QStringLiteral("TFMembrosRegistro"), &byRegistration},
        {QStringLiteral("TFMembrosNome"), &byName},
        {QStringLiteral("TFListaMembros"), &currentMembers},
        {QStringLiteral("TFListaTelefones"), &phones},
        {QStringLiteral("TFMembrosEmail"), &emails},
        {QStringLiteral("TFMembrosContatos"), &contacts},
        {QStringLiteral("TFMembrosCodigoSexo"), &numberCodeSex},
        {QStringLiteral("TFConsEstadoCivil"), &maritalStatus},
        {QStringLiteral("TFMembrosSituacao"), &bySituation},
        {QStringLiteral("TFListaFoto"), &photoList},
        {QStringLiteral("TFMembrosFuncoes"), &ministriesOfFunction},
        {QStringLiteral("TFConsFuncoes"), &functionsQuery},
        {QStringLiteral("TFMembrosFuncaoPrincipal"), &mainFunction},
        {QStringLiteral("TFMembrosCidade"), &byCity},
        {QStringLiteral("TFConsFamilias"), &families},
    };
}
