/*
 * Turns a bank's CSV statement into statement lines and keeps the column layout of each account.
 * read() decodes the whole file, splits it into rows, and takes date, amount and description from
 * the columns that the layout names. The first row it cannot read throws, so the caller gets
 * either the full list or nothing. layoutOf() and saveLayout() load and store that layout, one row
 * per account.
 */
#include "bank/csv_statement.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSqlQuery>
#include <QStringDecoder>

namespace {

// Separators inside quotes belong to the field and a doubled quote stands for one: a;"x;y";b gives
// a, x;y and b. Fields are trimmed, quoted ones too. The rows are already cut at line feeds, so a
// quoted field cannot run over two lines.
QStringList splitFields(const QString& line, QChar separator) {
    QStringList out;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            out << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    out << field.trimmed();
    return out;
}

QDate parseDate(const QString& text) {
    for (const QString& format :
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(text, format);
        if (d.isValid())
            return d;
    }
    // Qt reads a two-digit year as 19yy, so 05/03/24 comes out as 1924 and needs 100 years added.
    // The four-digit formats are tried first, which keeps full years out of this shift.
    const QDate shortYear = QDate::fromString(text, QStringLiteral("dd/MM/yy"));
    return shortYear.isValid() ? shortYear.addYears(100) : QDate();
}

// Spaces and the currency sign go first so that the minus is at an end of the text: "R$ -30,00"
// becomes "-30,00". The result is written to out only on success; an empty text fails.
bool parseAmount(QString text, Money* out) {
    text.remove(QLatin1Char(' '));
    text.remove(QStringLiteral("R$"));
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    } else if (text.endsWith(QLatin1Char('-'))) {  // "30,00-" as some banks write debits
        negative = true;
        text.chop(1);
    } else if (text.startsWith(QLatin1Char('+'))) {
        text.remove(0, 1);
    }
    Money m;
    if (text.isEmpty() || !Money::parse(text, &m))
        return false;
    *out = negative ? -m : m;
    return true;
}

QString decode(const QByteArray& file) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(file);
    // Bytes that are not valid UTF-8 are read again as Latin-1, which accepts any byte, so
    // accented descriptions from older exports survive.
    if (utf8.hasError())
        text = QString::fromLatin1(file);
    // A byte order mark left in place would become part of the first field and spoil a date there.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}  // namespace

namespace CsvStatement {

QString badLineText(int line, const QString& what) {
    return QStringLiteral("Linha %1 do extrato: %2 inválido(a). Nada foi importado.")
        .arg(line)
        .arg(what);
}

StatementLines read(const QByteArray& file, const CsvLayout& layout) {
    const QStringList rows = decode(file).split(QLatin1Char('\n'));
    StatementLines out;
    QHash<QString, int> seen;  // the same line twice in a file is two lines
    // Columns count from 1, so the highest one is also the smallest number of fields a row needs:
    // columns 1, 2 and 4 need four fields.
    const int needed = qMax(layout.dateColumn, qMax(layout.descriptionColumn, layout.amountColumn));
    for (int i = 0; i < rows.size(); ++i) {
        QString row = rows.at(i);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (i < layout.headerLines || row.trimmed().isEmpty())
            continue;
        const QStringList fields = splitFields(row, layout.separator);
        // Counted from the file's first row, headings and blank rows included, so the number in an
        // error message matches what a text editor shows.
        const int lineNo = i + 1;
        if (fields.size() < needed)
            throw RuleError(badLineText(lineNo, QStringLiteral("número de colunas")));
        StatementLine line;
        line.date = parseDate(fields.at(layout.dateColumn - 1));
        if (!line.date.isValid())
            throw RuleError(badLineText(lineNo, QStringLiteral("data")));
        if (!parseAmount(fields.at(layout.amountColumn - 1), &line.amount))
            throw RuleError(badLineText(lineNo, QStringLiteral("valor")));
        line.memo = fields.at(layout.descriptionColumn - 1);
        // The key uses the parsed values, not the raw text, so "30,00-" and "-30,00" on the same
        // day with the same description give the same key.
        const QString key = line.date.toString(Qt::ISODate) + QLatin1Char('|') +
                            QString::number(line.amount.units()) + QLatin1Char('|') + line.memo;
        // The first occurrence of a key gets 0, the next one 1, and so on. Two equal fees on one
        // day therefore get different identifiers, and reading the file again yields the same
        // pair.
        const int repeat = seen[key]++;
        line.fitId =
            QStringLiteral("csv:") +
            QString::fromLatin1(QCryptographicHash::hash(
                                    (key + QLatin1Char('|') + QString::number(repeat)).toUtf8(),
                                    QCryptographicHash::Sha1)
                                    .toHex()
                                    .left(32));
        out.append(line);
    }
    return out;
}

std::optional<CsvLayout> layoutOf(Database& db, int account) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT ColData, ColDescricao, ColValor, Separador, "
                                         "Cabecalho FROM BanExtratoCsv WHERE CdAdmConta = ?"),
                          {account});
    if (!q.next())
        return std::nullopt;
    CsvLayout l;
    l.dateColumn = q.value(0).toInt();
    l.descriptionColumn = q.value(1).toInt();
    l.amountColumn = q.value(2).toInt();
    const QString sep = q.value(3).toString();
    // A stored layout without a separator falls back to the semicolon, as at(0) needs at least one
    // character.
    l.separator = sep.isEmpty() ? QLatin1Char(';') : sep.at(0);
    l.headerLines = q.value(4).toInt();
    return l;
}

void saveLayout(Database& db, int account, const CsvLayout& layout) {
    Transaction t(db);
    // One list serves both statements, so the account comes last: it fills the WHERE of the UPDATE
    // and the last column of the INSERT. The INSERT runs only when the UPDATE reports no affected
    // row.
    const QVariantList values{layout.dateColumn,   layout.descriptionColumn,
                              layout.amountColumn, QString(layout.separator),
                              layout.headerLines,  account};
    if (db.execAffected(QStringLiteral("UPDATE BanExtratoCsv SET ColData = ?, ColDescricao = ?, "
                                       "ColValor = ?, Separador = ?, Cabecalho = ? "
                                       "WHERE CdAdmConta = ?"),
                        values) == 0)
        db.exec(QStringLiteral("INSERT INTO BanExtratoCsv (ColData, ColDescricao, ColValor, "
                               "Separador, Cabecalho, CdAdmConta) VALUES (?, ?, ?, ?, ?, ?)"),
                values);
    t.commit();
}

}  // namespace CsvStatement
