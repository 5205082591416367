#pragma once

#include "report/church_identity.h"
#include "report/report.h"

#include <memory>

class Dataset;

// "Lista de Contas à Pagar": the open payables of the payment screen, two
// lines each (due date, document, instalment, supplier, amount due; then
// congregation, department, form of payment, remark) and the "TOTAL". The
// dataset (openPaymentList) must stay open while the report is shown.
std::unique_ptr<Report> payablesListReport(const Dataset& payables, const ChurchIdentity& church);
