#pragma once

#include "data/database.h"
#include "data/migrations.h"
#include "data/table_def.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>

// A small book of entries and a calendar of months, built in code, for the
// query tests: dates at both ends of a year and of a leap February, and
// names with quotes, pattern characters and accents.
namespace querytest {

inline TableDef entriesTable() {
    TableDef t;
    t.name = QStringLiteral("Lanc");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Data"), ColType::Date},
                 {QStringLiteral("Nome"), ColType::Text, 40},
                 {QStringLiteral("Valor"), ColType::Double},
                 {QStringLiteral("DiaAniv"), ColType::Text, 5}};
    return t;
}

inline TableDef calendarTable() {
    TableDef t;
    t.name = QStringLiteral("Cal");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("DataIni"), ColType::Date},
                 {QStringLiteral("DataFim"), ColType::Date}};
    return t;
}

struct Entry {
    QDate data;
    QString nome;
    double valor;
    QString diaAniv;
};

// Codes are 1.. in this order.
inline QList<Entry> entries() {
    return {
        {QDate(2023, 12, 31), QStringLiteral("Último de 2023"), 10.0, QStringLiteral("12/31")},
        {QDate(2024, 1, 1), QStringLiteral("José da Silva"), 20.5, QStringLiteral("01/01")},
        {QDate(2024, 2, 29), QStringLiteral("50% de desconto"), 30.25, QStringLiteral("02/29")},
        {QDate(2024, 3, 1), QStringLiteral("Ana_Maria"), 40.0, QStringLiteral("12/20")},
        {QDate(2024, 3, 31), QStringLiteral("O'Brien"), 0.1, QStringLiteral("01/10")},
        {QDate(2024, 12, 31), QStringLiteral("ÉRICA Souza"), 0.2, QStringLiteral("12/19")},
        {QDate(2025, 1, 1), QStringLiteral("Anaxmaria"), 5.0, QStringLiteral("01/11")},
        {QDate(2024, 3, 15), QStringLiteral("500 de desconto"), 1.0, QStringLiteral("06/15")},
    };
}

// The tables and rows; the calendar has January to March 2024 but no April.
inline void fill(Database& db, Schema& schema) {
    schema = Schema();
    schema.add(entriesTable());
    schema.add(calendarTable());
    db.setSchema(&schema);
    createTable(db, entriesTable());
    createTable(db, calendarTable());
    for (const Entry& e : entries())
        db.exec(QStringLiteral("INSERT INTO Lanc (Data, Nome, Valor, DiaAniv) VALUES (?, ?, ?, ?)"),
                {e.data, e.nome, e.valor, e.diaAniv});
    for (int month = 1; month <= 3; ++month) {
        const QDate first(2024, month, 1);
        db.exec(QStringLiteral("INSERT INTO Cal (DataIni, DataFim) VALUES (?, ?)"),
                {first, first.addMonths(1).addDays(-1)});
    }
}

// The codes of the entries a condition selects, in code order.
inline QList<int> codesWhere(Database& db, const QString& whereLine, const QVariantList& params) {
    QSqlQuery q = db.exec(
        QStringLiteral("Select Cod From Lanc ") + whereLine + QStringLiteral(" Order by Cod"),
        params);
    QList<int> codes;
    while (q.next())
        codes.append(q.value(0).toInt());
    return codes;
}

}  // namespace querytest
