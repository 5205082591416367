#include "group_worker.h"

#include "cells/group_model.h"
#include "cells/group_rules.h"
#include "database/membership_schema.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTextStream>

namespace groupworker {

QList<QDateTime> roundMoments(int round) {
    QList<QDateTime> out;
    const QDate first = QDate(2024, 1, 2).addMonths(round);
    for (int week = 0; week < 4; ++week)
        out << QDateTime(first.addDays(7 * week), QTime(19, 30));
    return out;
}

int run(const QStringList& args) {
    QTextStream out(stdout);
    if (args.size() != 3) {
        out << "usage: --group-worker <ini> <cells|classes> <rounds>\n";
        return 2;
    }
    const GroupModel& m =
        args.at(1) == QLatin1String("cells") ? GroupModel::cells() : GroupModel::classes();
    const int rounds = args.at(2).toInt();
    try {
        Database db;
        db.open(ConnectionSettings::fromIni(args.at(0), QString()), false);
        db.setSchema(&membershipSchema());
        out << "ready\n";
        out.flush();
        QTextStream in(stdin);
        in.readLine();
        const QList<int> groups = grouprules::activeGroups(db, m);
        for (int round = 0; round < rounds; ++round) {
            const QList<QDateTime> moments = roundMoments(round);
            grouprules::launchMeetings(db, m, groups, moments);
            QList<int> meetings;
            QSqlQuery q = db.exec(
                QStringLiteral("SELECT Cod FROM %1 WHERE Data >= ? AND Data <= ? ORDER BY Cod")
                    .arg(m.meetingTable),
                {moments.first(), moments.last()});
            while (q.next())
                meetings << q.value(0).toInt();
            q.finish();
            for (int meeting : meetings)
                grouprules::generateRollCall(db, m, meeting);
        }
    } catch (const DbError& e) {
        out << e.text() << '\n' << e.detail() << '\n';
        return 1;
    } catch (const RuleError& e) {
        out << e.message() << '\n';
        return 1;
    }
    out << "ok\n";
    return 0;
}

}  // namespace groupworker
