#include "step3_name_search.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"

namespace step3 {

namespace {

// pg_trgm serves LIKE '%text%' from an index. It ships with the server but
// may be missing or refused to a user who does not own the database; the
// searches then read the kept column without that index, so its absence is
// no error.
bool trigramsAvailable(Database& db) {
    if (db.scalar(
              QStringLiteral("SELECT count(*) FROM pg_available_extensions WHERE name = 'pg_trgm'"))
            .toInt() == 0)
        return false;
    db.exec(QStringLiteral("SAVEPOINT zv_pg_trgm"));
    try {
        db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        db.exec(QStringLiteral("RELEASE SAVEPOINT zv_pg_trgm"));
        return true;
    } catch (const DbError&) {
        db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT zv_pg_trgm"));
        return false;
    }
}

}  // namespace

void apply(Database& db) {
    if (db.engine() != Engine::PostgreSQL)
        return;
    db.exec(QStringLiteral(
        "ALTER TABLE Membros ADD COLUMN NomeFold varchar(70) GENERATED ALWAYS AS (zv_fold(Nome)) "
        "STORED"));
    // The register's grid: members in folded name order.
    db.exec(QStringLiteral("CREATE INDEX Membros_NomeOrdem ON Membros (NomeFold, Nome, Registro)"));
    if (trigramsAvailable(db))
        db.exec(QStringLiteral(
            "CREATE INDEX Membros_NomeBusca ON Membros USING gin (NomeFold gin_trgm_ops)"));
}

}  // namespace step3

QString foldedMemberName(Engine engine, const QString& table) {
    // Both engines keep the column (SQLite since step 15).
    Q_UNUSED(engine);
    const QString prefix = table.isEmpty() ? QString() : table + QLatin1Char('.');
    return prefix + QStringLiteral("NomeFold");
}
