#pragma once

#include "data/money.h"
#include "data/sql_lines.h"
#include "export/sheet_table.h"
#include "query/sql_condition.h"
#include "ui/desktop.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class Database;
class Dataset;
class DbGrid;
class QHBoxLayout;
class QLabel;
class QueryChoices;
class QueryList;
class Report;

// What a report of a query screen is built from: the rows found (the list's
// dataset, lookups and calculated fields included; it stays open while the
// report is shown), the choices, and the last search's description.
struct QueryReportRequest {
    const Dataset& rows;
    const QueryList& list;
    const QueryChoices& choices;
    QString description;
};
using QueryReportBuild = std::function<std::unique_ptr<Report>(const QueryReportRequest&)>;

// One list of a query screen: the query template whose Where line (and
// Order line, when a search sets it) is replaced at each search, the read-only
// grid with its columns, the counter, the totals, the read-only fields of
// the current row, its reports and its spreadsheet export. Declared with
// chained calls; see QueryScreen.
class QueryList : public QWidget {
    Q_OBJECT
public:
    QueryList(Database& db, const QString& name, const SqlLines& lines, QWidget* parent = nullptr);
    ~QueryList() override;

    const QString& name() const { return name_; }
    // The rows found. Declare lookups and calculated fields on it before the
    // first search (addKeyLookup, addCalculated + calcFields).
    Dataset* dataset() const { return rows_; }
    DbGrid* grid() const { return grid_; }
    const SqlLines& lines() const { return lines_; }
    // Lines replaced by a search (0-based; default 2 and 3: the third and
    // fourth lines of the template).
    void setConditionLines(int whereLine, int orderLine);
    // ANDed with every search's condition for this list.
    void setBaseCondition(const SqlCondition& condition) { base_ = condition; }

    // --- grid -------------------------------------------------------------
    // A column of the grid: a field of the query (or a lookup or calculated
    // field of the dataset); caption and display format replace the field's
    // own when given; width in pixels, 0 for the default.
    QueryList& column(const QString& field, const QString& caption = QString(), int width = 0,
                      const QString& format = QString());
    // A name shown for a code: the lookup is read by key from `table`, only
    // for the keys of the rows found.
    QueryList& lookupColumn(const QString& name, const QString& keyField, const QString& table,
                            const QString& tableKey, const QString& tableResult,
                            const QString& caption = QString(), int width = 0);

    // --- under the grid -----------------------------------------------------
    // The counter (hint "Quantidade de Registros", "000" until a search).
    // Shown unless told otherwise.
    QueryList& setCounterVisible(bool visible);
    // A caption and the sum, shown ",0.00", of a column over the rows found.
    QueryList& total(const QString& caption, const QString& field);
    // The same for a sum of the list's own (Valor + Juros - Desconto).
    QueryList& total(const QString& caption, std::function<Money(const Dataset&, int row)> value);
    // A read-only field of the current row shown under the grid ("Obs",
    // "Departamento", "Pai", "Mae").
    // With `open`, the caption is a link that opens the register of the
    // field's values ("Removido por +").
    QueryList& rowField(const QString& caption, const QString& field, int width = 0,
                        const std::function<void(QWidget* parent)>& open = {});
    // Where the counter, totals and row fields sit; a screen adds its own
    // widgets here (an editable "Obs", a picture panel).
    QHBoxLayout* footer() const { return footer_; }

    // --- reports and export ---------------------------------------------------
    // A report of this list. With several, the print button drops down their
    // captions in order. An empty list is refused with `emptyMessage` when
    // the screen has one (else the report prints empty).
    QueryList& report(const QString& caption, QueryReportBuild build,
                      const QString& emptyMessage = QString(),
                      Desktop::Kind emptyKind = Desktop::Kind::Information);
    // The report added last is previewed beside the screen, not modally: the
    // user goes on working while it is open, and it prints from a copy of
    // the rows found.
    QueryList& apart();
    // The list may go to a spreadsheet (the export button): the grid's
    // columns with their captions, or the given ones (field, caption, kind).
    struct ExportColumn {
        QString field;
        QString caption;
        SheetColumn::Kind kind = SheetColumn::Kind::Auto;
    };
    QueryList& exportAs(const QString& listName, const QList<ExportColumn>& columns = {});
    bool exports() const { return !exportName_.isEmpty(); }
    const QString& exportName() const { return exportName_; }
    // The rows found as the spreadsheet gets them.
    SheetTable sheetTable() const;

    // --- state --------------------------------------------------------------
    bool isSearched() const;
    int count() const;
    QString counterText() const;
    Money totalValue(int index) const;
    Money totalValue(const QString& caption) const;
    // Empties the grid (a choice changed on an "on button" screen): counter
    // back to "000", totals to zero.
    void clear();
    // Replaces the condition lines and reads the rows (throws DbError).
    void open(const SqlCondition& where, const QString& order);

    struct ReportEntry {
        QString caption;
        QueryReportBuild build;
        QString emptyMessage;
        Desktop::Kind emptyKind;
        bool apart = false;
    };
    const QList<ReportEntry>& reports() const { return reports_; }

signals:
    void opened();

private:
    struct Total {
        QString caption;
        std::function<Money(const Dataset&, int)> value;
        QLabel* label;
        Money sum;
    };
    struct Column {
        QString field;
        int width;
    };
    void showState();
    void applyColumns();

    Database& db_;
    QString name_;
    SqlLines lines_;
    int whereLine_ = 2;
    int orderLine_ = 3;
    SqlCondition base_;
    Dataset* rows_;
    DbGrid* grid_;
    QHBoxLayout* footer_;
    QLabel* counter_;
    QList<Column> columns_;
    QList<Total> totals_;
    QList<ReportEntry> reports_;
    QString exportName_;
    QList<ExportColumn> exportColumns_;
};
