#pragma once

#include "bank/statement_line.h"

#include <QByteArray>
#include <QChar>
#include <optional>

class Database;

// How an account's bank writes its CSV statement: which columns (from 1)
// hold the date, the description and the amount, the separator, and how
// many heading lines come first. Chosen once per account and kept.
struct CsvLayout {
    int dateColumn = 1;
    int descriptionColumn = 2;
    int amountColumn = 3;
    QChar separator = QLatin1Char(';');
    int headerLines = 0;
};

namespace CsvStatement {

// Reads the lines; dates as dd/MM/yyyy, dd/MM/yy or yyyy-MM-dd, amounts as
// "1.234,56", "-30,00" or "-30.00"; blank lines are passed over. Each line
// gets an identifier made of its contents (and its repetition within the
// file), so the same file imported again is recognised. Throws RuleError
// naming the line when a date or an amount cannot be read or is beyond the
// books' range, and when the file's last line, left without its line end,
// stops in the middle of an amount or a date (a file cut short).
// `progress` is told the lines read of the whole.
StatementLines read(const QByteArray& file, const CsvLayout& layout,
                    const StatementProgress& progress = {});

QString badLineText(int line, const QString& what);
QString tooLargeText(int line);
QString cutLineText(int line);

// The account's layout; nothing before it was first chosen.
std::optional<CsvLayout> layoutOf(Database& db, int account);
void saveLayout(Database& db, int account, const CsvLayout& layout);

}  // namespace CsvStatement
