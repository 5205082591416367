#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class Database;
class Dataset;

// "Iniciar Sistema": the month from which the cash book starts and its
// opening balance.
namespace SystemInit {

// Shows in `periodo` (the calendar) the periods that have begun by `today`,
// in calendar order, and moves to the last of them.
void showStartablePeriods(Dataset& periodo, const QDate& today);

// The question asked before anything is written.
QString confirmationText(const QString& monthName, const QDate& firstDay, double balance);
QString successText();

// The first active department in name order, 0 when there is none.
int firstActiveDepartment(Database& db);
// The active departments (code, name) in name order: those the opening
// balance may belong to.
QList<QPair<int, QString>> activeDepartments(Database& db);

// Said when no department is registered yet; the question offers the register.
QString noDepartmentQuestion();
QString departmentMissingText();  // "Qual o departamento do saldo inicial?"

// Writes, in one transaction, the open-period row of CaixaFech and the
// department balance row of `cdDepart` that holds the whole opening balance.
// Refuses (RuleError) when the cash book already has an open period, or when
// `cdDepart` is not an active department: a balance of no department could
// never be transferred nor shown under a name.
void confirmMonth(Database& db, int periodCod, double balance, int cdDepart);

}  // namespace SystemInit
