/*
 * Creates the first master and writes the church's identification as one unit. Each function holds
 * a Transaction that is committed only on its last line, so an exception on the way skips the
 * commit.
 */
#include "shell/first_start_rules.h"

#include "data/database.h"
#include "data/db_error.h"
#include "shell/user_rules.h"

#include <QStringList>

namespace FirstStart {

namespace {

// The only columns this writes: the names come from the program, never from
// what was typed, and are still checked here.
const QStringList kColumns = {QStringLiteral("Igreja"), QStringLiteral("Endereco"),
                              QStringLiteral("Bairro"), QStringLiteral("Cidade"),
                              QStringLiteral("UF"),     QStringLiteral("Cep")};

// Ignores case in names and takes the first match. A column missing from church gives an empty
// string, which writeChurch stores over the old value.
QString valueOf(const ChurchValues& church, const QString& column) {
    for (const auto& [name, value] : church)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return value.trimmed();
    return QString();
}

}  // namespace

QString churchNameMissingText() {
    return QStringLiteral("Informe o nome da Igreja!");
}

void writeChurch(Database& db, const ChurchValues& church) {
    QStringList sets;
    QVariantList params;
    for (const QString& column : kColumns) {
        sets << column + QStringLiteral(" = ?");
        params << valueOf(church, column);
    }
    Transaction t(db);
    // No row changed means that row 1 does not exist yet, so it is inserted.
    if (db.execAffected(QStringLiteral("UPDATE Zelvara SET %1 WHERE Cod = 1")
                            .arg(sets.join(QStringLiteral(", "))),
                        params) == 0) {
        // Cod goes first, making seven values for the seven placeholders; another entry in
        // kColumns needs another placeholder.
        params.prepend(1);
        db.exec(QStringLiteral("INSERT INTO Zelvara (Cod, %1) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(kColumns.join(QStringLiteral(", "))),
                params);
    }
    t.commit();
}

void create(Database& db, const QString& name, const QString& password,
            const ChurchValues& church) {
    Transaction t(db);
    UserRules::createFirstMaster(db, name, password);
    // Tested after the master, so errors in name or password are reported first.
    if (valueOf(church, QStringLiteral("Igreja")).isEmpty())
        throw RuleError(churchNameMissingText(), QStringLiteral("Igreja"));
    writeChurch(db, church);
    t.commit();
}

}  // namespace FirstStart
