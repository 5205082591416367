// The member labels, the family-head labels and the member record sheets.
#include "queries/address_labels.h"
#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"

#include "database/tab.h"
#include "members/member_list_report.h"
#include "members/member_sheet_report.h"
#include "members/member_sheet_rows.h"
#include "members/report_church.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "query/lookup_choice_combo.h"
#include "query/query_choices.h"
#include "report/dataset_report_source.h"
#include "report/label_sheet.h"
#include "report/secretary_report_header.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QSpinBox>

namespace {

using Choices = QueryChoices;

const QString kRegistro = QStringLiteral("Registro");

void printAddressLabels(MemberQueryScreen& s, const QString& title, int columns) {
    std::unique_ptr<LabelSheet> sheet = addressLabelSheet(title, columns);
    DatasetReportSource rows(*s.list()->dataset());
    sheet->setSource(&rows);
    s.preview(*sheet);
}

// The identification labels: registration number, the "Ano" text, the name.
enum class Identification { NumberName, NumberYearName, YearName, Special };

void printIdentification(MemberQueryScreen& s, Identification kind, const QString& year) {
    LabelSheet sheet(QStringLiteral("Etiqueta de Membros"), LabelSheetGeometry::letterTwoColumns());
    sheet.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    const auto number = [](const ReportContext& c) {
        return QStringLiteral("%1").arg(c.value(QStringLiteral("Registro")).toLongLong(), 5, 10,
                                        QLatin1Char('0'));
    };
    const auto block = [&](double top) {
        sheet.label().add(ReportItem::computed(number, {3, top, 30, 5.5}).bold());
        if (kind != Identification::NumberName)
            sheet.label().add(ReportItem::text(year, {36, top, 30, 5.5}).bold());
        sheet.label().add(ReportItem::field(QStringLiteral("Nome"), {3, top + 5.5, 0, 5.5}));
    };
    switch (kind) {
        case Identification::NumberName:
        case Identification::NumberYearName:
            block(3);
            break;
        case Identification::YearName:
            sheet.label().add(ReportItem::computed(
                [year](const ReportContext& c) {
                    return year + QStringLiteral("  ") + c.value(QStringLiteral("Nome")).toString();
                },
                {3, 9, 0, 6}));
            break;
        case Identification::Special:
            block(1);
            block(13.5);
            break;
    }
    DatasetReportSource rows(*s.list()->dataset());
    sheet.setSource(&rows);
    s.preview(sheet);
}

// The A4 member list: three lines per member.
void printMemberList(MemberQueryScreen& s, const QString& title) {
    QList<QVariantMap> rows = MemberQueryScreen::rowsOf(*s.list()->dataset());
    for (QVariantMap& row : rows) {
        row.insert(QStringLiteral("Bairro"), row.value(QStringLiteral("Bair_ro")));
        row.insert(QStringLiteral("Cidade"), row.value(QStringLiteral("Cida_de")));
        row.insert(QStringLiteral("UF"), row.value(QStringLiteral("UF_Cid")));
    }
    MemberListReport report(rows, s.church(), title);
    s.preview(report.report());
}

QueryList* addressListOf(MemberQueryScreen& s, const QString& order) {
    QueryList* list =
        s.addList(QStringLiteral("membros"),
                  SqlLines{QStringLiteral("Select Registro, Codigo, Nome, Endereco, "
                                          "CdBairro, CdCidade, Cep, Fone, Celular, "
                                          "FoneComercial, Email"),
                           QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"), order});
    MemberQueryScreen::addMemberNames(
        *list, {QStringLiteral("Bair_ro"), QStringLiteral("Cida_de"), QStringLiteral("UF_Cid")});
    return list;
}

void memberLabels(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Etiqueta de Membros"));
    s.addSituationFilter(QStringLiteral("Cadastro"), false);
    auto* year = new QSpinBox(&s);
    year->setObjectName(QStringLiteral("ano"));
    year->setRange(1900, 9999);
    year->setValue(QDate::currentDate().year());
    s.addChoice(QStringLiteral("ano"), year, QStringLiteral("Ano"));
    s.addRadio(QStringLiteral("ordem"), QStringLiteral(" Ordem dos Dados  "),
               {QStringLiteral("Registro"), QStringLiteral("Codigo"), QStringLiteral("Nome")});
    // "Todos": the current members whatever their situation; a situation:
    // its members, current or not.
    s.setCondition([](const Choices& c) {
        static const QStringList orders = {QStringLiteral("Order By Registro"),
                                           QStringLiteral("Order By Codigo"),
                                           QStringLiteral("Order By Nome")};
        return QueryCondition(MemberQueryScreen::situationAnyState(c),
                              orders.value(c.index(QStringLiteral("ordem")), orders.at(0)));
    });
    s.setSearchOnOpen(true);
    addressListOf(s, QStringLiteral("Order By Registro"))
        ->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Codigo"), QStringLiteral("Código"))
        .column(QStringLiteral("Nome"), QString(), 260)
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"));
    const QString title = QStringLiteral("Etiqueta de Membros");
    s.addMenuTool(
         QStringLiteral("Etiqueta"),
         {{QStringLiteral("Etiqueta 2 Colunas"), [&s, title] { printAddressLabels(s, title, 2); }},
          {QStringLiteral("Etiqueta 3 Colunas"), [&s, title] { printAddressLabels(s, title, 3); }}})
        ->setObjectName(QStringLiteral("ToolEtiqueta"));
    const auto yearText = [year] { return year->text(); };
    s.addMenuTool(
         QStringLiteral("Imprimir"),
         {{QStringLiteral("Lista"),
           [&s] {
               // The title names what the list holds: the current members, or
               // the members of the situation chosen.
               const QueryChoices& c = s.choices();
               const QString situation = c.text(QStringLiteral("situacao")).trimmed();
               printMemberList(s, c.checked(QStringLiteral("todos")) || situation.isEmpty()
                                      ? MemberListReport::defaultTitle(memberlist::Members::Current)
                                      : QStringLiteral("Lista do Cadastro: ") + situation);
           }},
          {QStringLiteral("Cod + Nome"),
           [&s, yearText] { printIdentification(s, Identification::NumberName, yearText()); }},
          {QStringLiteral("Cod + Ano + Nome"),
           [&s, yearText] { printIdentification(s, Identification::NumberYearName, yearText()); }},
          {QStringLiteral("Ano + Nome"),
           [&s, yearText] { printIdentification(s, Identification::YearName, yearText()); }},
          {QStringLiteral("Especial"),
           [&s, yearText] { printIdentification(s, Identification::Special, yearText()); }}})
        ->setObjectName(QStringLiteral("ToolImprimir"));
}

void familyLabels(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Etiqueta de Famílias"));
    s.setCondition([](const Choices&) {
        return QueryCondition(SqlCondition::equals(QStringLiteral("LiderFamilia"), true));
    });
    s.setSearchOnOpen(true);
    addressListOf(s, QStringLiteral("Order by Nome"))
        ->column(QStringLiteral("Nome"), QStringLiteral("Lider de Familia"), 240)
        .column(QStringLiteral("Endereco"), QString(), 200)
        .column(QStringLiteral("Bair_ro"), QStringLiteral("Bairro"))
        .column(QStringLiteral("Cida_de"), QStringLiteral("Cidade"))
        .column(QStringLiteral("UF_Cid"), QStringLiteral("UF"), 30)
        .column(QStringLiteral("Cep"))
        .column(QStringLiteral("Fone"))
        .column(QStringLiteral("Celular"))
        .column(QStringLiteral("FoneComercial"))
        .column(QStringLiteral("Email"));
    const QString title = QStringLiteral("Etiqueta de Famílias");
    s.addMenuTool(
         QStringLiteral("Etiqueta"),
         {{QStringLiteral("Etiqueta 2 Colunas"), [&s, title] { printAddressLabels(s, title, 2); }},
          {QStringLiteral("Etiqueta 3 Colunas"), [&s, title] { printAddressLabels(s, title, 3); }}})
        ->setObjectName(QStringLiteral("ToolEtiqueta"));
    s.addTool(QStringLiteral("Imprimir"), [&s] {
         printMemberList(s, MemberListReport::defaultTitle(memberlist::Members::FamilyLeaders));
     })->setObjectName(QStringLiteral("ToolImprimir"));
}

void printSheets(MemberQueryScreen& s, MemberSheets::Layout layout) {
    const Dataset& rows = *s.list()->dataset();
    if (rows.isEmpty()) {
        desktop().information(noRecordsMessage(), QString(), &s);
        return;
    }
    QVariantList registros;
    if (s.choices().checked(QStringLiteral("tudo"))) {
        const int field = rows.fieldIndex(kRegistro);
        for (int row = 0; row < rows.recordCount(); ++row)
            registros << rows.valueAt(row, field);
    } else {
        registros << rows.value(kRegistro);
    }
    try {
        MemberSheets sheets(membersheet::rows(s.database(), registros), s.church(),
                            sheetPastors(*s.tab().TbOrvel), layout);
        s.preview(sheets.report());
    } catch (const DbError& error) {
        s.showDbError(error);
    }
}

void memberSheets(MemberQueryScreen& s) {
    s.setWindowTitle(QStringLiteral("Relatório de Fichas de Membros"));
    s.addSituationFilter(QStringLiteral("Pesquisar"));
    s.addNameJump(QStringLiteral("nome"), QStringLiteral("Membro"));
    s.addCheck(QStringLiteral("tudo"), QStringLiteral("Imprimir Todo Cadastro"));
    s.setOnChange(QStringLiteral("tudo"), QueryScreen::OnChange::Nothing);
    s.setCondition(
        [](const Choices& c) { return QueryCondition(MemberQueryScreen::situationAnyState(c)); });
    s.setSearchOnOpen(true);
    s.addList(QStringLiteral("membros"),
              SqlLines{QStringLiteral("Select Registro, Nome, CdFamilia, CdSituEcl1, Ativo"),
                       QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                       QStringLiteral("Order By Nome")},
              QStringLiteral("Cadastros"))
        ->column(kRegistro, QString(), 60, QStringLiteral("00000"))
        .column(QStringLiteral("Nome"), QString(), 320);
    s.addMenuTool(
         QStringLiteral("Imprimir"),
         {{QStringLiteral("Folha Inteira"),
           [&s] { printSheets(s, MemberSheets::Layout::FullPage); }},
          {QStringLiteral("Meia Folha"), [&s] { printSheets(s, MemberSheets::Layout::HalfPage); }}})
        ->setObjectName(QStringLiteral("ToolImprimir"));
}

}  // namespace

QList<MemberQueryDef> memberLabelScreens() {
    return {
        {QStringLiteral("TFEtiqMembros"), &memberLabels},
        {QStringLiteral("TFEtiqFamilia"), &familyLabels},
        {QStringLiteral("TFFichasMembro"), &memberSheets},
    };
}
