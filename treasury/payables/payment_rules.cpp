#include "payables/payment_rules.h"

#include "cashbook/cash_posting.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

namespace {

Money amountOf(const QVariant& v) {
    return v.isNull() ? Money() : Money::fromDouble(v.toDouble());
}

}  // namespace

namespace payments {

// Null parts count as zero and nothing is rounded: 100.00 + 5.00 - 2.50 gives 102.50.
Money dueAmount(const QVariant& value, const QVariant& interest, const QVariant& discount) {
    return amountOf(value) + amountOf(interest) - amountOf(discount);
}

// Rounds once, on the result: 10.00 with interest of 0.333 gives 10.33.
Money paidAmount(const QVariant& value, const QVariant& interest, const QVariant& discount) {
    return dueAmount(value, interest, discount).roundedToCents();
}

QString alreadyPaidText() {
    return QStringLiteral(
        "Este pagamento já foi baixado ou removido em outra estação. Nada foi lançado no caixa.");
}

// An empty result means the date is accepted, both ends of the period included. With a period of 1
// to 31 March, 28 February is refused with 1 March as replacement. A date after today is tested
// first and gets no replacement.
std::optional<PaymentDateRefusal> checkPaymentDate(const QDate& paid, const QDate& today,
                                                   const CashPeriod& period) {
    if (paid > today)
        return PaymentDateRefusal{QStringLiteral("A data não pode ser superior a de hoje!"),
                                  std::nullopt};
    if (paid < period.first)
        return PaymentDateRefusal{
            QStringLiteral("A data de pgto não pode ser menor que a data de início do período!"),
            period.first};
    // Past the month's end the date is brought back to its last day, the
    // nearest day the month can take.
    if (paid > period.last)
        return PaymentDateRefusal{
            QStringLiteral("A data de pgto não pode ser maior que a data final do período!"),
            period.last};
    return std::nullopt;
}

// Returns the code of the cash entry, or 0 when the payable has no payment date and stays open.
int confirm(Dataset& p, const CashPeriod& period, const QDate& today) {
    if (!p.isEditing())
        p.edit();
    const QDate paid = p.value(QStringLiteral("DataPgto")).toDate();
    if (paid.isValid()) {
        if (auto refusal = checkPaymentDate(paid, today, period)) {
            // The corrected date is written before the throw, and nothing here cancels the edit,
            // so the row already holds it when the message appears.
            if (refusal->replacement)
                p.setValue(QStringLiteral("DataPgto"), *refusal->replacement);
            throw RuleError(refusal->message, QStringLiteral("DataPgto"));
        }
    }
    const QVariant value = p.value(QStringLiteral("Valor"));
    const QVariant interest = p.value(QStringLiteral("Juros"));
    const QVariant discount = p.value(QStringLiteral("Desconto"));
    // The value must be above zero, while interest and discount may be zero or null.
    if (amountOf(value) <= Money())
        throw RuleError(QStringLiteral("O Valor deve ser  maior que zero!"),
                        QStringLiteral("Valor"));
    if (amountOf(interest) < Money())
        throw RuleError(QStringLiteral("O Juro deve ser = ou maior que zero!"),
                        QStringLiteral("Juros"));
    if (amountOf(discount) < Money())
        throw RuleError(QStringLiteral("O Desconto deve ser = ou maior que zero!"),
                        QStringLiteral("Desconto"));

    const Money total = paidAmount(value, interest, discount);
    p.setValue(QStringLiteral("Total"), total.toDouble());
    if (!paid.isValid()) {
        p.setValue(QStringLiteral("PgtoOk"), false);
        p.post();
        return 0;
    }
    // Set in the row before posting, while the condition given to postRow asks for PgtoOk still
    // false; a payable settled meanwhile elsewhere therefore ends as StaleRowError.
    p.setValue(QStringLiteral("PgtoOk"), true);
    const CashEntry debit =
        CashEntry::debit(paid, total,
                         {{QStringLiteral("Doc"), p.value(QStringLiteral("Doc"))},
                          {QStringLiteral("MesRef"), paid.toString(QStringLiteral("MM/yyyy"))},
                          {QStringLiteral("CdDepart"), p.value(QStringLiteral("CdDepartamento"))},
                          {QStringLiteral("CdDesp1"), p.value(QStringLiteral("CdDesp1"))},
                          {QStringLiteral("CdDesp2"), p.value(QStringLiteral("CdDesp2"))},
                          {QStringLiteral("CdCongreg"), p.value(QStringLiteral("CdCongreg"))},
                          {QStringLiteral("CdForPagto"), p.value(QStringLiteral("CdForPgto"))},
                          {QStringLiteral("Historico"), p.value(QStringLiteral("Fornecedor"))},
                          {QStringLiteral("Obs"), p.value(QStringLiteral("Obs"))}});
    try {
        return cashposting::postRow(p, QStringLiteral("Pgto"), QStringLiteral("Cod"), period, debit,
                                    {QStringLiteral("PgtoOk = ?"), {false}, alreadyPaidText()})
            .entryCod;
    } catch (const StaleRowError&) {
        throw RuleError(alreadyPaidText());
    }
}

Money unpaidTotal(Database& db) {
    return Dialect::unitsOf(
        db.scalar(QStringLiteral("SELECT %1 FROM Pgto WHERE PgtoOk = ?")
                      .arg(db.dialect().sumUnits(QStringLiteral("Valor"), ColType::Double)),
                  {false}),
        QStringLiteral("O total a pagar"));
}

}  // namespace payments
