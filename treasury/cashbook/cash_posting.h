#pragma once

#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class Database;
class Dataset;

// A credit or debit written into the cash book from another row: a pending
// item settled, a payable paid, a payment receipt or a monthly due posted.
// The entry waits for confirmation (Baixa False) like one typed on the
// credit or debit screen; its amount is kept on the four-decimal grid.
struct CashEntry {
    enum class Side { Credit, Debit };
    Side side = Side::Debit;
    QDate date;
    Money amount;
    // Every other column of the entry, by name: Doc, Historico, Obs,
    // CdCongreg, CdDepart, CdDesp1, CdDesp2, CdForPagto, MesRef (debits);
    // CdDoador, CdOferta, CdMinisterio, CdMes... (credits). Data, Baixa and
    // the amount column are the posting's own and cannot be given here.
    QVariantMap columns;

    static CashEntry debit(const QDate& date, Money amount, const QVariantMap& columns = {});
    static CashEntry credit(const QDate& date, Money amount, const QVariantMap& columns = {});
    QString table() const;         // "Creditos" / "Debitos"
    QString amountColumn() const;  // "Credito" / "Debito"
};

// What a source row meets as long as it has not been posted ("Baixa = ?",
// {false}; "BaixaOk = ?", {false}; "Status = ?", {1}...), and what the user is
// told when it no longer does: posted already here or at another workstation.
struct StillOpen {
    QString condition;  // SQL with '?' placeholders; the values go in params
    QVariantList params;
    QString refusal;  // empty: alreadyPostedText()
};

// The row the entry comes from, given by table and key, and the columns that
// posting sets on it (Baixa True, PgtoOk True and Total, BaixaOk True...).
// A null key stands for a new row, inserted with `set` (a pending item typed
// and settled in one go); the new key comes back in PostingResult.
struct PostingSource {
    QString table;
    QString keyColumn = QStringLiteral("Cod");
    QVariant key;
    QVariantMap set;
    StillOpen stillOpen;
};

struct PostingResult {
    int entryCod = 0;    // the new Creditos/Debitos row
    QVariant sourceKey;  // the source row's key (new when it was inserted)
};

// One rules call for every "write a debit (or credit) and mark the row it
// comes from": the entry and the source row are written in one transaction
// that holds the open month as the entry screens do. It applies whole or not
// at all, so a failure leaves neither row and a retry never posts twice; a
// source already posted (here, or at another workstation a moment before)
// is refused and nothing is written.
//
// Refusals throw RuleError with the text for the user:
//   * the entry's date outside the period: outsidePeriodText();
//   * the month closed at another workstation: monthClosedElsewhereText();
//   * the source no longer meets stillOpen (or is gone): stillOpen.refusal.
// Engine failures throw DbError (a read-only session: Database::readOnlyMessage()).
// The columns set on the source must settle it: a source that would still
// meet stillOpen afterwards could be posted again, so that is refused too
// (DbError, nothing written).
namespace cashposting {

// The source given by table and key (a receipt or due picked in a list).
PostingResult post(Database& db, const CashPeriod& period, const CashEntry& entry,
                   const PostingSource& source);

// The source is the current row of a dataset being edited or inserted (the
// pending item on its screen, the payable being confirmed): its post() and
// the entry are one transaction. The dataset is checked against stillOpen
// unless it is inserting. On failure the dataset stays in Edit/Insert with
// what the user typed, as after any failed post(). `table` and `keyColumn`
// name the dataset's table and key.
PostingResult postRow(Dataset& source, const QString& table, const QString& keyColumn,
                      const CashPeriod& period, const CashEntry& entry, const StillOpen& stillOpen);

QString outsidePeriodText();  // "Data Inválida - Fora do Período!"
QString alreadyPostedText();  // the default refusal of a source already posted

}  // namespace cashposting
