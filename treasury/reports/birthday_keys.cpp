/*
 * Reads the donors once, collects those whose stored key is out of date, and updates them after
 * the reading loop.
 */
#include "reports/birthday_keys.h"

#include "data/database.h"
#include "data/dialect.h"
#include "registers/donor_rules.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>

namespace birthdaykeys {

int refresh(Database& db) {
    Transaction transaction(db);
    QList<QPair<int, QVariant>> changed;
    QSqlQuery q = db.exec(QStringLiteral("Select Cod, DataNasc, DiaAniv From Doador"));
    while (q.next()) {
        const QVariant key = birthdayKey(Dialect::fromDb(q.value(1), ColType::Date));
        // Compared as text, so a null stored key equals an empty computed one and that donor is
        // not rewritten.
        if (q.value(2).toString() != key.toString())
            changed.append({q.value(0).toInt(), key});
    }
    for (const auto& [cod, key] : changed)
        db.exec(QStringLiteral("Update Doador Set DiaAniv = ? Where Cod = ?"), {key, cod});
    transaction.commit();
    return int(changed.size());
}

}  // namespace birthdaykeys
