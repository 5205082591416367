#pragma once

#include "report/church_identity.h"

#include <QList>
#include <QVariant>

#include <memory>

class Database;
class Report;

// "Holerite": the pay slip handed to the employee, two copies on each A4
// page (one for the church, one for the employee), each under the church's
// name, address and CNPJ, with the person, the CPF, the reference month, the
// lines ("Referência", "Vencimentos", "Descontos"), the totals, the INSS and
// FGTS bases and a line for the signature.
std::unique_ptr<Report> payslipReport(Database& db, const QList<QVariant>& slips,
                                      const ChurchIdentity& church);

// Lines a copy has room for; a slip with more prints them on further copies.
constexpr int kPayslipLinesPerCopy = 15;
