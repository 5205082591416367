#pragma once

#include <QComboBox>
#include <QPointer>

class Dataset;
class DatasetModel;

// A drop-down of one column of a dataset's rows that makes the chosen row
// the current one ("Pesquisa"). It reads the rows through the dataset
// itself, so a list of twenty thousand names costs nothing to fill. On
// entering it shows the current row; on leaving it is empty again.
class DatasetJump : public QComboBox {
    Q_OBJECT
public:
    DatasetJump(Dataset* dataset, const QString& field, QWidget* parent = nullptr);

    // Moves to the row at that position of the list (what choosing does).
    void choose(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointer<Dataset> dataset_;
    DatasetModel* model_;
};
