#pragma once

#include "query/query_choices.h"
#include "query/query_condition.h"
#include "query/query_list.h"
#include "query/text_match.h"
#include "ui/screen.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class DateRangePicker;
class DayMonthRangePicker;
class DbNavigator;
class LookupChoiceCombo;
class MonthYearPicker;
class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TextMatchChoice;
class CashPeriodPicker;

// A query or listing screen, declared rather than written: its caption, its
// choices (each under a name), the condition built from them, its lists
// (query template, grid columns, counter, totals, reports, export) and its
// tool bar. Modal in the treasury, an MDI child in the secretary.
//
//     TFConsAdmissao::TFConsAdmissao(Database& db, QWidget* parent) : QueryScreen(db, parent) {
//         setWindowTitle("Consulta por Data de Admissão");
//         auto* dates = addDateRange("datas", "Data Início", "Data Final");
//         dates->setMessages({.emptyFirst = "Defina a data inicial", ...});
//         addSearchButton("Pesquisa");
//         setCondition([](const QueryChoices& c) {
//             DateRange days = c.range("datas");   // refusals shown by the screen
//             return QueryCondition(SqlCondition::equals("Ativo", true)
//                                       .andAlso(days.condition("DataAdmissao")));
//         });
//         addList("membros", {"Select Registro, Nome, Endereco, Fone, Celular, DataAdmissao",
//                             "From Membros", "Where 1 = 0", "Order By DataAdmissao"})
//             ->column("Registro").column("DataAdmissao", "Admissão", 80) ...
//             .report("Imprimir", [church](const QueryReportRequest& r) { ... });
//     }
//
// Searches: a screen has one condition (setCondition) or several named ones
// (addSearch: " Consulta Simples " and " Consulta Personalizada "). A search
// runs the condition; a refusal (QueryRefusal) is shown with its kind, the
// focus goes to the choice it names and the lists stay as they were;
// otherwise every list gets the condition's Where line (and Order line)
// with the values bound and is read again, and the counters, totals and
// the description follow.
//
// Choices: on an Immediate screen every change of a choice runs the search;
// on an OnButton screen it empties the lists, which come back with the
// search button. Typed choices (dates, day/month boxes, a name) empty the
// lists on either kind of screen, so that no search runs at every key. A
// choice may be told otherwise (setOnChange).
class QueryScreen : public Screen {
    Q_OBJECT
public:
    enum class Mode { Immediate, OnButton };
    enum class OnChange { Search, Clear, Nothing };

    explicit QueryScreen(Database& db, QWidget* parent = nullptr);
    ~QueryScreen() override;

    Database& database() const { return db_; }
    void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }

    // --- choices ------------------------------------------------------------
    // Choices go side by side in the choice area, or into the group most
    // recently begun (" Consulta Simples ") until endGroup().
    QGroupBox* beginGroup(const QString& title);
    void endGroup();
    // Starts a new row of choices under the previous one.
    void newChoiceRow();

    MonthYearPicker* addMonthYear(const QString& name, const QString& monthCaption,
                                  const QString& wholeYearItem = QString(),
                                  const QString& yearCaption = QStringLiteral("Ano"));
    DateRangePicker* addDateRange(const QString& name, const QString& firstCaption,
                                  const QString& lastCaption);
    DayMonthRangePicker* addDayMonthRange(const QString& name, const QString& firstCaption,
                                          const QString& lastCaption);
    TextMatchChoice* addTextMatch(const QString& name, const QString& caption,
                                  const QList<MatchForm>& forms = {});
    QCheckBox* addCheck(const QString& name, const QString& caption, bool checked = false);
    // A drop-down of fixed entries; `current` -1: none chosen.
    QComboBox* addItems(const QString& name, const QString& caption, const QStringList& items,
                        int current = 0);
    // A drop-down over a lookup table (by name, key answered).
    LookupChoiceCombo* addLookup(const QString& name, const QString& caption, const QString& table,
                                 const QString& keyColumn, const QString& nameColumn,
                                 const QString& allItem = QString(),
                                 const SqlCondition& filter = {});
    // Radio buttons in a titled group (" Sexo "), answered by index.
    QGroupBox* addRadio(const QString& name, const QString& title, const QStringList& items,
                        int checked = 0, int columns = 1);
    // A choice the screen made itself (the treasury's cash-period list, a
    // widget of its own); its changes follow the mode when it has a known
    // change signal (pickers, combos, check boxes, line edits).
    void addChoice(const QString& name, QWidget* widget, const QString& caption = QString());
    // Any other widget in the choice area (a label, a clear button).
    void addChoiceWidget(QWidget* widget);
    // What a change of the choice does instead of the screen's mode. The year
    // of a month picker is "<name>/ano" (the payables' year only waits for the
    // next month chosen); without a rule of its own it follows the picker's.
    void setOnChange(const QString& choice, OnChange effect, const QString& search = QString());

    const QueryChoices& choices() const { return choices_; }

    // --- searches -----------------------------------------------------------
    using ConditionBuild = std::function<QueryCondition(const QueryChoices&)>;
    // The screen's condition (the search named "").
    void setCondition(ConditionBuild condition) { addSearch(QString(), std::move(condition)); }
    void addSearch(const QString& search, ConditionBuild condition);
    // A button in the choice area (or the current group) that runs a search.
    QPushButton* addSearchButton(const QString& caption, const QString& search = QString());
    // A tool button that runs a search (the payables' search by dates).
    QAction* addSearchTool(const QString& caption, const QString& search = QString(),
                           const QString& hint = QString());
    // The search is run when the screen is first shown (lists opened at start).
    void setSearchOnOpen(bool on, const QString& search = QString());
    // Runs a search; false when it was refused or the database failed (the
    // message already shown).
    bool search(const QString& search = QString());
    // Empties every list.
    void clearLists();
    QString lastSearch() const { return lastSearch_; }

    // --- lists ----------------------------------------------------------------
    // A list with its query template. With several lists they are pages of a
    // tab control captioned `pageCaption` (unless setListsInPages(false)),
    // and the navigator, print and export follow the page shown.
    QueryList* addList(const QString& name, const SqlLines& lines,
                       const QString& pageCaption = QString());
    void setListsInPages(bool pages) { listsInPages_ = pages; }
    QueryList* list(const QString& name = QString()) const;  // empty: the first
    QueryList* currentList() const;
    QList<QueryList*> lists() const { return lists_; }
    QTabWidget* pages() const { return pages_; }

    // --- description of the search ------------------------------------------
    // A panel above the lists with the last search's description.
    QLabel* setDescriptionPanel(const QString& initial);
    // A status bar at the bottom; the description goes into the panel after
    // `fixedPanels` ("Caixa").
    QStatusBar* useStatusBar(const QStringList& fixedPanels = {});
    QString description() const { return description_; }
    void setDescription(const QString& text);

    // --- tool bar -------------------------------------------------------------
    // The tool bar has the print button (when a list has a report), the export
    // button (when a list exports) and "Sair"; screens add their own before
    // "Sair".
    void setPrintCaption(const QString& caption) { printCaption_ = caption; }
    // The print button runs `choose` (a screen's own panel of reports, which
    // prints with ToolPrintClick) instead of dropping the reports down.
    void setPrintChoice(std::function<void()> choose) { printChoice_ = std::move(choose); }
    void setExportCaption(const QString& caption) { exportCaption_ = caption; }
    // The folder new spreadsheets go into (the settings' export folder).
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }
    QAction* addTool(const QString& caption, const std::function<void()>& handler,
                     const QString& hint = QString());
    QToolBar* toolBar() const { return toolBar_; }
    QAction* printTool() const { return printTool_; }
    QAction* exportTool() const { return exportTool_; }
    QAction* exitTool() const { return exitTool_; }
    DbNavigator* navigator() const { return navigator_; }
    // The whole body under the tool bar, for a screen's own panels.
    QVBoxLayout* body() const { return body_; }

    // --- handlers -------------------------------------------------------------
    // Prints report `index` of the current list (the drop-down's entries).
    void ToolPrintClick(int index = 0);
    void ToolExportClick();
    void ToolExitClick();

    // Called after each search that went through.
    std::function<void()> afterSearch;

signals:
    void searched();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeChoice(QWidget* widget, const QString& caption);
    QBoxLayout* currentRow() const;
    void registerChoice(const QString& name, QWidget* widget);
    // `part` "ano": the year of a month picker, told apart by setOnChange(name + "/ano", ...).
    void choiceChanged(const QString& name, const QString& part = QString());
    void showRefusal(const class QueryRefusal& refusal);
    void ensureTools();
    void followCurrentList();

    Database& db_;
    Mode mode_ = Mode::Immediate;
    QueryChoices choices_;
    QList<QPair<QString, ConditionBuild>> searches_;  // in the order declared
    const ConditionBuild* findSearch(const QString& name) const;
    struct ChangeRule {
        OnChange effect;
        QString search;
    };
    QHash<QString, ChangeRule> onChange_;
    QString lastSearch_;
    bool searchOnOpen_ = false;
    QString openSearch_;
    bool shownOnce_ = false;

    QToolBar* toolBar_;
    QVBoxLayout* body_;
    QVBoxLayout* choiceRows_;
    QBoxLayout* choiceRow_;
    QGroupBox* group_ = nullptr;
    QBoxLayout* groupRow_ = nullptr;
    QLabel* descriptionPanel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    class QLabel* statusDescription_ = nullptr;
    QString description_;
    QVBoxLayout* listArea_;
    QTabWidget* pages_ = nullptr;
    bool listsInPages_ = true;
    QList<QueryList*> lists_;
    QueryList* current_ = nullptr;
    DbNavigator* navigator_;
    QProgressBar* progress_;

    QString printCaption_ = QStringLiteral("Imprimir");
    std::function<void()> printChoice_;
    QString exportCaption_ = QStringLiteral("Exportar");
    QString exportFolder_;
    QAction* printTool_ = nullptr;
    QToolButton* printButton_ = nullptr;
    QAction* exportTool_ = nullptr;
    QAction* exitTool_ = nullptr;
    QList<QAction*> ownTools_;
};
