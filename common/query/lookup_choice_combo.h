#pragma once

#include "query/sql_condition.h"

#include <QComboBox>
#include <QVariant>

class Database;

// A drop-down of the rows of a lookup table (situations, functions,
// congregations, marital states), shown by name in Portuguese order and
// answering the chosen row's key. A first entry may stand for "no
// restriction" ("Todos"); its key is null, as is the key with no entry.
class LookupChoiceCombo : public QComboBox {
    Q_OBJECT
public:
    LookupChoiceCombo(Database& db, const QString& table, const QString& keyColumn,
                      const QString& nameColumn, QWidget* parent = nullptr);

    // Which rows are offered (bound values only); takes effect at reload().
    void setFilter(const SqlCondition& filter) { filter_ = filter; }
    void setAllItem(const QString& caption);
    // The order of the rows, in SQL; by default the name in Portuguese order.
    // A table that keeps its names folded gives that column here (its index).
    void setOrder(const QString& sqlOrder) { order_ = sqlOrder; }
    // Reads the rows again, keeping the chosen key when it is still offered.
    void reload();

    // Null with no entry chosen or the "all" entry.
    QVariant key() const;
    void setKey(const QVariant& key);
    // No entry chosen (the box shows nothing).
    void clearChoice();
    bool isAllChosen() const;
    // The name shown; empty with no entry.
    QString name() const { return currentIndex() < 0 ? QString() : currentText(); }

signals:
    // The user picked an entry (not changes made by the program).
    void chosen();

private:
    Database& db_;
    QString table_;
    QString keyColumn_;
    QString nameColumn_;
    SqlCondition filter_;
    QString allItem_;
    QString order_;
};
