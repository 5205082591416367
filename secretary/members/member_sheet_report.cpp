#include "members/member_sheet_report.h"

#include "database/tab.h"
#include "members/family_rules.h"
#include "members/report_church.h"
#include "members/report_rows.h"

#include "data/database.h"
#include "data/dataset.h"
#include "report/secretary_report_header.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Members read per statement, so that any number of sheets keeps within
// the engines' limits on parameters.
constexpr int kChunk = 400;

const QString kSheetSql = QStringLiteral(
    "Select m.Registro, m.Nome, m.Codigo, m.Foto, m.DataNascimento, m.DataCasamento, "
    "m.Conjuge, m.Pai, m.Mae, m.Fone, m.Celular, m.Email, m.Endereco, m.Cep, m.LocalTrab, "
    "m.FoneComercial, m.CPF, m.Identidade, m.TituloEleitor, m.DataBatismo, m.PrOficiante, "
    "m.DataAdmissao, m.ObsAdm, m.Historico, m.CdFamilia, sx.Nome As Sexo, "
    "cn.Nome As CidadeNasc, cn.UF As UFNasc, ec.Nome As EstadoCivil, b.Nome As Bairro, "
    "c.Nome As Cidade, c.UF As UF, p.Nome As Profissao, ne.Nome As NivelEscolar, "
    "na.Nome As Nacionalidade, sg.Nome As Sangue, s1.Nome As Situacao1, s2.Nome As Situacao2, "
    "ad.Nome As Admissao, f1.Nome As Funcao1, f2.Nome As Funcao2 "
    "From Membros m "
    "Left Join Sexo sx On sx.Cod = m.CdSexo "
    "Left Join Cidade cn On cn.Cod = m.CdCidadeNasc "
    "Left Join EstadoCivil ec On ec.Cod = m.CdEstadoCivil "
    "Left Join Bairro b On b.Cod = m.CdBairro "
    "Left Join Cidade c On c.Cod = m.CdCidade "
    "Left Join Profissao p On p.Cod = m.CdProfissao "
    "Left Join NivelEscolar ne On ne.Cod = m.CdNivelEscolar "
    "Left Join Nacionalidade na On na.Cod = m.CdNacionalidade "
    "Left Join Sangue sg On sg.Cod = m.CdSangue "
    "Left Join SituEclesia1 s1 On s1.Cod = m.CdSituEcl1 "
    "Left Join SituEclesia2 s2 On s2.Cod = m.CdSituEcl2 "
    "Left Join Admissao ad On ad.Cod = m.CdAdm "
    "Left Join FuncEcles1 f1 On f1.Cod = m.CdFuncEcl1 "
    "Left Join FuncEcles2 f2 On f2.Cod = m.CdFuncEcl2 "
    "Where m.Registro In (%1)");

const QStringList kDates = {QStringLiteral("DataNascimento"), QStringLiteral("DataCasamento"),
                            QStringLiteral("DataBatismo"), QStringLiteral("DataAdmissao")};

// A caption and its value on one line of a section.
struct Cell {
    QString caption;
    QString field;
    double width;  // caption and value together, in millimetres
};

constexpr double kCaptionPoints = 7.5;
constexpr double kValuePoints = 8.5;

double captionWidth(const QString& caption) {
    return caption.size() * 1.55 + 2.0;
}

// Lays a line of cells from `x`, returns nothing: each cell is a bold
// caption followed by its value.
void addLine(Band& band, double x, double y, double height, const QList<Cell>& cells) {
    for (const Cell& cell : cells) {
        const double cw = std::min(captionWidth(cell.caption), cell.width);
        band.add(ReportItem::text(cell.caption, QRectF(x, y, cw, height))
                     .bold()
                     .fontSize(kCaptionPoints));
        const QString format = kDates.contains(cell.field, Qt::CaseInsensitive)
                                   ? QStringLiteral("dd/MM/yyyy")
                                   : QString();
        band.add(
            ReportItem::field(cell.field, QRectF(x + cw, y, cell.width - cw - 0.8, height), format)
                .fontSize(kValuePoints));
        x += cell.width;
    }
}

double addSection(Band& band, double y, double width, const QString& title) {
    band.add(ReportItem::text(title, QRectF(0, y, width, 5)).bold().fontSize(9));
    band.add(ReportItem::line(QPointF(0, y + 5.2), QPointF(width, y + 5.2)));
    return y + 6.2;
}

QString pastorText(const Dataset& orvel, const char* name, const char* function) {
    if (!orvel.isOpen() || orvel.isEmpty())
        return QString();
    const QString who = orvel.text(QString::fromLatin1(name));
    const QString what = orvel.text(QString::fromLatin1(function));
    return what.isEmpty() ? who : who + QLatin1Char('\n') + what;
}

}  // namespace

MemberSheets::MemberSheets(TTab& tab, const QVariantList& registros, Layout layout) {
    loadRows(tab, registros);
    report_ = std::make_unique<Report>(QStringLiteral("Ficha de Membro"));
    report_->setMargins(QMarginsF(10, 5, 10, 10));
    QFont font = report_->defaultFont();
    font.setPointSizeF(kValuePoints);
    report_->setDefaultFont(font);
    report_->setSource(rows_);
    if (layout == Layout::FullPage)
        buildFullPage(tab);
    else
        buildHalfPage(tab);
}

QString MemberSheets::familyText(Database& db, const QVariant& cdFamilia) {
    const QVariant family = familyrules::familyOf(cdFamilia);
    if (family.toLongLong() < 0)
        return QString();
    const auto join = [](QSqlQuery q) {
        QString text;
        while (q.next())
            text += q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString() +
                    QStringLiteral(" / ");
        return text;
    };
    QString text = join(db.exec(
        QStringLiteral("Select m.Nome, p.Nome From Membros m Left Join Parentesco p On p.Cod = "
                       "m.CdParentesco Where m.CdFamilia = ? Order by zv_fold(m.Nome), m.Nome"),
        {family}));
    const QString relatives = join(db.exec(
        QStringLiteral("Select f.Nome, p.Nome From FamiliaExtra f Left Join Parentesco p On "
                       "p.Cod = f.CdParentesco Where f.CdFamilia = ? Order by zv_fold(f.Nome), "
                       "f.Nome"),
        {family}));
    if (!relatives.isEmpty())
        text += QStringLiteral("\nOutros Familiares:\n") + relatives;
    return text;
}

void MemberSheets::loadRows(TTab& tab, const QVariantList& registros) {
    Database& db = tab.db();
    QHash<qint64, QVariantMap> byNumber;
    for (int start = 0; start < registros.size(); start += kChunk) {
        const QVariantList chunk = registros.mid(start, kChunk);
        QStringList marks;
        for (int i = 0; i < chunk.size(); ++i)
            marks << QStringLiteral("?");
        const auto rows =
            reportRows(db, kSheetSql.arg(marks.join(QLatin1Char(','))), chunk, kDates);
        const int registro = rows->fieldIndex(QStringLiteral("Registro"));
        for (int r = 0; r < rows->rowCount(); ++r) {
            QVariantMap row;
            for (const char* name :
                 {"Registro",      "Nome",         "Codigo",     "Foto",          "DataNascimento",
                  "DataCasamento", "Conjuge",      "Pai",        "Mae",           "Fone",
                  "Celular",       "Email",        "Endereco",   "Cep",           "LocalTrab",
                  "FoneComercial", "CPF",          "Identidade", "TituloEleitor", "DataBatismo",
                  "PrOficiante",   "DataAdmissao", "ObsAdm",     "Historico",     "CdFamilia",
                  "Sexo",          "CidadeNasc",   "UFNasc",     "EstadoCivil",   "Bairro",
                  "Cidade",        "UF",           "Profissao",  "NivelEscolar",  "Nacionalidade",
                  "Sangue",        "Situacao1",    "Situacao2",  "Admissao",      "Funcao1",
                  "Funcao2"}) {
                const QString field = QString::fromLatin1(name);
                row.insert(field, rows->value(r, field));
            }
            const QVariant cd = row.value(QStringLiteral("CdFamilia"));
            row.insert(QStringLiteral("Lider"),
                       familyrules::leaderName(db, familyrules::familyOf(cd)));
            row.insert(QStringLiteral("Familia"), familyText(db, cd));
            row.insert(QStringLiteral("NomeRegistro"),
                       QStringLiteral("%1 - %2")
                           .arg(rows->valueAt(r, registro).toLongLong(), 4, 10, QLatin1Char('0'))
                           .arg(row.value(QStringLiteral("Nome")).toString()));
            byNumber.insert(rows->valueAt(r, registro).toLongLong(), row);
        }
    }
    rows_ = std::make_shared<MemoryReportSource>();
    for (const QVariant& registro : registros) {
        const auto it = byNumber.constFind(registro.toLongLong());
        if (it != byNumber.constEnd())
            rows_->appendRow(*it);
    }
}

void MemberSheets::buildFullPage(TTab& tab) {
    Report& r = *report_;
    const double w = r.contentWidth();
    setSecretaryReportHeader(r, reportChurch(*tab.TbOrvel), QString());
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
    const double left = w - photoWidth - 4;  // the general data keep clear of the photo
    double y = addSection(sheet, 10, w, QStringLiteral("DADOS  GERAIS"));
    sheet.add(ReportItem::pictureField(QStringLiteral("Foto"),
                                       QRectF(w - photoWidth, y, photoWidth, 7 * line))
                  .keepingAspect());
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

    y = addSection(sheet, y + 2, w, QStringLiteral("DADOS  PESSOAIS"));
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
    const QList<QList<Cell>> church = {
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
    for (const QList<Cell>& cells : church) {
        addLine(sheet, 0, y, line, cells);
        y += line;
    }
    sheet.setHeight(y + 1);

    // The family and the history grow with their texts.
    Band& family = sheet.addChild();
    double fy = addSection(family, 1, w, QStringLiteral("FAMILIARES"));
    addLine(family, 0, fy, line,
            {{QStringLiteral("Líder da Família:"), QStringLiteral("Lider"), w}});
    family.add(ReportItem::field(QStringLiteral("Familia"), QRectF(0, fy + line, w, line))
                   .wrapped()
                   .stretching()
                   .fontSize(kValuePoints));
    family.setHeight(fy + 2 * line + 1);

    Band& history = sheet.addChild();
    const double hy = addSection(history, 1, w, QStringLiteral("HISTÓRICO"));
    history.add(ReportItem::field(QStringLiteral("Historico"), QRectF(0, hy, w, line))
                    .wrapped()
                    .stretching()
                    .fontSize(kValuePoints));
    history.setHeight(hy + line + 1);

    Band& pastors = sheet.addChild();
    const Dataset& orvel = *tab.TbOrvel;
    pastors.add(ReportItem::text(QStringLiteral("Pastor"), QRectF(0, 2, w, 5)).bold().fontSize(9));
    pastors.add(ReportItem::line(QPointF(10, 16), QPointF(w / 2 - 10, 16)));
    pastors.add(ReportItem::line(QPointF(w / 2 + 10, 16), QPointF(w - 10, 16)));
    pastors.add(ReportItem::text(pastorText(orvel, "Pastor", "FunPst"), QRectF(0, 17, w / 2, 10))
                    .wrapped()
                    .aligned(Qt::AlignHCenter | Qt::AlignTop));
    pastors.add(
        ReportItem::text(pastorText(orvel, "Pastor2", "FunPst2"), QRectF(w / 2, 17, w / 2, 10))
            .wrapped()
            .aligned(Qt::AlignHCenter | Qt::AlignTop));
    pastors.setHeight(28);
}

void MemberSheets::buildHalfPage(TTab& tab) {
    Report& r = *report_;
    const double w = r.contentWidth();
    const double half = r.contentHeight() / 2;
    // Two sheets to a page, each with the compact header of its own.
    LabelLayout labels;
    labels.columns = 1;
    labels.rows = 2;
    labels.labelHeight = half;
    r.setLabelLayout(labels);

    Band& sheet = r.detail();
    SecretaryHeaderOptions compact;
    compact.compact = true;
    double y = addSecretaryHeader(sheet, w, reportChurch(*tab.TbOrvel), QString(), compact);
    sheet.add(ReportItem::text(QStringLiteral("Ficha de Membro:"), QRectF(0, y, 40, 6))
                  .bold()
                  .fontSize(10));
    sheet.add(
        ReportItem::field(QStringLiteral("Nome"), QRectF(40, y, w - 40, 6)).bold().fontSize(12));
    y += 6.5;

    const double line = 4.4;
    const double photoWidth = 24;
    const double left = w - photoWidth - 3;
    sheet.add(ReportItem::pictureField(QStringLiteral("Foto"),
                                       QRectF(w - photoWidth, y, photoWidth, 6 * line))
                  .keepingAspect());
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
    const double boxHeight = std::max(12.0, half - y - pastorsHeight - 2);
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
    addLine(sheet, 1, y + 0.5, line,
            {{QStringLiteral("Líder da Família:"), QStringLiteral("Lider"), boxWidth - 2}});
    sheet.add(ReportItem::field(QStringLiteral("Familia"),
                                QRectF(1, y + line + 0.5, boxWidth - 2, boxHeight - line - 1))
                  .wrapped()
                  .aligned(Qt::AlignLeft | Qt::AlignTop)
                  .fontSize(7.5));
    sheet.add(ReportItem::field(QStringLiteral("Historico"),
                                QRectF(w / 2 + 2.5, y + 0.5, boxWidth - 2, boxHeight - 1))
                  .wrapped()
                  .aligned(Qt::AlignLeft | Qt::AlignTop)
                  .fontSize(7.5));
    y += boxHeight + 1;
    const Dataset& orvel = *tab.TbOrvel;
    sheet.add(ReportItem::text(pastorText(orvel, "Pastor", "FunPst"), QRectF(0, y + 4, w / 2, 9))
                  .wrapped()
                  .aligned(Qt::AlignHCenter | Qt::AlignTop));
    sheet.add(
        ReportItem::text(pastorText(orvel, "Pastor2", "FunPst2"), QRectF(w / 2, y + 4, w / 2, 9))
            .wrapped()
            .aligned(Qt::AlignHCenter | Qt::AlignTop));
    sheet.add(ReportItem::line(QPointF(10, y + 3.5), QPointF(w / 2 - 10, y + 3.5)));
    sheet.add(ReportItem::line(QPointF(w / 2 + 10, y + 3.5), QPointF(w - 10, y + 3.5)));
    sheet.setHeight(half);
}
