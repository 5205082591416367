#pragma once

#include "report/church_identity.h"

#include <QString>

#include <memory>

class Report;
class ReportSource;

// The reports of the listings that the benchmarks also print.

// "Lista Geral de Créditos": date, donor code and name, remark and amount of
// each credit, on the listings' page, with "Total do Período:".
std::unique_ptr<Report> generalCreditReport(std::shared_ptr<const ReportSource> rows,
                                            const ChurchIdentity& church, const QString& subtitle);

// "Extrato de Ofertas": each donor on a page of their own, their credits and "TOTAIS".
std::unique_ptr<Report> donorStatementReport(std::shared_ptr<const ReportSource> rows,
                                             const ChurchIdentity& church, const QString& subtitle);
