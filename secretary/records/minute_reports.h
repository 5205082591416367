#pragma once

#include "report/church_identity.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class FlowingTextReport;
class Report;

// The minute as it is printed: "Ata da Igreja" under the secretary's
// header, its year, date and number, then its whole text over as many
// pages as it needs.
struct MinutePrint {
    int year = 0;
    QDate date;
    int number = 0;
    QString text;  // as stored (HTML, plain text or RTF)
};
std::unique_ptr<FlowingTextReport> minuteReport(const ChurchIdentity& church,
                                                const MinutePrint& minute);

// "Votos das Atas de" and the year, one line per vote (Voto, Ata, Descrição).
std::unique_ptr<Report> yearVotesReport(const ChurchIdentity& church, int year,
                                        const QList<QVariantMap>& votes);
