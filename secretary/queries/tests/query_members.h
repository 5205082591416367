#pragma once

#include "data/database.h"
#include "data/testing/rows.h"

#include <QString>
#include <QVariantMap>

// A member of the query tests: name, active flag, main situation and sex,
// with any other columns given; returns the member's Registro.
inline int addQueryMember(Database& db, const QString& name, bool active, int situation, int sex,
                          const QVariantMap& more = {}) {
    QVariantMap values{{QStringLiteral("Nome"), name},
                       {QStringLiteral("Ativo"), active},
                       {QStringLiteral("CdSituEcl1"), situation},
                       {QStringLiteral("CdSexo"), sex}};
    values.insert(more);
    return zvtest::insertRow(db, QStringLiteral("Membros"), values, QStringLiteral("Registro"))
        .toInt();
}
