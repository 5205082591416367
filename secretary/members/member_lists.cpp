/*
 * Creates the two drop-down datasets and narrows them to one main code. makeList stores the name
 * of the main column on the dataset as a dynamic property, and narrowTo reads it back, so one
 * function serves both tables.
 */
#include "members/member_lists.h"

#include "data/dataset.h"

namespace {

const char* const kMainColumn = "zvMainColumn";

Dataset* makeList(Database& db, QObject* parent, const QString& table, const QString& mainColumn) {
    // Returned without being opened; narrowTo() or the caller does that.
    auto* list = new Dataset(db, parent);
    list->setTable(table);
    list->setOrder(mainColumn + QStringLiteral(", Nome"));
    list->setProperty(kMainColumn, mainColumn);
    return list;
}

}  // namespace

namespace memberlists {

Dataset* makeSubFunctions(Database& db, QObject* parent) {
    return makeList(db, parent, QStringLiteral("FuncEcles2"), QStringLiteral("CdFuncao"));
}

Dataset* makeSituations(Database& db, QObject* parent) {
    return makeList(db, parent, QStringLiteral("SituEclesia2"), QStringLiteral("CdEclesia"));
}

void narrowTo(Dataset& list, const QVariant& mainCode) {
    const QString column = list.property(kMainColumn).toString();
    // A dataset not built by makeList lacks the property, so it is shown whole, just as for a null
    // code.
    if (mainCode.isNull() || column.isEmpty())
        list.setFilter(QString());
    else
        list.setFilter(column + QStringLiteral(" = ?"), {mainCode});
    list.open();
}

}  // namespace memberlists
