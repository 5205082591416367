#include "step12_name_fold.h"

#include "data/database.h"

namespace step12 {

void apply(Database& db) {
    if (db.engine() != Engine::PostgreSQL)
        return;
    db.exec(QStringLiteral("ALTER TABLE Membros ALTER COLUMN NomeFold TYPE text"));
    // A stored generated column is computed again whenever its row is written.
    db.exec(QStringLiteral("UPDATE Membros SET Nome = Nome"));
}

}  // namespace step12
