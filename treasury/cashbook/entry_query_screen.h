#pragma once

#include "query/query_screen.h"
#include "report/church_identity.h"

class DateRangePicker;
class DbLineEdit;
class MonthYearPicker;
class QueryList;
class TTab;
class VoucherPanel;

// "Consulta de Créditos e Débitos": the credits and debits of a month, a
// whole year or any range of days, in every state, with their counts and
// totals and a printed list of each; the remark of an entry and the voucher
// of a debit may be corrected here.
class TFConsCreDeb : public QueryScreen {
    Q_OBJECT
public:
    explicit TFConsCreDeb(TTab& tab, QWidget* parent = nullptr);

    static QString caption();

    QueryList* credits() const { return QryCred; }
    QueryList* debits() const { return QryDebi; }
    VoucherPanel* voucher() const { return Voucher; }

private:
    QueryCondition simpleSearch(const QueryChoices& choices) const;
    QueryCondition customSearch(const QueryChoices& choices) const;
    void storeVoucher(const QString& path);
    ChurchIdentity church() const;

    TTab& tab_;
    MonthYearPicker* CbPeriodo;
    DateRangePicker* EdDatas;
    QueryList* QryCred;
    QueryList* QryDebi;
    DbLineEdit* EdObsCred;
    DbLineEdit* EdObsDebi;
    VoucherPanel* Voucher;
};

// "Caixa" / "Consulta Lançamentos" and the tool button "Consulta".
void openEntryQueryScreen(TTab& tab, QWidget* parent);
