/*
 * Unpacks the XML parts of an .xlsx file one at a time and turns them into a map of cells for each
 * sheet. open() has to run first and keeps a fixed order: the relationships give each sheet its
 * zip member, then shared strings and styles are loaded, and the sheets come last because their
 * cells refer to both by position. readSheet() resolves those positions, so a stored cell carries
 * its own text and look. The query methods read only sheets_; sheets count from 0, rows and
 * columns from 1, and an unknown place gives an empty or zero answer instead of an error.
 */
#include "export/testing/xlsx_reader.h"

#include "export/cell_address.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// A member of the zip; empty when it is not there.
QByteArray unzipMember(const QString& path, const QString& member, bool* ok) {
    // With -p unzip writes the bare bytes of the member to standard output, without file names
    // around them, so the output can go straight to the XML reader.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
    // The wait gives false both when the program cannot be started and when it runs longer than 30
    // seconds; a crash of unzip is caught by the exit status.
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit) {
        *ok = false;
        return {};
    }
    *ok = unzip.exitCode() == 0;
    // The exit code is not zero when no member matches, and *ok is how callers tell a missing part
    // from one that is there but empty.
    return unzip.readAllStandardOutput();
}

// "_x000D_" and the like stand for characters XML cannot carry.
QString unescape(const QString& text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    // Exactly four hex digits between the underscores count, so a plain "_x" in a text is left as
    // it is. Being static, the pattern is compiled once.
    static const QRegularExpression escaped(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    // End of the previous match; the text between two matches is copied unchanged. In "a_x000D_b"
    // the match covers positions 1 to 7, so "a" is copied, a carriage return added, last becomes 8
    // and "b" follows after the loop.
    qsizetype last = 0;
    auto it = escaped.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(static_cast<char16_t>(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// Compares the name without its prefix, so "id" finds r:id but not sheetId. A missing attribute
// gives a null view, which the callers turn into 0 or an empty string. The callers use the view
// before they move the reader on.
QStringView attribute(const QXmlStreamReader& xml, QStringView localName) {
    for (const auto& a : xml.attributes()) {
        if (a.name() == localName)
            return a.value();
    }
    return {};
}

// Eight digits start with the alpha: "FFFFFF00" is opaque yellow. Six digits have no alpha and
// give an opaque colour.
QColor readColor(const QXmlStreamReader& xml) {
    const QStringView rgb = attribute(xml, u"rgb");
    if (rgb.size() == 8)
        return QColor::fromRgba(rgb.toUInt(nullptr, 16));
    if (rgb.size() == 6)
        return QColor::fromRgb(rgb.toUInt(nullptr, 16));
    return {};  // theme and indexed colours are not resolved
}

// Formats every spreadsheet program knows by number.
QString builtinFormat(int id) {
    // Formats with these numbers may be used by a cell style without being spelled out in
    // styles.xml. A number not listed gives an empty string, the same as the general format.
    switch (id) {
        case 1:
            return QStringLiteral("0");
        case 2:
            return QStringLiteral("0.00");
        case 3:
            return QStringLiteral("#,##0");
        case 4:
            return QStringLiteral("#,##0.00");
        case 9:
            return QStringLiteral("0%");
        case 10:
            return QStringLiteral("0.00%");
        case 14:
            return QStringLiteral("mm-dd-yy");
        case 22:
            return QStringLiteral("m/d/yy h:mm");
        default:
            return {};
    }
}

}  // namespace

// The cast drops the time of day: 45657.77 gives 31/12/2024, just as 45657 does. The number format
// is not looked at, so a plain amount gives a day too.
QDate XlsxCell::date() const {
    if (type != Type::Number)
        return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(number));
}

QVariant XlsxCell::value() const {
    switch (type) {
        case Type::Text:
            return text;
        case Type::Number:
            return number;
        case Type::Boolean:
            return number != 0;
        case Type::Empty:
            break;
    }
    return {};
}

bool XlsxReader::open(const QString& path, QString* error) {
    // Shared strings and styles are found by position, so entries left from an earlier workbook
    // would shift the lookups of the new one.
    sheets_.clear();
    sharedStrings_.clear();
    styles_.clear();
    auto fail = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    };

    bool ok = false;
    const QByteArray workbook = unzipMember(path, QStringLiteral("xl/workbook.xml"), &ok);
    if (!ok)
        return fail(QStringLiteral("not a workbook (no xl/workbook.xml)"));
    const QByteArray relations =
        unzipMember(path, QStringLiteral("xl/_rels/workbook.xml.rels"), &ok);
    if (!ok)
        return fail(QStringLiteral("no xl/_rels/workbook.xml.rels"));

    QHash<QString, QString> targets;
    for (QXmlStreamReader xml(relations); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            QString target = attribute(xml, u"Target").toString();
            // A target starting with a slash counts from the root of the zip, whose member names
            // have no leading slash; others are relative to xl/. Both "/xl/worksheets/sheet1.xml"
            // and "worksheets/sheet1.xml" end up as "xl/worksheets/sheet1.xml".
            target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
            targets.insert(attribute(xml, u"Id").toString(), target);
        }
    }

    // Kept as a list because the order in workbook.xml becomes the sheet index of the query
    // methods.
    QList<QPair<QString, QString>> sheetFiles;  // name, member
    for (QXmlStreamReader xml(workbook); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet")
            sheetFiles.append({attribute(xml, u"name").toString(),
                               targets.value(attribute(xml, u"id").toString())});
    }

    // Shared strings: each <si> is one text, possibly in several runs.
    const QByteArray strings = unzipMember(path, QStringLiteral("xl/sharedStrings.xml"), &ok);
    // This part is optional: a workbook without shared texts can do without it. The list then
    // stays empty, and readSheet() refuses a cell that points into it.
    if (ok) {
        QXmlStreamReader xml(strings);
        QString current;
        // <rPh> holds a reading aid for the text beside it; its <t> must not end up in the cell's
        // text.
        bool inPhonetic = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (xml.name() == u"si")
                    current.clear();
                else if (xml.name() == u"rPh")
                    inPhonetic = true;
                else if (xml.name() == u"t" && !inPhonetic)
                    current += xml.readElementText();
            } else if (token == QXmlStreamReader::EndElement) {
                // Runs "ab" and "cd" of one <si> give the single entry "abcd". An empty <si> is
                // added as well, otherwise the positions of the later texts would be wrong.
                if (xml.name() == u"si")
                    sharedStrings_.append(unescape(current));
                else if (xml.name() == u"rPh")
                    inPhonetic = false;
            }
        }
        // atEnd() also becomes true at a syntax error, so only this check tells a complete part
        // from a broken one.
        if (xml.hasError())
            return fail(QStringLiteral("sharedStrings.xml: ") + xml.errorString());
    }

    // Styles: the cell formats point at fonts, fills and number formats.
    const QByteArray stylesXml = unzipMember(path, QStringLiteral("xl/styles.xml"), &ok);
    if (ok) {
        QHash<int, QString> customFormats;
        QList<Style> fonts;
        QList<QColor> fills;
        QXmlStreamReader xml(stylesXml);
        // The enclosing list being read. Element names repeat between lists: an <xf> in
        // cellStyleXfs must not be counted among those of cellXfs, or the style numbers of the
        // cells would be off.
        QString section;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == section)
                    section.clear();
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            if (name == u"numFmts" || name == u"fonts" || name == u"fills" || name == u"cellXfs" ||
                name == u"cellStyleXfs" || name == u"dxfs") {
                section = name.toString();
            } else if (section == u"numFmts" && name == u"numFmt") {
                customFormats.insert(attribute(xml, u"numFmtId").toInt(),
                                     attribute(xml, u"formatCode").toString());
            } else if (section == u"fonts" && name == u"font") {
                // Added as soon as the element opens, so that the list position equals fontId even
                // for a font without bold or colour; the child elements then fill in last().
                fonts.append(Style{});
            } else if (section == u"fonts" && name == u"b" && !fonts.isEmpty()) {
                const QStringView val = attribute(xml, u"val");
                // A bare <b/> means bold; only val="0" or val="false" switches it off.
                fonts.last().bold = val.isEmpty() || (val != u"0" && val != u"false");
            } else if (section == u"fonts" && name == u"color" && !fonts.isEmpty()) {
                fonts.last().fontColor = readColor(xml);
            } else if (section == u"fills" && name == u"fill") {
                // Stays an invalid colour when no <fgColor> with an rgb value follows, which is
                // how a cell without fill is told.
                fills.append(QColor());
            } else if (section == u"fills" && name == u"fgColor" && !fills.isEmpty()) {
                fills.last() = readColor(xml);
            } else if (section == u"cellXfs" && name == u"xf") {
                // A font is held as a Style, so the copy brings bold and font colour along, and
                // fill and number format are added to it. value() gives a default entry when the
                // number is out of range.
                Style style = fonts.value(attribute(xml, u"fontId").toInt());
                style.fillColor = fills.value(attribute(xml, u"fillId").toInt());
                const int format = attribute(xml, u"numFmtId").toInt();
                // A format defined in the file wins over the built-in one of the same number.
                style.numberFormat = customFormats.value(format, builtinFormat(format));
                styles_.append(style);
            }
        }
        if (xml.hasError())
            return fail(QStringLiteral("styles.xml: ") + xml.errorString());
    }

    for (const auto& [name, member] : sheetFiles) {
        const QByteArray xml = unzipMember(path, member, &ok);
        if (!ok)
            return fail(QStringLiteral("missing ") + member);
        SheetData sheet;
        sheet.name = name;
        QString why;
        if (!readSheet(xml, &sheet, &why))
            return fail(member + QStringLiteral(": ") + why);
        sheets_.append(sheet);
    }
    return true;
}

// Walks the sheet once, gathering a cell between <c> and </c>. For <c r="B3" s="2"
// t="s"><v>0</v></c> the address is row 3, column 2, the look comes from styles_[2] and the text
// from sharedStrings_[0].
bool XlsxReader::readSheet(const QByteArray& data, SheetData* sheet, QString* error) const {
    QXmlStreamReader xml(data);
    XlsxCell cell;
    CellAddress address;
    QString type;
    bool inCell = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            // Matches "frozen" and "frozenSplit". For a pane that is only split, ySplit is a
            // distance and not a number of rows.
            if (name == u"pane" && attribute(xml, u"state").startsWith(u"frozen")) {
                sheet->frozenRows = attribute(xml, u"ySplit").toInt();
            } else if (name == u"col") {
                const int first = attribute(xml, u"min").toInt();
                const int last = attribute(xml, u"max").toInt();
                const double width = attribute(xml, u"width").toDouble();
                // One <col> covers all columns from min to max. The limit of 1000 keeps an element
                // that spans the whole sheet from filling the map with thousands of equal widths.
                for (int c = first; c <= last && c - first < 1000; ++c)
                    sheet->widths.insert(c, width);
            } else if (name == u"c") {
                inCell = true;
                // A fresh cell each time; inline text is appended below and would otherwise
                // continue the previous cell's.
                cell = XlsxCell{};
                address = CellAddress::fromName(attribute(xml, u"r"));
                type = attribute(xml, u"t").toString();
                // Without the attribute s is 0, which stands for the first cell style.
                const int s = attribute(xml, u"s").toInt();
                if (s >= 0 && s < styles_.size()) {
                    const Style& style = styles_[s];
                    cell.bold = style.bold;
                    cell.fontColor = style.fontColor;
                    cell.fillColor = style.fillColor;
                    cell.numberFormat = style.numberFormat;
                }
            } else if (inCell && name == u"v") {
                const QString v = xml.readElementText();
                if (type == u"s") {
                    const int index = v.toInt();
                    // An index outside the list makes the whole read fail, so that a damaged
                    // export is not mistaken for one with blank cells.
                    if (index < 0 || index >= sharedStrings_.size()) {
                        *error = QStringLiteral("shared string %1 out of range").arg(index);
                        return false;
                    }
                    cell.type = XlsxCell::Type::Text;
                    cell.text = sharedStrings_[index];
                } else if (type == u"str" || type == u"e") {
                    // The text result of a formula, or an error such as "#N/A"; both are written
                    // in the cell itself, so unescaping happens here. Shared texts were unescaped
                    // in open().
                    cell.type = XlsxCell::Type::Text;
                    cell.text = unescape(v);
                } else if (type == u"b") {
                    cell.type = XlsxCell::Type::Boolean;
                    cell.number = v.toDouble();
                    cell.text = v;
                } else {
                    cell.type = XlsxCell::Type::Number;
                    cell.number = v.toDouble();
                    cell.text = v;
                }
            } else if (inCell && name == u"t" && type == u"inlineStr") {
                cell.type = XlsxCell::Type::Text;
                // Appended, since an inline string may also consist of several runs.
                cell.text += unescape(xml.readElementText());
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"c") {
            inCell = false;
            if (!address.isValid()) {
                *error = QStringLiteral("cell without a valid address");
                return false;
            }
            // Blank cells are stored too, because they can carry a fill or bold. If an address
            // occurs twice, the later cell replaces the earlier one.
            sheet->cells[{address.row, address.column}] = cell;
            if (!cell.isEmpty()) {
                sheet->rowCount = std::max(sheet->rowCount, address.row);
                sheet->columnCount = std::max(sheet->columnCount, address.column);
            }
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

// The one place where a sheet index is checked; null lets each query answer for a missing sheet.
// The pointer goes into sheets_ and must not be kept across another open().
const XlsxReader::SheetData* XlsxReader::sheetAt(int index) const {
    return index >= 0 && index < sheets_.size() ? &sheets_[index] : nullptr;
}

QStringList XlsxReader::sheetNames() const {
    QStringList names;
    for (const auto& s : sheets_)
        names.append(s.name);
    return names;
}

// Compares the exact spelling, upper and lower case included, unlike Spreadsheet::sheet().
int XlsxReader::sheetIndex(const QString& name) const {
    for (int i = 0; i < sheets_.size(); ++i) {
        if (sheets_[i].name == name)
            return i;
    }
    return -1;
}

XlsxCell XlsxReader::cell(int row, int column, int sheet) const {
    const SheetData* s = sheetAt(sheet);
    if (!s)
        return {};
    const auto found = s->cells.find({row, column});
    // A cell absent from the file and one stored blank without formatting look the same to the
    // caller.
    return found == s->cells.end() ? XlsxCell{} : found->second;
}

XlsxCell XlsxReader::cell(const QString& cellName, int sheet) const {
    const CellAddress a = CellAddress::fromName(cellName);
    // A malformed name gives row 0, column 0. readSheet() accepts no such address, so the answer
    // is an empty cell.
    return cell(a.row, a.column, sheet);
}

QString XlsxReader::text(const QString& cellName, int sheet) const {
    return cell(cellName, sheet).text;
}

QStringList XlsxReader::rowTexts(int row, int sheet) const {
    QStringList texts;
    // Runs to the last used column of the whole sheet, so rows have equal length and gaps show as
    // empty strings.
    for (int c = 1; c <= columnCount(sheet); ++c)
        texts.append(cell(row, c, sheet).text);
    return texts;
}

int XlsxReader::rowCount(int sheet) const {
    const SheetData* s = sheetAt(sheet);
    return s ? s->rowCount : 0;
}

int XlsxReader::columnCount(int sheet) const {
    const SheetData* s = sheetAt(sheet);
    return s ? s->columnCount : 0;
}

double XlsxReader::columnWidth(int column, int sheet) const {
    const SheetData* s = sheetAt(sheet);
    return s ? s->widths.value(column, 0.0) : 0.0;
}

int XlsxReader::frozenRows(int sheet) const {
    const SheetData* s = sheetAt(sheet);
    return s ? s->frozenRows : 0;
}
