#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Database;

// One row of the users table.
struct UserRow {
    QString usuario;
    QString senha;  // the stored hash
    bool master = false;
    bool salvar = false;
    QString doc;
    QDate dataNasc;
    QString nomeMae;
};

// Reading the users table. Names are unique without regard to letter case,
// so a name finds at most one row whatever case it is typed in; the login
// then insists on the exact case.
namespace UserStore {

QList<UserRow> all(Database& db);
std::optional<UserRow> find(Database& db, const QString& name);
int masterCount(Database& db);
bool isEmpty(Database& db);
// Keeps a second workstation from changing users between our check and our
// write (called inside a transaction).
void lockForChange(Database& db);

}  // namespace UserStore
