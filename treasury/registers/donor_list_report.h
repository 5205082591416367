#pragma once

#include "report/church_identity.h"
#include "report/report.h"

#include <QString>
#include <QVariant>

#include <memory>

class Dataset;

// What the "Ativo" column prints: "Sim", "Não", or nothing when unknown.
QString activeText(const QVariant& ativo);

// "Lista de Doadores": every donor the dataset holds, in its order (name
// order, inactive ones included). The dataset stays open while it is shown.
std::unique_ptr<Report> donorListReport(const Dataset& donors, const ChurchIdentity& church);
