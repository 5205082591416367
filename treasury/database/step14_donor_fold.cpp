#include "step14_donor_fold.h"

#include "data/database.h"

namespace step14 {

void apply(Database& db) {
    // SQLite cannot add a stored generated column to a table; PostgreSQL
    // has no virtual ones.
    const QString kept =
        db.engine() == Engine::PostgreSQL ? QStringLiteral("STORED") : QStringLiteral("VIRTUAL");
    db.exec(
        QStringLiteral(
            "ALTER TABLE Doador ADD COLUMN NomeFold text GENERATED ALWAYS AS (zv_fold(Nome)) %1")
            .arg(kept));
    // The lists show the active donors (Ativo) in that order, codes and
    // names read from the index alone.
    db.exec(QStringLiteral("CREATE INDEX Doador_NomeOrdem ON Doador (Ativo, NomeFold, Cod, Nome)"));
}

}  // namespace step14

QString donorNameOrder() {
    return QStringLiteral("NomeFold, Cod");
}
