/*
 * Shows a dataset of periods in a grid under a caption with their number, and hands the current
 * row to a search as a range of days. The dataset comes from the caller and may be null, which the
 * methods here check before using it. Its signals keep the caption current and announce a change
 * of period, while range() refuses the search when no valid period is selected.
 */
#include "query/cash_period_picker.h"

#include "data/dataset.h"
#include "query/query_refusal.h"
#include "ui/db_grid.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QVBoxLayout>

CashPeriodPicker::CashPeriodPicker(Dataset* rows, const QString& firstDayField,
                                   const QString& lastDayField, QWidget* parent)
    : QWidget(parent),
      rows_(rows),
      firstField_(firstDayField),
      lastField_(lastDayField),
      prefix_(QStringLiteral("Períodos :  (")),
      caption_(new QLabel(this)),
      grid_(new DbGrid(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption_);
    column->addWidget(grid_, 1);
    // Opened before binding; a dataset that is already open keeps its position.
    if (rows_ && !rows_->isOpen())
        rows_->open();
    grid_->bind(rows_);
    setFocusProxy(grid_);
    if (rows_) {
        connect(rows_, &Dataset::currentChanged, this, &CashPeriodPicker::periodChanged);
        connect(rows_, &Dataset::rowsReset, this, &CashPeriodPicker::updateCaption);
    }
    updateCaption();
}

void CashPeriodPicker::setColumns(const QStringList& fields, const QList<int>& widths) {
    grid_->bind(rows_, fields);
    if (!widths.isEmpty())
        grid_->setColumnWidths(widths);
}

void CashPeriodPicker::setCaptionPrefix(const QString& prefix) {
    prefix_ = prefix;
    updateCaption();
}

void CashPeriodPicker::updateCaption() {
    // A null or closed dataset counts as zero periods.
    const int n = rows_ && rows_->isOpen() ? rows_->recordCount() : 0;
    caption_->setText(prefix_ + QString::number(n) + QStringLiteral(")"));
}

void CashPeriodPicker::refresh() {
    if (rows_)
        rows_->refresh();
}

void CashPeriodPicker::selectLast() {
    if (rows_ && rows_->isOpen())
        rows_->last();
}

bool CashPeriodPicker::hasPeriod() const {
    return rows_ && rows_->isOpen() && !rows_->isEmpty();
}

DateRange CashPeriodPicker::range() const {
    const QString none = QStringLiteral("Selecione um período!");
    // Checked first, because the values below are read from the current row.
    if (!hasPeriod())
        throw QueryRefusal(none, grid_);
    const DateRange days{rows_->value(firstField_).toDate(), rows_->value(lastField_).toDate()};
    // A row with a missing or reversed date is refused with the same message, and the refusal
    // carries the grid as the control concerned.
    if (!days.first.isValid() || !days.last.isValid() || !days.isOrdered())
        throw QueryRefusal(none, grid_);
    return days;
}
