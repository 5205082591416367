#pragma once

#include "closing/cash_statement.h"
#include "closing/monthly_analytic.h"

#include <QString>

class QChartView;
class QWidget;

// The charts beside the statements: what the treasurer reads at a glance.
namespace statementcharts {

// The period's running balance by day (a line) and the credits and debits
// of each department (bars).
QChartView* cashBalanceChart(const cashstatement::Statement& statement, QWidget* parent);
QChartView* departmentChart(const cashstatement::Statement& statement, QWidget* parent);
// The year's total per month (bars).
QChartView* monthlyTotalsChart(const monthlyanalytic::Table& table, QWidget* parent);

// Draws a chart into a PNG file for a report; empty on failure.
QString saveChartPicture(QChartView* chart, const QString& path);

}  // namespace statementcharts
