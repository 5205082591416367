#pragma once

class Database;

// The two checks the main window makes before opening a screen.
namespace Gates {

// Open cash periods (CaixaFech rows with Ok = False); 0 until the cash book
// has been started.
int openPeriodCount(Database& db);
// Registered bank accounts.
int bankAccountCount(Database& db);

}  // namespace Gates
