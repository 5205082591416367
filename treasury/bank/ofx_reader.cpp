#include "bank/ofx_reader.h"

#include "bank/statement_amount.h"
#include "data/db_error.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Plain char may be signed: without the cast a byte such as 0xE7 would be negative and
        // miss the range test. Byte 0x80 picks table entry 0, the euro sign.
        const auto b = static_cast<unsigned char>(c);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return out;
}

QString decode(const QByteArray& file) {
    // A declaration counts only within the first 1024 bytes. Upper-casing lets one spelling match
    // each variant of case.
    const QByteArray head = file.left(1024).toUpper();
    const bool saysUtf8 = head.contains("ENCODING=\"UTF-8\"") || head.contains("CHARSET:UTF-8") ||
                          head.contains("ENCODING:UTF-8") || head.contains("ENCODING='UTF-8'");
    const bool saysSingleByte = head.contains("CHARSET:1252") || head.contains("ISO-8859") ||
                                head.contains("WINDOWS-1252") || head.contains("CHARSET:8859");
    // A file that declares nothing is tried as UTF-8 first, and plain ASCII passes that test too.
    // A file that declares only a single-byte set skips the attempt.
    if (saysUtf8 || !saysSingleByte) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(file);
        // A file that calls itself UTF-8 but is not (or says nothing and is
        // not) was written in the bank's single-byte code page.
        if (!utf8.hasError())
            return text;
    }
    return fromCp1252(file);
}

QString unescape(QString s) {
    static const QRegularExpression numeric(QStringLiteral("&#(x?)([0-9A-Fa-f]+);"));
    QString out;
    qsizetype from = 0;
    for (auto it = numeric.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += s.mid(from, m.capturedStart() - from);
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        // "&#231;" is read in base 10 and "&#xE7;" in base 16, both giving the same letter. A
        // reference that does not parse in its base, or is zero or beyond Unicode, stays as
        // written.
        out += ok && code > 0 && code < 0x110000
                   ? QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1)
                   : m.captured(0);
        from = m.capturedEnd();
    }
    out += s.mid(from);
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    out.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    out.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // The ampersand comes last: "&amp;lt;" must end as the text "&lt;", but replaced earlier it
    // would go on to become "<".
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return out;
}

// "20240315", "20240315120000[-3:BRT]", "20240315120000.000"
QDate parseDate(const QString& text) {
    // The time and zone after the first eight characters are ignored. Shorter or missing text
    // gives an invalid date, which finish reports.
    if (text.size() < 8)
        return {};
    return QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

}  // namespace

namespace Ofx {

QString notOfxText() {
    return QStringLiteral("O arquivo escolhido não é um extrato OFX!");
}

QString badLineText(int transaction, const QString& what) {
    return QStringLiteral("Lançamento %1 do extrato sem %2 válido(a). Nada foi importado.")
        .arg(transaction)
        .arg(what);
}

QString incompleteText(const QString& what) {
    return QStringLiteral(
               "O extrato está incompleto: falta %1. O arquivo parece ter sido cortado ao ser "
               "baixado ou copiado; baixe-o novamente do banco. Nada foi importado.")
        .arg(what);
}

QString tooLargeText(int transaction) {
    return QStringLiteral("Lançamento %1 do extrato: valor acima de %2. Nada foi importado.")
        .arg(transaction)
        .arg(StatementAmount::largestText());
}

StatementLines read(const QByteArray& file, const StatementProgress& progress) {
    const QString text = decode(file);
    const qsizetype start = text.indexOf(QStringLiteral("<OFX"), 0, Qt::CaseInsensitive);
    if (start < 0)
        throw RuleError(notOfxText());
    // A statement ends with its closing tag (SGML closes every aggregate,
    // and OFX and its transaction list are aggregates): a file cut short,
    // even by one character, is refused before a line of it is read, so a
    // last amount cut from "-35.50" to "-3" is never taken for whole.
    const qsizetype end = text.lastIndexOf(QStringLiteral("</OFX>"), -1, Qt::CaseInsensitive);
    QString after = text.mid(end + 6);
    after.remove(QChar(0));
    if (end < start || !after.trimmed().isEmpty())
        throw RuleError(incompleteText(QStringLiteral("o fim do arquivo (</OFX>)")));
    const bool hasTransactions =
        text.indexOf(QStringLiteral("<STMTTRN>"), start, Qt::CaseInsensitive) >= 0;
    if (hasTransactions &&
        text.indexOf(QStringLiteral("</BANKTRANLIST>"), start, Qt::CaseInsensitive) < 0)
        throw RuleError(
            incompleteText(QStringLiteral("o fim da lista de lançamentos (</BANKTRANLIST>)")));

    // Walk the tags: an element's value is the text up to the next tag,
    // whether or not the element is closed (SGML leaves it open).
    StatementLines lines;
    QHash<QString, QString> current;
    bool inTransaction = false;
    int transactions = 0;
    const auto finish = [&] {
        ++transactions;
        StatementLine line;
        line.date = parseDate(current.value(QStringLiteral("DTPOSTED")));
        if (!line.date.isValid())
            throw RuleError(badLineText(transactions, QStringLiteral("data")));
        StatementAmount::require(
            StatementAmount::read(current.value(QStringLiteral("TRNAMT")), &line.amount),
            tooLargeText(transactions), badLineText(transactions, QStringLiteral("valor")));
        line.fitId = current.value(QStringLiteral("FITID"));
        line.memo = current.value(QStringLiteral("MEMO"));
        if (line.memo.isEmpty())
            line.memo = current.value(QStringLiteral("NAME"));
        line.checkNumber = current.value(QStringLiteral("CHECKNUM"));
        if (line.checkNumber.isEmpty())
            line.checkNumber = current.value(QStringLiteral("REFNUM"));
        lines.append(line);
        current.clear();
        inTransaction = false;
    };
    qsizetype pos = start;
    int tags = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        if (close < 0)
            break;
        if (progress && ++tags % 4096 == 0 && !progress(open, text.size()))
            throw ImportCancelled();
        QString tag = text.mid(open + 1, close - open - 1).trimmed();
        const qsizetype next = text.indexOf(QLatin1Char('<'), close);
        const QString value =
            unescape(text.mid(close + 1, (next < 0 ? text.size() : next) - close - 1).trimmed());
        pos = close + 1;
        if (tag.startsWith(QLatin1Char('?')) || tag.startsWith(QLatin1Char('!')))
            continue;
        const bool closing = tag.startsWith(QLatin1Char('/'));
        if (closing)
            tag.remove(0, 1);
        if (tag.endsWith(QLatin1Char('/')))
            tag.chop(1);
        tag = tag.section(QLatin1Char(' '), 0, 0).toUpper();
        if (tag == QStringLiteral("STMTTRN")) {
            if (closing) {
                if (inTransaction)
                    finish();
            } else {
                if (inTransaction)  // the previous one was never closed
                    finish();
                inTransaction = true;
                current.clear();
            }
            continue;
        }
        if (tag == QStringLiteral("BANKTRANLIST") && closing && inTransaction)
            finish();
        if (inTransaction && !closing && !value.isEmpty())
            current.insert(tag, value);
    }
    if (inTransaction)
        finish();
    if (transactions == 0 && !text.contains(QStringLiteral("BANKTRANLIST"), Qt::CaseInsensitive) &&
        !text.contains(QStringLiteral("STMTRS"), Qt::CaseInsensitive))
        throw RuleError(notOfxText());
    return lines;
}

}  // namespace Ofx
