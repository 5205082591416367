#pragma once

#include "report/list_report_builder.h"

#include <QString>

#include <memory>

class Report;
class ReportSource;

// The bank's printed lists: the treasury's page header, the title, and
// under it the account line and the period line, centred, on every page.
std::unique_ptr<Report> buildBankReport(const ListReportBuilder& columns,
                                        const QString& accountLine, const QString& periodLine,
                                        const ReportSource& rows);

// "Período: <month> / Data Inicio: <first day> / Data Fim: <last day>"
QString bankPeriodLine(const QString& monthName, const QDate& first, const QDate& last);
