#include "cashbook/entry_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/money.h"
#include "ui/formats.h"

namespace entries {

std::optional<int> claimFreeRow(Database& db, const EntryBook& book, const CashPeriod& period,
                                const std::optional<QDate>& date) {
    QStringList sets = {QStringLiteral("Baixa = ?"), QStringLiteral("MesRef = ?")};
    QVariantList values = {false, period.monthRef()};
    for (const QString& column : book.claimNulls)
        sets << column + QStringLiteral(" = NULL");
    if (date) {
        sets << QStringLiteral("Data = ?");
        values << *date;
    }
    const QString take = QStringLiteral("UPDATE %1 SET %2 WHERE Cod = ? AND Baixa IS NULL")
                             .arg(book.table, sets.join(QStringLiteral(", ")));
    const QString lowest =
        QStringLiteral("SELECT MIN(Cod) FROM %1 WHERE Baixa IS NULL").arg(book.table);

    Transaction t(db);
    for (;;) {
        const QVariant cod = db.scalar(lowest);
        if (cod.isNull()) {
            t.commit();
            return std::nullopt;
        }
        // Another workstation may have taken this row between the two
        // statements; then it is no longer free and the next one is tried.
        if (db.execAffected(take, QVariantList(values) << cod) == 1) {
            t.commit();
            return cod.toInt();
        }
    }
}

bool releaseRow(Database& db, const EntryBook& book, int cod, const QStringList& nulls,
                const QStringList& zeros) {
    QStringList sets = {QStringLiteral("Baixa = NULL")};
    for (const QString& column : nulls)
        sets << column + QStringLiteral(" = NULL");
    for (const QString& column : zeros)
        sets << column + QStringLiteral(" = 0");
    Transaction t(db);
    const int changed =
        db.execAffected(QStringLiteral("UPDATE %1 SET %2 WHERE Cod = ? AND Baixa = ?")
                            .arg(book.table, sets.join(QStringLiteral(", "))),
                        {cod, false});
    t.commit();
    return changed == 1;
}

QString noLongerWaitingMessage() {
    return QStringLiteral(
        "Este lançamento foi confirmado ou removido em outra estação enquanto era alterado. "
        "A alteração não foi salva.");
}

void saveWaitingEntry(Dataset& row, const EntryBook& book, const CashPeriod& period) {
    // The amount is kept on the four-decimal grid that balances and totals
    // add up on; an unrounded double would make the books differ by noise.
    if (!row.isNull(book.amount))
        row.setValue(book.amount, Money::round4(row.value(book.amount).toDouble()));
    Database& db = row.database();
    Transaction t(db);
    holdOpenPeriod(db, period);
    // The entry's dataset only writes a row that still waits (see EntryData):
    // a confirmation at another workstation either finished before, and the
    // save is refused, or waits for this one and then counts the amount
    // saved here.
    try {
        row.post();
    } catch (const StaleRowError&) {
        throw RuleError(noLongerWaitingMessage());
    }
    t.commit();
}

std::optional<Notice> dateOnLeaving(const QDate& date, const QDate& today) {
    if (date.isValid() && date > today)
        return Notice{QStringLiteral("A data não pode ser superior a de hoje!"),
                      QStringLiteral("Data")};
    return std::nullopt;
}

std::optional<Notice> referenceMonthOnLeaving(const QString& mesRef, const CashPeriod& period) {
    const QDate month = formats::parseMonthRef(mesRef);
    if (!month.isValid())
        return Notice{QStringLiteral("Data/Mês de Referência inválido!"), QStringLiteral("MesRef")};
    if (month < period.first.addMonths(-2))
        return Notice{
            QStringLiteral("Confira: Mês de Referência menor que 2 meses antes deste período ! ?")};
    if (month > period.first)
        return Notice{QStringLiteral("Confira: Mês de Referência maior que período atual ! ?")};
    return std::nullopt;
}

bool confirmationReminderDue(const QDate& entryDate, const QDate& today) {
    return entryDate.isValid() && entryDate.daysTo(today) > 6;
}

QString reminderCaption(const QString& caption) {
    return caption + QStringLiteral(" / Você precisa de confirmar os lançamentos!");
}

int codeOf(const QVariant& value) {
    return value.isNull() ? 0 : value.toInt();
}

}  // namespace entries
