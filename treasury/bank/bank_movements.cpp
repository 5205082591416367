/*
 * Holds what the credit and debit screens differ in, the texts they show, and the rules for
 * writing a movement into an open bank period. A save is expected to pass checkDate and then call
 * holdOpenPeriod inside its own transaction, before the movement is written; release is the
 * counterpart that empties a row. Refusals leave as exceptions, so a caller that goes on has
 * passed the check.
 */
#include "bank/bank_movements.h"

#include "data/database.h"
#include "data/db_error.h"

const MovementKind& MovementKind::credits() {
    // Built on the first call and shared from then on, so references to it stay valid. The values
    // are positional and must keep the field order of MovementKind.
    static const MovementKind kind{true,
                                   QStringLiteral("Credito"),
                                   QStringLiteral("Cred"),
                                   QStringLiteral("Movimento Bancário >>> Créditos"),
                                   QStringLiteral("Credito"),
                                   QStringLiteral("Mov Bancario : Creditos"),
                                   QStringLiteral("Movimento Bancário (Créditos)")};
    return kind;
}

const MovementKind& MovementKind::debits() {
    static const MovementKind kind{false,
                                   QStringLiteral("Debito"),
                                   QStringLiteral("Deb"),
                                   QStringLiteral("Movimento Bancário >>> Débitos"),
                                   QStringLiteral("Débito"),
                                   QStringLiteral("Mov Bancario"),
                                   QStringLiteral("Movimento Bancário (Débitos)")};
    return kind;
}

namespace BankMovements {

QString chooseAccountText() {
    return QStringLiteral("Escolha uma conta para lançamento!");
}

QString chooseAccountFirstText() {
    return QStringLiteral("Escolha uma conta primeiro!");
}

QString nothingToRemoveText() {
    return QStringLiteral("Não há registro para remoção!");
}

QString removeQuestion() {
    return QStringLiteral("Deseja remover este registro?");
}

QString nothingToPrintText() {
    return QStringLiteral("Não exitem registros para este relatório!");
}

QString dateBeforePeriodText() {
    return QStringLiteral("Data não pode ser menor que a Data inicial do período!");
}

QString dateAfterPeriodText() {
    return QStringLiteral("Data não pode ser maior que a Data final do período!");
}

QString periodClosedText() {
    return QStringLiteral(
        "O mês bancário desta conta foi fechado em outra estação. O movimento não foi salvo.");
}

QDate proposedDate(const BankPeriod& period, const QDate& today) {
    return period.clamp(today);
}

// The bounds are inclusive: for a period of 1 to 31 March both end days pass, while 1 April is
// refused as after it.
void checkDate(const BankPeriod& period, const QDate& date) {
    if (!date.isValid() || date < period.first)
        throw RuleError(dateBeforePeriodText(), QStringLiteral("Data"));
    if (date > period.last)
        throw RuleError(dateAfterPeriodText(), QStringLiteral("Data"));
}

// Writes Ok = false over false: the value stays the same, but the UPDATE locks the row until the
// caller's transaction ends. Outside a transaction it would hold nothing. If close has already set
// Ok to true, no row matches and the save is refused.
void holdOpenPeriod(Database& db, const BankPeriod& period) {
    if (db.execAffected(QStringLiteral("UPDATE BanFech SET Ok = ? WHERE Cod = ? AND Ok = ?"),
                        {false, period.cod, false}) != 1)
        throw RuleError(periodClosedText());
}

// Baixa becomes NULL, which matches neither the open nor the closed test in SQL, so the totals and
// closing queries pass the row by. For the same reason a second release of the same Cod finds no
// row and throws.
void release(Database& db, int cod) {
    if (db.execAffected(
            QStringLiteral("UPDATE BanMov SET CdAdmConta = 0, Data = NULL, CdHistorico = NULL, "
                           "Doc = NULL, Obs = NULL, Credito = NULL, Debito = NULL, Saldo = NULL, "
                           "Cred = NULL, Baixa = NULL, FitId = NULL WHERE Cod = ? AND Baixa = ?"),
            {cod, false}) != 1)
        throw StaleRowError();
}

}  // namespace BankMovements
