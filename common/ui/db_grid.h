#pragma once

#include "data/dataset.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTableView>

#include <functional>

class DatasetModel;

// A read-only list of a dataset's rows, one whole row selected: the
// selected row is the dataset's current row, both ways.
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

    // As wide as its columns want (within reason), so that a window holding
    // a list opens wide enough to read it.
    QSize sizeHint() const override;

private:
    void onCurrentRowChanged(const QModelIndex& current);
    void followDataset();
    void fitColumns();
    void applyFit();
    int firstRowsWidth(int column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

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
};
