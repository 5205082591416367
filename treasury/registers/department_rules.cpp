#include "registers/department_rules.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QSqlQuery>

std::optional<OpenPeriod> firstOpenPeriod(Database& db) {
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT CdPeriodo, CdMes FROM CaixaFech WHERE Ok = ? ORDER BY Cod"),
                {false});
    if (!q.next())
        return std::nullopt;
    return OpenPeriod{q.value(0).toInt(), q.value(1).toInt()};
}

QString noOpenPeriodMessage() {
    return QStringLiteral("Você deve abrir o caixa antes de cadastrar os departamentos!");
}

void checkCanAddDepartment(Database& db) {
    if (!firstOpenPeriod(db))
        throw RuleError(noOpenPeriodMessage());
}

bool ensureDepartmentBalance(Database& db, int cdDepart) {
    const std::optional<OpenPeriod> period = firstOpenPeriod(db);
    if (!period || cdDepart <= 0)
        return false;
    // The unique index on (CdPeriodo, CdDepart) settles a race between two
    // workstations: the second insert quietly does nothing.
    return db.execAffected(
               QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                              "VALUES (?, ?, ?, ?) ON CONFLICT (CdPeriodo, CdDepart) DO NOTHING"),
               {period->cdPeriodo, period->cdMes, cdDepart, 0.0}) > 0;
}
