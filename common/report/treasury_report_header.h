#pragma once

#include "report/church_identity.h"

#include <QString>

class Report;

// The treasury's standard page header, on every page: the logo at the
// left, the church's name and address, at the right "Registros: " (detail
// lines), "Data: " (date and time of printing) and "Pag: "; below it the
// report's title and, when given, a subtitle (the period, the choice made).
// Replaces whatever the report's page header held.
void setTreasuryReportHeader(Report& report, const ChurchIdentity& church, const QString& title,
                             const QString& subtitle = QString());
