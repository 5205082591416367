#pragma once

#include "report/label_sheet.h"

#include <QString>
#include <QStringList>

#include <memory>

class ReportSource;

// The address label of the secretary's registers: the lines named (a
// name, maybe a second name, the street, the neighbourhood), then the
// postal code, the city and the state on one line.
//     Cep  Cidade - UF
// Field names: the neighbourhood, city and state lookups of the register
// (`Bair_ro`, `Cida_de`, `U_F`) and its postal-code column.
struct AddressLabelFields {
    QStringList lines;  // e.g. {"Nome", "Endereco", "Bair_ro"}
    QString cep = QStringLiteral("Cep");
    QString city = QStringLiteral("Cida_de");
    QString state = QStringLiteral("U_F");
};

std::unique_ptr<LabelSheet> addressLabels(const QString& title, const LabelSheetGeometry& geometry,
                                          const AddressLabelFields& fields,
                                          const ReportSource& rows);
