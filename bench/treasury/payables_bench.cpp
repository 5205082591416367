// Payables and payment receipts on the large church: a payable of 360
// monthly instalments written in one transaction, a year of 1,000 payment
// receipts searched as "Pesquisa" does, and the same year printed to PDF as
// "Imprimir" with "Todos" ticked. Each beside its bare work: the same rows
// inserted with one prepared statement, the same query read row by row, and
// the same texts drawn page by page straight on a PDF writer.

#include "bench_registry.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/money.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "payables/payable_rules.h"
#include "receipts/amount_in_words.h"
#include "receipts/receipt_print.h"
#include "receipts/receipt_rules.h"
#include "report/report_source.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>

namespace {

// Both sides write this many rows, check for exactly this many afterwards, and print it in Parcela
// as "1/360". The benchmark's title spells out 360 by itself, so change the two together.
constexpr int kInstalments = 360;
constexpr int kReceipts = 1000;
// Both days belong to the year. The bare queries turn the pair into a half-open range by adding a
// day to the last one: from 1 January 2019 to before 1 January 2020.
const QDate kYearFirst(2019, 1, 1);
const QDate kYearLast(2019, 12, 31);

// This text is the sole key to the series: countSeries and removeSeries find the rows by it and
// nothing else. Another payable with the same supplier would be counted, and deleted, along with
// them.
QString benchSupplier() {
    return QStringLiteral("Financiamento do Templo");
}

// Both sides start from this one entry, so they write the same payable. The due date on the 31st
// makes the month arithmetic meet months that have no such day.
PayableEntry seriesEntry() {
    PayableEntry e;
    e.congregation = 1;
    e.department = 1;
    e.expenseGroup = 1;
    e.expenseItem = 1;
    e.formOfPayment = 1;
    e.doc = QStringLiteral("CT-2024");
    e.supplier = benchSupplier();
    e.obs = QStringLiteral("financiamento");
    e.registered = QDate(2024, 1, 10);
    e.due = QDate(2024, 1, 31);
    e.value = Money::fromDouble(1850.75);
    return e;
}

int countSeries(Database& db) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Pgto WHERE Fornecedor = ?"), {benchSupplier()})
        .toInt();
}

void removeSeries(Database& db) {
    db.exec(QStringLiteral("DELETE FROM Pgto WHERE Fornecedor = ?"), {benchSupplier()});
}

// The count is read back from the table, so a series cut short ends the benchmark with an error
// instead of giving a time for less work. The bare side makes the same count.
void writeSeriesByProgram(Database& db) {
    payables::writeSeries(db, seriesEntry(), kInstalments);
    if (countSeries(db) != kInstalments)
        throw DbError(QStringLiteral("a série gravou %1 parcelas").arg(countSeries(db)));
}

// One transaction and one prepared statement serve all 360 rows; just the bound values change from
// row to row. A failing insert throws before the commit is reached.
void writeSeriesBare(Database& db) {
    const PayableEntry e = seriesEntry();
    Transaction t(db);
    QSqlQuery q(db.handle());
    q.prepare(QStringLiteral(
        "INSERT INTO Pgto (Doc, Fornecedor, Obs, CdDepartamento, CdDesp1, CdDesp2, CdForPgto, "
        "CdCongreg, Parcela, DataReg, DataVcto, Valor, Total, PgtoOk) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const double value = e.value.toDouble();
    for (int k = 0; k < kInstalments; ++k) {
        // Values are bound by position, so this list must keep the order of the fourteen columns
        // above. Each due date is counted from the first one, not from the one before: 31 January
        // 2024 gives 29 February for k = 1 and 31 March again for k = 2. Counting from the
        // previous date would stay on the 29th.
        const QVariantList values{e.doc,
                                  e.supplier,
                                  e.obs,
                                  1,
                                  1,
                                  1,
                                  1,
                                  1,
                                  QStringLiteral("%1/%2").arg(k + 1).arg(kInstalments),
                                  e.registered,
                                  e.due.addMonths(k),
                                  value,
                                  value,
                                  false};
        // The statement is a plain QSqlQuery, so each value is passed through the dialect's
        // conversion here before it is bound.
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, db.dialect().toDb(values.at(i)));
        if (!q.exec())
            throw DbError(QStringLiteral("a inserção falhou"), q.lastError().text());
    }
    t.commit();
    if (countSeries(db) != kInstalments)
        throw DbError(QStringLiteral("a série gravou %1 parcelas").arg(countSeries(db)));
}

// Both sides demand exactly 360 rows, so the table must hold none of the series when either one
// starts. A series left behind would bring the count to 720 and the benchmark would stop.
const BenchRegistrar series{{QStringLiteral("payables: write a series of 360 instalments"),
                             removeSeries, writeSeriesByProgram, writeSeriesBare, 5, removeSeries}};

// --- receipts ---------------------------------------------------------------

QString benchPayee() {
    // Marks the generated receipts: ensureReceipts counts and deletes by this name, so other
    // receipts in the table stay untouched.
    return QStringLiteral("Favorecido de Teste do Ano");
}

// A year of receipts, written once per database.
void ensureReceipts(Database& db) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw DbError(QStringLiteral(
            "imprimir em PDF precisa de uma QGuiApplication (QT_QPA_PLATFORM=offscreen)"));
    const int have =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM ReciboPgto WHERE Favorecido = ?"),
                  {benchPayee()})
            .toInt();
    if (have == kReceipts)
        return;
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM ReciboPgto WHERE Favorecido = ?"), {benchPayee()});
    for (int i = 0; i < kReceipts; ++i)
        db.exec(
            QStringLiteral("INSERT INTO ReciboPgto (Data, Valor, Descric, Favorecido, "
                           "Endereco, Bairro, Cidade, Doc, CdCongreg, CdDepart, CdDesp1, "
                           "CdDesp2, Histor, Obs, Utilizado, BaixaOk) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, ?, ?, ?, ?)"),
            {kYearFirst.addDays(i % 365),
             db.dialect().currencyToDb(Money::fromDouble(10.0 + i * 7.35)),
             QStringLiteral("Serviço prestado nº %1 para a manutenção do templo").arg(i),
             benchPayee(), QStringLiteral("Rua das Palmeiras, %1").arg(i), QStringLiteral("Centro"),
             QStringLiteral("Campinas"), QStringLiteral("123.456.789-09"),
             QStringLiteral("Serviços"), QStringLiteral("obs"), true, false});
    t.commit();
}

void searchByProgram(Database& db) {
    Dataset list(db);
    receipts::openList(list, kYearFirst, kYearLast);
    // A lower bound, not an equality: the search goes by date alone, so receipts of other payees
    // dated in 2019 are found as well.
    if (list.recordCount() < kReceipts)
        throw DbError(QStringLiteral("a pesquisa achou %1 recibos").arg(list.recordCount()));
}

void searchBare(Database& db) {
    // The end is bound as "before 1 January 2020", so a value of 31 December that carries a time
    // of day is still found.
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM ReciboPgto WHERE Data >= ? AND Data < ? "
                                         "ORDER BY Cod DESC"),
                          {kYearFirst, kYearLast.addDays(1)});
    int rows = 0;
    const int fields = q.record().count();
    QVariant last;
    while (q.next()) {
        // Each field is fetched, not merely stepped over, so the bare side pays for reading the
        // whole row.
        for (int i = 0; i < fields; ++i)
            last = q.value(i);
        ++rows;
    }
    if (rows < kReceipts)
        throw DbError(QStringLiteral("a consulta achou %1 recibos").arg(rows));
}

const BenchRegistrar search{{QStringLiteral("receipts: search a year of 1000"), ensureReceipts,
                             searchByProgram, searchBare}};

QString pdfPath() {
    // The directory is made at the first call and stays until the program ends, when QTemporaryDir
    // removes it with the PDF inside. Both sides write to the same path.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("recibos.pdf"));
}

// QFileInfo gives size 0 for a missing file, so this catches a PDF that was never made as well as
// one far too small for a thousand pages.
void checkWritten() {
    if (QFileInfo(pdfPath()).size() < 100000)
        throw DbError(QStringLiteral("o PDF não foi escrito"));
}

void printByProgram(Database& db) {
    // As "Todos": every receipt found, copied from the list into the report.
    Dataset list(db);
    receipts::openList(list, kYearFirst, kYearLast);
    auto rows = std::make_shared<MemoryReportSource>();
    static const QStringList fields{
        QStringLiteral("Cod"),     QStringLiteral("Data"),       QStringLiteral("Valor"),
        QStringLiteral("Descric"), QStringLiteral("Favorecido"), QStringLiteral("Endereco"),
        QStringLiteral("Bairro"),  QStringLiteral("Cidade"),     QStringLiteral("Doc")};
    // The values are looked up by field name and stored under the same name, so the copy does not
    // depend on the column order of the list's query.
    for (int at = 0; at < list.recordCount(); ++at) {
        QVariantMap row;
        for (const QString& f : fields)
            row.insert(f, list.valueAt(at, list.fieldIndex(f)));
        rows->appendRow(row);
    }
    Dataset church(db);
    church.setTable(QStringLiteral("Zelvara"));
    church.open();
    auto report =
        receiptReport(ReceiptPrintOptions::fromMenu(0, true), treasuryChurch(church), rows);
    QString error;
    // writePdf reports failure by its result and a text. Turning that into an exception keeps a
    // failed print from passing as a fast one.
    if (!report->writePdf(pdfPath(), &error))
        throw DbError(error);
    checkWritten();
}

void printBare(Database& db) {
    QSqlQuery church = db.exec(
        QStringLiteral("SELECT Igreja, Endereco, Bairro, Cidade, UF, Fone, CNPJ FROM Zelvara"));
    church.next();
    const QString name = church.value(0).toString();
    const QString address =
        church.value(1).toString() + QStringLiteral(" - ") + church.value(2).toString();
    const QString city =
        church.value(3).toString() + QStringLiteral(" - ") + church.value(4).toString();
    const QString phone = QStringLiteral("Fone: ") + church.value(5).toString() +
                          QStringLiteral("   CNPJ: ") + church.value(6).toString();
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Data, %1, Descric, Favorecido, Endereco, "
                                         "Bairro, Cidade, Doc FROM ReciboPgto "
                                         "WHERE Data >= ? AND Data < ? ORDER BY Cod DESC")
                              .arg(db.dialect().currencyUnits(QStringLiteral("Valor"))),
                          {kYearFirst, kYearLast.addDays(1)});
    QPdfWriter writer(pdfPath());
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    QPainter painter(&writer);
    const double mm = 300 / 25.4;
    const auto r = [mm](double x, double y, double w, double h) {
        return QRectF(x * mm, y * mm, w * mm, h * mm);
    };
    QFont plain(QStringLiteral("Arial"), 10);
    QFont bold = plain;
    bold.setBold(true);
    QFont small = plain;
    small.setPointSizeF(8);
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    bool first = true;
    int pages = 0;
    // The same texts, rules and boxes as model A, one receipt a page.
    while (q.next()) {
        if (!first)
            writer.newPage();
        first = false;
        painter.drawRect(r(0, 0, 190, 130));
        painter.drawRect(r(1.8, 1.8, 186.4, 126.4));
        painter.setFont(bold);
        painter.drawText(r(34, 5, 89, 7), left, name);
        painter.drawText(r(127, 5, 56, 8), Qt::AlignCenter, QStringLiteral("RECIBO"));
        painter.setFont(small);
        painter.drawText(r(34, 12, 89, 5), left, address);
        painter.drawText(r(34, 17, 89, 5), left, city);
        painter.drawText(r(34, 22, 89, 5), left, phone);
        painter.setFont(plain);
        painter.drawText(r(127, 14, 56, 6), Qt::AlignCenter,
                         QStringLiteral("Nº ") + receipts::numberText(q.value(0)));
        painter.drawRect(r(127, 21, 56, 9));
        painter.setFont(bold);
        painter.drawText(
            r(129, 21, 52, 9), Qt::AlignCenter,
            QStringLiteral("R$ ") + Money::fromUnits(q.value(2).toLongLong()).format());
        painter.setFont(plain);
        painter.drawText(
            r(7, 39, 176, 6), left,
            QStringLiteral("Recebi(emos) de ") + name + QStringLiteral(" a importância de:"));
        painter.setFont(bold);
        painter.drawText(r(7, 45.5, 176, 12), Qt::TextWordWrap,
                         AmountInWords(Money::fromUnits(q.value(2).toLongLong()).toDouble()));
        painter.setFont(plain);
        painter.drawText(r(7, 58.5, 30, 6), left, QStringLiteral("Referente a:"));
        painter.drawText(r(7, 65, 176, 19), Qt::TextWordWrap, q.value(3).toString());
        const QStringList captions{QStringLiteral("Favorecido:"), QStringLiteral("Endereço:"),
                                   QStringLiteral("Cidade:"), QStringLiteral("Documento:")};
        const QStringList values{
            q.value(4).toString(),
            q.value(5).toString() + QStringLiteral(" - ") + q.value(6).toString(),
            q.value(7).toString(), q.value(8).toString()};
        for (int i = 0; i < 4; ++i) {
            painter.setFont(bold);
            painter.drawText(r(7, 84.5 + 6.5 * i, 26, 6), left, captions.at(i));
            painter.setFont(plain);
            painter.drawText(r(33, 84.5 + 6.5 * i, 150, 6), left, values.at(i));
        }
        painter.drawText(r(7, 111, 88, 6), left,
                         church.value(3).toString() + QStringLiteral(", ") +
                             br.toString(Dialect::fromDb(q.value(1), ColType::Date).toDate(),
                                         QStringLiteral("d 'de' MMMM 'de' yyyy")));
        painter.drawLine(r(100, 121, 83, 0).topLeft(), r(100, 121, 83, 0).topRight());
        painter.setFont(small);
        painter.drawText(r(100, 121.5, 83, 5), Qt::AlignHCenter | Qt::AlignTop, values.at(0));
        ++pages;
    }
    painter.end();
    if (pages < kReceipts)
        throw DbError(QStringLiteral("a consulta achou %1 recibos").arg(pages));
    checkWritten();
}

// The preparation is the one the search uses, so when both run on one database the receipts are
// written just once.
const BenchRegistrar printing{{QStringLiteral("receipts: print a year of 1000 to PDF"),
                               ensureReceipts, printByProgram, printBare}};

}  // namespace
