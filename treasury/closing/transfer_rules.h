#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// A transfer between two departments as the screen holds it before saving.
struct TransferInput {
    QDate date;
    // The department that gives; 0 is the balance of no department.
    std::optional<int> cdDepDebi;
    int cdDepCred = 0;  // the department that receives
    QString motivo;
    std::optional<Money> valor;
};

// "Transferência Entre Departamentos": money moved from one department's
// balance to another's inside the open period. The cash itself is untouched.
namespace Transfers {

// Fields of DepartTrans that a refusal puts the focus on.
inline const QString FieldData = QStringLiteral("Data");
inline const QString FieldValor = QStringLiteral("Valor");
inline const QString FieldDebi = QStringLiteral("CdDepDebi");
inline const QString FieldCred = QStringLiteral("CdDepCred");
inline const QString FieldMotivo = QStringLiteral("Motivo");

// The balances the screen shows beside each department and what they will
// be after the transfer.
Money balance(Database& db, int cdPeriodo, int cdDepart);
Money givingForecast(Money balance, std::optional<Money> valor);
Money receivingForecast(Money balance, std::optional<Money> valor);

// The checks of "Salvar", in the order the user meets them; throws RuleError
// with the message and the field to focus. `givingBalance` is the giving
// department's balance now.
void check(const CashPeriod& open, const TransferInput& transfer, Money givingBalance);

// Checks again against the balances as they stand and, in one transaction,
// adds the amount to TransDebi of the giving department and TransCred of the
// receiving one in the open period, and records the transfer as applied.
// A department without a balance row in the period gets one. Returns the
// new transfer's Cod.
int save(Database& db, const TransferInput& transfer);

}  // namespace Transfers
