/*
 * Makes one index on each of four roll-call tables, named after its table, such as
 * CelulaPresMem_Chamada on CelulaPresMem.
 */
#include "step5_groups.h"

#include "data/database.h"

namespace step5 {

void apply(Database& db) {
    for (const char* table :
         {"CelulaPresMem", "CelulaPresAmig", "EscolaPresMem", "EscolaPresAmig"}) {
        const QString name = QString::fromLatin1(table);
        db.exec(QStringLiteral("CREATE INDEX %1_Chamada ON %1 (CdData, CdChamada)").arg(name));
    }
}

}  // namespace step5
