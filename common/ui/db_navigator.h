#pragma once

#include "data/dataset.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemView;
class QToolButton;

// Buttons that move through a dataset (first, prior, next, last) and, where
// a screen wants them, start, delete, save and drop a row.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button {
        First = 0x01,
        Prior = 0x02,
        Next = 0x04,
        Last = 0x08,
        Insert = 0x10,
        Edit = 0x20,
        Post = 0x40,
        Cancel = 0x80,
        Delete = 0x100,  // asks first; only where a screen names it
    };
    Q_DECLARE_FLAGS(Buttons, Button)
    static constexpr int kMoveButtons = First | Prior | Next | Last;

    explicit DbNavigator(QWidget* parent = nullptr);
    DbNavigator(Buttons buttons, QWidget* parent = nullptr);

    void bind(Dataset* dataset);
    // Moves through the rows of a list that has no dataset of its own (a
    // list a screen fills itself): the move buttons change its current row.
    void follow(QAbstractItemView* view);
    Dataset* dataset() const { return dataset_; }
    QToolButton* button(Button which) const;
    // Puts `action` in place of what the button does, so that a screen's
    // own rules save, start or delete its rows. An empty action gives the
    // button its own back.
    void setAction(Button which, std::function<void()> action);

private:
    void addButton(Button which, Buttons shown, const QString& hint, const QIcon& icon);
    void act(Button which);
    void actOnDataset(Button which);
    void moveInView(Button which);
    void updateButtons();

    QPointer<Dataset> dataset_;
    QPointer<QAbstractItemView> view_;
    QList<QPair<Button, QToolButton*>> buttons_;
    QHash<Button, std::function<void()>> actions_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DbNavigator::Buttons)
