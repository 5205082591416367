#include "cashbook/cash_posting.h"

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Table and column names come from the program's own code, never from what
// a user typed; a name that is not a plain identifier is a fault of the caller
// and is refused before any SQL text is built from it.
const QString& checkedName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Lançamento no caixa recusado: nome de coluna inválido."),
                      QStringLiteral("cash posting: not a plain name: ") + name);
    return name;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString refusalOf(const StillOpen& stillOpen) {
    return stillOpen.refusal.isEmpty() ? cashposting::alreadyPostedText() : stillOpen.refusal;
}

void checkEntry(const CashEntry& entry, const CashPeriod& period) {
    if (!entry.date.isValid() || !period.contains(entry.date))
        throw RuleError(cashposting::outsidePeriodText(), QStringLiteral("Data"));
}

// Whether the source row exists and still meets its open condition. With
// `lock`, on PostgreSQL the row stays locked until the end of the
// transaction, so a second workstation posting the same row waits here and
// then finds it settled; SQLite's write lock, taken at begin, does the same.
bool isOpenRow(Database& db, const QString& table, const QString& keyColumn, const QVariant& key,
               const StillOpen& stillOpen, bool lock) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                      .arg(checkedName(keyColumn), checkedName(table));
    QVariantList params{key};
    if (!stillOpen.condition.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (") + stillOpen.condition + QLatin1Char(')');
        params << stillOpen.params;
    }
    if (lock && db.engine() == Engine::PostgreSQL)
        sql += QStringLiteral(" FOR UPDATE");
    return db.scalar(sql, params).isValid();
}

void claimSource(Database& db, const QString& table, const QString& keyColumn, const QVariant& key,
                 const StillOpen& stillOpen) {
    if (!isOpenRow(db, table, keyColumn, key, stillOpen, true))
        throw RuleError(refusalOf(stillOpen));
}

// After the writes the source must be settled: one that still met its open
// condition could be posted a second time.
void checkSettled(Database& db, const QString& table, const QString& keyColumn, const QVariant& key,
                  const StillOpen& stillOpen) {
    if (stillOpen.condition.trimmed().isEmpty())
        return;
    if (isOpenRow(db, table, keyColumn, key, stillOpen, false))
        throw DbError(QStringLiteral("Lançamento no caixa recusado: o registro de origem não "
                                     "ficaria baixado."),
                      QStringLiteral("cash posting: the source still meets its open condition"));
}

int insertEntry(Database& db, const CashEntry& entry) {
    QStringList columns{QStringLiteral("Data"), QStringLiteral("Baixa"), entry.amountColumn()};
    QVariantList values{entry.date, false, entry.amount.toDouble()};
    for (auto it = entry.columns.cbegin(); it != entry.columns.cend(); ++it) {
        const QString& name = checkedName(it.key());
        // The date, the waiting state and the amount are the posting's own.
        if (sameName(name, QStringLiteral("Cod")) || columns.contains(name, Qt::CaseInsensitive))
            throw DbError(QStringLiteral("Lançamento no caixa recusado: coluna repetida."),
                          QStringLiteral("cash posting: column given twice: ") + name);
        columns << name;
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(entry.table(), columns.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    return db.insertReturning(sql, values, QStringLiteral("Cod")).toInt();
}

QVariant writeSource(Database& db, const PostingSource& source) {
    const QString& table = checkedName(source.table);
    const QString& keyColumn = checkedName(source.keyColumn);
    QStringList columns;
    QVariantList values;
    for (auto it = source.set.cbegin(); it != source.set.cend(); ++it) {
        columns << checkedName(it.key());
        values << it.value();
    }
    if (source.key.isNull()) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        return db.insertReturning(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
            values, keyColumn);
    }
    if (!columns.isEmpty()) {
        for (QString& column : columns)
            column += QStringLiteral(" = ?");
        values << source.key;
        // The open condition again: the row is written only while it is still
        // open, whatever another workstation did since it was read.
        QString where = keyColumn + QStringLiteral(" = ?");
        if (!source.stillOpen.condition.trimmed().isEmpty()) {
            where += QStringLiteral(" AND (") + source.stillOpen.condition + QLatin1Char(')');
            values << source.stillOpen.params;
        }
        const int changed =
            db.execAffected(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(table, columns.join(QStringLiteral(", ")), where),
                            values);
        if (changed != 1)
            throw RuleError(refusalOf(source.stillOpen));
    }
    return source.key;
}

}  // namespace

CashEntry CashEntry::debit(const QDate& date, Money amount, const QVariantMap& columns) {
    return CashEntry{Side::Debit, date, amount, columns};
}

CashEntry CashEntry::credit(const QDate& date, Money amount, const QVariantMap& columns) {
    return CashEntry{Side::Credit, date, amount, columns};
}

QString CashEntry::table() const {
    return side == Side::Credit ? QStringLiteral("Creditos") : QStringLiteral("Debitos");
}

QString CashEntry::amountColumn() const {
    return side == Side::Credit ? QStringLiteral("Credito") : QStringLiteral("Debito");
}

namespace cashposting {

QString outsidePeriodText() {
    return QStringLiteral("Data Inválida - Fora do Período!");
}

QString alreadyPostedText() {
    return QStringLiteral(
        "Este registro já foi baixado e lançado no caixa, aqui ou em outra estação. Nada foi "
        "lançado novamente.");
}

PostingResult post(Database& db, const CashPeriod& period, const CashEntry& entry,
                   const PostingSource& source) {
    checkEntry(entry, period);
    Transaction t(db);
    holdOpenPeriod(db, period);
    if (!source.key.isNull())
        claimSource(db, source.table, source.keyColumn, source.key, source.stillOpen);
    PostingResult result;
    result.entryCod = insertEntry(db, entry);
    result.sourceKey = writeSource(db, source);
    checkSettled(db, source.table, source.keyColumn, result.sourceKey, source.stillOpen);
    t.commit();
    return result;
}

PostingResult postRow(Dataset& source, const QString& table, const QString& keyColumn,
                      const CashPeriod& period, const CashEntry& entry,
                      const StillOpen& stillOpen) {
    checkEntry(entry, period);
    if (!source.isOpen())
        throw DbError(QStringLiteral("Lançamento no caixa recusado: o registro não está aberto."),
                      QStringLiteral("cash posting: the source dataset is closed"));
    if (!source.isEditing())
        source.edit();
    Database& db = source.database();
    const bool inserting = source.state() == Dataset::State::Insert;
    PostingResult result;
    Transaction t(db);
    holdOpenPeriod(db, period);
    if (!inserting)
        claimSource(db, table, keyColumn, source.value(keyColumn), stillOpen);
    source.post([&](Dataset& row) {
        result.entryCod = insertEntry(db, entry);
        result.sourceKey = row.value(keyColumn);
        checkSettled(db, table, keyColumn, result.sourceKey, stillOpen);
    });
    try {
        t.commit();
    } catch (...) {
        // The row's own save went through inside the transaction that failed:
        // read it back so that the screen does not show it as stored.
        try {
            source.refresh();
        } catch (...) {
        }
        throw;
    }
    return result;
}

}  // namespace cashposting
