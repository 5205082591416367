#include "cashbook/entry_data.h"

#include "data/database.h"
#include "data/dataset.h"
#include "database/tab.h"

EntryData::EntryData(TTab& tab, const EntryBook& book, QObject* parent)
    : QObject(parent), tab_(tab), book_(book) {}

EntryData::~EntryData() = default;

Database& EntryData::db() const {
    return tab_.db();
}

QDate EntryData::today() const {
    return tab_.today();
}

bool EntryData::open() {
    const std::optional<CashPeriod> period = currentOpenPeriod(tab_);
    if (!period)
        return false;
    period_ = *period;
    openOwn();
    // Entries are changed only while they wait: an entry confirmed or given
    // back at another workstation meanwhile is refused on saving.
    entries()->setWriteCondition(QStringLiteral("Baixa = ?"), {false});
    open_ = true;
    requery();
    refreshDetail();
    return true;
}

void EntryData::close() {
    if (!open_)
        return;
    if (entries()->isEditing())
        cancelCurrent();
    entries()->setWriteCondition(QString());
    closeOwn();
    for (const QPointer<Dataset>& object : toClose_)
        if (object)
            object->close();
    toClose_.clear();
    open_ = false;
}

void EntryData::useShared(Dataset* object, bool closeAfter) {
    // Already open (the settings row opens the donors for its own names):
    // read again, so that what other workstations added shows.
    if (object->isOpen()) {
        object->refresh();
        return;
    }
    object->open();
    if (closeAfter)
        toClose_ << object;
}

void EntryData::reopen(Dataset* object) {
    if (object->isOpen())
        object->refresh();
    else
        object->open();
}

void EntryData::reopenShared(const QList<Dataset*>& objects) {
    for (Dataset* object : objects)
        reopen(object);
}

std::optional<QDate> EntryData::proposedDate() const {
    if (!autoData_)
        return std::nullopt;
    return period_.clamp(today());
}

void EntryData::requery(std::optional<int> cod) {
    Dataset* ds = entries();
    applyPeriodFilter();
    ds->open();
    if (cod && ds->locate(QStringLiteral("Cod"), *cod))
        return;
    if (!ds->isEmpty())
        ds->last();
}

bool EntryData::startNew() {
    Dataset* ds = entries();
    if (ds->isEditing())
        return false;
    if (const std::optional<int> cod =
            entries::claimFreeRow(db(), book_, period_, proposedDate())) {
        reusedRowCode_ = *cod;
        requery(*cod);
        ds->edit();
        return true;
    }
    ds->append();
    return false;
}

std::optional<Notice> EntryData::save() {
    Dataset* ds = entries();
    if (std::optional<Notice> refused = checkSave())
        return refused;
    beforeSave();
    entries::saveWaitingEntry(*ds, book_, period_);
    // Only once the row is safely saved is it no longer the free row to give
    // back on "Cancelar".
    reusedRowCode_ = 0;
    refreshDetail();
    return std::nullopt;
}

bool EntryData::removeCurrent() {
    Dataset* ds = entries();
    if (ds->isEmpty())
        return false;
    const int cod = entries::codeOf(ds->value(QStringLiteral("Cod")));
    const bool removed =
        entries::releaseRow(db(), book_, cod, book_.removeNulls, book_.removeZeros);
    requery();
    refreshDetail();
    return removed;
}

void EntryData::cancelCurrent() {
    Dataset* ds = entries();
    const int cod = entries::codeOf(ds->value(QStringLiteral("Cod")));
    ds->cancel();
    if (reusedRowCode_ == 0 || cod != reusedRowCode_)
        return;
    entries::releaseRow(db(), book_, cod, book_.cancelNulls, book_.cancelZeros);
    // Forgotten at once, so that a later "Cancelar" on another workstation's
    // entry that reuses this row can never blank it.
    reusedRowCode_ = 0;
    requery();
}

PeriodSummary EntryData::summary() {
    if (const std::optional<CashPeriod> now = CashPeriods::byCaixaCod(db(), period_.caixaFechCod))
        period_.opening = now->opening;
    return summarizePeriod(db(), period_);
}

int EntryData::waitingCount() const {
    return confirmation::countWaiting(db(), book_, period_);
}

ConfirmationResult EntryData::confirm(const ConfirmationProgress& progress) {
    const ConfirmationResult result = confirmation::confirm(db(), book_, period_, progress);
    requery();
    refreshDetail();
    return result;
}
