/*
 * Lays out the printed sheets of cells and classes. Each sheet read from the database becomes one
 * row of an in-memory source, and grouping on the row's index starts a page per group. The detail
 * band holds the group's block and the column captions; two sub-details below it list the people,
 * participants before friends. The block helpers work top down: each takes the y where it starts
 * and returns the y where the next part may start. Field names in the bands must match the keys of
 * the rows, which come partly from the sheet's group map and partly from values added here.
 */
#include "cells/group_sheet_report.h"

#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "ui/picture_file.h"

#include <QDate>

namespace {

// Height of a line of text and also the step from one row to the next, so the blocks grow with it.
constexpr double kLine = 5.5;
// Width shared by every layout here: two halves of 95, or 110 for the name and five weeks of 16,
// both make 190. Those positions are written out as numbers, so changing this constant alone does
// not move them.
constexpr double kWidth = 190;

const QString kBoxes = QStringLiteral("(     )");

// A null or unreadable date gives an empty string, so a group with no closing date prints a blank
// beside its caption.
QString dateText(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A caption in bold with its field beside it.
void labelled(Band& band, const QString& caption, const QString& field, double x, double y,
              double width, double captionWidth = 0) {
    // Without a given width the caption's is estimated from its length: "Nome Célula" has 11
    // characters, so 6 + 11 * 1.9 = 26.9, and in a width of 95 the field keeps the other 68.1. The
    // colon is not counted; the fixed 6 leaves room for it.
    const double cw = captionWidth > 0 ? captionWidth : 6 + caption.size() * 1.9;
    band.add(ReportItem::text(caption + QLatin1Char(':'), {x, y, cw, kLine}).bold());
    band.add(ReportItem::field(field, {x + cw, y, width - cw, kLine}));
}

// The group's block of the lists: which group, who leads it, where it meets.
double addListBlock(Band& band, const GroupModel& m, double y) {
    // Cells take four rows and classes three. Starting at y = 1, the last row stands at 17.5 for
    // cells and at 12 for classes, so the column captions begin at 25 or 19.5.
    if (m.isCells()) {
        labelled(band, QStringLiteral("Nome Célula"), QStringLiteral("Nome"), 0, y, 95);
        labelled(band, QStringLiteral("Líder"), QStringLiteral("Lider 1"), 95, y, 95);
        y += kLine;
        labelled(band, QStringLiteral("Anfitrião"), QStringLiteral("Anfitrião"), 0, y, 95);
        labelled(band, QStringLiteral("Telefone"), QStringLiteral("FoneAnfitriao"), 95, y, 95);
        y += kLine;
        labelled(band, QStringLiteral("Endereço"), QStringLiteral("Endereco"), 0, y, kWidth);
        y += kLine;
        labelled(band, QStringLiteral("Bairro"), QStringLiteral("Bairro"), 0, y, 95);
        labelled(band, QStringLiteral("Cidade"), QStringLiteral("Cidade"), 95, y, 95);
    } else {
        labelled(band, QStringLiteral("Nome Classe"), QStringLiteral("Nome"), 0, y, 95);
        labelled(band, QStringLiteral("Classificação"), QStringLiteral("Tipo"), 95, y, 95);
        y += kLine;
        labelled(band, QStringLiteral("Líder 1"), QStringLiteral("Lider 1"), 0, y, 95);
        labelled(band, QStringLiteral("Lider 2"), QStringLiteral("Lider 2"), 95, y, 95);
        y += kLine;
        labelled(band, QStringLiteral("Lider 3"), QStringLiteral("Lider 3"), 0, y, 95);
        labelled(band, QStringLiteral("Lider 4"), QStringLiteral("Lider 4"), 95, y, 95);
    }
    // y still points at the last row here, so its height is added together with a gap of 2.
    return y + kLine + 2;
}

// The full record of the group: name and sheet caption, rows of fields, then photo and notes side
// by side, and the heading of the people's list. Everything hangs on the running y, so a row added
// to either model pushes the rest down without other changes.
double addFichaBlock(Band& band, const GroupModel& m, double y) {
    band.add(ReportItem::field(QStringLiteral("Nome"), {0, y, 130, 9}).bold().fontSize(16));
    band.add(ReportItem::text(m.fichaCaption(), {130, y, 60, 9})
                 .bold()
                 .fontSize(12)
                 .aligned(Qt::AlignRight | Qt::AlignVCenter));
    y += 11;
    // Splits the width evenly among the given fields and moves y, captured by reference, to the
    // next row. Three fields get 63.3 each, two get 95, and a single one the whole 190.
    auto row = [&](std::initializer_list<std::pair<QString, QString>> fields) {
        const double w = kWidth / double(fields.size());
        double x = 0;
        for (const auto& [caption, field] : fields) {
            labelled(band, caption, field, x, y, w);
            x += w;
        }
        y += kLine;
    };
    const QString tipo =
        m.isCells() ? QStringLiteral("Tipo de Célula") : QStringLiteral("Tipo de Classe");
    if (m.isCells()) {
        row({{QStringLiteral("Anfitrião"), QStringLiteral("Anfitrião")},
             {tipo, QStringLiteral("Tipo")},
             {QStringLiteral("Código"), QStringLiteral("Codigo")}});
        row({{QStringLiteral("Endereço"), QStringLiteral("Endereco")}});
        row({{QStringLiteral("Bairro"), QStringLiteral("Bairro")},
             {QStringLiteral("Cidade"), QStringLiteral("Cidade")},
             {QStringLiteral("UF"), QStringLiteral("UF")}});
        row({{QStringLiteral("Lider 1"), QStringLiteral("Lider 1")},
             {QStringLiteral("Lider 2"), QStringLiteral("Lider 2")}});
        row({{QStringLiteral("Lider 3"), QStringLiteral("Lider 3")},
             {QStringLiteral("Secretário(a)"), QStringLiteral("Secretario(a)")}});
        row({{QStringLiteral("Tesoureiro(a)"), QStringLiteral("Tesoureiro(a)")},
             {QStringLiteral("Data Criação"), QStringLiteral("Criacao")},
             {QStringLiteral("Data Encerramento"), QStringLiteral("Encerramento")}});
    } else {
        row({{tipo, QStringLiteral("Tipo")}, {QStringLiteral("Código"), QStringLiteral("Codigo")}});
        row({{QStringLiteral("Lider 1"), QStringLiteral("Lider 1")},
             {QStringLiteral("Lider 2"), QStringLiteral("Lider 2")}});
        row({{QStringLiteral("Lider 3"), QStringLiteral("Lider 3")},
             {QStringLiteral("Lider 4"), QStringLiteral("Lider 4")}});
        row({{QStringLiteral("Data Criação"), QStringLiteral("Criacao")},
             {QStringLiteral("Data Encerramento"), QStringLiteral("Encerramento")}});
    }
    y += 2;
    band.add(ReportItem::text(QStringLiteral("Foto do Grupo"), {0, y, 70, kLine}).bold());
    band.add(ReportItem::text(QStringLiteral("Observações"), {75, y, 115, kLine}).bold());
    y += kLine;
    // The picture is loaded from the resolved path under "FotoArquivo", while "Foto" keeps the
    // value as stored. Both this box and the notes are 50 high, and the step of 51 below clears
    // them.
    band.add(
        ReportItem::pictureField(QStringLiteral("FotoArquivo"), {0, y, 70, 50}).keepingAspect());
    band.add(ReportItem::richTextField(QStringLiteral("Obs"), {75, y, 115, 50}));
    y += 51;
    // Only cells print the stored photo value as small text under the picture; this line makes
    // their block one row taller.
    if (m.isCells()) {
        band.add(ReportItem::field(QStringLiteral("Foto"), {0, y, 190, kLine}).fontSize(7));
        y += kLine;
    }
    y += 2;
    band.add(ReportItem::text(QStringLiteral("LISTA DE PARTICIPANTES"), {0, y, kWidth, 7})
                 .bold()
                 .fontSize(11));
    // Steps past the heading, which is 7 high, plus a gap of 1. Starting from y = 1, this gives
    // 119 for cells, with six rows of fields, and 102.5 for classes, with four.
    return y + 8;
}

// Captions the columns that addPersonLine fills, so the x positions and widths of the two must be
// changed together.
void addColumnCaptions(Band& band, const GroupModel& m, GroupSheetKind kind, double y) {
    switch (kind) {
        case GroupSheetKind::RollCall:
        case GroupSheetKind::MeetingRollCall: {
            // The key to the marks stands beside "Nome", clear of it.
            band.add(ReportItem::text(QStringLiteral("Nome"), {0, y, 34, kLine}).bold());
            band.add(ReportItem::text(QStringLiteral("( P: Presente, F: Falta, J: Justificou )"),
                                      {35, y, 75, kLine})
                         .fontSize(7));
            // The five weeks start at 110, 126, 142, 158 and 174, and the last one ends at 190,
            // the full width.
            for (int week = 0; week < 5; ++week)
                band.add(ReportItem::text(QStringLiteral("%1ª Sem").arg(week + 1),
                                          {110 + week * 16.0, y, 16, kLine})
                             .bold()
                             .aligned(Qt::AlignCenter));
            break;
        }
        // The three sheets share the same columns; the ficha has fixed captions, while the
        // participants' lists take theirs from the model.
        case GroupSheetKind::Ficha:
        case GroupSheetKind::Participants1:
        case GroupSheetKind::Participants2:
            band.add(ReportItem::text(kind == GroupSheetKind::Ficha ? QStringLiteral("Nome")
                                                                    : m.participantsNameCaption,
                                      {0, y, 110, kLine})
                         .bold());
            band.add(ReportItem::text(
                         kind == GroupSheetKind::Ficha ? QStringLiteral("Fone") : m.phoneCaption,
                         {110, y, 40, kLine})
                         .bold());
            band.add(ReportItem::text(QStringLiteral("Celular"), {150, y, 40, kLine}).bold());
            break;
    }
    // The rule lies half a unit under the captions; the height of the detail band is reckoned from
    // this same y.
    band.add(ReportItem::line({0, y + kLine + 0.5}, {kWidth, y + kLine + 0.5}));
}

// One person's line(s); friends in italics.
void addPersonLine(Band& band, GroupSheetKind kind, bool italic) {
    // Wraps each item so that one flag sets the style of the whole line.
    auto item = [italic](ReportItem i) { return std::move(i.italic(italic)); };
    if (kind == GroupSheetKind::RollCall || kind == GroupSheetKind::MeetingRollCall) {
        // The name stops at 108, which leaves a gap of 2 before the first box at 110.
        band.add(item(ReportItem::field(QStringLiteral("Nome"), {0, 0, 108, kLine})));
        for (int week = 0; week < 5; ++week)
            band.add(item(ReportItem::text(kBoxes, {110 + week * 16.0, 0, 16, kLine})
                              .aligned(Qt::AlignCenter)));
        return;
    }
    band.add(item(ReportItem::field(QStringLiteral("Nome"), {0, 0, 110, kLine})));
    band.add(item(ReportItem::field(QStringLiteral("Fone"), {110, 0, 40, kLine})));
    band.add(item(ReportItem::field(QStringLiteral("Celular"), {150, 0, 40, kLine})));
    // The second list adds a line below the first, indented by 5, with the address and district
    // joined into one text.
    if (kind == GroupSheetKind::Participants2) {
        band.add(item(ReportItem::computed(
            [](const ReportContext& c) {
                const QString address = c.value(QStringLiteral("Endereco")).toString();
                const QString district = c.value(QStringLiteral("Bairro")).toString();
                // "Rua A" with district "Centro" gives "Rua A - Centro"; without a district the
                // separator is left out too.
                return district.isEmpty() ? address : address + QStringLiteral(" - ") + district;
            },
            {5, kLine, 185, kLine})));
    }
}

// Picks the participants or the friends out of a sheet, keeping their order. It builds a new
// source at each call, and a sheet with nobody of that sort gives a source without rows.
std::shared_ptr<const ReportSource> peopleOf(const groupsheet::Sheet& sheet, bool friends) {
    auto rows = std::make_shared<MemoryReportSource>(
        QStringList{QStringLiteral("Nome"), QStringLiteral("Fone"), QStringLiteral("Celular"),
                    QStringLiteral("Endereco"), QStringLiteral("Bairro")},
        QList<QVariantList>{});
    for (const groupsheet::Person& p : sheet.people) {
        // Values go in by position, so their order must follow the column names declared above.
        if (p.isFriend == friends)
            rows->appendRow(QVariantList{p.name, p.phone, p.mobile, p.address, p.district});
    }
    return rows;
}

QString titleOf(const GroupModel& m, GroupSheetKind kind) {
    switch (kind) {
        case GroupSheetKind::Ficha:
            return m.fichaCaption();
        case GroupSheetKind::RollCall:
        case GroupSheetKind::MeetingRollCall:
            return m.rollCallHeading;
        case GroupSheetKind::Participants1:
        case GroupSheetKind::Participants2:
            return m.participantsHeading;
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return QString();
}

}  // namespace

// Builds the whole report from sheets already read; nothing here queries the database. With no
// sheets the source is empty, and the totals below fall back to zero.
std::unique_ptr<Report> groupSheetReport(const GroupModel& m, GroupSheetKind kind,
                                         const QList<groupsheet::Sheet>& sheets,
                                         const ChurchIdentity& church) {
    auto report = std::make_unique<Report>(titleOf(m, kind));
    report->setPageSize(QPageSize::A4);
    report->setDefaultFont(QFont(QStringLiteral("Arial"), 9));
    SecretaryHeaderOptions header;
    header.variant = SecretaryHeaderVariant::NoRecordCount;
    // The ficha passes no heading because its own block already prints that caption at the top
    // right.
    setSecretaryReportHeader(*report, church,
                             kind == GroupSheetKind::Ficha ? QString() : titleOf(m, kind), header);

    // One row per group; its people come from the sheets by the row's index.
    auto groups = std::make_shared<MemoryReportSource>();
    for (int i = 0; i < sheets.size(); ++i) {
        QVariantMap row = sheets.at(i).group;
        // The index ties a printed row back to its sheet. It is also unique where names are not,
        // so two groups of the same name still get separate pages.
        row.insert(QStringLiteral("Indice"), i);
        // Pads the code to four digits: 7 prints as "0007", while 12345 keeps all its digits.
        row.insert(QStringLiteral("Codigo"),
                   QStringLiteral("%1").arg(row.value(QStringLiteral("Cod")).toInt(), 4, 10,
                                            QLatin1Char('0')));
        row.insert(QStringLiteral("Criacao"), dateText(row.value(QStringLiteral("DataCriacao"))));
        row.insert(QStringLiteral("Encerramento"),
                   dateText(row.value(QStringLiteral("DataEncerramento"))));
        row.insert(QStringLiteral("FotoArquivo"),
                   PictureFile::resolve(row.value(QStringLiteral("Foto")).toString()));
        row.insert(QStringLiteral("Membros"), sheets.at(i).members);
        row.insert(QStringLiteral("Amigos"), sheets.at(i).friends);
        groups->appendRow(row);
    }
    report->setSource(groups);
    // A new index means a new group, and with newPage set each one starts on a page of its own.
    Group& page = report->addGroup(QStringLiteral("Indice"));
    page.newPage = true;

    Band& block = report->detail();
    double y = 1;
    y = kind == GroupSheetKind::Ficha ? addFichaBlock(block, m, y) : addListBlock(block, m, y);
    addColumnCaptions(block, m, kind, y);
    // One unit is left below the rule. For a cell's list y is 25, so the rule stands at 31 and the
    // band is 32 high.
    block.setHeight(y + kLine + 1.5);

    // The order of this pair is the printed order: participants first, then friends, who also get
    // italics through the same flag.
    for (bool friends : {false, true}) {
        // The lambda holds its own copy of the list, because it runs when the report asks for rows
        // and the caller's list may be gone by then. QList shares its data, so the copy is cheap.
        SubDetail& people = report->addSubDetail([sheets, friends](const ReportContext& c) {
            const int i = c.masterValue(QStringLiteral("Indice")).toInt();
            return peopleOf(sheets.at(i), friends);
        });
        addPersonLine(people.detail, kind, friends);
    }

    // Totals appear only on a meeting's roll-call, and only for models that ask for them.
    if (kind == GroupSheetKind::MeetingRollCall && m.rollCallTotals) {
        Band& totals = report->summary();
        totals.add(ReportItem::line({0, 1}, {kWidth, 1}));
        // The counts come from the first sheet alone, as this kind prints a single meeting. The
        // check matters because first() may not be called on an empty list. With 12 members and 3
        // friends the line reads 12, 3 and 15.
        const int members = sheets.isEmpty() ? 0 : sheets.first().members;
        const int friends = sheets.isEmpty() ? 0 : sheets.first().friends;
        const struct {
            QString caption;
            int count;
            double x;
        } parts[] = {{QStringLiteral("Membros:"), members, 0},
                     {QStringLiteral("Amigos:"), friends, 50},
                     {QStringLiteral("Total:"), members + friends, 100}};
        for (const auto& part : parts) {
            totals.add(ReportItem::text(part.caption, {part.x, 2, 20, kLine}).bold());
            totals.add(ReportItem::text(QString::number(part.count), {part.x + 20, 2, 25, kLine}));
        }
    }
    return report;
}
