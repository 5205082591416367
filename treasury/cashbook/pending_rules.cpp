/*
 * Saves a pending item, alone or together with the cash book debit it turns into. The settled flag
 * is first derived from the settlement date; then the item is either stored as it is, handed back
 * with a corrected date, or posted with its debit through cashposting. Refusals are thrown as
 * RuleError.
 */
#include "cashbook/pending_rules.h"

#include "cashbook/cash_posting.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/money.h"

namespace {

const QString kDataBaixa = QStringLiteral("DataBaixa");
const QString kBaixa = QStringLiteral("Baixa");

// The debit a settled item becomes: no reference month, no form of payment.
CashEntry debitOf(const Dataset& item) {
    QVariantMap columns;
    for (const char* name :
         {"Doc", "Historico", "CdCongreg", "CdDepart", "CdDesp1", "CdDesp2", "Obs"}) {
        const QString field = QString::fromLatin1(name);
        columns.insert(field, item.value(field));
    }
    return CashEntry::debit(item.value(kDataBaixa).toDate(),
                            Money::fromDouble(item.asDouble(QStringLiteral("Valor"))), columns);
}

}  // namespace

namespace pending {

QString dateClampedText() {
    return QStringLiteral("Data Baixa estava fora do período e foi atualizada!");
}

QString postedText() {
    return QStringLiteral("Item lançado no Cadastro de Débitos!");
}

QString alreadySettledText() {
    return QStringLiteral(
        "Este item já foi baixado e está no arquivo; ele não é lançado novamente no Cadastro de "
        "Débitos.");
}

QString noPeriodText() {
    return QStringLiteral("Não existe período aberto no caixa!");
}

SaveResult save(Dataset& item, const std::optional<CashPeriod>& period, bool postDebit) {
    if (!item.isEditing())
        item.edit();
    // Baixa follows the date on each save, so emptying the date makes the item pending again.
    item.setValue(kBaixa, !item.value(kDataBaixa).toDate().isNull());
    if (!postDebit) {
        item.post();
        return SaveResult::Saved;
    }
    if (!period)
        throw RuleError(noPeriodText(), kDataBaixa);
    const QDate day = item.value(kDataBaixa).toDate();
    // With a period of 01/03 to 31/03, 05/04 becomes 31/03 and an empty date becomes 01/03. The
    // row stays in edit, and a second save finds the date inside the period and posts.
    if (day.isNull() || !period->contains(day)) {
        item.setValue(kDataBaixa, day.isNull() ? period->first : period->clamp(day));
        item.setValue(kBaixa, true);
        return SaveResult::DateClamped;
    }
    // The condition asks for Baixa false in the stored row, although the row being edited already
    // holds true by now.
    cashposting::postRow(item, QStringLiteral("Pend"), QStringLiteral("Cod"), *period,
                         debitOf(item),
                         {QStringLiteral("Baixa = ?"), {false}, alreadySettledText()});
    return SaveResult::Posted;
}

}  // namespace pending
