#pragma once

#include "data/money.h"

#include <QString>
#include <QVariant>

class Database;

// The cheque registers' rules: the pending sums and the issued cheque that
// an account stores once.
namespace Cheques {

QString duplicateText();  // "Este Cheque já foi cadastrado!"

// Whether another issued cheque of the account has that number (`ownCod`
// null: the cheque is new).
bool issuedTaken(Database& db, const QVariant& account, const QString& number,
                 const QVariant& ownCod);

// "Soma Total" of the pending cheques of table ChqEmit or ChqReceb.
Money pendingSum(Database& db, const QString& table);

}  // namespace Cheques
