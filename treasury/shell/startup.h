#pragma once

class AppSettings;
class QApplication;
class QWidget;
class TTab;

// The treasury program from the data module to the message loop.
namespace TreasuryStartup {

// Opens the database of the settings through the data module. A database
// that cannot be opened gives one error message naming the file or server
// and the engine's reason, leaves no new file behind, and returns false.
bool openDatabase(TTab& tab, const AppSettings& settings);

// A database without users gets its master: from the settings file of an
// unattended install (the entry is then cleared), or asked for. False when
// the user left without one. The church's settings row of the data module is
// read again afterwards, so the login, the caption and every report of this
// first session show the church just typed.
bool ensureMasterUser(TTab& tab, AppSettings& settings, QWidget* parent = nullptr);

// The whole start: data module, master user, main window (maximised, the
// login on show), message loop. Returns the program's exit code.
int run(QApplication& app);

}  // namespace TreasuryStartup
