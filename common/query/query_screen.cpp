#include "query/query_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "query/cash_period_picker.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/month_year_picker.h"
#include "query/query_refusal.h"
#include "query/text_match_choice.h"
#include "report/report.h"
#include "report/report_preview.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Dynamic property that keeps a list's page caption until a second list makes tabs necessary.
const char* const kPageCaption = "zvPageCaption";

// The stretch stays last in the row: widgets go in at count() - 1, which packs them to the left.
QHBoxLayout* newRow() {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    return row;
}

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

}  // namespace

QueryScreen::QueryScreen(Database& db, QWidget* parent)
    : Screen(parent),
      db_(db),
      toolBar_(new QToolBar(this)),
      body_(new QVBoxLayout),
      choiceRows_(new QVBoxLayout),
      choiceRow_(newRow()),
      listArea_(new QVBoxLayout),
      navigator_(new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this)),
      progress_(new QProgressBar(this)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setMovable(false);
    outer->addWidget(toolBar_);
    outer->addLayout(body_, 1);
    body_->addLayout(choiceRows_);
    choiceRows_->addLayout(choiceRow_);
    body_->addLayout(listArea_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator_);
    bottom->addWidget(progress_, 1);
    bottom->addStretch(0);
    body_->addLayout(bottom);
    progress_->hide();

    printTool_ =
        toolBar_->addAction(standardIcon(QStyle::SP_FileDialogContentsView), printCaption_);
    printTool_->setVisible(false);
    connect(printTool_, &QAction::triggered, this, [this] {
        if (printChoice_)
            printChoice_();
        else
            ToolPrintClick(0);
    });
    exportTool_ = toolBar_->addAction(standardIcon(QStyle::SP_DialogSaveButton), exportCaption_);
    exportTool_->setVisible(false);
    connect(exportTool_, &QAction::triggered, this, &QueryScreen::ToolExportClick);
    exitTool_ =
        toolBar_->addAction(standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Sair"));
    connect(exitTool_, &QAction::triggered, this, &QueryScreen::ToolExitClick);
    printButton_ = qobject_cast<QToolButton*>(toolBar_->widgetForAction(printTool_));
    for (QAction* a : {printTool_, exportTool_, exitTool_})
        if (QWidget* button = toolBar_->widgetForAction(a))
            button->setFocusPolicy(Qt::NoFocus);
    resize(900, 600);
}

QueryScreen::~QueryScreen() = default;

// --- choices -----------------------------------------------------------------

QBoxLayout* QueryScreen::currentRow() const {
    return group_ ? groupRow_ : choiceRow_;
}

// Choices added from here until endGroup() go inside the box. The box itself goes into the outer
// choice row, so groups stand side by side and do not nest. It is a frame, not a registered
// choice, so conditions cannot ask for it by name.
QGroupBox* QueryScreen::beginGroup(const QString& title) {
    auto* group = new QGroupBox(title, this);
    auto* rows = new QVBoxLayout(group);
    groupRow_ = newRow();
    rows->addLayout(groupRow_);
    choiceRow_->insertWidget(choiceRow_->count() - 1, group);
    group_ = group;
    return group;
}

void QueryScreen::endGroup() {
    group_ = nullptr;
    groupRow_ = nullptr;
}

void QueryScreen::newChoiceRow() {
    if (group_) {
        groupRow_ = newRow();
        // The cast holds because beginGroup gives the box a QVBoxLayout.
        static_cast<QVBoxLayout*>(group_->layout())->addLayout(groupRow_);
        return;
    }
    choiceRow_ = newRow();
    choiceRows_->addLayout(choiceRow_);
}

void QueryScreen::placeChoice(QWidget* widget, const QString& caption) {
    QBoxLayout* row = currentRow();
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(widget);
        // In a row with just its stretch, count 1, the label goes to 0 and the widget then to 1,
        // with the stretch still last.
        row->insertWidget(row->count() - 1, label);
    }
    row->insertWidget(row->count() - 1, widget);
}

// The widget is placed but not registered: its changes start no search and the conditions cannot
// read it by name.
void QueryScreen::addChoiceWidget(QWidget* widget) {
    placeChoice(widget, QString());
}

// Ties a widget to its name and sends its change signal to choiceChanged. For the plain Qt widgets
// the signals are those of user action (activated, clicked, textEdited, idClicked), so a value set
// from code neither searches nor clears. A widget of a kind not tested here is still registered,
// but its changes go unnoticed.
void QueryScreen::registerChoice(const QString& name, QWidget* widget) {
    if (widget->objectName().isEmpty())
        widget->setObjectName(name);
    choices_.add(name, widget);
    const auto changed = [this, name] { choiceChanged(name); };
    if (auto* p = qobject_cast<MonthYearPicker*>(widget)) {
        connect(p, &MonthYearPicker::monthChosen, this, changed);
        // The year reports with the part "ano", so a rule set for "Periodo/ano" can differ from
        // the one for "Periodo".
        connect(p, &MonthYearPicker::yearChanged, this,
                [this, name] { choiceChanged(name, QStringLiteral("ano")); });
    } else if (auto* d = qobject_cast<DateRangePicker*>(widget)) {
        connect(d, &DateRangePicker::changed, this, changed);
    } else if (auto* k = qobject_cast<DayMonthRangePicker*>(widget)) {
        connect(k, &DayMonthRangePicker::changed, this, changed);
    } else if (auto* c = qobject_cast<CashPeriodPicker*>(widget)) {
        connect(c, &CashPeriodPicker::periodChanged, this, changed);
    } else if (auto* t = qobject_cast<TextMatchChoice*>(widget)) {
        connect(t, &TextMatchChoice::changed, this, changed);
    } else if (auto* l = qobject_cast<LookupChoiceCombo*>(widget)) {
        connect(l, &LookupChoiceCombo::chosen, this, changed);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, changed);
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        connect(box, &QCheckBox::clicked, this, changed);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this, changed);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // A radio box is watched through its button group; a box without one matters just when it
        // can be checked itself.
        if (auto* buttons = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly))
            connect(buttons, &QButtonGroup::idClicked, this, changed);
        else if (group->isCheckable())
            connect(group, &QGroupBox::clicked, this, changed);
    }
}

void QueryScreen::addChoice(const QString& name, QWidget* widget, const QString& caption) {
    placeChoice(widget, caption);
    registerChoice(name, widget);
}

MonthYearPicker* QueryScreen::addMonthYear(const QString& name, const QString& monthCaption,
                                           const QString& wholeYearItem,
                                           const QString& yearCaption) {
    auto* picker = new MonthYearPicker(wholeYearItem, this);
    // The picker draws its own captions, so addChoice gets none and adds no label.
    picker->setCaptions(monthCaption, yearCaption);
    addChoice(name, picker);
    return picker;
}

DateRangePicker* QueryScreen::addDateRange(const QString& name, const QString& firstCaption,
                                           const QString& lastCaption) {
    auto* picker = new DateRangePicker(firstCaption, lastCaption, this);
    addChoice(name, picker);
    return picker;
}

DayMonthRangePicker* QueryScreen::addDayMonthRange(const QString& name, const QString& firstCaption,
                                                   const QString& lastCaption) {
    auto* picker = new DayMonthRangePicker(firstCaption, lastCaption, this);
    addChoice(name, picker);
    return picker;
}

TextMatchChoice* QueryScreen::addTextMatch(const QString& name, const QString& caption,
                                           const QList<MatchForm>& forms) {
    auto* choice = new TextMatchChoice(forms, this);
    addChoice(name, choice, caption);
    return choice;
}

QCheckBox* QueryScreen::addCheck(const QString& name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, this);
    box->setChecked(checked);
    addChoice(name, box);
    return box;
}

QComboBox* QueryScreen::addItems(const QString& name, const QString& caption,
                                 const QStringList& items, int current) {
    auto* combo = new QComboBox(this);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    addChoice(name, combo, caption);
    return combo;
}

LookupChoiceCombo* QueryScreen::addLookup(const QString& name, const QString& caption,
                                          const QString& table, const QString& keyColumn,
                                          const QString& nameColumn, const QString& allItem,
                                          const SqlCondition& filter) {
    auto* combo = new LookupChoiceCombo(db_, table, keyColumn, nameColumn, this);
    combo->setAllItem(allItem);
    combo->setFilter(filter);
    try {
        // A failed read is shown, but the combo is still added below, so conditions that ask for
        // this name do not run into an undeclared choice.
        combo->reload();
    } catch (const DbError& error) {
        showDbError(error);
    }
    // Without an all item nothing starts selected, so the user has to pick an entry; with one, the
    // first entry does.
    combo->setCurrentIndex(allItem.isEmpty() ? -1 : 0);
    addChoice(name, combo, caption);
    return combo;
}

QGroupBox* QueryScreen::addRadio(const QString& name, const QString& title,
                                 const QStringList& items, int checked, int columns) {
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    // The button group is a direct child of the box, which is where registerChoice and
    // QueryChoices look for it.
    auto* buttons = new QButtonGroup(group);
    // Rounds up, with at least one column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3 per
    // column, so items 0 to 2 fill the first column and 3 and 4 the second.
    const int perColumn = (int(items.size()) + qMax(1, columns) - 1) / qMax(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items.at(i), group);
        buttons->addButton(radio, i);
        grid->addWidget(radio, i % perColumn, i / perColumn);
        // An index outside the items, such as -1, leaves no button checked.
        radio->setChecked(i == checked);
    }
    addChoice(name, group);
    return group;
}

// The key is a choice's name, or name/part for one part of it; setting the same key again replaces
// the rule.
void QueryScreen::setOnChange(const QString& choice, OnChange effect, const QString& search) {
    onChange_.insert(choice, {effect, search});
}

void QueryScreen::choiceChanged(const QString& name, const QString& part) {
    // The screen setting its choices up is not the user changing them.
    if (!shownOnce_)
        return;
    // Typed choices (dates, a name) would search at every key: they empty the
    // lists until the search button, whatever the mode, unless told otherwise.
    QWidget* w = choices_.widget(name);
    const bool typed = qobject_cast<DateRangePicker*>(w) || qobject_cast<DayMonthRangePicker*>(w) ||
                       qobject_cast<TextMatchChoice*>(w) || qobject_cast<QLineEdit*>(w);
    // The default when no rule was set: in Immediate mode a picked choice searches, and everything
    // else clears.
    ChangeRule rule{mode_ == Mode::Immediate && !typed ? OnChange::Search : OnChange::Clear,
                    QString()};
    // A rule for the part goes before the rule for the whole choice, which goes before the
    // default.
    if (!part.isEmpty() && onChange_.contains(name + QLatin1Char('/') + part))
        rule = onChange_.value(name + QLatin1Char('/') + part);
    else if (onChange_.contains(name))
        rule = onChange_.value(name);
    switch (rule.effect) {
        case OnChange::Search:
            // Without a rule under the choice's own name, an empty search name repeats the last
            // search that succeeded. With such a rule the empty name goes to findSearch as it is,
            // which takes the search declared as "" or else the first.
            search(rule.search.isEmpty() && !onChange_.contains(name) ? lastSearch_ : rule.search);
            break;
        case OnChange::Clear:
            clearLists();
            break;
        case OnChange::Nothing:
            break;
    }
}

// --- searches ----------------------------------------------------------------

void QueryScreen::addSearch(const QString& search, ConditionBuild condition) {
    // Declaring a search again replaces its condition in place. The order matters, as the first
    // search is the fallback for an empty name.
    for (auto& entry : searches_)
        if (entry.first == search) {
            entry.second = std::move(condition);
            return;
        }
    searches_.append({search, std::move(condition)});
}

// The pointer leads into searches_ and holds until that list changes, so a condition must not call
// addSearch while it is being run. A name that is not empty and not declared gives null.
const QueryScreen::ConditionBuild* QueryScreen::findSearch(const QString& name) const {
    for (const auto& entry : searches_)
        if (entry.first == name)
            return &entry.second;
    // "" on a screen whose searches all have names: the first one declared.
    if (name.isEmpty() && !searches_.isEmpty())
        return &searches_.first().second;
    return nullptr;
}

QPushButton* QueryScreen::addSearchButton(const QString& caption, const QString& search) {
    auto* button = new QPushButton(caption, this);
    // In a dialog an auto-default button would be pressed by Enter typed in a choice.
    button->setAutoDefault(false);
    // The captured name hides the method, hence this->search. The name is looked up at the click,
    // so the search may be declared after its button.
    connect(button, &QPushButton::clicked, this, [this, search] { this->search(search); });
    placeChoice(button, QString());
    return button;
}

QAction* QueryScreen::addSearchTool(const QString& caption, const QString& search,
                                    const QString& hint) {
    auto* action = new QAction(standardIcon(QStyle::SP_FileDialogDetailedView), caption, toolBar_);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    // Search tools go before the print tool, in the order they are added, while addTool places its
    // own before the exit tool.
    toolBar_->insertAction(printTool_, action);
    connect(action, &QAction::triggered, this, [this, search] { this->search(search); });
    if (QWidget* button = toolBar_->widgetForAction(action))
        button->setFocusPolicy(Qt::NoFocus);
    return action;
}

// Read at the first showing; a call after that has no effect.
void QueryScreen::setSearchOnOpen(bool on, const QString& search) {
    searchOnOpen_ = on;
    openSearch_ = search;
}

// The message comes first and the focus after it. The refusal's own widget goes before the named
// choice, and has() is asked first because widget() throws for an undeclared name.
void QueryScreen::showRefusal(const QueryRefusal& refusal) {
    desktop().message(refusal.kind(), appTitle(), refusal.text(), Desktop::Ok, Desktop::Ok, this);
    QWidget* target = refusal.focusWidget();
    if (!target && choices_.has(refusal.choice()))
        target = choices_.widget(refusal.choice());
    if (target)
        target->setFocus();
}

// Posts open edits, builds the condition, opens the lists, then records the search. A false result
// means that a step did not finish and that the last search, the description and the searched
// signal were left alone.
bool QueryScreen::search(const QString& name) {
    const ConditionBuild* build = findSearch(name);
    // An unknown search ends here without a message.
    if (!build)
        return false;
    // A remark typed into a list is kept before its rows are read again.
    for (QueryList* l : lists_)
        if (l->dataset()->isEditing() && !post(*l->dataset()))
            return false;
    // The condition is complete before the first list is opened, so a refusal or a broken rule
    // leaves the rows on screen as they were.
    QueryCondition condition;
    try {
        condition = (*build)(choices_);
    } catch (const QueryRefusal& refusal) {
        showRefusal(refusal);
        return false;
    } catch (const RuleError& error) {
        showRuleError(error);
        return false;
    } catch (const std::logic_error& fault) {
        // A condition asking for a choice the screen never declared: said, not a crash.
        desktop().error(QString::fromStdString(fault.what()), appTitle(), this);
        return false;
    }
    try {
        // A list with its own entry in whereFor or orderFor gets that one, the others the common
        // condition and order.
        for (QueryList* l : lists_)
            l->open(condition.whereOf(l->name()), condition.orderOf(l->name()));
    } catch (const DbError& error) {
        showDbError(error);
        return false;
    }
    // Recorded after all lists have opened, so a failed search is not what a later change of a
    // choice repeats.
    lastSearch_ = name;
    if (!condition.description.isEmpty())
        setDescription(condition.description);
    // The hook runs before the signal, so receivers of searched() find its work done.
    if (afterSearch)
        afterSearch();
    emit searched();
    return true;
}

void QueryScreen::clearLists() {
    // Edits still open in the lists are dropped here, and the description stays as it was.
    for (QueryList* l : lists_)
        l->clear();
}

// --- lists -------------------------------------------------------------------

QueryList* QueryScreen::addList(const QString& name, const SqlLines& lines,
                                const QString& pageCaption) {
    auto* added = new QueryList(db_, name, lines, this);
    added->setProperty(kPageCaption, pageCaption);
    // The filter tells which grid gets the focus when several lists stand on one page.
    added->grid()->installEventFilter(this);
    // The first list goes straight into the list area, even with listsInPages_ set; tabs appear
    // when the second one arrives.
    if (lists_.isEmpty()) {
        listArea_->addWidget(added, 1);
    } else if (listsInPages_) {
        if (!pages_) {
            pages_ = new QTabWidget(this);
            QueryList* first = lists_.first();
            // The first list leaves the list area before it becomes a tab, so it does not sit in
            // two layouts.
            listArea_->removeWidget(first);
            pages_->addTab(first, first->property(kPageCaption).toString());
            listArea_->addWidget(pages_, 1);
            // Connected after the first tab is in, so the change that tab causes is not handled;
            // current_ already points to that list.
            connect(pages_, &QTabWidget::currentChanged, this, [this] {
                current_ = qobject_cast<QueryList*>(pages_->currentWidget());
                followCurrentList();
            });
        }
        pages_->addTab(added, pageCaption);
    } else {
        if (!pageCaption.isEmpty())
            listArea_->addWidget(new QLabel(pageCaption, this));
        listArea_->addWidget(added, 1);
    }
    lists_.append(added);
    if (!current_)
        current_ = added;
    followCurrentList();
    return added;
}

QueryList* QueryScreen::list(const QString& name) const {
    // value(0) gives null on a screen without lists instead of failing.
    if (name.isEmpty())
        return lists_.value(0);
    for (QueryList* l : lists_)
        if (l->name() == name)
            return l;
    return nullptr;
}

QueryList* QueryScreen::currentList() const {
    return current_ ? current_ : lists_.value(0);
}

void QueryScreen::followCurrentList() {
    // The navigator must be bound again whenever the current list changes, or its buttons would
    // move through the rows of the previous one.
    if (QueryList* l = currentList())
        navigator_->bind(l->dataset());
    ensureTools();
}

bool QueryScreen::eventFilter(QObject* watched, QEvent* event) {
    // With tabs the current page decides, so the focus counts just for lists stacked in one area.
    // The event goes on to the base class in either case.
    if (event->type() == QEvent::FocusIn && !pages_)
        for (QueryList* l : lists_)
            if (watched == l->grid() && current_ != l) {
                current_ = l;
                followCurrentList();
            }
    return Screen::eventFilter(watched, event);
}

// --- description -------------------------------------------------------------

QLabel* QueryScreen::setDescriptionPanel(const QString& initial) {
    // A second call reuses the panel and changes its text. The panel is inserted just above the
    // lists.
    if (!descriptionPanel_) {
        descriptionPanel_ = new QLabel(this);
        descriptionPanel_->setObjectName(QStringLiteral("description"));
        descriptionPanel_->setFrameShape(QFrame::Panel);
        descriptionPanel_->setFrameShadow(QFrame::Sunken);
        descriptionPanel_->setAlignment(Qt::AlignCenter);
        body_->insertWidget(body_->indexOf(listArea_), descriptionPanel_);
    }
    setDescription(initial);
    return descriptionPanel_;
}

// The fixed panels are read when the bar is first made; later calls return the same bar and ignore
// them.
QStatusBar* QueryScreen::useStatusBar(const QStringList& fixedPanels) {
    if (!statusBar_) {
        statusBar_ = new QStatusBar(this);
        statusBar_->setSizeGripEnabled(false);
        for (const QString& text : fixedPanels)
            statusBar_->addWidget(new QLabel(text, statusBar_));
        // Starts with the current description, so the bar may be asked for after setDescription.
        statusDescription_ = new QLabel(description_, statusBar_);
        statusDescription_->setObjectName(QStringLiteral("description"));
        statusBar_->addWidget(statusDescription_, 1);
        layout()->addWidget(statusBar_);
    }
    return statusBar_;
}

void QueryScreen::setDescription(const QString& text) {
    // Kept even when neither panel exists, because the reports receive it.
    description_ = text;
    if (descriptionPanel_)
        descriptionPanel_->setText(text);
    if (statusDescription_)
        statusDescription_->setText(text);
}

// --- tools -------------------------------------------------------------------

QAction* QueryScreen::addTool(const QString& caption, const std::function<void()>& handler,
                              const QString& hint) {
    auto* action = new QAction(caption, toolBar_);
    if (!hint.isEmpty())
        action->setToolTip(hint);
    toolBar_->insertAction(exitTool_, action);
    connect(action, &QAction::triggered, this, [handler] { handler(); });
    if (QWidget* button = toolBar_->widgetForAction(action))
        button->setFocusPolicy(Qt::NoFocus);
    ownTools_.append(action);
    return action;
}

void QueryScreen::ensureTools() {
    printTool_->setText(printCaption_);
    exportTool_->setText(exportCaption_);
    bool anyReport = false;
    bool anyExport = false;
    for (QueryList* l : lists_) {
        anyReport = anyReport || !l->reports().isEmpty();
        anyExport = anyExport || l->exports();
    }
    printTool_->setVisible(anyReport);
    exportTool_->setVisible(anyExport);
    QueryList* l = currentList();
    const QList<QueryList::ReportEntry> reports =
        l ? l->reports() : QList<QueryList::ReportEntry>();
    printTool_->setEnabled(!reports.isEmpty());
    exportTool_->setEnabled(l && l->exports());
    // Several reports: the button drops their captions down.
    delete printTool_->menu();
    printTool_->setMenu(nullptr);
    if (reports.size() > 1 && !printChoice_) {
        auto* menu = new QMenu(this);
        for (int i = 0; i < reports.size(); ++i)
            connect(menu->addAction(reports.at(i).caption), &QAction::triggered, this,
                    [this, i] { ToolPrintClick(i); });
        printTool_->setMenu(menu);
    }
    printButton_ = qobject_cast<QToolButton*>(toolBar_->widgetForAction(printTool_));
    if (printButton_)
        printButton_->setPopupMode(reports.size() > 1 && !printChoice_ ? QToolButton::InstantPopup
                                                                       : QToolButton::DelayedPopup);
}

void QueryScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (shownOnce_)
        return;
    // Needed although addList already did it: reports and exports are declared on the list that
    // addList returns, so they were not there yet.
    ensureTools();
    if (searchOnOpen_)
        search(openSearch_);
    // Set last, so that choiceChanged ignores changes made while the opening search runs. Later
    // showings return above and do not search again.
    shownOnce_ = true;
}

void QueryScreen::ToolPrintClick(int index) {
    QueryList* l = currentList();
    if (!l || index < 0 || index >= l->reports().size())
        return;
    if (l->dataset()->isEditing() && !post(*l->dataset()))
        return;
    const QueryList::ReportEntry entry = l->reports().at(index);
    if (l->count() == 0 && !entry.emptyMessage.isEmpty()) {
        desktop().message(entry.emptyKind, appTitle(), entry.emptyMessage, Desktop::Ok, Desktop::Ok,
                          this);
        return;
    }
    attempt([&] {
        previewReport(entry.build(QueryReportRequest{*l->dataset(), *l, choices_, description_}),
                      this, entry.apart);
    });
}

void QueryScreen::ToolExportClick() {
    QueryList* l = currentList();
    if (!l || !l->exports())
        return;
    const SheetTable table = l->sheetTable();
    QString folder = exportFolder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // At least 1, because a range from 0 to 0 turns a QProgressBar into a busy indicator; this
    // happens with an empty list.
    progress_->setRange(0, qMax(1, int(table.rows.size())));
    progress_->setValue(0);
    progress_->show();
    QString saved;
    QString error;
    const bool ok = exportSheetTable(
        table, folder, l->exportName(), QDateTime::currentDateTime(), &saved, &error,
        [this](int written) {
            // Rows 200, 400 and so on move the bar and let the window repaint. User input is held
            // back meanwhile, so a click cannot start a search or a second export in the middle of
            // this one.
            if (written % 200 == 0) {
                progress_->setValue(written);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
    // Hidden before the result is looked at, so the bar goes away after a failure too.
    progress_->hide();
    if (!ok) {
        desktop().error(error, appTitle(), this);
        return;
    }
    desktop().openUrl(QUrl::fromLocalFile(saved));
}

void QueryScreen::ToolExitClick() {
    close();
}
