#pragma once

#include <QString>
#include <QStringList>

// What tells the credit book from the debit book: the table, the amount
// column, the department balance column it adds to, and which columns each
// step of a row's life empties. Everything else about waiting entries, free
// rows and confirmation is the same for both.
struct EntryBook {
    QString table;    // "Creditos"
    QString amount;   // "Credito"
    QString balance;  // DepartSaldo's "Entradas"

    // A free row taken by "Novo": these start empty.
    QStringList claimNulls;
    // "Remover" turns a waiting entry into a free row.
    QStringList removeNulls;
    QStringList removeZeros;
    // "Cancelar" gives back a free row that "Novo" took.
    QStringList cancelNulls;
    QStringList cancelZeros;
};

const EntryBook& creditBook();
const EntryBook& debitBook();
