#pragma once

#include <QString>

class Database;

// New departments get their balance row in the first open cash period (the
// earliest created, when a reversal reopened several).
QString noOpenPeriodMessage();
// Refuses a new department while no period is open.
void checkCanAddDepartment(Database& db);

// Gives the department its balance row in the open period (SaldoIni 0, the
// other amounts empty) unless it has one. Two workstations saving at once
// still leave a single row, and neither sees an error. Returns whether a
// row was added; nothing is added while no period is open.
bool ensureDepartmentBalance(Database& db, int cdDepart);
