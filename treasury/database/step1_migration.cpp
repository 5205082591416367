#include "step1_tables.h"

#include "data/database.h"
#include "data/migrations.h"

#include <QDate>
#include <QStringList>

namespace {

// The calendar runs from January 2000 to December 2099, one row per month,
// Cod counting up from 1 so that the month after period n is period n + 1.
constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2099;

void insertPeriods(Database& db) {
    // A hundred months per statement: twelve round trips instead of 1,200 on a server.
    constexpr int kPerStatement = 100;
    QStringList rows;
    QVariantList params;
    const auto flush = [&] {
        if (rows.isEmpty())
            return;
        db.exec(QStringLiteral("INSERT INTO Periodo (Cod, CdMes, DataIni, DataFim, Ok) VALUES ") +
                    rows.join(QStringLiteral(", ")),
                params);
        rows.clear();
        params.clear();
    };
    int cod = 1;
    for (QDate first(kFirstYear, 1, 1); first.year() <= kLastYear; first = first.addMonths(1)) {
        rows << QStringLiteral("(?, ?, ?, ?, ?)");
        params << cod++ << first.month() << first << first.addMonths(1).addDays(-1) << false;
        if (rows.size() == kPerStatement)
            flush();
    }
    flush();
}

void insertMonths(Database& db) {
    static const char* const names[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                        "Maio",     "Junho",     "Julho",    "Agosto",
                                        "Setembro", "Outubro",   "Novembro", "Dezembro"};
    // Inserted in order into the new table, so the auto-number gives each
    // month its own number.
    for (const char* name : names)
        db.exec(QStringLiteral("INSERT INTO Mes (Nome) VALUES (?)"), {QString::fromUtf8(name)});
}

}  // namespace

QList<TableDef> step1::allTables() {
    return registerTables() + cashBookTables() + bankTables() + payableTables() + payrollTables() +
           workTables();
}

void step1::apply(Database& db) {
    for (const TableDef& t : allTables())
        createTable(db, t);
    insertMonths(db);
    db.exec(QStringLiteral("INSERT INTO Sexo (Nome) VALUES (?)"), {QStringLiteral("Masculino")});
    db.exec(QStringLiteral("INSERT INTO Sexo (Nome) VALUES (?)"), {QStringLiteral("Feminino")});
    insertPeriods(db);
    // The settings row exists from the start; the church fills it in later.
    db.exec(QStringLiteral("INSERT INTO Zelvara (Cod) VALUES (?)"), {1});
}
