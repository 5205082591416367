#pragma once

#include "data/dataset.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <functional>

class DatasetModel;

// A list of a dataset's rows, one whole row selected: the selected row is
// the dataset's current row, both ways. Read-only unless some fields are
// made editable: typing into such a cell (or F2, a double click) puts the
// row in edit; Enter or leaving the row saves it, Esc cancels the change.
class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    // `fields` empty: every field, with the fields' captions.
    void bind(Dataset* dataset, const QStringList& fields = {});
    Dataset* dataset() const { return dataset_; }
    DatasetModel* datasetModel() const { return model_; }

    // Each column is made as wide as its caption and the first rows it shows
    // ask (within reason), when it is bound and again when its first rows
    // arrive; when the columns want more than the list's width, the widest
    // give way so that every one stays in view. The widths given here (in
    // pixels, before or after bind()) are the least each column gets.
    void setColumnWidths(const QList<int>& widths);
    // The text colour of a row (an inactive kind drawn in red); an invalid
    // colour keeps the normal one.
    void setRowTextColor(std::function<QColor(int row)> colorOf);

    // The fields the user may type into, in place. `save` stores the row
    // being edited through the screen's rules and says whether it went
    // through (it shows its own refusal); none: the dataset's own post().
    void setEditableFields(const QStringList& fields, std::function<bool()> save = {});
    bool isEditable() const { return !editable_.isEmpty(); }
    // Stores the row being edited; true when nothing was pending or it was stored.
    bool saveRow();
    // Drops the change of the row being edited.
    void cancelRow();

    // As wide as its columns want (within reason), so that a window holding
    // a list opens wide enough to read it.
    QSize sizeHint() const override;

private:
    void onCurrentRowChanged(const QModelIndex& current);
    void followDataset();
    void fitColumns();
    void applyFit();
    int firstRowsWidth(int column) const;
    // The row holding these values (the one nearest `near` first); `near`
    // when none does.
    int rowWithValues(const QVariantList& values, int near) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QPointer<Dataset> dataset_;
    DatasetModel* model_ = nullptr;
    std::function<QColor(int)> rowColor_;
    bool following_ = false;
    QList<int> givenWidths_;
    bool fittedToRows_ = false;
    QList<int> wanted_;         // what each column's text asks, measured once
    bool applying_ = false;     // the widths being set are ours
    bool userResized_ = false;  // a column dragged by hand: left as it is
    QStringList editable_;
    std::function<bool()> save_;
    class RowKeys;
    RowKeys* rowKeys_ = nullptr;
};
