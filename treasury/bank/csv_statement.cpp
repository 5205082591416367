#include "bank/csv_statement.h"

#include "bank/statement_amount.h"
#include "data/database.h"
#include "data/db_error.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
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

StatementAmount::Reading parseAmount(QString text, Money* out) {
    text.remove(QLatin1Char(' '));
    text.remove(QStringLiteral("R$"));
    bool negative = false;
    if (text.endsWith(QLatin1Char('-')) && !text.startsWith(QLatin1Char('-'))) {
        negative = true;  // "30,00-" as some banks write debits
        text.chop(1);
    }
    Money m;
    const StatementAmount::Reading r = StatementAmount::read(text, &m);
    if (r == StatementAmount::Reading::Ok)
        *out = negative ? -m : m;
    return r;
}

// A last line with no line end after it may have been cut anywhere: it is
// taken only when the field it ends with is plainly whole (an amount with
// its cents, a date with its year in four digits).
bool looksWhole(const QString& lastField, bool isAmount, bool isDate) {
    static const QRegularExpression cents(QStringLiteral("[.,]\\d{2}-?$"));
    static const QRegularExpression fullDate(
        QStringLiteral("^(\\d{1,2}/\\d{1,2}/\\d{4}|\\d{4}-\\d{2}-\\d{2})$"));
    if (isAmount)
        return cents.match(lastField).hasMatch();
    if (isDate)
        return fullDate.match(lastField).hasMatch();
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

QString tooLargeText(int line) {
    return QStringLiteral("Linha %1 do extrato: valor acima de %2. Nada foi importado.")
        .arg(line)
        .arg(StatementAmount::largestText());
}

QString cutLineText(int line) {
    return QStringLiteral(
               "O extrato está incompleto: a linha %1, a última, termina no meio de um campo. "
               "O arquivo parece ter sido cortado ao ser baixado ou copiado; baixe-o novamente "
               "do banco. Nada foi importado.")
        .arg(line);
}

StatementLines read(const QByteArray& file, const CsvLayout& layout,
                    const StatementProgress& progress) {
    const QStringList rows = decode(file).split(QLatin1Char('\n'));
    StatementLines out;
    QHash<QString, int> seen;  // the same line twice in a file is two lines
    const int needed = qMax(layout.dateColumn, qMax(layout.descriptionColumn, layout.amountColumn));
    // The last row holding anything, when nothing ends it.
    int unended = -1;
    for (int i = int(rows.size()) - 1; i >= 0; --i) {
        if (rows.at(i).trimmed().isEmpty())
            continue;
        if (i == rows.size() - 1)
            unended = i;
        break;
    }
    for (int i = 0; i < rows.size(); ++i) {
        if (progress && i % 2000 == 0 && !progress(i, rows.size()))
            throw ImportCancelled();
        QString row = rows.at(i);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (i < layout.headerLines || row.trimmed().isEmpty())
            continue;
        const QStringList fields = splitFields(row, layout.separator);
        const int lineNo = i + 1;
        if (i == unended) {
            const int lastColumn = int(fields.size());
            if (row.count(QLatin1Char('"')) % 2 != 0 ||
                (lastColumn >= needed &&
                 !looksWhole(fields.last(), lastColumn == layout.amountColumn,
                             lastColumn == layout.dateColumn)))
                throw RuleError(cutLineText(lineNo));
        }
        if (fields.size() < needed)
            throw RuleError(badLineText(lineNo, QStringLiteral("número de colunas")));
        StatementLine line;
        line.date = parseDate(fields.at(layout.dateColumn - 1));
        if (!line.date.isValid())
            throw RuleError(badLineText(lineNo, QStringLiteral("data")));
        StatementAmount::require(parseAmount(fields.at(layout.amountColumn - 1), &line.amount),
                                 tooLargeText(lineNo),
                                 badLineText(lineNo, QStringLiteral("valor")));
        line.memo = fields.at(layout.descriptionColumn - 1);
        const QString key = line.date.toString(Qt::ISODate) + QLatin1Char('|') +
                            QString::number(line.amount.units()) + QLatin1Char('|') + line.memo;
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
