#pragma once

#include <QStringList>

class Database;

// Checks that the cash book adds up, and says in plain words what does not:
// * every closed period: SaldoFim = SaldoIni + Creditos - Debitos, its totals
//   equal the credits and debits dated in it, and the next period opens with
//   its SaldoFim;
// * every department's closing balance of a closed period is the next
//   period's opening balance of that department, and a department without a
//   row in a closed period starts the next one at 0;
// * in every period, the confirmed credits and debits of each department add
//   up to its Entradas and Saidas, and the applied transfers to TransCred and
//   TransDebi;
// * at most one row per period in CaixaFech and per department and period
//   in DepartSaldo.
// An empty list means the books are sound. Tests run it after every
// multi-step change of the books.
QStringList checkBooks(Database& db);
