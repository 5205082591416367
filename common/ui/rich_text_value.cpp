/*
 * Turns stored text that may be RTF, HTML or plain into HTML or plain text. The kind is judged
 * from the content at each call: the RTF mark is tested first, then Qt's guess at rich text, and
 * the rest counts as plain. RTF is not laid out but reduced to its words in one pass over the
 * characters, so its fonts and styles are lost. aligned() builds on toHtml() and therefore takes
 * all three kinds.
 */
#include "ui/rich_text_value.h"

#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace richtext {

namespace {

// Destinations whose contents are not the document's text.
bool isHiddenDestination(const QString& word) {
    static const QStringList hidden = {
        QStringLiteral("fonttbl"),
        QStringLiteral("colortbl"),
        QStringLiteral("stylesheet"),
        QStringLiteral("info"),
        QStringLiteral("pict"),
        QStringLiteral("object"),
        QStringLiteral("header"),
        QStringLiteral("footer"),
        QStringLiteral("listtable"),
        QStringLiteral("generator"),
        QStringLiteral("themedata"),
        QStringLiteral("xmlnstbl"),
        QStringLiteral("listoverridetable"),
        QStringLiteral("rsidtbl"),
        QStringLiteral("latentstyles"),
    };
    return hidden.contains(word);
}

// Decodes one byte: 0x80 becomes "€", where Latin-1 has a control character. If the codec is not
// available the code itself is used, which gives the same character from 0xA0 to 0xFF.
QChar windows1252(int code) {
    const char byte = static_cast<char>(code);
    QStringDecoder decoder("Windows-1252");
    const QString out = decoder.isValid() ? decoder(QByteArray(1, byte)) : QString();
    return out.isEmpty() ? QChar(code) : out.at(0);
}

}  // namespace

bool isRtf(const QString& stored) {
    return stored.trimmed().startsWith(QLatin1String("{\\rtf"));
}

QString rtfToPlainText(const QString& rtf) {
    QString out;
    // Per open group: whether its text is dropped.
    QList<bool> hidden{false};
    int skipAfterUnicode = 0;  // fallback characters after \uN
    int ucCount = 1;
    const int n = rtf.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('{')) {
            // A nested group starts with its parent's state, so whatever lies inside a dropped
            // group is dropped too; the closing brace brings the outer state back.
            hidden.append(hidden.last());
            continue;
        }
        if (c == QLatin1Char('}')) {
            // The bottom entry stays even when closing braces outnumber the opening ones, because
            // hidden.last() needs a list that is not empty.
            if (hidden.size() > 1)
                hidden.removeLast();
            continue;
        }
        // Line breaks in the RTF source only wrap the code; those of the text come from \par and
        // \line.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c != QLatin1Char('\\')) {
            if (skipAfterUnicode > 0) {
                --skipAfterUnicode;
                continue;
            }
            if (!hidden.last())
                out += c;
            continue;
        }
        // A control word or symbol.
        if (i + 1 >= n)
            break;
        const QChar next = rtf.at(i + 1);
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            if (!hidden.last())
                out += next;
            ++i;
            continue;
        }
        if (next == QLatin1Char('*')) {  // {\* ...}: an optional destination
            hidden.last() = true;
            ++i;
            continue;
        }
        if (next == QLatin1Char('\'')) {
            bool ok = false;
            const int code = rtf.mid(i + 2, 2).toInt(&ok, 16);
            // Three steps here and one from the loop pass the backslash, the quote and the two hex
            // digits.
            i += 3;
            if (skipAfterUnicode > 0) {
                --skipAfterUnicode;
                continue;
            }
            if (ok && !hidden.last())
                out += windows1252(code);
            continue;
        }
        if (!next.isLetter()) {  // \~ \- \_ and the like
            if (next == QLatin1Char('~') && !hidden.last())
                out += QLatin1Char(' ');
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && rtf.at(j).isLetter())
            ++j;
        const QString word = rtf.mid(i + 1, j - i - 1);
        int k = j;
        if (k < n && (rtf.at(k) == QLatin1Char('-') || rtf.at(k).isDigit())) {
            ++k;
            while (k < n && rtf.at(k).isDigit())
                ++k;
        }
        const QString number = rtf.mid(j, k - j);
        // One space ends a control word and is not text; a second one would be. In "\fs24 Text"
        // the word is "fs" and the number "24", and i stops on the space so that the loop goes on
        // at "T".
        if (k < n && rtf.at(k) == QLatin1Char(' '))
            ++k;
        i = k - 1;
        if (isHiddenDestination(word)) {
            // Hides the rest of this group, up to its closing brace.
            hidden.last() = true;
            continue;
        }
        if (hidden.last())
            continue;
        if (word == QLatin1String("par") || word == QLatin1String("line"))
            out += QLatin1Char('\n');
        else if (word == QLatin1String("tab"))
            out += QLatin1Char('\t');
        else if (word == QLatin1String("uc"))
            ucCount = number.toInt();
        else if (word == QLatin1String("u")) {
            int code = number.toInt();
            // RTF writes the code as a signed 16-bit number, so those above 32767 arrive negative:
            // -3913 stands for 61623.
            if (code < 0)
                code += 65536;
            out += QChar(code);
            skipAfterUnicode = ucCount;
        }
    }
    // A final \par leaves an empty last line.
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out.trimmed().isEmpty() ? QString() : out;
}

QString toHtml(const QString& stored) {
    if (isRtf(stored))
        return Qt::convertFromPlainText(rtfToPlainText(stored), Qt::WhiteSpaceNormal);
    if (Qt::mightBeRichText(stored))
        return stored;
    return Qt::convertFromPlainText(stored, Qt::WhiteSpaceNormal);
}

QString toPlainText(const QString& stored) {
    if (isRtf(stored))
        return rtfToPlainText(stored);
    if (!Qt::mightBeRichText(stored))
        return stored;
    QTextDocument document;
    document.setHtml(stored);
    return document.toPlainText();
}

QString aligned(const QString& stored, Qt::Alignment alignment) {
    QTextDocument document;
    document.setHtml(toHtml(stored));
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Merged, not set, so the paragraphs keep their indents and lists; the selection of the whole
    // document makes it reach them all.
    cursor.mergeBlockFormat(format);
    return document.toHtml();
}

}  // namespace richtext
