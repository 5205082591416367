#pragma once

#include <QDate>
#include <QString>

class Dataset;
class QObject;
class TTab;

// The data objects of the month's screens: their query lines, lookups,
// calculated balances, captions and formats, so the screens only bind them.
namespace ClosingData {

// "Select *" / "From DepartSaldo" / "Where CdPeriodo = ?": one period's
// department balances with the department's name under `nameField`
// (each screen has its own spelling) and the calculated Saldo_Fim.
Dataset* departmentBalances(TTab& tab, const QString& nameField, QObject* parent);
// The text of a balance row's name column: the department's name, or what the
// row is when no department is found for `cdDepart`.
QString departmentName(const QString& name, int cdDepart);
// Shows the balances of another period (reopens the query).
void showPeriod(Dataset& balances, int cdPeriodo);

// The departments that may give in a transfer of the period: every active
// department and every balance row of the period that has money, also one of
// no department (the opening balance of a book started before any department
// existed) or of a department made inactive since. Key `Cod`, name `Giver`.
Dataset* givingDepartments(TTab& tab, QObject* parent);
void showGivers(Dataset& givers, int cdPeriodo);

// The transfer being entered: DepartTrans rows not yet applied ("Blz = False"),
// so a saved transfer leaves it at once.
Dataset* transferEntry(TTab& tab, QObject* parent);
// The period's transfers in date order, with the names `Dep_Debi` and `Dep_Cred`.
Dataset* periodTransfers(TTab& tab, QObject* parent);

// Every CaixaFech row in the order the months were opened, with the month's
// name `Mes_periodo` and its days `Data_Inicio` and `Data_Final`.
Dataset* cashMonths(TTab& tab, QObject* parent);
// The confirmed credits (with the donor's name `Doa_dor`) or debits of the
// month reversal: empty until a month is chosen.
Dataset* confirmedCredits(TTab& tab, QObject* parent);
Dataset* confirmedDebits(TTab& tab, QObject* parent);
// The confirmed entries dated from `firstDay` on, later months too.
void showConfirmedFrom(Dataset& entries, const QDate& firstDay);

}  // namespace ClosingData
