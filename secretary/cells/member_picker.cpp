/*
 * Lets the user choose a member by name while a field keeps the member's number. One list, sorted
 * by folded name and indexed by number, serves several drop-downs. A changed field or a reread
 * list reaches the box through showValue(), and a choice made by the user goes back through
 * onIndexChanged(), which writes the field before it announces the key. The showing_ flag keeps
 * the first path from triggering the second.
 */
#include "cells/member_picker.h"

#include "data/database.h"
#include "data/text_fold.h"
#include "ui/field_link.h"

#include <QKeyEvent>
#include <QSqlQuery>

#include <algorithm>
#include <numeric>

MemberChoices::MemberChoices(QObject* parent) : QAbstractListModel(parent) {}

void MemberChoices::read(Database& db) {
    // The reset also tells the pickers to look up their rows again, since a number may now sit at
    // another row.
    beginResetModel();
    members_.clear();
    rowOfKey_.clear();
    // Sorted here by the same folded names the engines sort by: calling the
    // folding function from SQL for 20,000 names costs more than the reading.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Registro, Nome FROM Membros"));
    QVector<QString> folded;
    while (q.next()) {
        Member m;
        m.registro = q.value(0).toInt();
        m.nome = q.value(1).toString();
        folded.push_back(foldText(m.nome));
        members_.push_back(std::move(m));
    }
    QVector<int> order(members_.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted, not members, so that folded stays parallel to members_. Names that fold
    // alike are ordered by their exact text and then by number, which makes the order repeatable.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = folded.at(a).compare(folded.at(b));
        if (c != 0)
            return c < 0;
        const int n = members_.at(a).nome.compare(members_.at(b).nome);
        return n != 0 ? n < 0 : members_.at(a).registro < members_.at(b).registro;
    });
    QVector<Member> sorted;
    sorted.reserve(members_.size());
    for (int i : order) {
        // The size before the push is the row this member is about to take.
        rowOfKey_.insert(members_.at(i).registro, int(sorted.size()));
        sorted.push_back(std::move(members_[i]));
    }
    members_ = std::move(sorted);
    endResetModel();
}

int MemberChoices::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(members_.size());
}

QVariant MemberChoices::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= members_.size())
        return {};
    const Member& m = members_.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m.nome;
    if (role == Qt::UserRole)
        return m.registro;
    return {};
}

int MemberChoices::rowOf(const QVariant& registro) const {
    // Without this a null would become 0 and be looked up as a real number.
    if (registro.isNull())
        return -1;
    return rowOfKey_.value(registro.toInt(), -1);
}

QString MemberChoices::nameOf(const QVariant& registro) const {
    const int row = rowOf(registro);
    return row < 0 ? QString() : members_.at(row).nome;
}

MemberPicker::MemberPicker(MemberChoices* choices, QWidget* parent)
    : QComboBox(parent), choices_(choices) {
    // Measuring 20,000 names for the box's width would take longer than
    // reading them.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(28);
    setModel(choices);
    setCurrentIndex(-1);
    link_ = new FieldLink(this, [this] { showValue(); });
    // Connected after the model and the empty index are set, so that building the box does not
    // count as a choice.
    connect(this, &QComboBox::currentIndexChanged, this, &MemberPicker::onIndexChanged);
    connect(choices, &QAbstractItemModel::modelReset, this, [this] { showValue(); });
}

void MemberPicker::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

QVariant MemberPicker::key() const {
    return currentIndex() < 0 ? QVariant() : itemData(currentIndex());
}

void MemberPicker::showValue() {
    // setCurrentIndex() signals at once; the flag makes onIndexChanged() drop that signal, which
    // would otherwise write the shown value back.
    showing_ = true;
    setCurrentIndex(choices_->rowOf(link_->value()));
    showing_ = false;
    setFocusPolicy(link_->dataset() && !link_->canWrite() ? Qt::NoFocus : Qt::StrongFocus);
}

void MemberPicker::onIndexChanged(int index) {
    if (showing_ || link_->isLoading() || index < 0)
        return;
    const QVariant chosen = itemData(index);
    // A refused write announces nothing; an unbound picker has no field to write and announces the
    // choice directly.
    if (link_->dataset() && !link_->write(chosen))
        return;
    emit keyPicked(chosen);
}

void MemberPicker::keyPressEvent(QKeyEvent* event) {
    const bool writable = !link_->dataset() || link_->canWrite();
    if (event->key() == Qt::Key_F7) {
        if (writable && !link_->value().isNull() && link_->write(QVariant())) {
            showValue();
            emit keyPicked(QVariant());
        }
        return;
    }
    // Tab and Backtab still pass, so that the focus can leave a read-only box.
    if (!writable && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void MemberPicker::wheelEvent(QWheelEvent* event) {
    // The wheel changes a combo box's row without opening it, so a read-only field needs this
    // check as well.
    if (link_->dataset() && !link_->canWrite()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
