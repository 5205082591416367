/*
 * Ties departments to the open cash period: one check throws when CashPeriods::open finds none,
 * and one insert adds a balance row to the period it does find.
 */
#include "registers/department_rules.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/cash_period.h"

QString noOpenPeriodMessage() {
    return QStringLiteral(
        "Você deve abrir o caixa antes de cadastrar os departamentos!\n"
        "Escolha Caixa › Créditos: o sistema pede o mês e o saldo inicial "
        "(Iniciar Sistema).");
}

void checkCanAddDepartment(Database& db) {
    if (!CashPeriods::open(db))
        throw RuleError(noOpenPeriodMessage());
}

bool ensureDepartmentBalance(Database& db, int cdDepart) {
    const std::optional<CashPeriod> period = CashPeriods::open(db);
    // The period has to be tested before its fields are read below. A null Cod read with toInt()
    // arrives here as 0 and adds nothing.
    if (!period || cdDepart <= 0)
        return false;
    // The unique index on (CdPeriodo, CdDepart) settles a race between two
    // workstations: the second insert quietly does nothing.
    return db.execAffected(
               QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni) "
                              "VALUES (?, ?, ?, ?) ON CONFLICT (CdPeriodo, CdDepart) DO NOTHING"),
               {period->periodo, period->month, cdDepart, 0.0}) > 0;
}
