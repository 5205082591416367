/*
 * Describes a query on credits as data and runs nothing; the condition is supplied when the rows
 * are opened.
 */
#include "reports/donor_statement.h"

namespace donorstatement {

EntryRows credits() {
    EntryRows rows;
    rows.table = QStringLiteral("Creditos");
    rows.names = {
        {QStringLiteral("Doador"), QStringLiteral("CdDoador"), QStringLiteral("Doador")},
        {QStringLiteral("Oferta"), QStringLiteral("CdOferta"), QStringLiteral("Oferta")},
        {QStringLiteral("Departamento"), QStringLiteral("CdDepart"), QStringLiteral("Depart")}};
    // The code after the folded name keeps donors of the same name from mixing.
    rows.order = QStringLiteral("Order by ") +
                 EntryRows::sortedNameOf(QStringLiteral("Doador"), QStringLiteral("CdDoador")) +
                 QStringLiteral(", t.CdDoador, t.Data, t.Cod");
    return rows;
}

}  // namespace donorstatement
