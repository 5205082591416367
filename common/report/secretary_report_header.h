#pragma once

#include "report/church_identity.h"

#include <QString>

class Band;
class QWidget;
class Report;

// Which of the report's own values the secretary's header prints at its
// right: "Pag: ", "Registros: " and "Data: " on most lists.
enum class SecretaryHeaderVariant {
    Standard,
    NoRecordCount,  // cell and Bible-school sheets: "Pag: " and "Data: "
    DateOnly,       // document prints: "Data: " only
    Letter,         // letters: the church alone, with the organisation's logo at the right
};

struct SecretaryHeaderOptions {
    SecretaryHeaderVariant variant = SecretaryHeaderVariant::Standard;
    // A second title line (the choice the list was made from).
    QString subtitle;
    bool boldTitle = false;
    // The half-page member sheet's smaller header: logo 80 x 60, rows closer.
    bool compact = false;
    // Letter only: the organisation's logo (`LogoOrg`); blank when empty or unreadable.
    QString secondLogoPath;
};

// The secretary's standard header: the church logo (`LogoLink`) at the left,
// the church's name, address, neighbourhood, city, phone, state and CNPJ
// beside it, the report's values at the right, and the title in a strip of
// its own below. A logo that is missing or unreadable leaves its box blank.
//
// Fills `band` (of width `width` mm) from its top and returns the height
// used, so that sheets printed two to a page can carry it in their own band.
double addSecretaryHeader(Band& band, double width, const ChurchIdentity& church,
                          const QString& title, const SecretaryHeaderOptions& options = {});

// What most list screens say when there is nothing to print.
inline QString noRecordsMessage() {
    return QStringLiteral("Não há registros para gerar o relatório!");
}

// The header as the report's page header, on every page; replaces whatever
// the page header held.
void setSecretaryReportHeader(Report& report, const ChurchIdentity& church, const QString& title,
                              const SecretaryHeaderOptions& options = {});

// The print button of a secretary report screen: with no rows to print it
// shows `emptyMessage` and prints nothing (false); otherwise the report
// opens in the modal preview, from which it is printed or saved.
bool previewSecretaryReport(Report& report, const QString& emptyMessage = noRecordsMessage(),
                            QWidget* parent = nullptr);
