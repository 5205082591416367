#include "bank/statement_import.h"

#include "bank/bank_movements.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// Rows per INSERT: the driver binds a statement's values in time that grows
// faster than their number, so a few rows each beat one long statement.
constexpr int kPerStatement = 10;
constexpr int kPerProgress = 500;  // rows between two words to the progress window

// What a line is matched by when it has no identifier of the bank's.
QString sameDayKey(const QDate& day, Money signedAmount) {
    // The sign is part of the key, so a credit and a debit of the same size on one day do not
    // match each other.
    return day.toString(Qt::ISODate) + QLatin1Char('|') + QString::number(signedAmount.units());
}

struct Known {
    QSet<QString> fitIds;
    QSet<QString> days;
};

Known knownMovements(Database& db, const BankPeriod& period) {
    Known k;
    // Identifiers are read for the whole account, whatever the date, while the day keys below
    // cover only the period, because mark rejects other dates before it looks at them.
    QSqlQuery ids = db.exec(
        QStringLiteral("SELECT FitId FROM BanMov WHERE CdAdmConta = ? AND FitId IS NOT NULL"),
        {period.account});
    while (ids.next())
        k.fitIds.insert(ids.value(0).toString());
    QSqlQuery days = db.exec(QStringLiteral("SELECT Data, Credito, Debito FROM BanMov WHERE "
                                            "CdAdmConta = ? AND Data >= ? AND Data <= ?"),
                             {period.account, period.first, period.last});
    while (days.next()) {
        const QDate day = Dialect::dateAt(days, 0);
        // The unused side is NULL and reads as 0, so a debit of 30 gives 0 - 30 = -30, signed as
        // in the statement.
        const Money amount = Money::fromDouble(days.value(1).toDouble()) -
                             Money::fromDouble(days.value(2).toDouble());
        k.days.insert(sameDayKey(day, amount));
    }
    return k;
}

}  // namespace

namespace StatementImport {

QString stateText(LineState state) {
    switch (state) {
        case LineState::New:
            return QStringLiteral("Novo");
        case LineState::AlreadyPresent:
            return QStringLiteral("Já lançado");
        case LineState::OutsidePeriod:
            return QStringLiteral("Fora do período");
        case LineState::NoAmount:
            return QStringLiteral("Sem valor");
    }
    return QString();
}

QString noLineChosenText() {
    return QStringLiteral("Marque os lançamentos que deseja importar!");
}

QString missingHistoryText(bool credit) {
    return credit ? QStringLiteral("Escolha o histórico dos créditos importados!")
                  : QStringLiteral("Escolha o histórico dos débitos importados!");
}

QString doneText(const Result& result) {
    QString text = QStringLiteral("%1 lançamento(s) importado(s).").arg(result.added);
    if (result.skipped > 0)
        text += QStringLiteral("\n%1 já estava(m) no movimento e não foi(ram) importado(s).")
                    .arg(result.skipped);
    return text;
}

QList<MarkedLine> mark(Database& db, const BankPeriod& period, const StatementLines& lines) {
    const Known known = knownMovements(db, period);
    QList<MarkedLine> out;
    out.reserve(lines.size());
    for (const StatementLine& line : lines) {
        MarkedLine m{line, LineState::New};
        // The first test that fits decides: a zero amount dated outside the period is reported as
        // having no amount.
        if (line.amount.isZero())
            m.state = LineState::NoAmount;
        else if (!period.contains(line.date))
            m.state = LineState::OutsidePeriod;
        else if ((!line.fitId.isEmpty() && known.fitIds.contains(line.fitId)) ||
                 known.days.contains(sameDayKey(line.date, line.amount)))
            m.state = LineState::AlreadyPresent;
        out.append(m);
    }
    return out;
}

Result import(Database& db, const BankPeriod& period, const StatementLines& chosen,
              int creditHistory, int debitHistory, const StatementProgress& progress) {
    if (chosen.isEmpty())
        throw RuleError(noLineChosenText());
    for (const StatementLine& line : chosen) {
        if (line.amount.isZero())
            throw RuleError(stateText(LineState::NoAmount));
        if (!period.contains(line.date))
            throw RuleError(BankMovements::dateAfterPeriodText());
        if (line.amount > Money() && creditHistory <= 0)
            throw RuleError(missingHistoryText(true));
        if (line.amount < Money() && debitHistory <= 0)
            throw RuleError(missingHistoryText(false));
    }
    Transaction t(db);
    // Holding the period first: two workstations importing into the account
    // take turns, and the second one finds the first one's identifiers.
    BankMovements::holdOpenPeriod(db, period);
    QSet<QString> fitIds = knownMovements(db, period).fitIds;
    Result r;
    QStringList rows;
    QVariantList params;
    const auto flush = [&] {
        if (rows.isEmpty())
            return;
        db.exec(QStringLiteral("INSERT INTO BanMov (CdAdmConta, Data, CdHistorico, Doc, Obs, "
                               "Credito, Debito, Cred, Baixa, FitId) VALUES ") +
                    rows.join(QStringLiteral(", ")),
                params);
        rows.clear();
        params.clear();
    };
    for (const StatementLine& line : chosen) {
        if (!line.fitId.isEmpty() && fitIds.contains(line.fitId)) {
            ++r.skipped;
            continue;
        }
        if (!line.fitId.isEmpty())
            fitIds.insert(line.fitId);
        const bool credit = line.amount > Money();
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        params << period.account << line.date << (credit ? creditHistory : debitHistory)
               << (line.checkNumber.isEmpty() ? QVariant() : QVariant(line.checkNumber.left(10)))
               << (line.memo.isEmpty() ? QVariant() : QVariant(line.memo.left(50)))
               << (credit ? QVariant(line.amount.toDouble()) : QVariant())
               << (credit ? QVariant() : QVariant((-line.amount).toDouble())) << credit << false
               << (line.fitId.isEmpty() ? QVariant() : QVariant(line.fitId.left(40)));
        ++r.added;
        if (rows.size() == kPerStatement)
            flush();
        if (progress && (r.added + r.skipped) % kPerProgress == 0 &&
            !progress(r.added + r.skipped, chosen.size()))
            throw ImportCancelled();  // the transaction is undone as it unwinds
    }
    flush();
    t.commit();
    return r;
}

}  // namespace StatementImport
