#include "payroll/payslip_report.h"

#include "payroll/payroll_rules.h"

#include "data/database.h"
#include "report/report.h"
#include "report/report_item.h"
#include "report/report_source.h"

#include <QSqlQuery>

namespace {

// A null or zero amount becomes an empty text, so a line of earnings leaves its deduction cell
// blank instead of showing a zero.
QString amount(const QVariant& v) {
    return v.isNull() || v.toDouble() == 0 ? QString() : Money::fromDouble(v.toDouble()).format();
}

// Names a cell by column letter and line within the copy: key("B", 3) gives B3. Both the filling
// and the layout go through it, and both count from 0.
QString key(const char* what, int line) {
    return QStringLiteral("%1%2").arg(QLatin1String(what)).arg(line);
}

// One copy's values: the slip's own and its lines, L0.. for this copy.
QList<QVariantMap> copiesOf(Database& db, const QVariant& idFolha) {
    QSqlQuery slip = db.exec(
        QStringLiteral("SELECT f.IdFolha, f.MesRef, f.AnoRef, f.Inss, f.Fgts, f.DataCad, p.Nome, "
                       "p.Cpf FROM HoleriteFolha f LEFT JOIN HoleriteFunc p ON p.IdFunc = "
                       "f.IdFunc WHERE f.IdFolha = ?"),
        {idFolha});
    if (!slip.next())
        return {};
    QVariantMap head;
    head.insert(QStringLiteral("Cod"), slip.value(0));
    head.insert(QStringLiteral("Ref"), QStringLiteral("%1/%2")
                                           .arg(slip.value(1).toInt(), 2, 10, QLatin1Char('0'))
                                           .arg(slip.value(2).toInt()));
    head.insert(QStringLiteral("Inss"), Money::fromDouble(slip.value(3).toDouble()).format());
    head.insert(QStringLiteral("Fgts"), Money::fromDouble(slip.value(4).toDouble()).format());
    head.insert(QStringLiteral("Nome"), slip.value(6));
    head.insert(QStringLiteral("Cpf"), payroll::cpfShown(slip.value(7).toString()));
    const payroll::SlipTotals totals = payroll::slipTotals(db, idFolha);
    head.insert(QStringLiteral("Cred"), totals.cred.format());
    head.insert(QStringLiteral("Deb"), totals.deb.format());
    head.insert(QStringLiteral("Liq"), totals.total().format());

    QSqlQuery lines = db.exec(
        QStringLiteral("SELECT d.Descricao, i.Referencia, i.Credito, i.Debito FROM HoleriteItem i "
                       "LEFT JOIN HoleriteDesc d ON d.IdDesc = i.IdDesc WHERE i.IdFolha = ? "
                       "ORDER BY i.IdItem"),
        {idFolha});
    QList<QVariantMap> copies;
    QVariantMap copy = head;
    int n = 0;
    while (lines.next()) {
        if (n == kPayslipLinesPerCopy) {
            copies << copy;
            copy = head;
            n = 0;
        }
        copy.insert(key("D", n), lines.value(0));
        copy.insert(key("R", n), lines.value(1));
        copy.insert(key("C", n), amount(lines.value(2)));
        copy.insert(key("B", n), amount(lines.value(3)));
        ++n;
    }
    copies << copy;
    return copies;
}

}  // namespace

std::unique_ptr<Report> payslipReport(Database& db, const QList<QVariant>& slips,
                                      const ChurchIdentity& church) {
    auto rows = std::make_shared<MemoryReportSource>();
    for (const QVariant& idFolha : slips)
        for (const QVariantMap& copy : copiesOf(db, idFolha)) {
            rows->appendRow(copy);  // the church's copy
            rows->appendRow(copy);  // the employee's copy
        }

    auto report = std::make_unique<Report>(QStringLiteral("Holerite"));
    report->setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    report->setSource(rows);
    const double w = report->contentWidth();
    const double half = report->contentHeight() / 2;
    Band& d = report->detail();
    d.add(ReportItem::box({0, 0, w, half - 4}));
    d.add(ReportItem::text(church.igreja, {3, 2, w - 60, 5}).bold().fontSize(10));
    d.add(ReportItem::text(
        church.endereco +
            (church.bairro.isEmpty() ? QString() : QStringLiteral(" - ") + church.bairro) +
            (church.cidade.isEmpty() ? QString() : QStringLiteral(" - ") + church.cidade) +
            (church.uf.isEmpty() ? QString() : QStringLiteral("/") + church.uf),
        {3, 7, w - 60, 4}));
    d.add(
        ReportItem::text(church.cnpj.isEmpty() ? QString() : QStringLiteral("CNPJ: ") + church.cnpj,
                         {3, 11, w - 60, 4}));
    d.add(ReportItem::text(QStringLiteral("Holerite"), {w - 57, 2, 54, 6})
              .bold()
              .fontSize(12)
              .aligned(Qt::AlignRight));
    d.add(ReportItem::text(QStringLiteral("Referência:"), {w - 57, 9, 24, 4}).bold());
    d.add(ReportItem::field(QStringLiteral("Ref"), {w - 33, 9, 30, 4}).aligned(Qt::AlignRight));
    d.add(ReportItem::line({0, 16}, {w, 16}));
    d.add(ReportItem::text(QStringLiteral("Funcionário:"), {3, 18, 22, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Nome"), {25, 18, w - 85, 5}));
    d.add(ReportItem::text(QStringLiteral("CPF:"), {w - 58, 18, 10, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Cpf"), {w - 47, 18, 44, 5}));

    // The lines.
    const double cols[4] = {3, 90, 120, 155};
    const double top = 26;
    d.add(ReportItem::line({0, top}, {w, top}));
    d.add(ReportItem::text(QStringLiteral("Descrição"), {cols[0], top + 1, 80, 5}).bold());
    d.add(ReportItem::text(QStringLiteral("Referência"), {cols[1], top + 1, 28, 5}).bold());
    d.add(ReportItem::text(QStringLiteral("Vencimentos"), {cols[2], top + 1, 32, 5})
              .bold()
              .aligned(Qt::AlignRight));
    d.add(ReportItem::text(QStringLiteral("Descontos"), {cols[3], top + 1, w - cols[3] - 3, 5})
              .bold()
              .aligned(Qt::AlignRight));
    d.add(ReportItem::line({0, top + 6}, {w, top + 6}));
    for (int i = 0; i < kPayslipLinesPerCopy; ++i) {
        const double y = top + 7 + i * 4.5;
        d.add(ReportItem::field(key("D", i), {cols[0], y, 85, 4.5}));
        d.add(ReportItem::field(key("R", i), {cols[1], y, 28, 4.5}));
        d.add(ReportItem::field(key("C", i), {cols[2], y, 32, 4.5}).aligned(Qt::AlignRight));
        d.add(ReportItem::field(key("B", i), {cols[3], y, w - cols[3] - 3, 4.5})
                  .aligned(Qt::AlignRight));
    }
    const double foot = top + 8 + kPayslipLinesPerCopy * 4.5;
    d.add(ReportItem::line({0, foot}, {w, foot}));
    d.add(ReportItem::text(QStringLiteral("Totais:"), {cols[1], foot + 1, 28, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Cred"), {cols[2], foot + 1, 32, 5})
              .bold()
              .aligned(Qt::AlignRight));
    d.add(ReportItem::field(QStringLiteral("Deb"), {cols[3], foot + 1, w - cols[3] - 3, 5})
              .bold()
              .aligned(Qt::AlignRight));
    d.add(ReportItem::text(QStringLiteral("Inss:"), {cols[0], foot + 7, 20, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Inss"), {cols[0] + 20, foot + 7, 30, 5}));
    d.add(ReportItem::text(QStringLiteral("Fgts:"), {cols[0] + 50, foot + 7, 20, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Fgts"), {cols[0] + 70, foot + 7, 30, 5}));
    d.add(ReportItem::text(QStringLiteral("Líquido a Receber:"), {cols[2] - 10, foot + 7, 42, 5})
              .bold());
    d.add(ReportItem::field(QStringLiteral("Liq"), {cols[3], foot + 7, w - cols[3] - 3, 5})
              .bold()
              .aligned(Qt::AlignRight));
    const double sign = half - 12;
    d.add(ReportItem::line({w / 2 - 10, sign}, {w - 5, sign}));
    d.add(ReportItem::text(QStringLiteral("Assinatura do Funcionário"),
                           {w / 2 - 10, sign + 1, w / 2 + 5, 4})
              .aligned(Qt::AlignHCenter));
    d.setHeight(half);
    return report;
}
