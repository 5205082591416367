#include "ui/db_grid.h"

#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/db_error.h"
#include "ui/desktop.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

class RowColorDelegate : public QStyledItemDelegate {
public:
    RowColorDelegate(std::function<QColor(int)>* colorOf, QObject* parent)
        : QStyledItemDelegate(parent), colorOf_(colorOf) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!*colorOf_)
            return;
        const QColor color = (*colorOf_)(index.row());
        if (color.isValid()) {
            option->palette.setColor(QPalette::Text, color);
            option->palette.setColor(QPalette::HighlightedText, color);
        }
    }

private:
    std::function<QColor(int)>* colorOf_;
};

}  // namespace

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
    setItemDelegate(new RowColorDelegate(&rowColor_, this));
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
    const int chrome = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    hint.setWidth(qBound(hint.width(), columns + chrome, kWidest));
    return hint;
}

void DbGrid::resizeEvent(QResizeEvent* event) {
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
    viewport()->update();
}

void DbGrid::followDataset() {
    if (!dataset_ || !model_ || following_)
        return;
    const int row = dataset_->recNo();
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex at = model_->index(row, qMax(0, currentIndex().column()));
        selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(at);
    } else {
        selectionModel()->clear();
    }
    following_ = false;
}

void DbGrid::onCurrentRowChanged(const QModelIndex& current) {
    if (following_ || !dataset_ || !current.isValid() || current.row() == dataset_->recNo())
        return;
    QString refusal;
    following_ = true;
    try {
        // Leaving a row being edited saves it first, which may be refused.
        dataset_->moveTo(current.row());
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
