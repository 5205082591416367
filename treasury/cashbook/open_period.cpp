/*
 * Finds the cash period that entries may be dated in, and guards it while they are written. Both
 * lookups share one filter that turns a period without valid days into nothing, so callers have a
 * single case to test.
 */
#include "cashbook/open_period.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"

namespace {

// Entries are dated inside the period, so a period without days is no use
// to the cash book.
std::optional<CashPeriod> withDays(std::optional<CashPeriod> period) {
    if (!period || !period->first.isValid() || !period->last.isValid())
        return std::nullopt;
    return period;
}

}  // namespace

QString monthClosedElsewhereText() {
    return QStringLiteral(
        "Este mês foi fechado em outra estação. Feche a tela e abra-a novamente para lançar no "
        "período aberto.");
}

void holdOpenPeriod(Database& db, const CashPeriod& period) {
    const QString hold =
        db.engine() == Engine::PostgreSQL ? QStringLiteral(" FOR SHARE") : QString();
    // A missing row and a closed one (Ok true) both give an invalid value and are refused alike.
    // FOR SHARE lets several entry transactions hold the row together while an update of it has to
    // wait.
    if (!db.scalar(QStringLiteral("SELECT Cod FROM CaixaFech WHERE Cod = ? AND Ok = ?") + hold,
                   {period.caixaFechCod, false})
             .isValid())
        throw RuleError(monthClosedElsewhereText());
}

std::optional<CashPeriod> currentOpenPeriod(TTab& tab) {
    Dataset* open = tab.TbCaixaFech;
    // An object opened here stays open.
    if (!open->isOpen())
        open->open();
    if (open->isEmpty())
        return std::nullopt;
    return withDays(CashPeriods::byCaixaCod(tab.db(), open->value(QStringLiteral("Cod")).toInt()));
}

std::optional<CashPeriod> earliestOpenPeriod(Database& db) {
    return withDays(CashPeriods::open(db));
}
