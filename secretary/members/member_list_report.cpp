/*
 * Prints three lines per member under a column header of the same shape. A single table of cells,
 * layout(), drives both bands, so a caption and its value share one rectangle. The TTab
 * constructor only fetches the rows, the church identity and a title, then delegates to the other
 * constructor, which does all the building. The row source is shared with the report, which lets
 * rowCount() answer from it later.
 */
#include "members/member_list_report.h"

#include "database/tab.h"
#include "members/report_church.h"

#include "report/secretary_report_header.h"

#include <QStringList>

namespace {

constexpr double kLine = 4.2;
constexpr double kPad = 0.6;

// One line of the three: captions or fields at their places.
struct Cell {
    double x;
    double width;
    QString caption;
    QString field;
};

const QList<QList<Cell>>& layout() {
    // In each line a cell starts where the one before it ends, and the widths add up to 190: 110 +
    // 80, 80 + 50 + 60 and 60 + 60 + 70. Changing one width means moving the cells after it.
    static const QList<QList<Cell>> lines = {
        {{0, 110, QStringLiteral("Nome"), QStringLiteral("Nome")},
         {110, 80, QStringLiteral("E-mail"), QStringLiteral("Email")}},
        {{0, 80, QStringLiteral("Endereço"), QStringLiteral("Endereco")},
         {80, 50, QStringLiteral("Bairro"), QStringLiteral("Bairro")},
         {130, 60, QStringLiteral("Cep - Cidade - UF"), QStringLiteral("CepCidadeUf")}},
        {{0, 60, QStringLiteral("Fone"), QStringLiteral("Fone")},
         {60, 60, QStringLiteral("Celular"), QStringLiteral("Celular")},
         {120, 70, QStringLiteral("Fone Comercial"), QStringLiteral("FoneComercial")}},
    };
    return lines;
}

QRectF place(const Cell& cell, int line) {
    return QRectF(cell.x + kPad, line * kLine, cell.width - 2 * kPad, kLine);
}

}  // namespace

QString MemberListReport::defaultTitle(Members members) {
    switch (members) {
        case Members::Current:
            return QStringLiteral("Lista do Cadastro: Membros Ativos");
        case Members::DeadArchive:
            return QStringLiteral("Lista do Cadastro: Arquivo Morto");
        case Members::FamilyLeaders:
            return QStringLiteral("Lista de Familias Cadastradas");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return QString();
}

// An empty title is replaced only on this path; the constructor taking rows uses its title as
// given.
MemberListReport::MemberListReport(TTab& tab, Members members, const QString& title)
    : MemberListReport(memberlist::rows(tab.db(), members), reportChurch(*tab.TbOrvel),
                       title.isEmpty() ? defaultTitle(members) : title) {}

MemberListReport::MemberListReport(const QList<QVariantMap>& rows, const ChurchIdentity& church,
                                   const QString& title)
    : rows_(std::make_shared<MemoryReportSource>(rows)) {
    report_ = std::make_unique<Report>(title);
    report_->setMargins(QMarginsF(10, 5, 10, 10));
    QFont font = report_->defaultFont();
    font.setPointSizeF(8);
    report_->setDefaultFont(font);
    report_->setSource(rows_);
    setSecretaryReportHeader(*report_, church, report_->documentTitle());

    const double width = report_->contentWidth();
    Band& captions = report_->columnHeader();
    Band& detail = report_->detail();
    for (int line = 0; line < layout().size(); ++line) {
        for (const Cell& cell : layout().at(line)) {
            captions.add(ReportItem::text(cell.caption, place(cell, line)).bold());
            // CepCidadeUf is not a column of memberlist::rows but a marker in layout() for a value
            // put together from three columns.
            if (cell.field == QLatin1String("CepCidadeUf"))
                detail.add(ReportItem::computed(
                    [](const ReportContext& c) {
                        QStringList parts;
                        for (const char* f : {"Cep", "Cidade", "UF"}) {
                            const QString part =
                                c.value(QString::fromLatin1(f)).toString().trimmed();
                            // Empty parts are dropped so that no separator is left hanging: Cep
                            // "01000-000", no city and UF "SP" give "01000-000 - SP".
                            if (!part.isEmpty())
                                parts << part;
                        }
                        return parts.join(QStringLiteral(" - "));
                    },
                    place(cell, line)));
            else
                detail.add(ReportItem::field(cell.field, place(cell, line)));
        }
    }
    // With three lines this is 3 * 4.2 + 0.8 = 13.4. The rule is drawn there and both bands are
    // 14.2 high, which keeps the next band clear of it. Another line in layout() moves all of this
    // along.
    const double bottom = layout().size() * kLine + 0.8;
    captions.add(ReportItem::line(QPointF(0, bottom), QPointF(width, bottom)));
    captions.setHeight(bottom + 0.8);
    // This rule is repeated under every member, so it is thinner and lighter than the one below
    // the captions.
    detail.add(ReportItem::line(QPointF(0, bottom), QPointF(width, bottom)).withPen(0.1, Qt::gray));
    detail.setHeight(bottom + 0.8);
}
