/*
 * Narrows the shared debits table to one cash period and lends it to the debit screen.
 * EntryData::open() fixes the period, calls openOwn(), then sets the filter and opens the table
 * through requery(); refreshDetail() opens the expense group's list last. Since the tables belong
 * to the shared TTab, closeOwn() has to undo the filters, the order and the flag set meanwhile.
 */
#include "cashbook/debit_data.h"

#include "data/dataset.h"
#include "database/tab.h"

namespace {

const QString kDesp1 = QStringLiteral("CdDesp1");

}  // namespace

DebitData::DebitData(TTab& tab, QObject* parent)
    : EntryData(tab, debitBook(), parent), QryResDebi(new Dataset(tab.db(), this)) {
    QryResDebi->setObjectName(QStringLiteral("QryResDebi"));
    QryResDebi->setTable(QStringLiteral("Debitos"));
    QryResDebi->setOrder(QStringLiteral("Data, Cod"));
    QryResDebi->setMasterLink(tab.TbDebi, kDesp1, kDesp1);
    QryResDebi->setDisplayFormat(QStringLiteral("Debito"), QStringLiteral(",0.00"));
}

Dataset* DebitData::entries() const {
    return tab().TbDebi;
}

void DebitData::setAutoData(bool on) {
    EntryData::setAutoData(on);
    tab().autoData = on;
}

void DebitData::applyPeriodFilter() {
    QVariantList params = {false, period().first, period().last};
    QString where = QStringLiteral("Baixa = ? AND Data >= ? AND Data <= ?");
    // With "Auto Data" off, a free row just taken gets no proposed date and could miss the period
    // condition. Matching its Cod as well lets requery() find it; the extra value must come last,
    // for the fourth placeholder.
    if (reusedRowCode() != 0) {
        where = QStringLiteral("(Baixa = ? AND Data >= ? AND Data <= ?) OR Cod = ?");
        params << reusedRowCode();
    }
    tab().TbDebi->setFilter(where, params);
}

void DebitData::openOwn() {
    TTab& t = tab();
    // Saved before the overwrite below, since closeOwn() restores it.
    autoDataBefore_ = t.autoData;
    t.autoData = autoData();
    useShared(t.TbDepart);
    useShared(t.TbCongreg);
    useShared(t.TbDesp1);
    // Passing false keeps this table off the list that close() closes.
    useShared(t.TbFormaPgto, false);
    // Every item, so that each debit shows its item's name.
    itemsOpenedHere_ = !t.TbDesp2->isOpen();
    t.TbDesp2->setFilter(QString());
    t.TbDesp2->open();
    t.TbDebi->setOrder(QStringLiteral("Data, Cod"));
    // There is no Baixa condition, so the period's confirmed debits are listed here along with the
    // waiting ones.
    QryResDebi->setFilter(QStringLiteral("Data >= ? AND Data <= ?"),
                          {period().first, period().last});
}

void DebitData::closeOwn() {
    TTab& t = tab();
    QryResDebi->close();
    t.TbDebi->close();
    // The shared objects go back to what the data module delivers.
    t.TbDebi->setFilter(QStringLiteral("Baixa = ?"), {false});
    t.TbDebi->setOrder(QStringLiteral("Data"));
    t.TbDesp2->setFilter(QStringLiteral("CdDesp1 = ?"), {2});
    if (itemsOpenedHere_)
        t.TbDesp2->close();
    else
        t.TbDesp2->open();
    t.autoData = autoDataBefore_;
}

std::optional<Notice> DebitData::checkSave() const {
    return debits::checkSave(DebitEntry::of(*tab().TbDebi), period());
}

void DebitData::refreshDetail() {
    if (QryResDebi->isOpen())
        QryResDebi->refresh();
    else
        QryResDebi->open();
    if (!QryResDebi->isEmpty())
        QryResDebi->last();
}

// Zero is what debits::checkSave() takes for a missing item, so a new group forces a new choice
// before saving. Outside editing nothing is written.
void DebitData::expenseGroupChanged() {
    if (tab().TbDebi->isEditing())
        tab().TbDebi->setValue(QStringLiteral("CdDesp2"), 0);
}

void DebitData::narrowExpenseItems(bool on) {
    Dataset* items = tab().TbDesp2;
    if (!on) {
        items->setFilter(QString());
    } else if (const int group = entries::codeOf(tab().TbDebi->value(kDesp1)); group != 0) {
        items->setFilter(QStringLiteral("CdDesp1 = ? AND Ativo = ?"), {group, true});
    } else {
        items->setFilter(QStringLiteral("CdDesp1 = ?"), {0});
    }
    items->open();
}

QString DebitData::voucherPath() const {
    return tab().TbDebi->text(QStringLiteral("Imagem"));
}

void DebitData::attachVoucher(const QString& path) {
    tab().TbDebi->setValue(QStringLiteral("Imagem"), path);
}

void DebitData::detachVoucher() {
    tab().TbDebi->setValue(QStringLiteral("Imagem"), QVariant());
}
