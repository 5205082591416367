#pragma once

#include <QList>
#include <QString>

class ListingScreen;
class QueryList;

// Listings that differ only in their table, their code and their captions,
// each declared once here and used by the screens that share it.
namespace listingfamily {

// After a search that found nothing in any of the lists: "Não Existem
// lançamentos no período selecionado !" and the period label "? ? ?".
void sayWhenNothingFound(
    ListingScreen& screen, const QList<QueryList*>& lists,
    const QString& message = QStringLiteral("Não Existem lançamentos no período selecionado !"));

// The closed entries of one department or congregation, with their report
// per department or congregation (one query for all of them).
struct PerCode {
    QString table;     // "Creditos" (listed donor by donor) or "Debitos"
    QString column;    // "CdDepart"
    QString registry;  // "Depart"
    QString caption;   // "Departamento"
    QString title;     // "Lista de Doadores por Departamento"
    bool allBox;       // "Imprimir Todas" chooses every code or the one shown
    QString reversed;  // the message for a final date before the initial one
};
void declarePerCode(ListingScreen& screen, const PerCode& listing);

// The entries of one form of payment or receipt in a month, waiting or confirmed.
struct PaymentForm {
    QString table;       // "Creditos" or "Debitos"
    QString caption;     // "Forma de Recebimento"
    QString exportName;  // the spreadsheet's name
};
void declarePaymentForm(ListingScreen& screen, const PaymentForm& listing);

// The entries of a reference month ("mm/yyyy", 00 for the whole year).
struct ReferenceMonth {
    QString table;
    QString amount;
    QString invalidMessage;  // "Periodo inválido!" / "Período inválido!"
    bool byDonor;            // the optional "Nome Doador"
    QString title;
};
ReferenceMonth creditReferenceMonth();
ReferenceMonth debitReferenceMonth();
void declareReferenceMonth(ListingScreen& screen, const ReferenceMonth& listing);

}  // namespace listingfamily
