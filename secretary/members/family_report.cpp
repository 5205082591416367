/*
 * Builds the family list as a report with one master row per leader and two nested lists beneath
 * it. The constructor fills the leaders and the two vectors of sources in step, so one index finds
 * a leader and its people. addPeople uses the master row number as that index when a list is asked
 * for.
 */
#include "members/family_report.h"

#include "report/secretary_report_header.h"

#include <vector>

namespace {

// Height of one text line, from which the band heights are derived.
constexpr double kLine = 4.6;

struct Column {
    QString caption;
    QString field;
    double x;
    double width;
};

const QList<Column>& columns() {
    // Each x is the previous x plus its width: 6 + 80 = 86, 86 + 34 = 120, 120 + 35 = 155.
    // Widening a column means moving those after it. Items are drawn one unit narrower to keep
    // neighbours apart.
    static const QList<Column> list = {
        {QStringLiteral("Nome"), QStringLiteral("Nome"), 6, 80},
        {QStringLiteral("Parentesco"), QStringLiteral("Parentesco"), 86, 34},
        {QStringLiteral("Fone"), QStringLiteral("Fone"), 120, 35},
        {QStringLiteral("Celular"), QStringLiteral("Celular"), 155, 35},
    };
    return list;
}

using People = std::vector<std::shared_ptr<const ReportSource>>;

// A list under each leader: its own caption line, then one line per person.
void addPeople(Report& report, People people, const QString& title) {
    // The lambda holds its own copy of the vector, whose shared pointers keep the sources alive. A
    // row number out of range makes at() throw.
    SubDetail& list = report.addSubDetail(
        [people](const ReportContext& leader) { return people.at(size_t(leader.masterRow)); });
    list.header.add(ReportItem::text(title, QRectF(3, 0, 60, kLine)).italic());
    for (const Column& c : columns())
        list.detail.add(ReportItem::field(c.field, QRectF(c.x, 0, c.width - 1, kLine)));
    list.header.setHeight(kLine);
    list.detail.setHeight(kLine);
}

}  // namespace

FamilyReport::FamilyReport(const QList<familylist::Family>& families, const ChurchIdentity& church)
    : leaders_(std::make_shared<MemoryReportSource>()) {
    People members;
    People relatives;
    // A family without relatives still adds an empty source; skipping it would give every later
    // leader the wrong list.
    for (const familylist::Family& family : families) {
        leaders_->appendRow(family.leader);
        members.push_back(std::make_shared<MemoryReportSource>(family.members));
        relatives.push_back(std::make_shared<MemoryReportSource>(family.relatives));
    }
    report_ = std::make_unique<Report>(QStringLiteral("Cadastro de Famílias"));
    report_->setMargins(QMarginsF(10, 5, 10, 10));
    QFont font = report_->defaultFont();
    font.setPointSizeF(8.5);
    report_->setDefaultFont(font);
    report_->setSource(leaders_);
    setSecretaryReportHeader(*report_, church, report_->documentTitle());

    Band& captions = report_->columnHeader();
    for (const Column& c : columns())
        captions.add(ReportItem::text(c.caption, QRectF(c.x, 0, c.width - 1, kLine)).bold());
    // The rule lies at 4.6 + 0.5 = 5.1, inside a band 5.8 high.
    captions.add(
        ReportItem::line(QPointF(0, kLine + 0.5), QPointF(report_->contentWidth(), kLine + 0.5)));
    captions.setHeight(kLine + 1.2);

    // The text starts at 1.5 and ends at 6.1 in a band 6.6 high, which sets each leader off from
    // the list above.
    Band& leader = report_->detail();
    leader.add(
        ReportItem::text(QStringLiteral("Lider da Família:"), QRectF(0, 1.5, 30, kLine)).bold());
    leader.add(ReportItem::field(QStringLiteral("Nome"), QRectF(30, 1.5, 160, kLine)).bold());
    leader.setHeight(kLine + 2);

    addPeople(*report_, std::move(members), QStringLiteral("Membros"));
    addPeople(*report_, std::move(relatives), QStringLiteral("Outros familiares"));
}
