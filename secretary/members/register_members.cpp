/*
 * Keeps a query over Membros in step with the current row of a register: selection moves and row
 * resets both end in follow(), which does nothing until open() has been called.
 */
#include "members/register_members.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"

RegisterMembers::RegisterMembers(Database& db, Dataset* registerTable, const QString& codeColumn,
                                 QObject* parent)
    : QObject(parent), register_(registerTable), list_(new Dataset(db, this)) {
    // The column name has to be part of the SQL text, since only values can be bound.
    list_->sql().setLines(
        {QStringLiteral("Select Nome, %1").arg(codeColumn), QStringLiteral("From Membros"),
         QStringLiteral("Where %1 = ?").arg(codeColumn),
         QStringLiteral("Order by %1, Nome").arg(Dialect::fold(QStringLiteral("Nome")))});
    list_->setParams({0});
    if (registerTable) {
        connect(registerTable, &Dataset::currentChanged, this, &RegisterMembers::follow);
        connect(registerTable, &Dataset::rowsReset, this, &RegisterMembers::follow);
    }
}

void RegisterMembers::open() {
    open_ = true;
    follow();
}

void RegisterMembers::close() {
    open_ = false;
    list_->close();
}

void RegisterMembers::follow() {
    if (!open_)
        return;
    // A new row has no code yet: nobody is filed under it.
    QVariant code = register_ && register_->isOpen() && register_->state() != Dataset::State::Insert
                        ? register_->value(QStringLiteral("Cod"))
                        : QVariant();
    // Without a usable code the list asks for 0. Closing and opening again runs the query with the
    // new code.
    list_->setParams({code.isNull() ? QVariant(0) : code});
    list_->close();
    list_->open();
}
