#include "member_names.h"

#include "step3_name_search.h"

#include "data/database.h"
#include "data/dataset.h"

Dataset* memberNames(Database& db, QObject* parent) {
    auto* names = new Dataset(db, parent);
    names->sql().setLines(
        {QStringLiteral("SELECT Registro, Nome"), QStringLiteral("FROM Membros"),
         QStringLiteral("ORDER BY %1, Nome, Registro").arg(foldedMemberName(db.engine()))});
    return names;
}
