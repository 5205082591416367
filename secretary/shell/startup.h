#pragma once

class AppSettings;
class TTab;
class QWidget;

// The steps of the program's start before the main window.
namespace StartUp {

// Opens the database the settings name, creating the SQLite file when it is
// missing. When it cannot be opened, one error box names the file or server
// and the reason, and false is returned: the program then ends.
bool openDatabase(TTab& tab, const AppSettings& settings);

// A database without users gets its master user: from the settings file of
// an unattended install, or typed by the person setting the system up. False
// when that person gave up (the program ends, nothing is written). The
// settings row of the data module is read again afterwards, so the login, the
// caption, the letters and every report of this first session show the church.
bool ensureFirstMaster(TTab& tab, AppSettings& settings, QWidget* parent = nullptr);

}  // namespace StartUp
