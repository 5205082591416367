#include "payables/classification_choices.h"

#include "cashbook/entry_widgets.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "registers/register_openers.h"
#include "ui/db_lookup_combo.h"
#include "ui/screen.h"

#include <QFocusEvent>

// The row may be null. The screen must really be a Screen, because later calls cast to it without
// a check.
ClassificationChoices::ClassificationChoices(TTab& tab, Dataset* row, QWidget* screen)
    : QObject(screen), tab_(tab), row_(row), screen_(screen) {}

Dataset* ClassificationChoices::listOf(Kind kind) const {
    switch (kind) {
        case Kind::Congregation:
            return tab_.TbCongreg;
        case Kind::Department:
            return tab_.TbDepart;
        case Kind::ExpenseGroup:
            return tab_.TbDesp1;
        case Kind::ExpenseItem:
            return tab_.TbDesp2;
        case Kind::FormOfPayment:
            return tab_.TbFormaPgto;
    }
    return nullptr;
}

DbLookupCombo* ClassificationChoices::add(Kind kind, const QString& name, const QString& caption,
                                          const QString& field) {
    auto* combo = new DbLookupCombo(screen_);
    combo->setObjectName(name);
    combo->setListSource(listOf(kind), QStringLiteral("Cod"), QStringLiteral("Nome"));
    if (row_)
        combo->bind(row_, field);
    auto* label = new RegisterLabel(caption, QString(), screen_);
    // Swaps the two-letter prefix of the control's name: CbDesp1 gets the label LbDesp1.
    label->setObjectName(QStringLiteral("Lb") + name.mid(2));
    label->setBuddy(combo);
    combos_.insert(kind, combo);
    labels_.insert(kind, label);
    fields_.insert(kind, field);
    connect(label, &RegisterLabel::clicked, this, [this, kind] { openRegister(kind); });
    // The item is reset before the signal goes out, so listeners already see the new state.
    connect(combo, &DbLookupCombo::keyPicked, this, [this, kind] {
        if (kind == Kind::ExpenseGroup)
            CbDesp1Click();
        emit picked(kind);
    });
    if (kind == Kind::ExpenseItem)
        combo->installEventFilter(this);
    return combo;
}

// Finds the control by field name in any letter case, or gives null if no control was added for
// it.
QWidget* ClassificationChoices::controlFor(const QString& field) const {
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
        if (it.value().compare(field, Qt::CaseInsensitive) == 0)
            return combos_.value(it.key());
    return nullptr;
}

QVariant ClassificationChoices::key(Kind kind) const {
    DbLookupCombo* c = combos_.value(kind);
    if (!c)
        return {};
    const QVariant k = c->key();
    // A key of 0 means no choice, just like NULL; CbDesp1Click stores that 0 in a bound row.
    return k.isNull() || k.toInt() == 0 ? QVariant() : k;
}

void ClassificationChoices::clear() {
    for (DbLookupCombo* c : std::as_const(combos_))
        c->setKey(QVariant());
}

void ClassificationChoices::openLists() {
    for (auto it = combos_.cbegin(); it != combos_.cend(); ++it) {
        Dataset* list = listOf(it.key());
        // The table object is shared and may still carry a narrowed filter.
        if (it.key() == Kind::ExpenseItem)
            list->setFilter(QString());
        if (!list->isOpen())
            list->open();
    }
}

void ClassificationChoices::closeLists() {
    for (auto it = combos_.cbegin(); it != combos_.cend(); ++it)
        if (it.key() != Kind::Congregation)
            listOf(it.key())->close();
}

void ClassificationChoices::CbDesp1Click() {
    DbLookupCombo* item = combos_.value(Kind::ExpenseItem);
    if (!item)
        return;
    // A bound row is changed only while it is being edited; an unbound control is simply emptied.
    if (row_) {
        if (row_->isEditing())
            row_->setValue(fields_.value(Kind::ExpenseItem), 0);
    } else {
        item->setKey(QVariant());
    }
}

void ClassificationChoices::CbDesp2Enter() {
    Dataset* items = tab_.TbDesp2;
    const QVariant group = key(Kind::ExpenseGroup);
    // Group 7 lists the active items of group 7. With no group chosen the filter asks for group 0.
    if (group.isValid())
        items->setFilter(QStringLiteral("CdDesp1 = ? AND Ativo = ?"), {group.toInt(), true});
    else
        items->setFilter(QStringLiteral("CdDesp1 = ?"), {0});
    static_cast<Screen*>(screen_)->attempt([items] { items->open(); });
}

void ClassificationChoices::CbDesp2Exit() {
    Dataset* items = tab_.TbDesp2;
    DbLookupCombo* item = combos_.value(Kind::ExpenseItem);
    // The choice stays selected once the whole list is back.
    const QVariant chosen = item->key();
    items->setFilter(QString());
    static_cast<Screen*>(screen_)->attempt([items] { items->open(); });
    // A bound control has its key in the row, but an unbound one must be given its choice again
    // after the list was read anew.
    if (!row_)
        item->setKey(chosen);
}

bool ClassificationChoices::eventFilter(QObject* watched, QEvent* event) {
    // The list's own popup takes the focus for a moment; that is neither
    // entering nor leaving the drop-down.
    if (watched == combos_.value(Kind::ExpenseItem) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (event->type() == QEvent::FocusIn)
            CbDesp2Enter();
        else
            CbDesp2Exit();
    }
    // The event is passed on, so the drop-down still handles its own focus change.
    return QObject::eventFilter(watched, event);
}

void ClassificationChoices::openRegister(Kind kind) {
    switch (kind) {
        case Kind::Congregation:
            openCongregRegister(tab_, screen_);
            break;
        case Kind::Department:
            openDepartamentoRegister(tab_, screen_);
            break;
        case Kind::ExpenseGroup:
        case Kind::ExpenseItem:
            openDespesaRegister(tab_, screen_);
            break;
        case Kind::FormOfPayment:
            openFormaPgtoRegister(tab_, screen_);
            break;
    }
    // The register may have changed the lists: read them again.
    QList<Dataset*> lists{listOf(kind)};
    if (kind == Kind::ExpenseGroup || kind == Kind::ExpenseItem)
        lists = {tab_.TbDesp1, tab_.TbDesp2};
    static_cast<Screen*>(screen_)->attempt([lists] {
        for (Dataset* list : lists)
            if (!list->isEditing())
                list->open();
    });
}
