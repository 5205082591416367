#include "data/text_fold.h"

#include <QHash>

const QList<FoldMarkRange>& foldMarkRanges() {
    static const QList<FoldMarkRange> ranges{
        {0x0300, 0x036F},  // combining diacritical marks
        {0x1AB0, 0x1AFF},  // their extension
        {0x1DC0, 0x1DFF},  // their supplement
        {0x20D0, 0x20FF},  // marks for symbols
        {0xFE20, 0xFE2F},  // half marks
    };
    return ranges;
}

const QList<FoldLetter>& foldLetters() {
    static const QList<FoldLetter> letters = [] {
        const struct {
            char16_t letter;
            const char* plain;
        } table[] = {
            {u'Æ', "ae"}, {u'æ', "ae"}, {u'Œ', "oe"}, {u'œ', "oe"}, {u'Ø', "o"}, {u'ø', "o"},
            {u'Ł', "l"},  {u'ł', "l"},  {u'Đ', "d"},  {u'đ', "d"},  {u'Ð', "d"}, {u'ð', "d"},
            {u'Þ', "th"}, {u'þ', "th"}, {u'ß', "ss"}, {u'ẞ', "ss"}, {u'Ħ', "h"}, {u'ħ', "h"},
            {u'ı', "i"},  {u'Ŧ', "t"},  {u'ŧ', "t"},  {u'Ŋ', "n"},  {u'ŋ', "n"}, {u'ĸ', "k"},
        };
        QList<FoldLetter> out;
        for (const auto& row : table)
            out.append({QChar(row.letter), QString::fromLatin1(row.plain)});
        return out;
    }();
    return letters;
}

namespace {

bool isDroppedMark(char16_t u) {
    for (const FoldMarkRange& r : foldMarkRanges())
        if (u >= r.first && u <= r.last)
            return true;
    return false;
}

const QHash<QChar, QString>& letterTable() {
    static const QHash<QChar, QString> table = [] {
        QHash<QChar, QString> out;
        for (const FoldLetter& l : foldLetters())
            out.insert(l.letter, l.plain);
        return out;
    }();
    return table;
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 128)
            return false;
    return true;
}

}  // namespace

QString foldText(const QString& text) {
    // Plain names are the usual case: no decomposition needed.
    const QString decomposed =
        isAscii(text) ? text : text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    const QHash<QChar, QString>& letters = letterTable();
    for (QChar c : decomposed) {
        const char16_t u = c.unicode();
        if (u < 128) {
            out.append(u >= 'A' && u <= 'Z' ? QChar(u + 32) : c);
            continue;
        }
        if (isDroppedMark(u))
            continue;
        const auto plain = letters.constFind(c);
        if (plain != letters.constEnd())
            out.append(*plain);
        else
            out.append(c.toLower());
    }
    return out;
}
