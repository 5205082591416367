/*
 * Reads the Login table for the user rules and takes the lock they need before changing it. Rows
 * come through all, which find searches in memory; the two counts are asked of the database
 * directly.
 */
#include "shell/user_store.h"

#include "data/database.h"

#include <QSqlQuery>

namespace {

// Columns are read by position, so this must match the SELECT list in all: a column added in the
// middle there shifts the indexes here.
UserRow readRow(const QSqlQuery& q) {
    UserRow u;
    u.usuario = q.value(0).toString();
    u.senha = q.value(1).toString();
    u.master = Dialect::fromDb(q.value(2), ColType::Bool).toBool();
    u.salvar = Dialect::fromDb(q.value(3), ColType::Bool).toBool();
    u.doc = q.value(4).toString();
    u.dataNasc = Dialect::dateAt(q, 5);
    u.nomeMae = q.value(6).toString();
    return u;
}

}  // namespace

namespace UserStore {

QList<UserRow> all(Database& db) {
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Usuario, Senha, Master, Salvar, Doc, DataNasc, NomeMae FROM "
                               "Login ORDER BY Usuario"));
    QList<UserRow> rows;
    while (q.next())
        rows << readRow(q);
    return rows;
}

// An exact match wins over one that differs only in case. With "Ana" and "ana" both stored, "ana"
// finds its own row, while "ANA" finds whichever the query returned first.
std::optional<UserRow> find(Database& db, const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    // The table holds a handful of users; comparing here gives the same
    // case rule on both engines, accented letters included.
    const QList<UserRow> rows = all(db);
    for (const UserRow& row : rows)
        if (row.usuario == name)
            return row;
    for (const UserRow& row : rows)
        if (row.usuario.compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return std::nullopt;
}

int masterCount(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Login WHERE Master = ?"), {true}).toInt();
}

bool isEmpty(Database& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Login")).toInt() == 0;
}

// Call it inside an open transaction: PostgreSQL holds the lock until that transaction ends. The
// mode blocks other writers and other callers of this function, while plain SELECTs still run.
void lockForChange(Database& db) {
    // SQLite already holds the write lock from BEGIN IMMEDIATE.
    if (db.engine() == Engine::PostgreSQL)
        db.exec(QStringLiteral("LOCK TABLE Login IN SHARE ROW EXCLUSIVE MODE"));
}

}  // namespace UserStore
