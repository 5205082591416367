#pragma once

#include "cashbook/credit_rules.h"
#include "cashbook/entry_data.h"

class Dataset;
class TTab;

// The credit screen's data: its own query of the period's waiting credits
// with the names of donor, offering, department, congregation and ministry,
// the current donor's credits in the period, the active offerings, and the
// shared lists its drop-downs show (the donors' codes and names only).
class CreditData : public EntryData {
    Q_OBJECT
public:
    explicit CreditData(TTab& tab, QObject* parent = nullptr);

    Dataset* entries() const override { return QryCred; }

    // Copies the donor's congregation and ministry into the credit being
    // edited. False when there is no such donor.
    bool copyDonorAffiliation(int donor);

    Dataset* QryCred;     // the waiting credits of the period; the credit being entered
    Dataset* QryResCred;  // the current donor's credits dated in the period
    Dataset* QryOferta;   // the active offering kinds, by name

protected:
    void applyPeriodFilter() override;
    std::optional<Notice> checkSave() const override;
    void beforeSave() override;
    void refreshDetail() override;
    void openOwn() override;
    void closeOwn() override;

private:
    void QryCredAfterInsert(Dataset& ds);
};
