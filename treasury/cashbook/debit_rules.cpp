/*
 * Describes the debit table to the shared entry code and decides whether a typed debit may be
 * saved. DebitEntry::of() copies the row's columns into plain values, and checkSave() tests those
 * without touching the dataset. It stops at the first failure and returns a notice naming the
 * column; an empty result means the debit may be written.
 */
#include "cashbook/debit_rules.h"

#include "data/dataset.h"

const EntryBook& debitBook() {
    // Filled by position, so the lists must follow EntryBook's order: claimNulls, removeNulls,
    // removeZeros, cancelNulls, cancelZeros. EntryData keeps only a reference to the book, which
    // static storage keeps valid.
    static const EntryBook book{
        QStringLiteral("Debitos"),
        QStringLiteral("Debito"),
        QStringLiteral("Saidas"),
        {QStringLiteral("CdDepart"), QStringLiteral("CdDesp1"), QStringLiteral("CdDesp2"),
         QStringLiteral("CdCongreg"), QStringLiteral("Historico"), QStringLiteral("Obs"),
         QStringLiteral("Debito"), QStringLiteral("Doc"), QStringLiteral("Imagem")},
        {QStringLiteral("Doc"), QStringLiteral("Data"), QStringLiteral("Historico"),
         QStringLiteral("Obs"), QStringLiteral("Debito"), QStringLiteral("MesRef"),
         QStringLiteral("Imagem")},
        {QStringLiteral("CdDepart"), QStringLiteral("CdDesp1"), QStringLiteral("CdDesp2")},
        {QStringLiteral("Data"), QStringLiteral("Historico"), QStringLiteral("Obs"),
         QStringLiteral("Debito")},
        {QStringLiteral("CdCongreg"), QStringLiteral("CdDepart"), QStringLiteral("CdDesp1"),
         QStringLiteral("CdDesp2")},
    };
    return book;
}

DebitEntry DebitEntry::of(const Dataset& row) {
    DebitEntry d;
    d.congregation = entries::codeOf(row.value(QStringLiteral("CdCongreg")));
    d.department = entries::codeOf(row.value(QStringLiteral("CdDepart")));
    d.formOfPayment = entries::codeOf(row.value(QStringLiteral("CdForPagto")));
    d.expenseGroup = entries::codeOf(row.value(QStringLiteral("CdDesp1")));
    d.expenseItem = entries::codeOf(row.value(QStringLiteral("CdDesp2")));
    d.historico = row.text(QStringLiteral("Historico"));
    d.date = row.value(QStringLiteral("Data")).toDate();
    const QVariant amount = row.value(QStringLiteral("Debito"));
    // A null column leaves the amount unset instead of turning it into 0.
    if (!amount.isNull())
        d.amount = Money::fromDouble(amount.toDouble());
    return d;
}

namespace debits {

std::optional<Notice> checkSave(const DebitEntry& d, const CashPeriod& period) {
    const auto warn = [](const char* message, const char* field) {
        return Notice{QString::fromUtf8(message), QString::fromLatin1(field),
                      Notice::Kind::Warning};
    };
    if (d.congregation == 0)
        return warn("Qual a Congregação ?", "CdCongreg");
    if (d.department == 0)
        return warn("Qual o Departamento ?", "CdDepart");
    if (d.formOfPayment == 0)
        return warn("Defina a Forma de Recebimento !", "CdForPagto");
    if (d.expenseGroup == 0)
        return warn("Qual o Despesa ?", "CdDesp1");
    if (d.expenseItem == 0)
        return warn("Qual o Sub Despesa ?", "CdDesp2");
    if (d.historico.trimmed().isEmpty())
        return warn("Peencha o campo histórico !", "Historico");
    // Both ends of the period are allowed: for 1 to 31 March, 28 February fails here and 1 April
    // fails at the next test. An empty date also gets this first message.
    if (!d.date.isValid() || d.date < period.first)
        return warn("Data não pode ser menor que a Data inicial do período!", "Data");
    if (d.date > period.last)
        return warn("Data não pode ser maior que a Data final do período!", "Data");
    // The unset test comes first because dereferencing an empty optional is undefined.
    if (!d.amount || *d.amount <= Money())
        return Notice{QStringLiteral("Valor não pode ser igual ou menor que zero!"),
                      QStringLiteral("Debito"), Notice::Kind::Plain};
    return std::nullopt;
}

}  // namespace debits
