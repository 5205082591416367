#pragma once

#include "query/date_range.h"
#include "query/sql_condition.h"

#include <QString>

class Dataset;

// The payables as the screens list them.
namespace payables {

// The entry screen's list: the open payables (editable; a payable paid or
// removed meanwhile at another workstation is not written over) or, with
// `paid`, the paid ones, read-only. By due date. Opens it.
void openEntryList(Dataset& list, bool paid);

// The payment screen's list: the open payables by due date, with the amount
// due `To_tal` and the names of department, congregation and form of
// payment. Opens it; called once for a new dataset (it declares the
// fields), then refresh() reads it again.
void openPaymentList(Dataset& list);

// The query's condition: "Contas Pagas" by payment date, "Contas Abertas"
// by due date, both ends of the range included; and its order.
SqlCondition queryCondition(bool paid, const DateRange& days);
QString queryOrder(bool paid);
// "Contas Pagas = Março - 2024", "Contas Abertas = 01/03/2024  à  15/03/2024".
QString queryDescription(bool paid, const QString& period);

}  // namespace payables
