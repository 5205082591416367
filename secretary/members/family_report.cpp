#include "members/family_report.h"

#include "database/tab.h"
#include "members/report_church.h"
#include "members/report_rows.h"

#include "report/secretary_report_header.h"

namespace {

constexpr double kLine = 4.6;

struct Column {
    QString caption;
    QString field;
    double x;
    double width;
};

const QList<Column>& columns() {
    static const QList<Column> list = {
        {QStringLiteral("Nome"), QStringLiteral("Nome"), 6, 80},
        {QStringLiteral("Parentesco"), QStringLiteral("Parentesco"), 86, 34},
        {QStringLiteral("Fone"), QStringLiteral("Fone"), 120, 35},
        {QStringLiteral("Celular"), QStringLiteral("Celular"), 155, 35},
    };
    return list;
}

// A list under each leader: its own caption line, then one line per person.
void addPeople(Report& report, Database& db, const QString& title, const QString& sql) {
    SubDetail& people = report.addSubDetail([&db, sql](const ReportContext& leader) {
        return reportRows(db, sql, {leader.masterValue(QStringLiteral("CdFamilia"))});
    });
    people.header.add(ReportItem::text(title, QRectF(3, 0, 60, kLine)).italic());
    for (const Column& c : columns())
        people.detail.add(ReportItem::field(c.field, QRectF(c.x, 0, c.width - 1, kLine)));
    people.header.setHeight(kLine);
    people.detail.setHeight(kLine);
}

}  // namespace

FamilyReport::FamilyReport(TTab& tab) {
    Database& db = tab.db();
    leaders_ = reportRows(db,
                          QStringLiteral("Select Registro, Nome, CdFamilia From Membros "
                                         "Where LiderFamilia = ? "
                                         "Order by zv_fold(Nome), Nome, Registro"),
                          {true});
    report_ = std::make_unique<Report>(QStringLiteral("Cadastro de Famílias"));
    report_->setMargins(QMarginsF(10, 5, 10, 10));
    QFont font = report_->defaultFont();
    font.setPointSizeF(8.5);
    report_->setDefaultFont(font);
    report_->setSource(leaders_);
    setSecretaryReportHeader(*report_, reportChurch(*tab.TbOrvel), report_->documentTitle());

    Band& captions = report_->columnHeader();
    for (const Column& c : columns())
        captions.add(ReportItem::text(c.caption, QRectF(c.x, 0, c.width - 1, kLine)).bold());
    captions.add(
        ReportItem::line(QPointF(0, kLine + 0.5), QPointF(report_->contentWidth(), kLine + 0.5)));
    captions.setHeight(kLine + 1.2);

    Band& leader = report_->detail();
    leader.add(
        ReportItem::text(QStringLiteral("Lider da Família:"), QRectF(0, 1.5, 30, kLine)).bold());
    leader.add(ReportItem::field(QStringLiteral("Nome"), QRectF(30, 1.5, 160, kLine)).bold());
    leader.setHeight(kLine + 2);

    addPeople(*report_, db, QStringLiteral("Membros"),
              QStringLiteral("Select m.Nome, p.Nome As Parentesco, m.Fone, m.Celular "
                             "From Membros m Left Join Parentesco p On p.Cod = m.CdParentesco "
                             "Where m.CdFamilia = ? Order by zv_fold(m.Nome), m.Nome"));
    addPeople(*report_, db, QStringLiteral("Outros familiares"),
              QStringLiteral("Select f.Nome, p.Nome As Parentesco, f.Fone, f.Celular "
                             "From FamiliaExtra f Left Join Parentesco p On p.Cod = f.CdParentesco "
                             "Where f.CdFamilia = ? Order by zv_fold(f.Nome), f.Nome"));
}
