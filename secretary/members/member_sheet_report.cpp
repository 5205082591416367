/*
 * Builds the printed member sheets as a report laid out in millimetres. The constructor wraps the
 * rows in a source that the report reads and sheetCount counts, then hands over to one of two
 * builders. Each builder fills the detail band once, as a pattern repeated for every row, with
 * field items that name columns of the row. Both carry a running y down the band: addSection and
 * the loops around addLine move it on, so a line added in one place pushes down what follows.
 * Margins and default font are set before the builders run, because these measure the content
 * area.
 */
#include "members/member_sheet_report.h"

#include "report/secretary_report_header.h"
#include "report/text_width.h"

#include <QStringList>

#include <algorithm>

namespace {

// Fields that addLine prints as day/month/year. A date column put on the sheet but left out of
// this list would get an empty format; the match ignores case.
const QStringList kDates = {QStringLiteral("DataNascimento"), QStringLiteral("DataCasamento"),
                            QStringLiteral("DataBatismo"), QStringLiteral("DataAdmissao")};

// A caption and its value on one line of a section.
struct Cell {
    QString caption;
    QString field;
    double width;  // caption and value together, in millimetres
};

constexpr double kCaptionPoints = 7.5;
// Also the report's default size, so items that set no size of their own, such as the pastors'
// names, print like the values.
constexpr double kValuePoints = 8.5;

// Room for a caption in bold at kCaptionPoints, with a small gap before its value.
double captionWidth(const QString& caption) {
    // Must repeat the size and weight that addLine gives the caption: measured in a lighter or
    // smaller font, the width would come out too short and the caption would be cut or meet its
    // value.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(kCaptionPoints);
    font.setBold(true);
    return printedTextWidth(caption, font) + 1.5;
}

// Lays a line of cells from `x`, returns nothing: each cell is a bold
// caption followed by its value.
void addLine(Band& band, double x, double y, double height, const QList<Cell>& cells) {
    for (const Cell& cell : cells) {
        // A caption wider than its cell is held to the cell, so it can't run into the next one.
        const double cw = std::min(captionWidth(cell.caption), cell.width);
        band.add(ReportItem::text(cell.caption, QRectF(x, y, cw, height))
                     .bold()
                     .fontSize(kCaptionPoints));
        // An empty format leaves the value as the report prints it by default.
        const QString format = kDates.contains(cell.field, Qt::CaseInsensitive)
                                   ? QStringLiteral("dd/MM/yyyy")
                                   : QString();
        // The value takes what the caption leaves, less 0.8 mm to keep it off the next caption: a
        // 40 mm cell with a 15 mm caption gives the value 24.2 mm.
        band.add(
            ReportItem::field(cell.field, QRectF(x + cw, y, cell.width - cw - 0.8, height), format)
                .fontSize(kValuePoints));
        // Steps by the cell's whole width, not by what was printed, so the columns stay put
        // whatever the captions measure.
        x += cell.width;
    }
}

// Writes a section title with a rule across the width below it and returns the y for the section's
// first line. From y = 10 the title ends at 15, the rule lies at 15.2 and the lines start at 16.2.
double addSection(Band& band, double y, double width, const QString& title) {
    band.add(ReportItem::text(title, QRectF(0, y, width, 5)).bold().fontSize(9));
    band.add(ReportItem::line(QPointF(0, y + 5.2), QPointF(width, y + 5.2)));
    return y + 6.2;
}

}  // namespace

// The source is shared between this object and the report, so it lives as long as either needs it.
MemberSheets::MemberSheets(const QList<QVariantMap>& rows, const ChurchIdentity& church,
                           const SheetPastors& pastors, Layout layout)
    : rows_(std::make_shared<MemoryReportSource>(rows)) {
    report_ = std::make_unique<Report>(QStringLiteral("Ficha de Membro"));
    // Left, top, right, bottom: on A4 this leaves 190 mm of width and 282 mm of height, the
    // figures used in the examples below.
    report_->setMargins(QMarginsF(10, 5, 10, 10));
    QFont font = report_->defaultFont();
    font.setPointSizeF(kValuePoints);
    report_->setDefaultFont(font);
    report_->setSource(rows_);
    if (layout == Layout::FullPage)
        buildFullPage(church, pastors);
    else
        buildHalfPage(church, pastors);
}

// The fixed data go in the detail band; the family, the history and the signatures follow as child
// bands, so that a long text moves down what comes after it instead of printing over it.
void MemberSheets::buildFullPage(const ChurchIdentity& church, const SheetPastors& pastors) {
    Report& r = *report_;
    const double w = r.contentWidth();
    setSecretaryReportHeader(r, church, QString());
    // Each member on a page of its own.
    r.addGroup(QStringLiteral("Registro")).newPage = true;

    Band& sheet = r.detail();
    sheet.add(ReportItem::text(QStringLiteral("Ficha de Membro:"), QRectF(0, 0, 44, 8))
                  .bold()
                  .fontSize(11));
    sheet.add(
        ReportItem::field(QStringLiteral("Nome"), QRectF(44, 0, w - 44, 8)).bold().fontSize(14));

    const double line = 5.4;
    const double photoWidth = 34;
    // With 190 mm of width the general data get 152 mm.
    const double left = w - photoWidth - 4;  // the general data keep clear of the photo
    double y = addSection(sheet, 10, w, QStringLiteral("DADOS  GERAIS"));
    // Seven lines tall, as many as the general data below have, so the photo ends level with them.
    // A line added to that list needs the 7 changed too, or it would run on below the photo.
    sheet.add(ReportItem::pictureField(QStringLiteral("Foto"),
                                       QRectF(w - photoWidth, y, photoWidth, 7 * line))
                  .keepingAspect());
    // The shares of each line add up to 1, so its cells fill the width exactly: 0.55, 0.2 and 0.25
    // of 152 mm are 83.6, 30.4 and 38 mm. Raising one share means lowering another, or the line
    // runs under the photo.
    const QList<QList<Cell>> general = {
        {{QStringLiteral("Nome:"), QStringLiteral("NomeRegistro"), left * 0.55},
         {QStringLiteral("Sexo:"), QStringLiteral("Sexo"), left * 0.2},
         {QStringLiteral("Código:"), QStringLiteral("Codigo"), left * 0.25}},
        {{QStringLiteral("Data Nasc:"), QStringLiteral("DataNascimento"), left * 0.3},
         {QStringLiteral("Natural de:"), QStringLiteral("CidadeNasc"), left * 0.55},
         {QStringLiteral("UF:"), QStringLiteral("UFNasc"), left * 0.15}},
        {{QStringLiteral("Estado Civil:"), QStringLiteral("EstadoCivil"), left * 0.32},
         {QStringLiteral("Data Matrimônio:"), QStringLiteral("DataCasamento"), left * 0.3},
         {QStringLiteral("Conjugê:"), QStringLiteral("Conjuge"), left * 0.38}},
        {{QStringLiteral("Pai:"), QStringLiteral("Pai"), left * 0.5},
         {QStringLiteral("Mãe:"), QStringLiteral("Mae"), left * 0.5}},
        {{QStringLiteral("Fone:"), QStringLiteral("Fone"), left * 0.28},
         {QStringLiteral("Celular:"), QStringLiteral("Celular"), left * 0.28},
         {QStringLiteral("E-mail:"), QStringLiteral("Email"), left * 0.44}},
        {{QStringLiteral("Endereço:"), QStringLiteral("Endereco"), left * 0.62},
         {QStringLiteral("Bairro:"), QStringLiteral("Bairro"), left * 0.38}},
        {{QStringLiteral("Cidade:"), QStringLiteral("Cidade"), left * 0.5},
         {QStringLiteral("UF:"), QStringLiteral("UF"), left * 0.15},
         {QStringLiteral("Cód. Postal:"), QStringLiteral("Cep"), left * 0.35}},
    };
    for (const QList<Cell>& cells : general) {
        addLine(sheet, 0, y, line, cells);
        y += line;
    }

    // The seven lines of 5.4 mm took y from 16.2 to 54; the title goes in at 56 and the personal
    // data start at 62.2.
    y = addSection(sheet, y + 2, w, QStringLiteral("DADOS  PESSOAIS"));
    // Below the photo now, so the shares are of the whole width.
    const QList<QList<Cell>> personal = {
        {{QStringLiteral("Profissão:"), QStringLiteral("Profissao"), w * 0.5},
         {QStringLiteral("Formação Acadêmica:"), QStringLiteral("NivelEscolar"), w * 0.5}},
        {{QStringLiteral("Local Trabalho:"), QStringLiteral("LocalTrab"), w * 0.65},
         {QStringLiteral("Fone Com:"), QStringLiteral("FoneComercial"), w * 0.35}},
        {{QStringLiteral("CPF:"), QStringLiteral("CPF"), w * 0.4},
         {QStringLiteral("RG:"), QStringLiteral("Identidade"), w * 0.6}},
        {{QStringLiteral("Nacionalidade:"), QStringLiteral("Nacionalidade"), w * 0.34},
         {QStringLiteral("Topo Sanguineo:"), QStringLiteral("Sangue"), w * 0.26},
         {QStringLiteral("Titulo de Eleitor:"), QStringLiteral("TituloEleitor"), w * 0.4}},
    };
    for (const QList<Cell>& cells : personal) {
        addLine(sheet, 0, y, line, cells);
        y += line;
    }

    y = addSection(sheet, y + 2, w, QStringLiteral("DADOS  ECLESIÁSTICOS"));
    const QList<QList<Cell>> churchData = {
        {{QStringLiteral("Cadastro:"), QStringLiteral("Situacao1"), w * 0.4},
         {QStringLiteral("Situação:"), QStringLiteral("Situacao2"), w * 0.6}},
        {{QStringLiteral("Data Batismo:"), QStringLiteral("DataBatismo"), w * 0.35},
         {QStringLiteral("Pr. Oficiante:"), QStringLiteral("PrOficiante"), w * 0.65}},
        {{QStringLiteral("Data Admissão:"), QStringLiteral("DataAdmissao"), w * 0.28},
         {QStringLiteral("Admitido por:"), QStringLiteral("Admissao"), w * 0.36},
         {QStringLiteral("Observação:"), QStringLiteral("ObsAdm"), w * 0.36}},
        {{QStringLiteral("Função Eclesiástica p/ Credencial:"), QStringLiteral("Funcao1"), w * 0.6},
         {QStringLiteral("Sub Função:"), QStringLiteral("Funcao2"), w * 0.4}},
    };
    for (const QList<Cell>& cells : churchData) {
        addLine(sheet, 0, y, line, cells);
        y += line;
    }
    // The height comes from where the last line ended, with 1 mm to spare: 114.6 mm with the
    // present lines. It follows by itself when lines are added.
    sheet.setHeight(y + 1);

    // The family and the history grow with their texts.
    Band& family = sheet.addChild();
    // A child band counts y from its own top, hence the fresh start at 1.
    double fy = addSection(family, 1, w, QStringLiteral("FAMILIARES"));
    addLine(family, 0, fy, line,
            {{QStringLiteral("Líder da Família:"), QStringLiteral("Lider"), w}});
    // Starts one line tall and stretches to its text. It is the last item of its band, so nothing
    // lies beneath it for the growth to cover.
    family.add(ReportItem::field(QStringLiteral("Familia"), QRectF(0, fy + line, w, line))
                   .wrapped()
                   .stretching()
                   .fontSize(kValuePoints));
    // Height for one line of family text: 7.2 for the title, two lines of 5.4 and 1 mm to spare
    // make 19 mm.
    family.setHeight(fy + 2 * line + 1);

    Band& history = sheet.addChild();
    const double hy = addSection(history, 1, w, QStringLiteral("HISTÓRICO"));
    history.add(ReportItem::field(QStringLiteral("Historico"), QRectF(0, hy, w, line))
                    .wrapped()
                    .stretching()
                    .fontSize(kValuePoints));
    history.setHeight(hy + line + 1);

    // Comes after the two stretching bands, so it prints below however much they have grown.
    Band& signatures = sheet.addChild();
    signatures.add(
        ReportItem::text(QStringLiteral("Pastor"), QRectF(0, 2, w, 5)).bold().fontSize(9));
    // Each signature rule is set in 10 mm from the ends of its half: 10 to 85 and 105 to 180 on a
    // 190 mm width.
    signatures.add(ReportItem::line(QPointF(10, 16), QPointF(w / 2 - 10, 16)));
    signatures.add(ReportItem::line(QPointF(w / 2 + 10, 16), QPointF(w - 10, 16)));
    // Centred under its rule and wrapped, with 10 mm of height for the name and the function on
    // its second line.
    signatures.add(ReportItem::text(pastors.first, QRectF(0, 17, w / 2, 10))
                       .wrapped()
                       .aligned(Qt::AlignHCenter | Qt::AlignTop));
    signatures.add(ReportItem::text(pastors.second, QRectF(w / 2, 17, w / 2, 10))
                       .wrapped()
                       .aligned(Qt::AlignHCenter | Qt::AlignTop));
    signatures.setHeight(28);
}

// Everything goes in one band of fixed height, since the two sheets share a page and neither may
// grow into the other. Texts of unknown length get boxes of a set size instead of stretching.
void MemberSheets::buildHalfPage(const ChurchIdentity& church, const SheetPastors& pastors) {
    Report& r = *report_;
    const double w = r.contentWidth();
    // Half of 282 mm is 141 mm for each sheet.
    const double half = r.contentHeight() / 2;
    // Two sheets to a page, each with the compact header of its own.
    LabelLayout labels;
    // The sheets are laid as labels, one column by two rows, which makes the report place two
    // records on a page without any grouping.
    labels.columns = 1;
    labels.rows = 2;
    labels.labelHeight = half;
    r.setLabelLayout(labels);

    Band& sheet = r.detail();
    SecretaryHeaderOptions compact;
    compact.compact = true;
    // Put in the detail band and not at the head of the page, so that the lower sheet has a header
    // too. The returned y is where the sheet's own content may start.
    double y = addSecretaryHeader(sheet, w, church, QString(), compact);
    sheet.add(ReportItem::text(QStringLiteral("Ficha de Membro:"), QRectF(0, y, 40, 6))
                  .bold()
                  .fontSize(10));
    sheet.add(
        ReportItem::field(QStringLiteral("Nome"), QRectF(40, y, w - 40, 6)).bold().fontSize(12));
    y += 6.5;

    const double line = 4.4;
    const double photoWidth = 24;
    const double left = w - photoWidth - 3;
    // Six lines tall, matching the first six lines below, the ones measured by `left`. The later
    // ones pass under the photo and use the whole width; moving a line across that border means
    // changing its measure as well.
    sheet.add(ReportItem::pictureField(QStringLiteral("Foto"),
                                       QRectF(w - photoWidth, y, photoWidth, 6 * line))
                  .keepingAspect());
    // Here too the shares of each line add up to 1. The twelve lines of 4.4 mm take 52.8 mm, and
    // each line added takes its height from the boxes below.
    const QList<QList<Cell>> lines = {
        {{QStringLiteral("Nome:"), QStringLiteral("NomeRegistro"), left * 0.42},
         {QStringLiteral("Sexo:"), QStringLiteral("Sexo"), left * 0.17},
         {QStringLiteral("Código:"), QStringLiteral("Codigo"), left * 0.15},
         {QStringLiteral("Data Nasc:"), QStringLiteral("DataNascimento"), left * 0.26}},
        {{QStringLiteral("Natural de:"), QStringLiteral("CidadeNasc"), left * 0.34},
         {QStringLiteral("UF:"), QStringLiteral("UFNasc"), left * 0.1},
         {QStringLiteral("Estado Civil:"), QStringLiteral("EstadoCivil"), left * 0.28},
         {QStringLiteral("Data Matrimônio:"), QStringLiteral("DataCasamento"), left * 0.28}},
        {{QStringLiteral("Conjugê:"), QStringLiteral("Conjuge"), left * 0.34},
         {QStringLiteral("Pai:"), QStringLiteral("Pai"), left * 0.33},
         {QStringLiteral("Mãe:"), QStringLiteral("Mae"), left * 0.33}},
        {{QStringLiteral("Fone:"), QStringLiteral("Fone"), left * 0.25},
         {QStringLiteral("Celular:"), QStringLiteral("Celular"), left * 0.25},
         {QStringLiteral("E-mail:"), QStringLiteral("Email"), left * 0.5}},
        {{QStringLiteral("Endereço:"), QStringLiteral("Endereco"), left * 0.5},
         {QStringLiteral("Bairro:"), QStringLiteral("Bairro"), left * 0.5}},
        {{QStringLiteral("Cidade:"), QStringLiteral("Cidade"), left * 0.45},
         {QStringLiteral("UF:"), QStringLiteral("UF"), left * 0.15},
         {QStringLiteral("Cód. Postal:"), QStringLiteral("Cep"), left * 0.4}},
        {{QStringLiteral("Profissão:"), QStringLiteral("Profissao"), w * 0.3},
         {QStringLiteral("Formação Acadêmica:"), QStringLiteral("NivelEscolar"), w * 0.35},
         {QStringLiteral("Local Trabalho:"), QStringLiteral("LocalTrab"), w * 0.35}},
        {{QStringLiteral("Fone Com:"), QStringLiteral("FoneComercial"), w * 0.22},
         {QStringLiteral("CPF:"), QStringLiteral("CPF"), w * 0.22},
         {QStringLiteral("RG:"), QStringLiteral("Identidade"), w * 0.22},
         {QStringLiteral("Nacionalidade:"), QStringLiteral("Nacionalidade"), w * 0.34}},
        {{QStringLiteral("Topo Sanguineo:"), QStringLiteral("Sangue"), w * 0.25},
         {QStringLiteral("Titulo de Eleitor:"), QStringLiteral("TituloEleitor"), w * 0.4},
         {QStringLiteral("Cadastro:"), QStringLiteral("Situacao1"), w * 0.35}},
        {{QStringLiteral("Situação:"), QStringLiteral("Situacao2"), w * 0.3},
         {QStringLiteral("Data Batismo:"), QStringLiteral("DataBatismo"), w * 0.25},
         {QStringLiteral("Pr. Oficiante:"), QStringLiteral("PrOficiante"), w * 0.45}},
        {{QStringLiteral("Data Admissão:"), QStringLiteral("DataAdmissao"), w * 0.25},
         {QStringLiteral("Admitido por:"), QStringLiteral("Admissao"), w * 0.35},
         {QStringLiteral("Observação:"), QStringLiteral("ObsAdm"), w * 0.4}},
        {{QStringLiteral("Função Eclesiástica p/ Credencial:"), QStringLiteral("Funcao1"), w * 0.6},
         {QStringLiteral("Sub Função:"), QStringLiteral("Funcao2"), w * 0.4}},
    };
    for (const QList<Cell>& cells : lines) {
        addLine(sheet, 0, y, line, cells);
        y += line;
    }

    // The family and the history side by side, in boxes that fill the sheet.
    y += 1.5;
    const double pastorsHeight = 19;
    // The boxes get what is left after the pastors' part and 2 mm, but at least 12 mm. With a half
    // of 141 mm and y at 85 that is 35 mm. The 19 mm also cover the 4.8 mm of box titles, so the
    // names end 2.2 mm above the sheet's edge.
    const double boxHeight = std::max(12.0, half - y - pastorsHeight - 2);
    // Takes 1.5 mm off each side of the middle, a gap of 3 mm: on 190 mm the boxes run from 0 to
    // 93.5 and from 96.5 to 190.
    const double boxWidth = w / 2 - 1.5;
    sheet.add(ReportItem::text(QStringLiteral("FAMILIARES"), QRectF(0, y, boxWidth, 4.5))
                  .bold()
                  .fontSize(8.5));
    sheet.add(ReportItem::text(QStringLiteral("HISTÓRICO"), QRectF(w / 2 + 1.5, y, boxWidth, 4.5))
                  .bold()
                  .fontSize(8.5));
    y += 4.8;
    sheet.add(ReportItem::box(QRectF(0, y, boxWidth, boxHeight)));
    sheet.add(ReportItem::box(QRectF(w / 2 + 1.5, y, boxWidth, boxHeight)));
    // Set in 1 mm from the box on both sides, hence the 2 mm off the width.
    addLine(sheet, 1, y + 0.5, line,
            {{QStringLiteral("Líder da Família:"), QStringLiteral("Lider"), boxWidth - 2}});
    // Begins under the leader's line and stops 0.5 mm above the bottom of the box. It is aligned
    // to the top so that a short text starts right below the leader.
    sheet.add(ReportItem::field(QStringLiteral("Familia"),
                                QRectF(1, y + line + 0.5, boxWidth - 2, boxHeight - line - 1))
                  .wrapped()
                  .aligned(Qt::AlignLeft | Qt::AlignTop)
                  .fontSize(7.5));
    // No leader's line here, so the history has the whole height of its box.
    sheet.add(ReportItem::field(QStringLiteral("Historico"),
                                QRectF(w / 2 + 2.5, y + 0.5, boxWidth - 2, boxHeight - 1))
                  .wrapped()
                  .aligned(Qt::AlignLeft | Qt::AlignTop)
                  .fontSize(7.5));
    y += boxHeight + 1;
    sheet.add(ReportItem::text(pastors.first, QRectF(0, y + 4, w / 2, 9))
                  .wrapped()
                  .aligned(Qt::AlignHCenter | Qt::AlignTop));
    sheet.add(ReportItem::text(pastors.second, QRectF(w / 2, y + 4, w / 2, 9))
                  .wrapped()
                  .aligned(Qt::AlignHCenter | Qt::AlignTop));
    // Half a millimetre above the names, which start at y + 4.
    sheet.add(ReportItem::line(QPointF(10, y + 3.5), QPointF(w / 2 - 10, y + 3.5)));
    sheet.add(ReportItem::line(QPointF(w / 2 + 10, y + 3.5), QPointF(w - 10, y + 3.5)));
    // The same height as the label, whatever y was reached, so the second sheet starts exactly at
    // the middle of the page.
    sheet.setHeight(half);
}
