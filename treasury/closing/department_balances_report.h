#pragma once

#include "closing/department_balances.h"
#include "report/church_identity.h"

#include <memory>
#include <optional>

class Dataset;
class Report;

// Report "Saldo dos Departamentos": one line per department of the list the
// screen shows (which must stay open while the report is shown), and the
// line "TOTAIS".
std::unique_ptr<Report> departmentBalancesReport(const Dataset& balances,
                                                 const std::optional<BalanceTotals>& totals,
                                                 const ChurchIdentity& church,
                                                 const QString& periodLine);
