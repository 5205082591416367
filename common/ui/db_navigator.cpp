#include "ui/db_navigator.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/standard_icons.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

DbNavigator::DbNavigator(QWidget* parent) : DbNavigator(Buttons(kMoveButtons), parent) {}

DbNavigator::DbNavigator(Buttons shown, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // These calls fix the order from left to right; the flags only decide which buttons exist.
    addButton(First, shown, QStringLiteral("Primeiro"), standardIcon(QStyle::SP_MediaSkipBackward));
    addButton(Prior, shown, QStringLiteral("Anterior"), standardIcon(QStyle::SP_MediaSeekBackward));
    addButton(Next, shown, QStringLiteral("Próximo"), standardIcon(QStyle::SP_MediaSeekForward));
    addButton(Last, shown, QStringLiteral("Último"), standardIcon(QStyle::SP_MediaSkipForward));
    addButton(Insert, shown, QStringLiteral("Inserir"), standardIcon(QStyle::SP_FileIcon));
    addButton(Delete, shown, QStringLiteral("Excluir"), standardIcon(QStyle::SP_TrashIcon));
    addButton(Edit, shown, QStringLiteral("Editar"),
              standardIcon(QStyle::SP_FileDialogDetailedView));
    addButton(Post, shown, QStringLiteral("Salvar"), standardIcon(QStyle::SP_DialogSaveButton));
    addButton(Cancel, shown, QStringLiteral("Cancelar"),
              standardIcon(QStyle::SP_DialogCancelButton));
    layout->addStretch();
    // Nothing is bound yet, so every button starts disabled.
    updateButtons();
}

void DbNavigator::addButton(Button which, Buttons shown, const QString& hint, const QIcon& icon) {
    if (!shown.testFlag(which))
        return;
    auto* b = new QToolButton(this);
    b->setIcon(icon);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    // A click leaves the focus in the field being edited, so using the navigator does not by
    // itself cause a focus-out there.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    connect(b, &QToolButton::clicked, this, [this, which] { act(which); });
    layout()->addWidget(b);
    buttons_.append({which, b});
}

// Null for a button that was not asked for at construction, so callers must check.
QToolButton* DbNavigator::button(Button which) const {
    for (const auto& [kind, b] : buttons_)
        if (kind == which)
            return b;
    return nullptr;
}

void DbNavigator::setAction(Button which, std::function<void()> action) {
    if (action)
        actions_.insert(which, std::move(action));
    else
        actions_.remove(which);
}

void DbNavigator::bind(Dataset* dataset) {
    // Without this the former dataset would go on refreshing the buttons after another is bound.
    if (dataset_)
        disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset) {
        connect(dataset, &Dataset::stateChanged, this, &DbNavigator::updateButtons);
        connect(dataset, &Dataset::currentChanged, this, &DbNavigator::updateButtons);
        connect(dataset, &Dataset::rowsReset, this, &DbNavigator::updateButtons);
        // The QPointer is null by the time this signal comes, so the update disables the buttons.
        connect(dataset, &QObject::destroyed, this, &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::follow(QAbstractItemView* view) {
    view_ = view;
    if (view && view->model()) {
        QAbstractItemModel* model = view->model();
        connect(model, &QAbstractItemModel::modelReset, this, &DbNavigator::updateButtons);
        connect(model, &QAbstractItemModel::rowsInserted, this, &DbNavigator::updateButtons);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &DbNavigator::updateButtons);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &DbNavigator::updateButtons);
    }
    updateButtons();
}

void DbNavigator::moveInView(Button which) {
    const int count = view_->model() ? view_->model()->rowCount() : 0;
    if (count == 0 || !view_->isEnabled())
        return;
    const int row = view_->currentIndex().row();
    int to = row;
    switch (which) {
        case First:
            to = 0;
            break;
        case Prior:
            to = qMax(0, row - 1);
            break;
        case Next:
            to = qMin(count - 1, row + 1);
            break;
        case Last:
            to = count - 1;
            break;
        default:
            return;
    }
    view_->setCurrentIndex(view_->model()->index(to, qMax(0, view_->currentIndex().column())));
}

void DbNavigator::act(Button which) {
    // A copy: the action may replace itself or close the screen that holds us.
    const std::function<void()> action = actions_.value(which);
    if (!action && !dataset_ && view_) {
        moveInView(which);
        updateButtons();
        return;
    }
    if (!action && !dataset_)
        return;
    const QPointer<DbNavigator> alive(this);
    try {
        if (action)
            action();
        else
            actOnDataset(which);
    } catch (const RuleError& e) {
        showRuleError(e, alive.data());
    } catch (const DbError& e) {
        showDbError(e, alive.data());
    }
    if (alive)
        updateButtons();
}

// Called only from act, which has already made sure that there is a dataset.
void DbNavigator::actOnDataset(Button which) {
    switch (which) {
        case First:
            dataset_->first();
            break;
        case Prior:
            dataset_->prior();
            break;
        case Next:
            dataset_->next();
            break;
        case Last:
            dataset_->last();
            break;
        case Insert:
            dataset_->insert();
            break;
        case Delete:
            // The row is removed only after a yes. An action set for Delete takes the place of
            // this whole step, question included.
            if (desktop().confirm(QStringLiteral("Excluir registro?"), QString(),
                                  Desktop::Yes | Desktop::No, window()))
                dataset_->remove();
            break;
        case Edit:
            dataset_->edit();
            break;
        case Post:
            dataset_->post();
            break;
        case Cancel:
            dataset_->cancel();
            break;
    }
}

void DbNavigator::updateButtons() {
    // A followed list moves only, and only while it can be used.
    const bool inView = !dataset_ && view_ && view_->model();
    const bool browsing =
        dataset_ ? dataset_->state() == Dataset::State::Browse : inView && view_->isEnabled();
    const bool editing = dataset_ && dataset_->isEditing();
    const int row = dataset_ ? dataset_->recNo() : inView ? view_->currentIndex().row() : -1;
    const int count = dataset_ ? dataset_->recordCount() : inView ? view_->model()->rowCount() : 0;
    for (const auto& [which, b] : buttons_) {
        bool on = false;
        switch (which) {
            case First:
            case Prior:
                on = browsing && row > 0;
                break;
            case Next:
            case Last:
                on = browsing && row >= 0 && row < count - 1;
                break;
            case Insert:
                on = browsing;
                break;
            case Delete:
            case Edit:
                on = browsing && count > 0;
                break;
            case Post:
            case Cancel:
                on = editing;
                break;
        }
        b->setEnabled(on);
    }
}
