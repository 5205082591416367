#include "step9_group_keys.h"

#include "data/database.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlQuery>

namespace step9 {

namespace {

struct GroupTables {
    QString meetings;     // CelulaDataReu
    QString memberMarks;  // CelulaPresMem
    QString friendMarks;  // CelulaPresAmig
    QString groupKey;     // CdCelula
};

const QList<GroupTables>& groupTables() {
    static const QList<GroupTables> tables{
        {QStringLiteral("CelulaDataReu"), QStringLiteral("CelulaPresMem"),
         QStringLiteral("CelulaPresAmig"), QStringLiteral("CdCelula")},
        {QStringLiteral("EscolaDataReu"), QStringLiteral("EscolaPresMem"),
         QStringLiteral("EscolaPresAmig"), QStringLiteral("CdEscola")},
    };
    return tables;
}

// Meetings of one group at one moment: the first of each set (it holds a
// mark, or has the lowest code) stays; the others' roll-call rows move to
// it and they go.
void mergeMeetings(Database& db, const GroupTables& t) {
    const QString marked = QStringLiteral(
        "(SELECT COUNT(*) FROM %1 r WHERE r.CdData = d.Cod AND "
        "COALESCE(r.CdChamada, 0) <> 0)");
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT d.%1, d.Data, d.Cod, CASE WHEN %2 + %3 > 0 THEN 0 ELSE 1 END AS k "
                       "FROM %4 d WHERE EXISTS (SELECT 1 FROM %4 e WHERE e.%1 = d.%1 AND "
                       "e.Data = d.Data AND e.Cod <> d.Cod) ORDER BY d.%1, d.Data, k, d.Cod")
            .arg(t.groupKey, marked.arg(t.memberMarks), marked.arg(t.friendMarks), t.meetings));
    QList<QPair<int, int>> moves;  // dropped meeting, meeting kept
    QVariant lastGroup;
    QDateTime lastMoment;
    int kept = 0;
    while (q.next()) {
        const QDateTime moment = q.value(1).toDateTime();
        if (kept != 0 && q.value(0) == lastGroup && moment == lastMoment) {
            moves.append({q.value(2).toInt(), kept});
            continue;
        }
        lastGroup = q.value(0);
        lastMoment = moment;
        kept = q.value(2).toInt();
    }
    q.finish();
    for (const auto& [dropped, keeper] : moves) {
        for (const QString& marks : {t.memberMarks, t.friendMarks})
            db.exec(QStringLiteral("UPDATE %1 SET CdData = ? WHERE CdData = ?").arg(marks),
                    {keeper, dropped});
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Cod = ?").arg(t.meetings), {dropped});
    }
}

// Roll-call rows of one person in one meeting: the one with a mark stays,
// then the lowest code.
void mergeMarks(Database& db, const QString& table, const QString& person) {
    const QString rank =
        QStringLiteral("CASE WHEN COALESCE(%1.CdChamada, 0) <> 0 THEN 0 ELSE 1 END");
    db.exec(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %1 k WHERE k.CdData = "
                           "%1.CdData AND k.%2 = %1.%2 AND k.Cod <> %1.Cod AND (%3 < %4 OR "
                           "(%3 = %4 AND k.Cod < %1.Cod)))")
                .arg(table, person, rank.arg(QStringLiteral("k")), rank.arg(table)));
}

}  // namespace

void apply(Database& db) {
    for (const GroupTables& t : groupTables()) {
        mergeMeetings(db, t);
        mergeMarks(db, t.memberMarks, QStringLiteral("CdMembro"));
        mergeMarks(db, t.friendMarks, QStringLiteral("CdAmigo"));
        db.exec(QStringLiteral("CREATE UNIQUE INDEX %1_Momento ON %1 (%2, Data)")
                    .arg(t.meetings, t.groupKey));
        db.exec(QStringLiteral("CREATE UNIQUE INDEX %1_Pessoa ON %1 (CdData, CdMembro)")
                    .arg(t.memberMarks));
        db.exec(QStringLiteral("CREATE UNIQUE INDEX %1_Pessoa ON %1 (CdData, CdAmigo)")
                    .arg(t.friendMarks));
    }
}

}  // namespace step9
