// The monthly dues and donor receipts on the large church: 12 dues for each
// of its 2,000 donors written as one series, the dues of a month listed, and
// the receipts of every donor who gave in a month printed to PDF. Each is
// timed beside the bare work: one plain INSERT of the same rows in the same
// order, committed as the program commits; the same SELECT; and the same
// lines of each receipt drawn straight on a PDF writer.

#include "bench_registry.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/treasury_church.h"
#include "query/series.h"
#include "receipts/contribution_reports.h"
#include "receipts/donor_receipts.h"
#include "receipts/dues_rules.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The series length, written into each Parcela as the part after the slash, as in 3/12.
constexpr int kDues = 12;
const QDate kFirstDue(2025, 1, 10);

// The directory is made on the first call and removed when the program ends. Every caller gets the
// same path, so the program's PDF and the bare one overwrite each other.
QString pdfPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("recibos.pdf"));
}

// Takes the lowest code in the table. An empty table gives null, which becomes 0. The table name
// goes into the text because a placeholder cannot stand for one.
int anyCode(Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT min(Cod) FROM %1").arg(table)).toInt();
}

// Both the program's run and the bare one start from this request, so they write the same dues.
// The dates are fixed, which keeps the work independent of the day it runs.
dues::SeriesRequest everyDonor(Database& db) {
    dues::SeriesRequest r;
    r.firstDueText = kFirstDue.toString(QStringLiteral("dd/MM/yyyy"));
    r.count = kDues;
    r.value = Money::fromDouble(30);
    r.offering = anyCode(db, QStringLiteral("Oferta"));
    r.department = anyCode(db, QStringLiteral("Depart"));
    r.today = QDate(2025, 1, 2);
    return r;
}

// Leaves no dues in the table and every donor active and flagged for dues. The bare INSERT selects
// on those two flags, so without this step it could write fewer rows or none.
void markEveryDonor(Database& db) {
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Mensalidades"));
    db.exec(QStringLiteral("UPDATE Doador SET Mensalidade = ?, Ativo = ?"), {true, true});
    t.commit();
}

// Only Mensalidade is turned back, because the generator already makes every donor active.
void clearDues(Database& db) {
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM Mensalidades"));
    db.exec(QStringLiteral("UPDATE Doador SET Mensalidade = ?"), {false});
    t.commit();
}

const BenchRegistrar generation{{
    QStringLiteral("dues_series_(12_for_each_of_2000_donors)"),
    markEveryDonor,
    [](Database& db) { dues::generateSeries(db, everyDonor(db)); },
    [](Database& db) {
        // The same rows in the same order in plain SQL, committed once: every
        // donor (name folded once) crossed with the series' dues, each
        // donor's dues one after the other in name order.
        const dues::SeriesRequest r = everyDonor(db);
        const QString day = db.engine() == Engine::PostgreSQL ? QStringLiteral("CAST(? AS DATE)")
                                                              : QStringLiteral("?");
        QStringList series;
        QVariantList params{true,
                            true,
                            r.today,
                            db.dialect().currencyToDb(r.value),
                            db.dialect().currencyToDb(r.value),
                            r.offering,
                            r.department,
                            false};
        for (int k = 0; k < r.count; ++k) {
            series << QStringLiteral("SELECT %1 AS K, '%2/%3' AS Parcela, %4 AS DataVc")
                          .arg(k)
                          .arg(k + 1)
                          .arg(r.count)
                          .arg(day);
            params << monthSeriesDate(kFirstDue, k);
        }
        Transaction t(db);
        db.exec(QStringLiteral("WITH d AS MATERIALIZED (SELECT Cod, CdCongreg, zv_fold(Nome) AS "
                               "Dobra FROM Doador WHERE Ativo = ? AND Mensalidade = ?) "
                               "INSERT INTO Mensalidades (CdDoador, Parcela, DataCd, DataVc, "
                               "Valor, Desconto, Acrescimo, Total, CdOferta, CdDepart, "
                               "CdCongreg, LancadoCaixa, Status) "
                               "SELECT d.Cod, s.Parcela, ?, s.DataVc, ?, 0, 0, ?, ?, ?, "
                               "d.CdCongreg, ?, 1 FROM d CROSS JOIN (%1) s "
                               "ORDER BY d.Dobra, d.Cod, s.K")
                    .arg(series.join(QStringLiteral(" UNION ALL "))),
                params);
        t.commit();
    },
    5,
    clearDues,
}};

// The listing only reads, so one series serves all its runs. It is built only when the table is
// empty; dues already there are used as they are.
void seriesOnce(Database& db) {
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Mensalidades")).toInt() == 0) {
        markEveryDonor(db);
        dues::generateSeries(db, everyDonor(db));
    }
}

const BenchRegistrar listing{{
    QStringLiteral("dues_list_(a_month_of_2000_dues)"),
    seriesOnce,
    [](Database& db) {
        // March holds the third due of the series, that of 10/03/2025, so about one due per donor
        // is expected.
        dues::ListRequest r;
        r.firstText = QStringLiteral("01/03/2025");
        r.lastText = QStringLiteral("31/03/2025");
        r.listing = dues::Listing::All;
        if (dues::list(db, r).size() < 1000)
            throw DbError(QStringLiteral("a lista de mensalidades veio curta"));
    },
    [](Database& db) {
        // The range stops before 1 April, so a value on 31 March counts even if it carries a time
        // of day.
        QSqlQuery q = db.exec(QStringLiteral("SELECT m.Cod, m.CdDoador, d.Nome, m.Parcela, "
                                             "m.DataVc, m.DataPg, m.Valor, m.Desconto, "
                                             "m.Acrescimo, m.Total, m.CdOferta, m.CdDepart, "
                                             "m.CdCongreg, m.CdFormaPagto, f.Nome, "
                                             "m.LancadoCaixa, m.Status FROM Mensalidades m LEFT "
                                             "JOIN Doador d ON d.Cod = m.CdDoador "
                                             "LEFT JOIN FormaPgto f ON f.Cod = m.CdFormaPagto "
                                             "WHERE m.DataVc >= ? AND m.DataVc < ? "
                                             "ORDER BY m.DataVc, m.Cod"),
                              {QDate(2025, 3, 1), QDate(2025, 4, 1)});
        // The empty loop still fetches each row, which is part of the work being timed.
        while (q.next()) {
        }
    },
    5,
    clearDues,
}};

// December 2024: a closed month of the large church.
const DateRange kMonth{QDate(2024, 12, 1), QDate(2024, 12, 31)};

// Drawing text needs a QGuiApplication; under a plain QCoreApplication the cast gives null and the
// benchmark stops with a message. A PDF from an earlier run is removed as well.
void requireFonts(Database&) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw DbError(QStringLiteral("imprimir em PDF precisa de QT_QPA_PLATFORM=offscreen"));
    QFile::remove(pdfPath());
}

const BenchRegistrar receipts{{
    QStringLiteral("donor_receipts_to_PDF_(every_donor_of_a_month)"),
    requireFonts,
    [](Database& db) {
        QList<donorreceipts::Receipt> all = donorreceipts::receipts(db, kMonth);
        // Receipts without a named donor are dropped before printing, and the bare side skips the
        // same ones in its loop.
        all.erase(std::remove_if(all.begin(), all.end(),
                                 [](const donorreceipts::Receipt& r) { return r.isAnonymous(); }),
                  all.end());
        auto report = receiptreports::donorReceipts(
            all, receiptreports::Copies::One, donorreceipts::messages(db), ChurchIdentity{},
            QStringLiteral("Tesoureiro"), QDate(2025, 1, 2));
        QString error;
        if (!report->writePdf(pdfPath(), &error))
            throw DbError(error);
    },
    [](Database& db) {
        const QList<donorreceipts::Receipt> all = donorreceipts::receipts(db, kMonth);
        QPdfWriter writer(pdfPath());
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter(&writer);
        // Dots per millimetre, about 11.81. The 300 must match the resolution set on the writer,
        // or every measure below is off. A 4 mm line comes to 47 dots.
        const double mm = 300 / 25.4;
        const int line = int(4 * mm);
        int y = 0;
        bool first = true;
        for (const donorreceipts::Receipt& r : all) {
            if (r.isAnonymous())
                continue;
            // A4 less its margins leaves 277 mm of height and a receipt takes 140 mm, so a second
            // one would end at 280 mm and goes to a new page.
            if (!first && y + int(140 * mm) > writer.height()) {
                writer.newPage();
                y = 0;
            }
            first = false;
            painter.drawRect(0, y, writer.width() - 1, int(134 * mm));
            // Text is placed by its baseline, so the title starts two lines below the top of the
            // box. Each later line moves down before it is drawn.
            int ly = y + 2 * line;
            painter.drawText(int(4 * mm), ly, QStringLiteral("RECIBO"));
            painter.drawText(int(4 * mm), ly += line, r.name);
            for (const donorreceipts::Credit& c : r.credits)
                painter.drawText(int(4 * mm), ly += line, c.descriptionLine());
            painter.drawText(int(4 * mm), ly += line, r.total().format());
            y += int(140 * mm);
        }
        // The painter is ended while the writer still exists, which completes the PDF.
        painter.end();
    },
}};

}  // namespace
