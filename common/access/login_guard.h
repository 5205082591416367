#pragma once

#include "data/table_def.h"

#include <QDateTime>
#include <QString>
#include <functional>

class Database;

// Failed logins per user name, kept in the database so that they outlast the
// screen, the program and the workstation: after five in a row the name is
// locked for a minute, and each further failure doubles the lock up to an
// hour. A right password clears the count.
//
// An attempt is counted before the password is checked and forgiven when it
// proves right, so two workstations guessing at once cannot slip past the
// count between the check and the write.
class LoginGuard {
public:
    static constexpr int kFreeFailures = 4;
    static constexpr int kFirstLockSeconds = 60;
    static constexpr int kLongestLockSeconds = 3600;

    explicit LoginGuard(Database& db) : db_(db) {}

    // Runs `passwordRight` unless the name is locked; true when it was run
    // and said yes. A locked name is refused without looking at the password.
    bool attempt(const QString& name, const std::function<bool()>& passwordRight);

    // Whether the name is locked now (the attempt would be refused unseen).
    bool isLocked(const QString& name);

    // The lock after `failures` failures in a row, in seconds (0: none).
    static int lockSeconds(int failures);

    // The table both programs create in their schema: LoginFalha.
    static TableDef table();

    // The clock of the locks. By default the database's own (the server's on
    // PostgreSQL, so a workstation's clock cannot shorten a lock); tests set
    // one of their own, and an empty function restores the default.
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);

private:
    bool admit(const QString& name);
    void forgive(const QString& name);
    double now();

    Database& db_;
};
