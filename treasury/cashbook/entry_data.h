#pragma once

#include "cashbook/confirmation.h"
#include "cashbook/entry_book.h"
#include "cashbook/entry_rules.h"
#include "cashbook/open_period.h"
#include "cashbook/period_summary.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class Dataset;
class Database;
class TTab;

// The data behind an entry screen (credits or debits), without the widgets:
// the waiting entries of the open period, the free-row reuse of "Novo",
// "Remover" and "Cancelar", the save with its checks, the period summary and
// the confirmation. The credit and debit screens differ only in their own
// objects and checks, which the two subclasses supply.
class EntryData : public QObject {
    Q_OBJECT
public:
    EntryData(TTab& tab, const EntryBook& book, QObject* parent = nullptr);
    ~EntryData() override;

    TTab& tab() const { return tab_; }
    Database& db() const;
    const EntryBook& book() const { return book_; }
    const CashPeriod& period() const { return period_; }
    QDate today() const;

    // The entries the screen lists and edits: the period's waiting ones.
    virtual Dataset* entries() const = 0;

    // Opens everything for the open period and stands on the latest waiting
    // entry. False when no period is open (nothing is opened then).
    bool open();
    // Closes what open() opened and gives the shared objects back as the
    // data module delivers them.
    void close();
    bool isOpen() const { return open_; }

    // "Auto Data": new entries are dated today, kept inside the period.
    bool autoData() const { return autoData_; }
    virtual void setAutoData(bool on) { autoData_ = on; }
    std::optional<QDate> proposedDate() const;

    // "Novo": takes the free row with the lowest Cod and edits it, or appends
    // a new row. True when a free row was taken.
    bool startNew();
    // "Salvar": the screen's checks in order; the failed one is returned and
    // nothing is saved. Errors of the data layer are thrown (RuleError for a
    // required field or a row confirmed elsewhere, DbError).
    std::optional<Notice> save();
    // "Remover": the current waiting entry becomes a free row. False when it
    // was confirmed or removed at another workstation meanwhile.
    bool removeCurrent();
    // "Cancelar", and closing the screen without saving: the changes are
    // dropped and a free row taken by "Novo" goes back to the free rows.
    void cancelCurrent();
    // The Cod of the free row "Novo" took and that is still being typed, or 0.
    int reusedRowCode() const { return reusedRowCode_; }

    // Read from the database each time, the period's opening balance too:
    // another workstation may have posted, confirmed or reversed meanwhile.
    PeriodSummary summary();
    int waitingCount() const;
    ConfirmationResult confirm(const ConfirmationProgress& progress = {});

    // Reads the waiting entries again, standing on `cod` when given, else on
    // the latest.
    void requery(std::optional<int> cod = std::nullopt);

    // The shared objects come back from a register window that may have
    // closed or changed them.
    void reopenShared(const QList<Dataset*>& objects);

protected:
    // Puts the period's condition (and the free row being typed) on entries().
    virtual void applyPeriodFilter() = 0;
    virtual std::optional<Notice> checkSave() const = 0;
    // Fields that saving sets (a credit's month).
    virtual void beforeSave() {}
    // The lists that follow the current entry, read again.
    virtual void refreshDetail() {}
    virtual void openOwn() = 0;
    virtual void closeOwn() = 0;

    // Opens (or reads again) a shared object for this screen; close() closes
    // it again when `closeAfter` and it was closed before.
    void useShared(Dataset* object, bool closeAfter = true);

    static void reopen(Dataset* object);

private:
    TTab& tab_;
    const EntryBook& book_;
    CashPeriod period_;
    bool open_ = false;
    bool autoData_ = true;
    int reusedRowCode_ = 0;
    QList<QPointer<Dataset>> toClose_;
};
