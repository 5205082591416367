#pragma once

#include "closing/cash_statement.h"
#include "report/church_identity.h"
#include "report/report.h"

#include <QString>

#include <memory>

class Database;

// The printed forms of the cash statement. Each ends with the treasurer's
// and the pastor's signature lines; a chart picture, when given, prints
// after the totals.
namespace cashstatement {

struct Signatures {
    QString treasurer;  // k_NomeTesour
    QString pastor;     // k_NomePr
};

enum class Form {
    Credits,           // "Creditos": "Lançamentos Caixa : Dizimos e Ofertas"
    Debits,            // "Debitos": "Lançamentos Caixa : Despesas"
    General,           // "Geral 1": "Lançamentos Caixa", portrait
    GeneralWide,       // "Geral 2": the same in landscape
    AnonymousCredits,  // "Cred S/ Nome": "LISTA DE ENTRADAS S/ NOME DO DOADOR"
    Closing,           // "Resumo": "Caixa - Fechamento"
};

QString reportTitle(Form form);
// "Não há registros para gerar este relatório."
QString emptyMessage();
// Whether the form has lines to print for this statement.
bool hasLines(const Statement& statement, Form form);

struct ClosingFigures {  // the period's CaixaFech row, for "Resumo"
    Money credits;
    Money debits;
    Money finalBalance;
};
ClosingFigures closingFigures(Database& db, const CashPeriod& period);

std::unique_ptr<Report> buildReport(const Statement& statement, Form form,
                                    const ChurchIdentity& church, const Signatures& signatures,
                                    const ClosingFigures& closing = {},
                                    const QString& chartPicture = QString());

}  // namespace cashstatement
