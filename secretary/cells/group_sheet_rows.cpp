/*
 * Reads what the group sheets print. For each group it takes the group's row, turns the codes in
 * it into names, and then appends the people, participants before friends, counting each sort as
 * it goes. The lists take their people from the group's own tables, while a meeting's roll-call
 * takes them from the rows marked for that meeting. Table and column names come from the model and
 * are put into the SQL text, since only values can be bound.
 */
#include "cells/group_sheet_rows.h"

#include "data/database.h"
#include "data/dialect.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace groupsheet {

namespace {

// A null post converts to 0, so vacant posts and codes of zero or less give an empty name without
// a query.
QString memberName(Database& db, const QVariant& member) {
    if (member.toInt() <= 0)
        return QString();
    return db.scalar(QStringLiteral("SELECT Nome FROM Membros WHERE Registro = ?"), {member})
        .toString();
}

// Unlike memberName, this skips only null; a code of 0 is still looked up.
QString nameOf(Database& db, const QString& table, const QVariant& cod) {
    if (cod.isNull())
        return QString();
    return db.scalar(QStringLiteral("SELECT Nome FROM %1 WHERE Cod = ?").arg(table), {cod})
        .toString();
}

// Returns an empty map when the group does not exist. A group that is found has at least its
// "Cod", so callers can take an empty map to mean not found.
QVariantMap groupBlock(Database& db, const GroupModel& m, int cod) {
    QVariantMap out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT * FROM %1 WHERE Cod = ?").arg(m.groupTable), {cod});
    if (!q.next())
        return out;
    const QSqlRecord r = q.record();
    // A column that the table lacks gives a null value instead of an error, which lets one
    // function serve the tables of both models.
    auto value = [&](const QString& column) {
        const int i = r.indexOf(column);
        return i < 0 ? QVariant() : q.value(i);
    };
    const QVariant cidade = value(QStringLiteral("CdCidade"));
    out.insert(QStringLiteral("Cod"), cod);
    out.insert(QStringLiteral("Nome"), value(QStringLiteral("Nome")));
    out.insert(QStringLiteral("Endereco"), value(QStringLiteral("Endereco")));
    out.insert(QStringLiteral("DataCriacao"),
               Dialect::fromDb(value(QStringLiteral("DataCriacao")), ColType::Date));
    out.insert(QStringLiteral("DataEncerramento"),
               Dialect::fromDb(value(QStringLiteral("DataEncerramento")), ColType::Date));
    out.insert(QStringLiteral("Foto"), value(m.photoColumn));
    out.insert(QStringLiteral("Obs"), value(QStringLiteral("Obs")));
    // The codes are collected now and looked up later, because value() reads from the open query
    // and must not be used after finish().
    QList<QVariant> posts;
    for (const QString& post : m.posts)
        posts << value(post);
    const QVariant tipo = value(m.typeColumn);
    const QVariant bairro = value(QStringLiteral("CdBairro"));
    // Releases the statement before the lookups below run queries of their own.
    q.finish();
    // Posts and captions are parallel lists: each post needs a caption at the same index, and that
    // caption becomes the key the report's fields use.
    for (int i = 0; i < m.posts.size(); ++i)
        out.insert(m.postCaptions.at(i), memberName(db, posts.at(i)));
    out.insert(QStringLiteral("Tipo"), nameOf(db, m.typeTable, tipo));
    out.insert(QStringLiteral("Bairro"), nameOf(db, QStringLiteral("Bairro"), bairro));
    out.insert(QStringLiteral("Cidade"), nameOf(db, QStringLiteral("Cidade"), cidade));
    out.insert(QStringLiteral("UF"),
               cidade.isNull()
                   ? QVariant()
                   : db.scalar(QStringLiteral("SELECT UF FROM Cidade WHERE Cod = ?"), {cidade}));
    // Only models with a host post get this key, and a vacant post leaves it null.
    if (m.posts.contains(QStringLiteral("CdAnfitriao"))) {
        const QVariant host = posts.at(m.posts.indexOf(QStringLiteral("CdAnfitriao")));
        out.insert(
            QStringLiteral("FoneAnfitriao"),
            host.toInt() > 0
                ? db.scalar(QStringLiteral("SELECT Fone FROM Membros WHERE Registro = ?"), {host})
                : QVariant());
    }
    return out;
}

// Appends to the sheet, so the order of the calls is the order of the people. The SQL must select
// name, phone, mobile, address and district in that order, as the columns are read by position.
void readPeople(Database& db, const QString& sql, const QVariantList& params, bool friends,
                Sheet& sheet) {
    QSqlQuery q = db.exec(sql, params);
    while (q.next()) {
        Person p;
        p.name = q.value(0).toString();
        p.phone = q.value(1).toString();
        p.mobile = q.value(2).toString();
        p.address = q.value(3).toString();
        p.district = q.value(4).toString();
        p.isFriend = friends;
        sheet.people << p;
        // The conditional yields the counter itself, so the increment lands in the sheet.
        ++(friends ? sheet.friends : sheet.members);
    }
}

// Serves both the participants' table and the roll-call marks, as either is joined through its
// CdMembro. The left joins keep a row whose member or district is not found; it still counts, with
// blank texts.
const QString kMemberColumns = QStringLiteral(
    "SELECT mb.Nome, mb.Fone, mb.Celular, mb.Endereco, b.Nome FROM %1 p "
    "LEFT JOIN Membros mb ON mb.Registro = p.CdMembro LEFT JOIN Bairro b ON b.Cod = mb.CdBairro ");
const QString kFriendColumns = QStringLiteral(
    "SELECT a.Nome, a.Fone, a.Celular, a.Endereco, b.Nome FROM %1 a "
    "LEFT JOIN Bairro b ON b.Cod = a.CdBairro ");

}  // namespace

// Groups whose folded names are equal fall back to the order of their codes, which keeps the pages
// in a steady order.
QList<int> allGroups(Database& db, const GroupModel& m) {
    QList<int> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod FROM %1 ORDER BY %2, Cod")
                              .arg(m.groupTable, Dialect::fold(QStringLiteral("Nome"))));
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

QList<Sheet> read(Database& db, const GroupModel& m, const QList<int>& groups) {
    QList<Sheet> out;
    for (int cod : groups) {
        Sheet s;
        s.group = groupBlock(db, m, cod);
        // A group that no longer exists is skipped, so the result can be shorter than the list of
        // codes and its indexes need not match.
        if (s.group.isEmpty())
            continue;
        // Each half of the SQL gets its own arg() before they are joined, so %1 can mean the table
        // in one and the group key in the other.
        readPeople(db,
                   kMemberColumns.arg(m.memberTable) +
                       QStringLiteral("WHERE p.%1 = ? ORDER BY %2, p.Cod")
                           .arg(m.groupKey, Dialect::fold(QStringLiteral("p.Ordem"))),
                   {cod}, false, s);
        readPeople(db,
                   kFriendColumns.arg(m.friendTable) +
                       QStringLiteral("WHERE a.%1 = ? ORDER BY %2, a.Cod")
                           .arg(m.groupKey, Dialect::fold(QStringLiteral("a.Nome"))),
                   {cod}, true, s);
        out << s;
    }
    return out;
}

Sheet rollCall(Database& db, const GroupModel& m, int meeting) {
    Sheet s;
    const QVariant group =
        db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod = ?").arg(m.groupKey, m.meetingTable),
                  {meeting});
    // An unknown meeting, or one without a group, gives a sheet with no group and no people.
    if (group.isNull())
        return s;
    s.group = groupBlock(db, m, group.toInt());
    readPeople(
        db,
        kMemberColumns.arg(m.memberMarkTable) + QStringLiteral("WHERE p.CdData = ? ORDER BY p.Cod"),
        {meeting}, false, s);
    // The marks hold only the friend's code, so this query starts from them and joins the friend,
    // keeping the same five columns in the same order.
    readPeople(db,
               QStringLiteral("SELECT a.Nome, a.Fone, a.Celular, a.Endereco, b.Nome FROM %1 r "
                              "LEFT JOIN %2 a ON a.Cod = r.CdAmigo "
                              "LEFT JOIN Bairro b ON b.Cod = a.CdBairro "
                              "WHERE r.CdData = ? ORDER BY r.Cod")
                   .arg(m.friendMarkTable, m.friendTable),
               {meeting}, true, s);
    return s;
}

}  // namespace groupsheet
