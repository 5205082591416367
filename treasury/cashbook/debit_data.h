#pragma once

#include "cashbook/debit_rules.h"
#include "cashbook/entry_data.h"

class Dataset;
class TTab;

// The debit screen's data: the data module's shared debits object narrowed to
// the period's waiting debits, the period's debits of the current expense
// group, and the shared registers its drop-downs list.
class DebitData : public EntryData {
    Q_OBJECT
public:
    explicit DebitData(TTab& tab, QObject* parent = nullptr);

    Dataset* entries() const override;
    // The data module dates new debits by the same option.
    void setAutoData(bool on) override;

    // A new expense group: the item chosen under the old one no longer fits.
    void expenseGroupChanged();
    // While the item drop-down has the focus it offers only the active items
    // of the chosen group (none without a group); afterwards every item, so
    // that any debit shows its item's name.
    void narrowExpenseItems(bool on);

    // The voucher picture's path; saved with the debit.
    QString voucherPath() const;
    void attachVoucher(const QString& path);
    void detachVoucher();

    Dataset* QryResDebi;  // the period's debits of the current debit's expense group

protected:
    void applyPeriodFilter() override;
    std::optional<Notice> checkSave() const override;
    void refreshDetail() override;
    void openOwn() override;
    void closeOwn() override;

private:
    bool autoDataBefore_ = false;
    bool itemsOpenedHere_ = false;
};
