#pragma once

#include "report/church_identity.h"

#include <memory>

class Dataset;
class Report;

// "Lista de Creditos Aguardando Confirmação" and "Lista de Debitos Aguardando
// Confirmação": the entries of a dataset (kept open while the report is
// shown), each with two names stacked in its columns, and the total.
std::unique_ptr<Report> creditWaitingListReport(const Dataset& credits,
                                                const ChurchIdentity& church);
std::unique_ptr<Report> debitWaitingListReport(const Dataset& debits, const ChurchIdentity& church);
