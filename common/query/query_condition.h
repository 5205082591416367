#pragma once

#include "query/sql_condition.h"

#include <QHash>
#include <QString>

// What a search asks of the lists: the condition that becomes each list's
// Where line (the values bound, never pasted into the text), an Order line
// when the choices set one, and the description of the search that the
// screen shows and the reports print ("Março - 2024", "01/03/2013 - 31/03/2013").
struct QueryCondition {
    SqlCondition where;   // empty: every row ("Where 1 = 1")
    QString order;        // "Order By Nome"; empty keeps the template's Order line
    QString description;  // empty keeps the screen's description as it is
    // A list of its own condition or order instead of the common one, by the
    // list's name (the cash statement's debits have no donor).
    QHash<QString, SqlCondition> whereFor;
    QHash<QString, QString> orderFor;

    QueryCondition() = default;
    QueryCondition(SqlCondition condition, QString orderLine = QString(),
                   QString describe = QString())
        : where(std::move(condition)),
          order(std::move(orderLine)),
          description(std::move(describe)) {}

    QueryCondition& forList(const QString& list, const SqlCondition& condition,
                            const QString& orderLine = QString()) {
        whereFor.insert(list, condition);
        if (!orderLine.isEmpty())
            orderFor.insert(list, orderLine);
        return *this;
    }
    SqlCondition whereOf(const QString& list) const { return whereFor.value(list, where); }
    QString orderOf(const QString& list) const { return orderFor.value(list, order); }
};
