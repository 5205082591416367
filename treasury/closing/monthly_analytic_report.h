#pragma once

#include "closing/monthly_analytic.h"
#include "report/church_identity.h"
#include "report/report.h"

#include <memory>

// The analytic's landscape report: a ruled line per donor, the "-" line, the
// "Total Mensal" line and "TOTAL GERAL R$". A chart picture, when given,
// prints after the total.
std::unique_ptr<Report> monthlyAnalyticReport(const monthlyanalytic::Table& table,
                                              const ChurchIdentity& church,
                                              const QString& chartPicture = QString());
QString monthlyAnalyticTitle();
