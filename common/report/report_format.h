#pragma once

#include <QString>
#include <QVariant>

class QLocale;

// The text a report prints for a value under a display format:
//   ",0.00" / "#,##0.00"   amounts: thousands point, decimal comma
//   "000000"               codes with leading zeros
//   "dd/MM/yyyy", "hh:mm"  dates and times (Portuguese month and day names)
// Text around a number pattern is kept (",0.00 %"). Without a format, dates
// print as dd/MM/yyyy and numbers with a decimal comma. A null value prints
// nothing; text that is no number under a number format prints as it is.
QString formatReportValue(const QVariant& value, const QString& format = QString());

// The pt_BR locale the reports use whatever the machine's locale.
const QLocale& reportLocale();
