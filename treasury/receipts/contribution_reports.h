#pragma once

#include "receipts/donor_receipts.h"
#include "receipts/dues_rules.h"
#include "report/church_identity.h"
#include "report/report.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

// The printed receipts of the dues and of the donors, the list of dues and
// the donors' annual statement.
namespace receiptreports {

enum class Copies { One, Two };

// A due's receipt: "COMPROVANTE" with its number, the payment date, the
// donor, the instalment's figures and the signature; twice on the page for
// Copies::Two. One receipt per due given.
std::unique_ptr<Report> dueReceipts(const QList<dues::DueRow>& paid, Copies copies,
                                    const ChurchIdentity& church);
// "Listagem de Mensalidades".
std::unique_ptr<Report> duesList(const QList<dues::DueRow>& rows, const QString& infoLine,
                                 const ChurchIdentity& church);

// The donors' receipts: two side by side (the second "Via Caixa") or one.
std::unique_ptr<Report> donorReceipts(const QList<donorreceipts::Receipt>& receipts, Copies copies,
                                      const donorreceipts::Messages& messages,
                                      const ChurchIdentity& church, const QString& treasurer,
                                      const QDate& today);
// "Informe Anual de Contribuições": one A4 page per donor.
std::unique_ptr<Report> annualStatements(const QList<donorreceipts::AnnualStatement>& statements,
                                         const ChurchIdentity& church, const QString& treasurer,
                                         const QDate& today);

}  // namespace receiptreports
