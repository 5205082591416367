#pragma once

#include "access/secret_key.h"

#include <QString>
#include <optional>

class Database;

// Who may open the counselling record ("Aconselhamento Pastoral"): an active
// user of the program whose row is marked Pastor and names his member
// number. Every consultation the screen lists or writes belongs to that
// user's account (its key, CdUsuario); the member number only names him.
struct CounsellingPastor {
    int userCod = 0;
    int cdMembro = 0;
    QString nome;  // the pastor's name from the member register
};

namespace CounsellingAccess {

// A pastor who entered, with the key that opens his records in memory.
struct Entered {
    CounsellingPastor pastor;
    SecretKey key;
    // A master changed his password since his last entry: what was sealed
    // before is lost, and he is told so.
    bool recordsLost = false;
};

// "Entrar": the user and password through the failed-login guard. A wrong
// password, an unknown or inactive user, a locked name and a user who is no
// pastor get the same answer (none). On entry the pastor's records kept in
// the clear by an older version are sealed.
std::optional<Entered> enter(Database& db, const QString& user, const QString& password);

QString refusalText();

// Seals the pastor's consultations still held in the clear.
void sealOlderRecords(Database& db, int userCod, const SecretKey& key);

}  // namespace CounsellingAccess
