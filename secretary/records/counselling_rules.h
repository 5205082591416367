#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

class Database;

// Who may open the counselling record ("Aconselhamento Pastoral"): an active
// user of the program whose row is marked Pastor and names his member
// number. Every consultation the screen lists or writes carries that number.
struct CounsellingPastor {
    int userCod = 0;
    int cdMembro = 0;
    QString nome;  // the pastor's name from the member register
};

// "Entrar": checks the user and password with the program's password hashes.
// A wrong password, an unknown or inactive user and a user who is no pastor
// get the same answer; five refusals in a row lock the entry for a minute.
class CounsellingGate {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr int kLockSeconds = 60;

    // The pastor, or the refusal text in `refusal`.
    std::optional<CounsellingPastor> enter(Database& db, const QString& user,
                                           const QString& password, const QDateTime& now,
                                           QString* refusal);
    bool isLocked(const QDateTime& now) const;

    static QString refusalText();
    static QString lockedText();

private:
    int failures_ = 0;
    QDateTime lockedUntil_;
};
