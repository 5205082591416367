#pragma once

#include "report/church_identity.h"

#include <QList>
#include <QVariantMap>

#include <memory>

class FlowingTextReport;
class Report;

// "Eventos da Igreja": one event a page (Reg, Data, Titulo, then its text).
std::unique_ptr<FlowingTextReport> eventsReport(const ChurchIdentity& church,
                                                const QList<QVariantMap>& events);
// A document: its name centred in large type, then its text over the pages
// it needs, under the header with the date alone.
std::unique_ptr<FlowingTextReport> documentReport(const ChurchIdentity& church,
                                                  const QVariantMap& document);
// "Datas Comemorativas": day/month and what is commemorated, one a line.
std::unique_ptr<Report> commemorationsReport(const ChurchIdentity& church,
                                             const QList<QVariantMap>& dates);
