#pragma once

#include <QStringList>

class Database;

// Checks that the bank books add up, and says in plain words what does not:
// * per account, one bank period per treasury month, in consecutive months,
//   no closed month after an open one, and an opened account has one;
// * every closed period: SaldoFim = SaldoIni + Creditos - Debitos, its totals
//   equal its closed movements, and the next period opens with its SaldoFim
//   (an open next period only once it is the earliest open one);
// * the closed movements of a period carry the running balance in date
//   order; open movements have none and lie in no closed period; no closed
//   movement lies outside a closed period.
// An empty list means the bank books are sound. Tests run it after every
// multi-step change.
QStringList checkBank(Database& db);
