#include "cashbook/confirmation.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QMap>
#include <QSqlQuery>

#include <vector>

namespace {

QString waitingCondition(const EntryBook& book) {
    return QStringLiteral("Baixa = ? AND Data >= ? AND Data <= ? AND %1 > ? AND CdDepart > ?")
        .arg(book.amount);
}

QVariantList waitingParams(const CashPeriod& period) {
    return {false, period.first, period.last, 0.0, 0};
}

// Adds one department's sum to its balance of the period; creates the
// balance row first when the department has none. True when it was created.
bool addToBalance(Database& db, const EntryBook& book, const CashPeriod& period, int department,
                  Money sum) {
    // The rounding keeps the stored balance on the four-decimal grid instead
    // of carrying the binary noise of a double addition.
    const QString add =
        QStringLiteral(
            "UPDATE DepartSaldo SET %1 = ROUND(CAST(COALESCE(%1, 0) + ? AS NUMERIC), 4) "
            "WHERE CdPeriodo = ? AND CdDepart = ?")
            .arg(book.balance);
    const QVariantList params = {sum.toDouble(), period.periodo, department};
    if (db.execAffected(add, params) > 0)
        return false;
    // Another workstation may create the same row at the same moment; the
    // unique index keeps one and this addition goes into it.
    db.exec(QStringLiteral(
                "INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, Entradas, Saidas, "
                "TransCred, TransDebi) VALUES (?, ?, ?, 0, 0, 0, 0, 0) "
                "ON CONFLICT (CdPeriodo, CdDepart) DO NOTHING"),
            {period.periodo, period.month, department});
    if (db.execAffected(add, params) != 1)
        throw DbError(
            QStringLiteral("Não foi possível lançar no saldo do departamento %1.").arg(department));
    return true;
}

}  // namespace

namespace confirmation {

int countWaiting(Database& db, const EntryBook& book, const CashPeriod& period) {
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                    .arg(book.table, waitingCondition(book)),
                waitingParams(period))
        .toInt();
}

ConfirmationResult confirm(Database& db, const EntryBook& book, const CashPeriod& period,
                           const ConfirmationProgress& progress) {
    struct Entry {
        int department;
        Money amount;
    };
    ConfirmationResult result;
    Transaction t(db);
    holdOpenPeriod(db, period);
    std::vector<Entry> confirmed;
    {
        QSqlQuery q = db.exec(QStringLiteral("UPDATE %1 SET Baixa = ? WHERE %2 "
                                             "RETURNING CdDepart, %3")
                                  .arg(book.table, waitingCondition(book), book.amount),
                              QVariantList{true} + waitingParams(period));
        while (q.next())
            confirmed.push_back({q.value(0).toInt(), Money::fromDouble(q.value(1).toDouble())});
    }
    const int total = int(confirmed.size());
    QMap<int, Money> byDepartment;
    for (int i = 0; i < total; ++i) {
        byDepartment[confirmed[i].department].addChecked(
            confirmed[i].amount, QStringLiteral("O total confirmado do departamento"));
        result.total.addChecked(confirmed[i].amount, QStringLiteral("O total confirmado"));
        if (progress)
            progress(i + 1, total);
    }
    for (auto it = byDepartment.constBegin(); it != byDepartment.constEnd(); ++it)
        if (addToBalance(db, book, period, it.key(), it.value()))
            result.newBalanceRows << it.key();
    t.commit();
    result.confirmed = total;
    return result;
}

}  // namespace confirmation
