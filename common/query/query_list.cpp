#include "query/query_list.h"

#include "register/link_label.h"

#include "data/dataset.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

QueryList::QueryList(Database& db, const QString& name, const SqlLines& lines, QWidget* parent)
    : QWidget(parent),
      db_(db),
      name_(name),
      lines_(lines),
      rows_(new Dataset(db, this)),
      grid_(new DbGrid(this)),
      footer_(new QHBoxLayout),
      counter_(new QLabel(QStringLiteral("000"), this)) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(grid_, 1);
    column->addLayout(footer_);
    footer_->addStretch(1);
    counter_->setObjectName(QStringLiteral("counter"));
    counter_->setToolTip(QStringLiteral("Quantidade de Registros"));
    counter_->setFrameShape(QFrame::Panel);
    counter_->setFrameShadow(QFrame::Sunken);
    counter_->setMinimumWidth(50);
    counter_->setAlignment(Qt::AlignCenter);
    footer_->addWidget(counter_);
    grid_->bind(rows_, {});
    connect(rows_, &Dataset::rowsReset, this, &QueryList::showState);
    // A list over one table reads its columns with that table's types and
    // spelling (dates as dates on both engines), and a screen may store a
    // column of the current row through it (an "Obs" typed under the grid).
    static const QRegularExpression fromOneTable(
        QStringLiteral("^\\s*from\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& line : lines_.lines()) {
        // The whole line must be "From" and one bare name: "From Caixa" gives Caixa, while "From
        // Caixa C" or two tables with a comma do not match and set no update table.
        const QRegularExpressionMatch m = fromOneTable.match(line);
        if (m.hasMatch()) {
            rows_->setUpdateTable(m.captured(1));
            break;
        }
    }
}

QueryList::~QueryList() = default;

void QueryList::setConditionLines(int whereLine, int orderLine) {
    whereLine_ = whereLine;
    orderLine_ = orderLine;
}

void QueryList::applyColumns() {
    QStringList fields;
    QList<int> widths;
    bool anyWidth = false;
    for (const Column& c : columns_) {
        fields.append(c.field);
        widths.append(c.width);
        anyWidth = anyWidth || c.width > 0;
    }
    grid_->bind(rows_, fields);
    // With all widths 0 the grid is left to its own widths; one positive width is enough to pass
    // the whole list on, zeros included.
    if (anyWidth)
        grid_->setColumnWidths(widths);
}

QueryList& QueryList::column(const QString& field, const QString& caption, int width,
                             const QString& format) {
    if (!caption.isEmpty())
        rows_->setCaption(field, caption);
    if (!format.isEmpty())
        rows_->setDisplayFormat(field, format);
    columns_.append({field, width});
    applyColumns();
    return *this;
}

QueryList& QueryList::lookupColumn(const QString& name, const QString& keyField,
                                   const QString& table, const QString& tableKey,
                                   const QString& tableResult, const QString& caption, int width) {
    // The dataset gets the lookup field first, so that the grid column can then name it like a
    // field of the query.
    rows_->addKeyLookup(name, keyField, table, tableKey, tableResult, caption);
    return column(name, caption, width);
}

QueryList& QueryList::setCounterVisible(bool visible) {
    counter_->setVisible(visible);
    return *this;
}

QueryList& QueryList::total(const QString& caption, const QString& field) {
    return total(caption, [field](const Dataset& rows, int row) {
        // A null value converts to 0.0 and so adds nothing to the sum.
        return Money::fromDouble(rows.valueAt(row, rows.fieldIndex(field)).toDouble());
    });
}

QueryList& QueryList::total(const QString& caption,
                            std::function<Money(const Dataset&, int row)> value) {
    auto* shown = new QLabel(this);
    shown->setText(Money().format());
    shown->setObjectName(caption);
    shown->setFrameShape(QFrame::Panel);
    shown->setFrameShadow(QFrame::Sunken);
    shown->setMinimumWidth(90);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Before the stretch and the counter.
    const int at = footer_->count() - 2;
    // A new footer holds the stretch and the counter, count 2, so the first caption goes to 0 and
    // its sum to 1, the next pair to 2 and 3. Counting from the end relies on those two staying
    // last.
    footer_->insertWidget(at, new QLabel(caption, this));
    footer_->insertWidget(at + 1, shown);
    totals_.append({caption, std::move(value), shown, Money()});
    return *this;
}

QueryList& QueryList::rowField(const QString& caption, const QString& field, int width,
                               const std::function<void(QWidget* parent)>& open) {
    auto* edit = new DbLineEdit(rows_, field, this);
    edit->setObjectName(field);
    edit->setFieldReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    if (width > 0)
        edit->setMinimumWidth(width);
    QLabel* label = nullptr;
    if (open) {
        auto* link = new LinkLabel(caption, this);
        connect(link, &LinkLabel::clicked, this, [this, open] { open(window()); });
        label = link;
    } else {
        label = new QLabel(caption, this);
    }
    label->setBuddy(edit);
    const int at = footer_->count() - 2 - 2 * int(totals_.size());
    footer_->insertWidget(at, label);
    footer_->insertWidget(at + 1, edit, width > 0 ? 0 : 1);
    return *this;
}

QueryList& QueryList::report(const QString& caption, QueryReportBuild build,
                             const QString& emptyMessage, Desktop::Kind emptyKind) {
    reports_.append({caption, std::move(build), emptyMessage, emptyKind});
    return *this;
}

QueryList& QueryList::apart() {
    if (!reports_.isEmpty())
        reports_.last().apart = true;
    return *this;
}

QueryList& QueryList::exportAs(const QString& listName, const QList<ExportColumn>& columns) {
    // exports() tests this name, so an empty one leaves the list out of the export.
    exportName_ = listName;
    exportColumns_ = columns;
    return *this;
}

SheetTable QueryList::sheetTable() const {
    QList<ExportColumn> columns = exportColumns_;
    if (columns.isEmpty())
        for (const Column& c : columns_)
            columns.append({c.field, QString(), SheetColumn::Kind::Auto});
    SheetTable table;
    QList<int> indexes;
    for (const ExportColumn& c : columns) {
        const int index = rows_->fieldIndex(c.field);
        indexes.append(index);
        SheetColumn sheetColumn;
        sheetColumn.caption = c.caption;
        sheetColumn.kind = c.kind;
        // A negative index means the dataset has no such field. The column stays, with empty
        // cells, so that the others keep their places.
        if (index >= 0) {
            const FieldInfo& info = rows_->fieldInfo(index);
            if (sheetColumn.caption.isEmpty())
                sheetColumn.caption = info.caption.isEmpty() ? c.field : info.caption;
            if (sheetColumn.kind == SheetColumn::Kind::Auto) {
                // A display format such as ",0.00" turns an Auto column into an amount; without it
                // a date field becomes a date, and other fields stay Auto.
                if (info.displayFormat.contains(QLatin1String("0.00")))
                    sheetColumn.kind = SheetColumn::Kind::Amount;
                else if (info.type == ColType::Date)
                    sheetColumn.kind = SheetColumn::Kind::Date;
            }
        }
        table.columns.append(sheetColumn);
    }
    // Before a search, or after clear(), the table has its headings but no rows.
    if (!rows_->isOpen())
        return table;
    for (int r = 0; r < rows_->recordCount(); ++r) {
        QVariantList values;
        for (int index : indexes)
            values.append(index >= 0 ? rows_->valueAt(r, index) : QVariant());
        table.rows.append(values);
    }
    return table;
}

bool QueryList::isSearched() const {
    return rows_->isOpen();
}

int QueryList::count() const {
    return rows_->isOpen() ? rows_->recordCount() : 0;
}

QString QueryList::counterText() const {
    return counter_->text();
}

Money QueryList::totalValue(int index) const {
    return index >= 0 && index < totals_.size() ? totals_.at(index).sum : Money();
}

Money QueryList::totalValue(const QString& caption) const {
    // With two totals of the same caption the first one declared answers.
    for (const Total& t : totals_)
        if (t.caption == caption)
            return t.sum;
    return Money();
}

void QueryList::clear() {
    // An edit still open is dropped, not stored; QueryScreen::search posts it instead.
    if (rows_->isEditing())
        rows_->cancel();
    rows_->close();
}

void QueryList::open(const SqlCondition& where, const QString& order) {
    const SqlCondition condition = base_.andAlso(where);
    // The template itself stays untouched, so a search that sets no order gets the template's
    // Order line back even after one that did.
    SqlLines lines = lines_;
    lines.setLine(whereLine_, condition.whereLine());
    if (!order.isEmpty())
        lines.setLine(orderLine_, order);
    rows_->sql().setLines(lines.lines());
    // The parameters come from the combined condition, so those of the base condition are bound
    // together with those of the search.
    rows_->setParams(condition.params);
    if (rows_->isOpen())
        rows_->close();
    rows_->open();
    rows_->first();
    emit opened();
}

void QueryList::showState() {
    const bool searched = rows_->isOpen();
    // At least three digits: 7 shows as "007", 1234 in full.
    counter_->setText(QStringLiteral("%1").arg(count(), 3, 10, QLatin1Char('0')));
    for (Total& t : totals_) {
        Money sum;
        if (searched)
            for (int r = 0; r < rows_->recordCount(); ++r)
                sum = sum + t.value(*rows_, r);
        t.sum = sum;
        t.label->setText(sum.format());
    }
}
