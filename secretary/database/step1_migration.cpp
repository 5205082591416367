#include "step1_tables.h"

#include "data/database.h"
#include "data/migrations.h"

#include <QStringList>

namespace {

// Rows inserted in order into a new table, so the auto-number gives them the
// codes 1, 2, 3... that the program and the queries count on.
void insertNames(Database& db, const QString& table, const QStringList& names) {
    for (const QString& name : names)
        db.exec(QStringLiteral("INSERT INTO %1 (Nome) VALUES (?)").arg(table), {name});
}

}  // namespace

QList<TableDef> step1::allTables() {
    return memberTables() + registerTables() + accessTables() + groupTables() + recordTables();
}

void step1::apply(Database& db) {
    for (const TableDef& t : allTables())
        createTable(db, t);

    // The settings row exists from the start; the church's identity comes
    // later (the settings file of the installation or the church itself).
    db.exec(QStringLiteral("INSERT INTO Orvel (Cod) VALUES (?)"), {1});

    // Queries count on 1 = male and 2 = female.
    insertNames(db, QStringLiteral("Sexo"),
                {QStringLiteral("Masculino"), QStringLiteral("Feminino")});
    // 1 is a current member (and a new one), 4 a removed member; the
    // children's and attendees' lists read 2 and 3.
    insertNames(db, QStringLiteral("SituEclesia1"),
                {QStringLiteral("Membros"), QStringLiteral("Crianças"),
                 QStringLiteral("Frequentadores"), QStringLiteral("Removidos")});
    // Roll-call marks 1, 2 and 3 as the legend "P - Presente | F - Falta |
    // J - Justificou" shows them; 0 (not yet marked) has no name.
    const QStringList marks = {QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("J")};
    insertNames(db, QStringLiteral("CelulaChamada"), marks);
    insertNames(db, QStringLiteral("EscolaChamada"), marks);
    // A new member belongs to congregation 1 and has main function 1; no
    // screen keeps congregations, blood types or age bands.
    insertNames(db, QStringLiteral("Congreg"), {QStringLiteral("Sede")});
    insertNames(db, QStringLiteral("FuncEcles1"), {QStringLiteral("Membro")});
    insertNames(
        db, QStringLiteral("Sangue"),
        {QStringLiteral("A+"), QStringLiteral("A-"), QStringLiteral("B+"), QStringLiteral("B-"),
         QStringLiteral("AB+"), QStringLiteral("AB-"), QStringLiteral("O+"), QStringLiteral("O-")});
    insertNames(
        db, QStringLiteral("FaixaEtaria"),
        {QStringLiteral("Crianças"), QStringLiteral("Adolescentes"), QStringLiteral("Jovens"),
         QStringLiteral("Adultos"), QStringLiteral("Terceira Idade")});
    insertNames(db, QStringLiteral("EstadoCivil"),
                {QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"),
                 QStringLiteral("Divorciado(a)"), QStringLiteral("Viúvo(a)"),
                 QStringLiteral("Separado(a)")});
}
