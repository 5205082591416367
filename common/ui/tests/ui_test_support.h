/*
 * Sets up a small people-and-groups database for tests to fill and read. Each table definition
 * goes both into the schema attached to the database and into the table created there, so the two
 * cannot drift apart. A test calls open() first, since the helpers that add and read rows expect
 * both tables to exist.
 */
#pragma once

#include "data/database.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/table_def.h"
#include "data/testing/test_database.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

// A small register for the control and screen tests: one column of each kind
// the controls handle, and a list of groups for the drop-down.
namespace uitest {

inline TableDef peopleTable() {
    TableDef t;
    t.name = QStringLiteral("Pessoa");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 10, true},
                 {QStringLiteral("CdGrupo"), ColType::Int16},
                 {QStringLiteral("Valor"), ColType::Double},
                 {QStringLiteral("Data"), ColType::Date},
                 {QStringLiteral("MesRef"), ColType::Text, 7},
                 {QStringLiteral("CNPJ"), ColType::Text, 20},
                 {QStringLiteral("Ativo"), ColType::Bool},
                 {QStringLiteral("Obs"), ColType::Memo},
                 {QStringLiteral("Ata"), ColType::Memo},
                 {QStringLiteral("Foto"), ColType::Text, 150}};
    return t;
}

inline TableDef groupTable() {
    TableDef t;
    t.name = QStringLiteral("Grupo");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 30, true}};
    return t;
}

// A fresh database on the engine under test with both tables.
class Fixture {
public:
    Database& open() {
        Database& db = tdb_.open();
        // Emptied first, so that opening again does not add the two tables to a schema that
        // already holds them.
        schema_ = Schema();
        schema_.add(peopleTable());
        schema_.add(groupTable());
        // The address of a member is handed over, not of a local, so it stays valid after open()
        // returns.
        db.setSchema(&schema_);
        createTable(db, peopleTable());
        createTable(db, groupTable());
        return db;
    }
    Database& db() { return tdb_.db(); }
    // A group or value left out is bound as a null QVariant and stored as NULL.
    void addPerson(const QString& name, const QVariant& group = QVariant(),
                   const QVariant& value = QVariant()) {
        db().exec(QStringLiteral("INSERT INTO Pessoa (Nome, CdGrupo, Valor) VALUES (?, ?, ?)"),
                  {name, group, value});
    }
    // Returns the new row's Cod, ready to pass to addPerson() as the group.
    int addGroup(const QString& name) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Grupo (Nome) VALUES (?)"), {name},
                             QStringLiteral("Cod"))
            .toInt();
    }
    // A column name cannot be a bound parameter, so it is put into the text. Rows are found by
    // Nome alone: give each person a different name.
    QVariant stored(const QString& column, const QString& name) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Pessoa WHERE Nome = ?").arg(column),
                           {name});
    }

private:
    TestDatabase tdb_;
    Schema schema_;
};

}  // namespace uitest
