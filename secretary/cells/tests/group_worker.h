#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>

// The group tests start copies of themselves as other workstations:
//     group_rules_test --group-worker <ini file> <cells|classes> <rounds>
// Each worker opens the database the ini file names, says "ready", waits for
// a line on its input, then `rounds` times launches four weekly meetings for
// every active group and generates the roll-call of each of them. It says
// "ok" and ends with 0, or prints the refusal and ends with 1.
namespace groupworker {

inline constexpr char kFlag[] = "--group-worker";

// The moments of one round: four weeks of a month.
QList<QDateTime> roundMoments(int round);
int run(const QStringList& args);

}  // namespace groupworker
