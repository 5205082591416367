#include "queries/member_query_screen.h"

#include "queries/member_conditions.h"

#include "database/tab.h"
#include "members/report_church.h"

#include "data/app_settings.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/export_folder.h"
#include "query/lookup_choice_combo.h"
#include "query/query_list.h"
#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/long_list_combo.h"

#include "report/dataset_report_source.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ties a screen's column name to a lookup: the row's key column is matched with keyColumn in
// table, and result is the column shown. UF_Cid, for example, goes from CdCidade to Cidade.Cod and
// shows UF, while Cida_de uses the same match to show Nome.
struct MemberName {
    const char* name;
    const char* key;
    const char* table;
    const char* keyColumn;
    const char* result;
};

// The lookups the lists print, under the names the screens use.
const MemberName kMemberNames[] = {
    {"Bair_ro", "CdBairro", "Bairro", "Cod", "Nome"},
    {"Cida_de", "CdCidade", "Cidade", "Cod", "Nome"},
    {"Ci_dade", "CdCidade", "Cidade", "Cod", "Nome"},
    {"UF_Cid", "CdCidade", "Cidade", "Cod", "UF"},
    {"Se_xo", "CdSexo", "Sexo", "Cod", "Nome"},
    {"Situ_Ecles1", "CdSituEcl1", "SituEclesia1", "Cod", "Nome"},
    {"Situ_acao", "CdSituEcl1", "SituEclesia1", "Cod", "Nome"},
    {"Situ_Ecles2", "CdSituEcl2", "SituEclesia2", "Cod", "Nome"},
    {"Func_1", "CdFuncEcl1", "FuncEcles1", "Cod", "Nome"},
    {"Func_Ecls1", "CdFuncEcl1", "FuncEcles1", "Cod", "Nome"},
    {"CdRem_ocao", "CdRem", "Remocao", "Cod", "Nome"},
    {"Profis_sao", "CdProfissao", "Profissao", "Cod", "Nome"},
    {"Admis_sao", "CdAdm", "Admissao", "Cod", "Nome"},
    {"Estado_Civil", "CdEstadoCivil", "EstadoCivil", "Cod", "Nome"},
    // Ministries (FuncEclesMem)
    {"No_me", "CdMembro", "Membros", "Registro", "Nome"},
    {"Func_Ecles1", "CdFuncEcles1", "FuncEcles1", "Cod", "Nome"},
    {"Func_Ecles2", "CdFuncEcles2", "FuncEcles2", "Cod", "Nome"},
};

}  // namespace

MemberQueryScreen::MemberQueryScreen(TTab& tab, QWidget* parent)
    : QueryScreen(tab.db(), parent), tab_(tab) {
    setExportFolder(preparedExportFolder(TTab::programSettings()));
}

// Dereferences TbOrvel on each call, so that table must exist before a report is built.
ChurchIdentity MemberQueryScreen::church() const {
    return reportChurch(*tab_.TbOrvel);
}

void MemberQueryScreen::addSituationFilter(const QString& caption, bool allChecked) {
    QCheckBox* all = addCheck(QStringLiteral("todos"), QStringLiteral("Todos"), allChecked);
    LookupChoiceCombo* situations =
        addLookup(QStringLiteral("situacao"), caption, QStringLiteral("SituEclesia1"),
                  QStringLiteral("Cod"), QStringLiteral("Nome"));
    // An empty lookup table leaves the combo without a selection.
    if (situations->count() > 0)
        situations->setCurrentIndex(0);
    // toggled fires only on later changes, so the starting state has to be set by hand.
    situations->setEnabled(!allChecked);
    connect(all, &QCheckBox::toggled, situations,
            [situations](bool on) { situations->setEnabled(!on); });
}

// A ticked box wins over the combo, which keeps its selection while disabled; a null QVariant is
// passed instead of that stale key.
SqlCondition MemberQueryScreen::situationCondition(const QueryChoices& c) {
    if (c.checked(QStringLiteral("todos")))
        return memberquery::situation(QVariant());
    return memberquery::situation(c.key(QStringLiteral("situacao")));
}

SqlCondition MemberQueryScreen::situationAnyState(const QueryChoices& c) {
    if (c.checked(QStringLiteral("todos")))
        return memberquery::situationAnyState(QVariant());
    return memberquery::situationAnyState(c.key(QStringLiteral("situacao")));
}

QString MemberQueryScreen::situationLine(const QueryChoices& c) {
    return memberquery::situationLine(c.checked(QStringLiteral("todos")),
                                      c.text(QStringLiteral("situacao")));
}

// Names are matched exactly, including case, and one that is not in the table is skipped silently.
// The lookup is registered under the requested name, so two aliases of the same lookup can sit in
// one list.
void MemberQueryScreen::addMemberNames(QueryList& list, const QStringList& names) {
    for (const QString& wanted : names) {
        for (const MemberName& n : kMemberNames) {
            if (wanted == QLatin1String(n.name)) {
                list.dataset()->addKeyLookup(wanted, QLatin1String(n.key), QLatin1String(n.table),
                                             QLatin1String(n.keyColumn), QLatin1String(n.result));
                break;
            }
        }
    }
}

ListReportBuilder MemberQueryScreen::listReport(const QString& title,
                                                const QString& subtitle) const {
    ListReportBuilder builder(title);
    builder.secretaryHeader(church()).subtitle(subtitle);
    return builder;
}

// Prints records in side-by-side columns, which must number at least 1 because the width is
// divided by them. With a content width of 190 and 2 columns, each is (190 - 4) / 2 = 93 wide.
std::unique_ptr<Report> MemberQueryScreen::columnsReport(
    const QString& title, const QString& subtitle, const QList<ColumnField>& fields, int columns,
    std::shared_ptr<const ReportSource> rows) const {
    auto report = std::make_unique<Report>(title);
    report->setMargins(QMarginsF(10, 5, 10, 10));
    SecretaryHeaderOptions options;
    options.subtitle = subtitle;
    setSecretaryReportHeader(*report, church(), title, options);
    constexpr double kGap = 4;
    const double width = (report->contentWidth() - (columns - 1) * kGap) / columns;
    const double lineHeight = 4.6;
    // One positive share puts the whole record on a single line. Each field then needs its own
    // share, since one left at 0 gets no width, and a sum above 1 runs past the column.
    const bool oneLine =
        std::any_of(fields.begin(), fields.end(), [](const ColumnField& f) { return f.share > 0; });
    double x = 0;
    double y = 0.5;
    for (const ColumnField& f : fields) {
        if (oneLine) {
            const double w = width * f.share;
            report->detail().add(ReportItem::field(f.field, {x, y, w, lineHeight}, f.format));
            x += w;
        } else {
            report->detail().add(ReportItem::field(f.field, {0, y, width, lineHeight}, f.format));
            y += lineHeight;
        }
    }
    // The one-line loop moves only x, so its single line is added here: 0.5 + 4.6, plus 1 below,
    // gives a height of 6.1. Three stacked fields give 15.3.
    if (oneLine)
        y += lineHeight;
    report->detail().setHeight(y + 1);
    LabelLayout layout;
    layout.columns = columns;
    layout.columnGap = kGap;
    report->setLabelLayout(layout);
    report->setSource(std::move(rows));
    return report;
}

DbGrid* MemberQueryScreen::showLookupAsGrid(LookupChoiceCombo* lookup, const ChoiceGrid& grid) {
    lookup->hide();
    auto* rows = new Dataset(database(), this);
    rows->sql() = grid.rows;
    rows->setParams(grid.params);
    for (int i = 0; i < grid.fields.size() && i < grid.captions.size(); ++i)
        rows->setCaption(grid.fields.at(i), grid.captions.at(i));
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new DbGrid(box);
    view->setObjectName(lookup->objectName() + QStringLiteral("Grid"));
    view->setMinimumHeight(150);
    layout->addWidget(view);
    if (grid.navigator) {
        auto* nav = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), box);
        nav->setObjectName(lookup->objectName() + QStringLiteral("Navigator"));
        nav->bind(rows);
        layout->addWidget(nav);
    }
    addChoiceWidget(box);
    try {
        rows->open();
    } catch (const DbError& error) {
        showDbError(error);
    }
    view->bind(rows, grid.fields);
    // The row selected is the choice, and the list below follows it.
    setOnChange(lookup->objectName(), OnChange::Search);
    const QString key = grid.keyField;
    lookup->setKey(rows->isEmpty() ? QVariant() : rows->value(key));
    connect(rows, &Dataset::currentChanged, lookup, [rows, lookup, key] {
        const QVariant chosen = rows->isEmpty() ? QVariant() : rows->value(key);
        if (chosen == lookup->key())
            return;
        lookup->setKey(chosen);
        emit lookup->chosen();
    });
    return view;
}

QComboBox* MemberQueryScreen::addNameJump(const QString& name, const QString& caption) {
    auto* names = new QComboBox(this);
    names->setMinimumWidth(220);
    addChoice(name, names, caption);
    setOnChange(name, OnChange::Nothing);
    connect(this, &QueryScreen::searched, names, [this, names] {
        names->clear();
        const Dataset& rows = *list()->dataset();
        const int nome = rows.fieldIndex(QStringLiteral("Nome"));
        for (int row = 0; row < rows.recordCount(); ++row)
            names->addItem(rows.valueAt(row, nome).toString());
        sizeForLongList(*names);
        names->setCurrentIndex(-1);
    });
    connect(names, &QComboBox::activated, this, [this](int row) {
        if (row >= 0 && row < list()->dataset()->recordCount())
            list()->dataset()->moveTo(row);
    });
    return names;
}

QAction* MemberQueryScreen::addMenuTool(const QString& caption, const QList<MenuEntry>& entries,
                                        const QString& hint) {
    auto* menu = new QMenu(this);
    for (const MenuEntry& entry : entries) {
        QAction* item = menu->addAction(entry.first);
        // The lambda keeps its own copy of the function, because the entries list may be gone when
        // the item is clicked.
        const std::function<void()> run = entry.second;
        connect(item, &QAction::triggered, this, [run] { run(); });
    }
    // The handler is empty because the work is done by the menu items.
    QAction* action = addTool(
        caption, [] {}, hint);
    action->setMenu(menu);
    // Opens the menu on a plain click, which could otherwise just run the empty handler. The cast
    // also covers an action with no tool button on the bar.
    if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
    return action;
}

void MemberQueryScreen::preview(PrintableDocument& document) {
    desktop().preview(document, this);
}

// Copies each record into a map keyed by field name, reading by row number instead of moving the
// current record. If two fields share a name, the later one wins; an empty dataset gives an empty
// list.
QList<QVariantMap> MemberQueryScreen::rowsOf(const Dataset& rows) {
    QList<QVariantMap> out;
    out.reserve(rows.recordCount());
    const QStringList fields = rows.fieldNames();
    for (int row = 0; row < rows.recordCount(); ++row) {
        QVariantMap values;
        for (int i = 0; i < fields.size(); ++i)
            values.insert(fields.at(i), rows.valueAt(row, i));
        out << values;
    }
    return out;
}

std::shared_ptr<const ReportSource> reportRows(const Dataset& rows) {
    // The list stays as it is while the modal preview shows it.
    return std::make_shared<DatasetReportSource>(rows);
}
