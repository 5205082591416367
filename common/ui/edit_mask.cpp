/*
 * Translates an edit mask into Qt's input mask and converts text between its shown and stored
 * forms. parse() splits the mask into fields and walks the pattern, building the Qt mask and,
 * beside it, places_, which has one entry for each character the edit shows. Both conversions step
 * through places_ by position, so the two must stay in line. An empty pattern leaves places_
 * empty, and text then passes through unchanged.
 */
#include "ui/edit_mask.h"

#include <QStringList>

namespace {

// Characters that Qt's input masks read as commands; as literals they need a
// backslash.
bool isQtMaskCommand(QChar c) {
    static const QString commands = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    return commands.contains(c);
}

// Splits at the semicolons that are not escaped by a backslash.
QStringList splitFields(const QString& mask) {
    QStringList fields{QString()};
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // The backslash is kept with the character it protects, because parse() still has to read
        // the pair as a literal; without it an escaped '0' would become a digit place.
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            fields.last() += c;
            fields.last() += mask.at(++i);
        } else if (c == QLatin1Char(';')) {
            fields << QString();
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

}  // namespace

EditMask EditMask::parse(const QString& mask) {
    EditMask m;
    const QStringList fields = splitFields(mask);
    const QString pattern = fields.value(0);
    // Only "0" turns the literals off; a missing, empty or different field leaves them stored.
    if (fields.size() > 1)
        m.storesLiterals_ = fields.at(1).trimmed() != QLatin1String("0");
    if (fields.size() > 2 && !fields.at(2).isEmpty())
        m.blank_ = fields.at(2).at(0);
    if (pattern.isEmpty())
        return m;

    QString qt;
    auto addInput = [&](QChar qtChar) {
        m.places_.append({false, qtChar});
        qt += qtChar;
    };
    auto addLiteral = [&](QChar c) {
        m.places_.append({true, c});
        if (isQtMaskCommand(c))
            qt += QLatin1Char('\\');
        qt += c;
    };
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        switch (c.unicode()) {
            case '!':
                break;
            // Case commands go into the Qt mask only: they take up no position in the shown text,
            // so a place for them would shift the conversions after it.
            case '>':
                qt += QLatin1Char('>');
                break;
            case '<':
                if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('>')) {
                    qt += QLatin1Char('!');
                    ++i;
                } else {
                    qt += QLatin1Char('<');
                }
                break;
            case '\\':
                if (i + 1 < pattern.size())
                    addLiteral(pattern.at(++i));
                break;
            // The two notations swap these signs: a required digit is 0 here and 9 in Qt, an
            // optional one is 9 here and 0 in Qt.
            case '0':
                addInput(QLatin1Char('9'));
                break;
            case '9':
                addInput(QLatin1Char('0'));
                break;
            case '#':
                addInput(QLatin1Char('#'));
                break;
            case 'L':
                addInput(QLatin1Char('A'));
                break;
            case 'l':
                addInput(QLatin1Char('a'));
                break;
            case 'A':
                addInput(QLatin1Char('N'));
                break;
            case 'a':
                addInput(QLatin1Char('n'));
                break;
            case 'C':
                addInput(QLatin1Char('X'));
                break;
            case 'c':
                addInput(QLatin1Char('x'));
                break;
            case '_':
                addLiteral(QLatin1Char(' '));
                break;
            default:
                addLiteral(c);
                break;
        }
    }
    // "!00/0000;1;_" gives seven places and the mask "99/9999;_". A pattern of case commands alone
    // has no places and so no mask.
    if (!m.places_.isEmpty())
        m.inputMask_ = qt + QLatin1Char(';') + m.blank_;
    return m;
}

int EditMask::inputPlaces() const {
    int n = 0;
    for (const Place& p : places_)
        n += p.literal ? 0 : 1;
    return n;
}

QString EditMask::valueFromDisplay(const QString& displayText) const {
    if (places_.isEmpty())
        return displayText;
    QString out;
    bool typed = false;
    for (int i = 0; i < places_.size(); ++i) {
        const Place& p = places_.at(i);
        const QChar c = i < displayText.size() ? displayText.at(i) : blank_;
        if (p.literal) {
            if (storesLiterals_)
                out += p.ch;
        } else if (c == blank_ || c == QLatin1Char(' ')) {
            // A gap keeps its position, as a space, only when literals are stored: "1_/2026" gives
            // "1 /2026", but "12026" without them.
            if (storesLiterals_)
                out += QLatin1Char(' ');
        } else {
            out += c;
            typed = true;
        }
    }
    // Literals alone do not count as typed: "__/____" gives an empty value, not a lone slash.
    if (!typed)
        return QString();
    // Places left empty at the end are not part of the value.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

QString EditMask::displayFromValue(const QString& value) const {
    if (places_.isEmpty())
        return value;
    QString out;
    // Counts the input places filled so far, for values without literals: under 00/0000, "122"
    // shows as "12/2___".
    int next = 0;
    for (int i = 0; i < places_.size(); ++i) {
        const Place& p = places_.at(i);
        if (p.literal) {
            out += p.ch;
            continue;
        }
        // Stored with its literals, the value lines up with the places;
        // without them it fills the places one after the other.
        const int at = storesLiterals_ ? i : next++;
        const QChar c = at < value.size() ? value.at(at) : blank_;
        out += c == QLatin1Char(' ') ? blank_ : c;
    }
    return out;
}
