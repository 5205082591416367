/*
 * Renumbers the items of a table that repeat an earlier item's number, then has a unique index
 * keep the numbers distinct.
 */
#include "patrimony/patrimony_numbers.h"

#include "data/database.h"

#include <QSqlQuery>

#include <cmath>

void makePatrimonyNumbersUnique(Database& db, const QString& table, int indexNumber) {
    // Table names come from the program's schema steps, never from input.
    QSqlQuery dup = db.exec(QStringLiteral("SELECT a.Cod FROM %1 a WHERE a.Numero IS NOT NULL "
                                           "AND EXISTS (SELECT 1 FROM %1 b WHERE b.Numero = "
                                           "a.Numero AND b.Cod < a.Cod) ORDER BY a.Cod")
                                .arg(table));
    // Collected before any update, because each UPDATE changes the numbers the query compares.
    QList<QVariant> later;
    while (dup.next())
        later << dup.value(0);
    double next =
        db.scalar(QStringLiteral("SELECT COALESCE(MAX(Numero), 0) FROM %1").arg(table)).toDouble();
    for (const QVariant& cod : later) {
        // Rounding down first gives whole numbers: after a highest of 12.5 come 13 and 14.
        next = std::floor(next) + 1;
        db.exec(QStringLiteral("UPDATE %1 SET Numero = ? WHERE Cod = ?").arg(table), {next, cod});
    }
    // Must come after the updates, as remaining duplicates would make it fail.
    db.exec(
        QStringLiteral("CREATE UNIQUE INDEX ix_%1_%2 ON %1 (Numero)").arg(table).arg(indexNumber));
}
