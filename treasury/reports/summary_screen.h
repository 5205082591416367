#pragma once

#include "query/query_screen.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class Report;
class TTab;

// The summary screens: a query screen whose lists may hang on the current
// row of another (the sub-expenses of the expense group chosen, the donors
// of the congregation chosen), and whose reports belong to the screen rather
// than to a list (one print drop-down, printing only after a search, and
// disabled again as soon as a choice changes).
class SummaryScreen : public QueryScreen {
    Q_OBJECT
public:
    SummaryScreen(TTab& tab, QWidget* parent = nullptr);

    TTab& tab() const { return tab_; }

    // The screen's search. The condition is kept for the lists that follow
    // another's row.
    void setSummaryCondition(ConditionBuild condition);
    const QueryCondition& lastCondition() const { return last_; }

    // `detail` shows the rows of the search that also meet `key` of the
    // master's current row, and follows the master as it moves.
    using KeyCondition = std::function<SqlCondition(const Dataset& master)>;
    void followRow(QueryList* master, QueryList* detail, KeyCondition key);
    // The usual key: the detail's `column` equals the master's `field`.
    void followCode(QueryList* master, QueryList* detail, const QString& field,
                    const QString& column);

    // A report of the screen; with several the print button drops them down.
    // `build` returns nothing when it showed a message instead. `apart`: the
    // preview opens beside the screen, not modal, printing rows of its own.
    using Build = std::function<std::unique_ptr<Report>()>;
    void addReport(const QString& caption, Build build, bool apart = false);
    QAction* printAction() const { return print_; }
    // Off: the print button stays enabled and the report says itself that
    // no search was made.
    void setPrintNeedsSearch(bool needs);
    // Prints report `index` (the drop-down's entries in order).
    void PrintMenuClick(int index);
    // Whether the last search still stands (no choice changed since).
    bool hasSearch() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Link {
        QueryList* master;
        QueryList* detail;
        KeyCondition key;
    };
    void reopen(const Link& link);
    void followSearch();

    TTab& tab_;
    QueryCondition last_;
    QList<Link> links_;
    bool searching_ = false;
    struct Entry {
        QString caption;
        Build build;
        bool apart;
    };
    QList<Entry> reports_;
    QAction* print_ = nullptr;
    bool printNeedsSearch_ = true;
};
