#pragma once

#include "access/secret_key.h"

#include <QString>
#include <optional>

class Database;

// Each pastor's counselling records are sealed under a data key of his own,
// kept in ChaveAconselhamento sealed under his login password. Only his
// password opens it; a password change by the pastor seals the same key
// again, while a new password given by a master cannot, and leaves what was
// sealed before unreadable.
namespace PastorKeys {

struct Opened {
    SecretKey key;
    // A master changed the password since the pastor last entered: the
    // records sealed before cannot be read any more.
    bool recordsLost = false;
};

// The pastor's key at "Entrar" (his password already checked): opened, or
// made at the first entry and after a master's reset.
Opened open(Database& db, int userCod, const QString& password);
// The key, when the account has one and the password opens it.
std::optional<SecretKey> openExisting(Database& db, int userCod, const QString& password);
// Whether the account holds records that only its key reads.
bool hasSealedRecords(Database& db, int userCod);
// Inside the transaction that stores the account's new password.
void sealAgain(Database& db, int userCod, const SecretKey& key, const QString& newPassword);
// A master's reset: the key is gone, and the pastor will be told.
void forget(Database& db, int userCod);

QString recordsLostText();

}  // namespace PastorKeys
