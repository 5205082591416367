#pragma once

#include <QString>

class Database;
class Dataset;
class QWidget;

// Whether the session may write, asked by every screen before it lets the
// user start a change ("Novo", "Alterar", "Salvar", "Excluir", a posting...).
// A read-only session (a user without the save right) has a connection
// the engine itself keeps read-only; asking here first means the user is told
// so at once, with the shell's own message, instead of after typing a whole
// entry.
//
//   void TFPendencia::ToolInsertClick() {
//       if (!WriteAccess::check(tab_.db(), this))
//           return;
//       ...
//   }
class WriteAccess {
public:
    // True when the session may write; no message.
    static bool allowed(const Database& db);
    // The same, and when it may not, shows message() through desktop() (a
    // warning box with one button) before returning false.
    static bool check(const Database& db, QWidget* parent = nullptr);
    // The dataset's database.
    static bool check(const Dataset& dataset, QWidget* parent = nullptr);
    // What a read-only session is told: Database::readOnlyMessage().
    static QString message();
};
