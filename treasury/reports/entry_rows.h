#pragma once

#include "data/sql_lines.h"
#include "query/sql_condition.h"

#include <QList>
#include <QString>

#include <memory>

class Database;
class Dataset;

// The cash book's entries of one table with the names of their codes beside
// them (the donor, the kind of offering, the expense group), for the printed
// lists that group the entries of a period by one of those codes. One query
// reads every group: "Todos" prints never ask once per donor or congregation.
struct EntryRows {
    struct Name {
        QString field;     // "Doador": the name's field in the rows
        QString code;      // "CdDoador"
        QString registry;  // "Doador"
    };
    QString table;
    QList<Name> names;
    QString order;  // "Order by ..." (see nameOf)

    static constexpr int kWhereLine = 2;
    static constexpr int kOrderLine = 3;
    SqlLines lines() const;
    SqlLines lines(const SqlCondition& where) const;

    // The name of the code of the current entry, as an expression for an
    // Order line ("Order by " + nameOf("Doador", "CdDoador") + ", CdDoador, Data").
    static QString nameOf(const QString& registry, const QString& code);
    // The same, folded for Portuguese order.
    static QString sortedNameOf(const QString& registry, const QString& code);
};

// The rows, open; dates and amounts typed as the table has them.
std::unique_ptr<Dataset> openEntries(Database& db, const EntryRows& rows,
                                     const SqlCondition& where);
