#pragma once

#include <QString>
#include <QVariantList>

// A piece of a Where clause with its bound values. Conditions are built by
// the program from the user's choices; what the user typed only ever travels
// in `params`, never in `text`.
//
//     SqlCondition c = SqlCondition("Ativo = ?", {true})
//                          .andAlso(dateRange.condition("DataAdmissao"));
//     lines.setLine(2, c.whereLine());   // "Where Ativo = ? and (...)"
//     query->setParams(c.params);
struct SqlCondition {
    QString text;  // empty: no condition (every row)
    QVariantList params;

    SqlCondition() = default;
    SqlCondition(QString sql, QVariantList values = {})
        : text(std::move(sql)), params(std::move(values)) {}

    bool isEmpty() const { return text.isEmpty(); }
    // Both must hold. Either side may be empty.
    SqlCondition andAlso(const SqlCondition& other) const;
    // Either may hold. An empty side means "every row", so the result is empty.
    SqlCondition orElse(const SqlCondition& other) const;
    // "Where <text>", or "Where 1 = 1" when empty, for a query's Where line.
    QString whereLine() const;

    // A text column that holds nothing: null or the empty text. (The
    // "without phone" choices must find both.)
    static SqlCondition isBlank(const QString& column);
    static SqlCondition isNotBlank(const QString& column);
    // column = value.
    static SqlCondition equals(const QString& column, const QVariant& value);
};
