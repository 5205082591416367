/*
 * Ties a combo box to the current row of a dataset, with DatasetModel supplying the entries.
 * Choosing an entry moves the dataset to the row at the same position, and entering the box takes
 * the dataset's position back into the combo. Both directions rely on list positions and record
 * numbers being the same.
 */
#include "members/dataset_jump.h"

#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/db_error.h"
#include "ui/screen.h"

#include <QFocusEvent>
#include <QListView>

DatasetJump::DatasetJump(Dataset* dataset, const QString& field, QWidget* parent)
    : QComboBox(parent), dataset_(dataset), model_(new DatasetModel(dataset, {field}, this)) {
    // Measuring every name for the width would read the whole list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    setMaxVisibleItems(20);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);
    setView(list);
    setModel(model_);
    setModelColumn(0);
    setCurrentIndex(-1);
    // A combo box picks its first row when rows arrive in an empty list; this
    // one stays empty until it is entered.
    const auto keepEmpty = [this] {
        if (!hasFocus())
            setCurrentIndex(-1);
    };
    connect(model_, &QAbstractItemModel::modelReset, this, keepEmpty);
    connect(model_, &QAbstractItemModel::rowsInserted, this, keepEmpty);
    // activated comes from a choice by the user, not from setCurrentIndex, so clearing or syncing
    // the box does not move the dataset.
    connect(this, &QComboBox::activated, this, &DatasetJump::choose);
}

void DatasetJump::choose(int row) {
    // A choice made during an edit is dropped, so the jump cannot leave a row with unsaved input.
    if (!dataset_ || dataset_->isEditing() || row < 0)
        return;
    try {
        dataset_->moveTo(row);
    } catch (const RuleError& e) {
        showRuleError(e, this);
    } catch (const DbError& e) {
        showDbError(e, this);
    }
}

void DatasetJump::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (dataset_ && dataset_->isOpen() && event->reason() != Qt::PopupFocusReason)
        setCurrentIndex(dataset_->recNo());
}

void DatasetJump::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the popup or switching windows does not count as leaving the box, so the entry
    // stays.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        setCurrentIndex(-1);
}
