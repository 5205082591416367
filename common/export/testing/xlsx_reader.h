#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

// One cell read back from a workbook.
struct XlsxCell {
    enum class Type { Empty, Text, Number, Boolean };
    Type type = Type::Empty;
    QString text;  // the text; for a number the value as stored, "1234.5"
    double number = 0;
    bool bold = false;
    QColor fontColor;      // invalid when the cell keeps the default
    QColor fillColor;      // invalid when the cell has no fill
    QString numberFormat;  // empty for general, else "#,##0.00", "dd/mm/yyyy" ...

    bool isEmpty() const { return type == Type::Empty; }
    // A date cell's day (numbers count days from 30/12/1899).
    QDate date() const;
    // Text as QString, numbers as double, booleans as bool; invalid when empty.
    QVariant value() const;
};

// Reads a whole .xlsx file (cells, their look, column widths) so that tests
// can check what an export wrote. The file is unpacked with "unzip -p".
class XlsxReader {
public:
    bool open(const QString& path, QString* error = nullptr);

    QStringList sheetNames() const;
    int sheetIndex(const QString& name) const;  // -1 when there is none

    XlsxCell cell(const QString& cellName, int sheet = 0) const;
    XlsxCell cell(int row, int column, int sheet = 0) const;
    // The cell's text, a number as stored ("1234.5"), empty for an empty cell.
    QString text(const QString& cellName, int sheet = 0) const;
    // Texts of columns 1 to columnCount() of one row.
    QStringList rowTexts(int row, int sheet = 0) const;

    // The last row and column that hold a value (formatted blanks do not count).
    int rowCount(int sheet = 0) const;
    int columnCount(int sheet = 0) const;
    double columnWidth(int column, int sheet = 0) const;  // 0 when default
    int frozenRows(int sheet = 0) const;

private:
    struct Style {
        bool bold = false;
        QColor fontColor;
        QColor fillColor;
        QString numberFormat;
    };
    struct SheetData {
        QString name;
        std::map<std::pair<int, int>, XlsxCell> cells;  // (row, column)
        QHash<int, double> widths;
        int frozenRows = 0;
        int rowCount = 0;
        int columnCount = 0;
    };

    bool readSheet(const QByteArray& xml, SheetData* sheet, QString* error) const;
    const SheetData* sheetAt(int index) const;

    QList<SheetData> sheets_;
    QStringList sharedStrings_;
    QList<Style> styles_;
};
