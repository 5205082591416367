/*
 * Counts the open cash periods and the bank accounts, each with a single query on the given
 * database.
 */
#include "shell/gates.h"

#include "data/database.h"

namespace Gates {

int openPeriodCount(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM CaixaFech WHERE Ok = ?"), {false})
        .toInt();
}

int bankAccountCount(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM BanAgen")).toInt();
}

}  // namespace Gates
