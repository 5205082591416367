// Printing "Lista de Creditos Aguardando Confirmação" of the large church to
// PDF: the 2,000 credits waiting in the open month, read through the data
// module's credits object and laid out by the report engine, as
// "Visualizar Impressão" and "Salvar PDF" do. The bare side reads the same
// rows and names with one query and draws the same two lines per credit
// and the total straight on a PDF writer, with no report engine between.

#include "bench_registry.h"

#include "cashbook/open_period.h"
#include "cashbook/waiting_list_report.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/money.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "report/report.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kWaiting = 2000;

struct Session {
    QString connection;
    std::unique_ptr<TTab> tab;
};
Session session;

QString pdfPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("aguardando.pdf"));
}

// Drawing text needs the fonts of a GUI application (offscreen is enough).
void requireFonts() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw DbError(QStringLiteral(
            "imprimir em PDF precisa de uma QGuiApplication (QT_QPA_PLATFORM=offscreen)"));
}

void checkWritten() {
    if (QFileInfo(pdfPath()).size() < 10000)
        throw DbError(QStringLiteral("o PDF não foi escrito"));
}

// The generator's credits of the open month wait again, whatever an earlier
// benchmark (the confirmation) left.
void prepare(Database& db) {
    requireFonts();
    const std::optional<OpenPeriod> p = earliestOpenPeriod(db);
    if (!p)
        throw DbError(QStringLiteral("a igreja grande não tem período aberto"));
    Transaction t(db);
    db.exec(
        QStringLiteral("UPDATE Creditos SET Baixa = ? WHERE Baixa = ? AND Data >= ? AND Data <= ?"),
        {false, true, p->first, p->last});
    db.exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = 0 WHERE CdPeriodo = ?"),
            {p->periodo});
    t.commit();
    QFile::remove(pdfPath());
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        session.tab.reset();
        session.tab = std::make_unique<TTab>(db);
        session.connection = name;
    }
}

void printByProgram(Database&) {
    TTab& tab = *session.tab;
    Dataset* waiting = tab.TbCred;
    if (waiting->isOpen())
        waiting->refresh();
    else
        waiting->open();
    if (waiting->recordCount() != kWaiting)
        throw DbError(QStringLiteral("a lista leu %1 créditos").arg(waiting->recordCount()));
    std::unique_ptr<Report> report =
        creditWaitingListReport(*waiting, treasuryChurch(*tab.TbZelvara));
    QString error;
    if (!report->writePdf(pdfPath(), &error))
        throw DbError(error);
    report.reset();
    waiting->close();
    checkWritten();
}

void printBare(Database& db) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT c.Cod, c.Doc, o.Nome, p.Nome, c.Credito, c.Data, d.Nome, c.Obs "
                       "FROM Creditos c LEFT JOIN Oferta o ON o.Cod = c.CdOferta "
                       "LEFT JOIN Depart p ON p.Cod = c.CdDepart "
                       "LEFT JOIN Doador d ON d.Cod = c.CdDoador "
                       "WHERE c.Baixa = ? ORDER BY c.Data, c.Cod"),
        {false});
    QPdfWriter writer(pdfPath());
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter(&writer);
    QFont font = painter.font();
    font.setPointSizeF(8.5);
    painter.setFont(font);
    const double mm = 300 / 25.4;
    const int line = int(4.2 * mm);
    const int bottom = writer.height() - 2 * line;
    // Columns at the report's places, in millimetres.
    const int x[] = {0, int(14 * mm), int(34 * mm), int(86 * mm), int(112 * mm), int(134 * mm)};
    const int amountWidth = int(25 * mm);
    int y = line;
    int rows = 0;
    Money total;
    while (q.next()) {
        if (y + 2 * line > bottom) {
            writer.newPage();
            y = line;
        }
        const Money amount = Money::fromDouble(q.value(4).toDouble());
        total += amount;
        painter.drawText(x[0], y, q.value(0).toString());
        painter.drawText(x[1], y, q.value(1).toString());
        painter.drawText(x[2], y, q.value(2).toString());
        painter.drawText(x[2], y + line, q.value(3).toString());
        painter.drawText(QRect(x[3], y - line, amountWidth, line), Qt::AlignRight | Qt::AlignBottom,
                         amount.format());
        painter.drawText(x[4], y,
                         Dialect::fromDb(q.value(5), ColType::Date)
                             .toDate()
                             .toString(QStringLiteral("dd/MM/yyyy")));
        painter.drawText(x[5], y, q.value(6).toString());
        painter.drawText(x[5], y + line, q.value(7).toString());
        y += 2 * line + int(0.8 * mm);
        ++rows;
    }
    painter.drawText(x[2], y + line, QStringLiteral("TOTAL ") + total.format());
    painter.end();
    if (rows != kWaiting)
        throw DbError(QStringLiteral("a consulta leu %1 créditos").arg(rows));
    checkWritten();
}

const BenchRegistrar printing{
    {QStringLiteral("print 2000 waiting credits to PDF"), prepare, printByProgram, printBare}};

}  // namespace
