#include "ui/db_grid.h"

#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/db_error.h"
#include "ui/db_line_edit.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Draws a row in its colour, and edits an editable cell with a line edit
// bound to the row's field: what is typed goes into the dataset as it is
// typed, with the field's own limit and checks.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(std::function<QColor(int)>* colorOf, DbGrid* grid)
        : QStyledItemDelegate(grid), colorOf_(colorOf), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new DbLineEdit(grid_->dataset(),
                                    grid_->datasetModel()->fieldAt(index.column()), parent);
        edit->setFrame(false);
        // Enter stores the row; the screen does not take it to move on.
        Screen::keepEnterIn(edit);
        return edit;
    }
    // The edit shows and writes the field itself.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!*colorOf_)
            return;
        const QColor color = (*colorOf_)(index.row());
        if (color.isValid()) {
            option->palette.setColor(QPalette::Text, color);
            // The selected row is painted with HighlightedText, so without this it would lose its
            // colour.
            option->palette.setColor(QPalette::HighlightedText, color);
        }
    }

private:
    std::function<QColor(int)>* colorOf_;
    DbGrid* grid_;
};

}  // namespace

// Enter and Esc on the list itself while its row is being edited save or
// cancel the row, before the screen takes them (next field, closing).
class DbGrid::RowKeys : public QObject {
public:
    explicit RowKeys(DbGrid* grid) : QObject(grid), grid_(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != grid_ || event->type() != QEvent::KeyPress || !grid_->dataset() ||
            !grid_->dataset()->isEditing())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (key->key() == Qt::Key_Escape) {
            grid_->cancelRow();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            grid_->saveRow();
            return true;
        }
        return false;
    }

private:
    DbGrid* grid_;
};

DbGrid::DbGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    // A column the user drags keeps the width given it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!applying_ && !wanted_.isEmpty())
            userResized_ = true;
    });
    setItemDelegate(new GridDelegate(&rowColor_, this));
}

void DbGrid::bind(Dataset* dataset, const QStringList& fields) {
    if (model_) {
        setModel(nullptr);
        delete model_;
        model_ = nullptr;
    }
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (!dataset)
        return;
    model_ = new DatasetModel(dataset, fields, this);
    setModel(model_);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DbGrid::onCurrentRowChanged);
    // The model resets on rowsReset before this runs, so the row exists.
    connect(dataset, &Dataset::currentChanged, this, &DbGrid::followDataset);
    connect(dataset, &Dataset::rowsReset, this, &DbGrid::followDataset);
    connect(model_, &QAbstractItemModel::modelReset, this, &DbGrid::followDataset);
    connect(model_, &QAbstractItemModel::modelReset, this, &DbGrid::fitColumns);
    // The row being edited shows what is typed, and its stored values again
    // when the change is dropped.
    connect(dataset, &Dataset::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(dataset, &Dataset::stateChanged, viewport(), qOverload<>(&QWidget::update));
    model_->setEditableFields(editable_);
    fittedToRows_ = false;
    userResized_ = false;
    wanted_.clear();
    fitColumns();
    followDataset();
}

void DbGrid::fitColumns() {
    if (fittedToRows_ || userResized_ || !model_)
        return;
    // Once rows have been measured the widths stay, so that they do not jump
    // as the user moves through the rows or lists again.
    fittedToRows_ = model_->rowCount() > 0;
    constexpr int kNarrowest = 40;
    constexpr int kWidest = 320;
    constexpr int kPadding = 12;
    QHeaderView* header = horizontalHeader();
    wanted_.clear();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int wanted = qMax(header->sectionSizeHint(c), firstRowsWidth(c));
        int width = qBound(kNarrowest, wanted + kPadding, kWidest);
        // A width the screen gives is the least the column gets: the rows
        // that arrive later may ask for more ("06/1…", "Maria d…").
        if (c < givenWidths_.size())
            width = qMax(width, qMax(givenWidths_.at(c), header->sectionSizeHint(c)));
        wanted_ << width;
    }
    updateGeometry();
    applyFit();
}

int DbGrid::firstRowsWidth(int column) const {
    // The first rows only: a list of thousands is not read through to be
    // measured (the view's own measure reads every row while it is hidden).
    constexpr int kMeasuredRows = 40;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int widest = 0;
    const int rows = qMin(model_->rowCount(), kMeasuredRows);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model_->index(r, column);
        widest = qMax(widest, itemDelegate()->sizeHint(option, index).width());
    }
    // The grid line takes one pixel of the column's width.
    return widest + (showGrid() ? 1 : 0);
}

void DbGrid::applyFit() {
    if (wanted_.isEmpty() || userResized_)
        return;
    // When the columns want more than the list's width, the widest give way
    // (down to their caption) so that every column stays in view.
    const int room = viewport()->width();
    QList<int> widths = wanted_;
    int total = 0;
    for (int w : widths)
        total += w;
    if (room > 0 && total > room) {
        QHeaderView* header = horizontalHeader();
        int cap = *std::max_element(widths.cbegin(), widths.cend());
        const auto sumAt = [&](int limit) {
            int sum = 0;
            for (int c = 0; c < wanted_.size(); ++c)
                sum += qMax(qMin(wanted_.at(c), limit),
                            qMin(wanted_.at(c), header->sectionSizeHint(c)));
            return sum;
        };
        while (cap > 40 && sumAt(cap) > room)
            cap -= 4;
        for (int c = 0; c < widths.size(); ++c)
            widths[c] =
                qMax(qMin(wanted_.at(c), cap), qMin(wanted_.at(c), header->sectionSizeHint(c)));
    }
    applying_ = true;
    for (int c = 0; c < widths.size(); ++c)
        setColumnWidth(c, widths.at(c));
    applying_ = false;
}

QSize DbGrid::sizeHint() const {
    QSize hint = QTableView::sizeHint();
    if (wanted_.isEmpty())
        return hint;
    constexpr int kWidest = 900;
    int columns = 0;
    for (int w : wanted_)
        columns += w;
    // The scroll bar is counted even while hidden, so that there is room for it when the rows need
    // one.
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    hint.setWidth(qBound(hint.width(), columns + chrome, kWidest));
    return hint;
}

void DbGrid::resizeEvent(QResizeEvent* event) {
    // The base class goes first, so that applyFit measures the viewport after its layout is
    // updated.
    QTableView::resizeEvent(event);
    applyFit();
}

void DbGrid::setColumnWidths(const QList<int>& widths) {
    givenWidths_ = widths;
    if (!model_)
        return;
    // Measured again with these as the least widths, never narrower than a
    // column's caption.
    fittedToRows_ = false;
    fitColumns();
}

void DbGrid::setRowTextColor(std::function<QColor(int)> colorOf) {
    rowColor_ = std::move(colorOf);
    // The model sends no signal when the colours change, so the visible rows are repainted by
    // hand.
    viewport()->update();
}

void DbGrid::followDataset() {
    if (!dataset_ || !model_ || following_)
        return;
    const int row = dataset_->recNo();
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        // Keeps the current column, so the view does not jump sideways; with no current cell the
        // column is -1 and becomes 0.
        const QModelIndex at = model_->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(at);
    } else {
        // The dataset has no row the model can show, as when it is empty, so nothing stays
        // selected.
        selectionModel()->clear();
    }
    following_ = false;
}

void DbGrid::onCurrentRowChanged(const QModelIndex& current) {
    if (following_ || !dataset_ || !current.isValid() || current.row() == dataset_->recNo())
        return;
    int target = current.row();
    // A row typed into here is saved through the screen's rules; refused,
    // the list stays on it.
    if (save_ && dataset_->isEditing()) {
        // The rows may be read again in their order: the row clicked is
        // found again by its values.
        QVariantList clicked;
        for (int f = 0; f < dataset_->fieldCount(); ++f)
            clicked << dataset_->valueAt(target, f);
        following_ = true;
        const bool stored = saveRow();
        following_ = false;
        if (!stored || !dataset_) {
            followDataset();
            return;
        }
        target = rowWithValues(clicked, target);
    }
    QString refusal;
    following_ = true;
    try {
        // Leaving a row being edited saves it first, which may be refused.
        if (target < dataset_->recordCount())
            dataset_->moveTo(target);
    } catch (const RuleError& e) {
        refusal = e.message();
    } catch (const DbError& e) {
        refusal = e.text();
    }
    following_ = false;
    if (!refusal.isEmpty())
        desktop().error(refusal, QString(), this);
    followDataset();
}

// ------------------------------------------------------------ editing in place

void DbGrid::setEditableFields(const QStringList& fields, std::function<bool()> save) {
    editable_ = fields;
    save_ = std::move(save);
    if (model_)
        model_->setEditableFields(fields);
    setEditTriggers(fields.isEmpty()
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    if (!fields.isEmpty() && !rowKeys_) {
        rowKeys_ = new RowKeys(this);
        installEventFilter(rowKeys_);
    }
}

void DbGrid::focusInEvent(QFocusEvent* event) {
    // Ahead of the screen's own key handling, which was installed later.
    if (rowKeys_)
        installEventFilter(rowKeys_);
    QTableView::focusInEvent(event);
}

bool DbGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (editable_.isEmpty() || !dataset_ || !model_ || !index.isValid() || state() == EditingState)
        return QTableView::edit(index, trigger, event);
    const QModelIndex at = index;
    const bool wanted = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!wanted || !(model_->flags(at) & Qt::ItemIsEditable))
        return QTableView::edit(index, trigger, event);
    // Only the dataset's current row is typed into, and only by a session
    // that may write.
    if (at.row() != dataset_->recNo() || !WriteAccess::check(*dataset_, this))
        return false;
    QString refusal;
    try {
        dataset_->edit();
    } catch (const RuleError& e) {
        refusal = e.message();
    } catch (const DbError& e) {
        refusal = e.text();
    }
    if (!refusal.isEmpty()) {
        desktop().error(refusal, QString(), this);
        return false;
    }
    return QTableView::edit(at, trigger, event);
}

void DbGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::RevertModelCache)
        cancelRow();
    else if (hint == QAbstractItemDelegate::SubmitModelCache)
        saveRow();
}

int DbGrid::rowWithValues(const QVariantList& values, int near) const {
    const auto matches = [&](int row) {
        for (int f = 0; f < values.size() && f < dataset_->fieldCount(); ++f)
            if (dataset_->valueAt(row, f) != values.at(f))
                return false;
        return true;
    };
    if (near >= 0 && near < dataset_->recordCount() && matches(near))
        return near;
    for (int r = 0; r < dataset_->recordCount(); ++r)
        if (matches(r))
            return r;
    return near;
}

bool DbGrid::saveRow() {
    if (!dataset_ || !dataset_->isEditing())
        return true;
    if (save_)
        return save_();
    QString refusal;
    try {
        dataset_->post();
        return true;
    } catch (const RuleError& e) {
        refusal = e.message();
    } catch (const DbError& e) {
        refusal = e.text();
    }
    desktop().error(refusal, QString(), this);
    return false;
}

void DbGrid::cancelRow() {
    if (dataset_ && dataset_->isEditing())
        dataset_->cancel();
}
