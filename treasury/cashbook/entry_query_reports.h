#pragma once

#include "report/church_identity.h"

#include <QString>

#include <memory>

class Dataset;
class Report;

// The printed lists of the entry query, over the rows it found: "Lista de
// Créditos: " / "Lista de Débitos: " and the search's description, with
// the treasury's page header and the total.
std::unique_ptr<Report> creditQueryReport(const Dataset& credits, const ChurchIdentity& church,
                                          const QString& description);
std::unique_ptr<Report> debitQueryReport(const Dataset& debits, const ChurchIdentity& church,
                                         const QString& description);
