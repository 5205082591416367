#include "reports/summary_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "query/lookup_choice_combo.h"
#include "report/report.h"
#include "report/report_preview.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// What a following list shows before its master has a row.
const SqlCondition kNothing(QStringLiteral("1 = 0"));

}  // namespace

SummaryScreen::SummaryScreen(TTab& tab, QWidget* parent)
    : QueryScreen(tab.db(), parent), tab_(tab) {
    setMode(Mode::OnButton);
    useStatusBar();
    afterSearch = [this] { followSearch(); };
}

// qMax only ever widens: a minimum of 150 becomes 200, while 260 stays.
void SummaryScreen::showEvent(QShowEvent* event) {
    // The drop-downs of registers show their longer names whole.
    for (LookupChoiceCombo* combo : findChildren<LookupChoiceCombo*>())
        combo->setMinimumWidth(qMax(combo->minimumWidth(), 200));
    QueryScreen::showEvent(event);
}

void SummaryScreen::setSummaryCondition(ConditionBuild condition) {
    setCondition([this, condition](const QueryChoices& choices) {
        // A condition that throws leaves last_ and searching_ untouched. last_ is copied before
        // kNothing is put on the details, so reopen() and the reports still get the real
        // condition.
        QueryCondition c = condition(choices);
        last_ = c;
        // The following lists are read once their masters are: open them
        // empty here, then followSearch() fills them in order.
        searching_ = true;
        for (const Link& link : links_)
            c.forList(link.detail->name(), kNothing);
        return c;
    });
}

void SummaryScreen::followRow(QueryList* master, QueryList* detail, KeyCondition key) {
    // The handler keeps an index, not a reference, because links_ may move its elements as it
    // grows. Links are refilled in the order they were added, so a detail that is itself a master
    // must be linked to its own master first.
    links_.append({master, detail, std::move(key)});
    const int index = int(links_.size()) - 1;
    connect(master->dataset(), &Dataset::currentChanged, this, [this, index] {
        if (!searching_)
            reopen(links_.at(index));
    });
}

void SummaryScreen::followCode(QueryList* master, QueryList* detail, const QString& field,
                               const QString& column) {
    followRow(master, detail, [field, column](const Dataset& rows) {
        return SqlCondition::equals(column, rows.value(field));
    });
}

void SummaryScreen::reopen(const Link& link) {
    const Dataset* rows = link.master->dataset();
    // A closed master clears the detail; an open one without rows opens it on kNothing, since
    // there is no row for key to read.
    if (!rows->isOpen()) {
        link.detail->clear();
        return;
    }
    try {
        const QString name = link.detail->name();
        link.detail->open(rows->isEmpty() ? kNothing : last_.whereOf(name).andAlso(link.key(*rows)),
                          last_.orderOf(name));
    } catch (const DbError& error) {
        showDbError(error);
    }
}

void SummaryScreen::followSearch() {
    // Has to be reset before the loop, so that row moves after the search reach reopen() again.
    searching_ = false;
    for (const Link& link : links_)
        reopen(link);
    if (print_)
        print_->setEnabled(true);
}

void SummaryScreen::setPrintNeedsSearch(bool needs) {
    // Works before or after addReport(): the flag is kept for a button still to be made, and an
    // existing one is updated at once.
    printNeedsSearch_ = needs;
    if (print_)
        print_->setEnabled(!needs || hasSearch());
}

bool SummaryScreen::hasSearch() const {
    const QueryList* first = list();
    return first && first->isSearched();
}

void SummaryScreen::addReport(const QString& caption, Build build, bool apart) {
    reports_.append({caption, std::move(build), apart});
    if (!print_) {
        print_ = addTool(QStringLiteral("Imprimir"), [this] { PrintMenuClick(0); });
        print_->setObjectName(QStringLiteral("ToolPrint"));
        print_->setEnabled(!printNeedsSearch_);
        // A choice changed: the lists are emptied, and printing waits for
        // the next search.
        connect(list()->dataset(), &Dataset::rowsReset, this, [this] {
            if (printNeedsSearch_ && !hasSearch())
                print_->setEnabled(false);
        });
    }
    delete print_->menu();
    print_->setMenu(nullptr);
    if (reports_.size() > 1) {
        auto* menu = new QMenu(this);
        for (int i = 0; i < reports_.size(); ++i)
            connect(menu->addAction(reports_.at(i).caption), &QAction::triggered, this,
                    [this, i] { PrintMenuClick(i); });
        print_->setMenu(menu);
        if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(print_)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
}

void SummaryScreen::PrintMenuClick(int index) {
    if (index < 0 || index >= reports_.size() || !print_ || !print_->isEnabled())
        return;
    const Entry entry = reports_.at(index);
    attempt([&] { previewReport(entry.build(), this, entry.apart); });
}
