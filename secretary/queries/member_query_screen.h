#pragma once

#include "data/sql_lines.h"
#include "query/query_screen.h"
#include "report/church_identity.h"
#include "report/list_report_builder.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DbGrid;
class LookupChoiceCombo;

class PrintableDocument;
class QComboBox;
class Report;
class ReportSource;
class TTab;

// The secretary's member query, birthday, label and member-sheet screens: a
// QueryScreen over the data module, with what the members' lists share (the
// situation filter, the names of the member's codes, the reports under the
// secretary's header, tool buttons that drop down a menu). Each screen is a
// declaration (member_query_catalog.h) run on one of these.
class MemberQueryScreen : public QueryScreen {
    Q_OBJECT
public:
    explicit MemberQueryScreen(TTab& tab, QWidget* parent = nullptr);

    TTab& tab() const { return tab_; }
    // The church as the reports' header prints it.
    ChurchIdentity church() const;

    // The check box "Todos" (choice "todos") and the list of main situations
    // (choice "situacao"), enabled only while "Todos" is unchecked, preset to
    // the first situation.
    void addSituationFilter(const QString& caption = QStringLiteral("Situação Principal"),
                            bool allChecked = true);
    // Every current member, or those of the chosen situation (the removed
    // situation: the dead archive).
    static SqlCondition situationCondition(const QueryChoices& c);
    // The same, a chosen situation not restricted to current members.
    static SqlCondition situationAnyState(const QueryChoices& c);
    // "Todos Membros" or "Situação Eclesiástica: " + name.
    static QString situationLine(const QueryChoices& c);

    // Names of the member's codes, read for the rows found: "Bair_ro",
    // "Cida_de", "Ci_dade", "UF_Cid", "Se_xo", "Situ_Ecles1", "Situ_Ecles2",
    // "Situ_acao", "Func_1", "Func_Ecls1", "Func_Ecles1", "Func_Ecles2",
    // "CdRem_ocao", "Profis_sao", "Admis_sao", "Estado_Civil".
    static void addMemberNames(QueryList& list, const QStringList& names);

    // A list report under the secretary's header.
    ListReportBuilder listReport(const QString& title, const QString& subtitle = QString()) const;
    // A report whose rows go side by side in `columns` columns, under the
    // header: each row's fields one above the other, or on one line when
    // they are given shares of the column's width.
    struct ColumnField {
        QString field;
        QString format = QString();
        double share = 0;
    };
    std::unique_ptr<Report> columnsReport(const QString& title, const QString& subtitle,
                                          const QList<ColumnField>& fields, int columns,
                                          std::shared_ptr<const ReportSource> rows) const;

    // A drop-down of the names listed that moves the list to the one picked
    // (choice `name`, filled after every search; it never searches itself).
    QComboBox* addNameJump(const QString& name, const QString& caption);

    // A read-only grid in place of a lookup choice: the rows of `rows` (the
    // lookup's key in `keyField`), `fields` shown with `captions`; the row
    // selected is the choice, and moving it searches again (the list
    // below follows the row). With a navigator (first, prior, next, last) when asked.
    struct ChoiceGrid {
        SqlLines rows;
        QVariantList params;
        QString keyField;
        QStringList fields;
        QStringList captions;
        bool navigator = false;
    };
    DbGrid* showLookupAsGrid(LookupChoiceCombo* lookup, const ChoiceGrid& grid);

    // A tool button that drops down its entries.
    using MenuEntry = QPair<QString, std::function<void()>>;
    QAction* addMenuTool(const QString& caption, const QList<MenuEntry>& entries,
                         const QString& hint = QString());
    // Shows a document in the modal preview.
    void preview(PrintableDocument& document);

    // What the menu entry asked for besides opening ("Etiqueta": the birthday
    // screen shows its labels button); each screen sets what it does.
    std::function<void(const QString& variant)> onRequest;

    // The list's rows as plain values (field -> value), in list order.
    static QList<QVariantMap> rowsOf(const Dataset& rows);

private:
    TTab& tab_;
};

// Rows of a list for a report that keeps its own copy (the list may be
// searched again while the preview is open).
std::shared_ptr<const ReportSource> reportRows(const Dataset& rows);
