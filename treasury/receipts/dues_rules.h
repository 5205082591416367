#pragma once

#include "data/money.h"
#include "database/cash_period.h"
#include "query/date_range.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// Monthly dues ("Controle de Mensalidades"): the donors who pay them, the
// series of dues, their listing, payment (posted to the cash book as a
// credit together with the due, in one posting) and suspension.
namespace dues {

enum Status { Pending = 1, Paid = 2, Suspended = 3 };

// --- donors -----------------------------------------------------------------
// "Selecionar Todos" / "Desmarcar Todos": every active donor at once.
void markAllActive(Database& db, bool pays);
// "Inverter Seleção": flips the mark of the donors listed.
void invertMarks(Database& db, const QList<int>& donors);
void setMark(Database& db, int donor, bool pays);
QString cannotRemoveDonorText();  // "Você não pode remover este registro"

// --- the series -------------------------------------------------------------
struct SeriesRequest {
    QString firstDueText;  // "dd/MM/yyyy" as typed
    int count = 0;         // "Qtd Parcelas", 0 to 24
    Money value;
    int offering = 0;
    int department = 0;
    int onlyDonor = 0;  // "Lançar Somente para Registro Atual": that donor; 0: every marked donor
    QDate today;
};
// The due date of the last due of a series ("Vcto Final").
QDate lastDueDate(const QDate& firstDue, int count);
// The checks of "Lançar Parcelas", in their order; throws RuleError with the
// message and the field to focus. Returns the first due date.
QDate checkSeries(const SeriesRequest& request);
// Whether to ask "A Data Inicial está menor que a Data Atual !  Deseja continuar ?".
bool startsBeforeToday(const SeriesRequest& request);
QString startsBeforeTodayQuestion();
QString confirmSeriesQuestion();
QString seriesDoneText();
// Writes the series for the donor or for every marked active donor (in
// name order), in one transaction; the k-th due falls k months after the
// first (31 January, 29 February, 31 March...). Returns the dues written.
int generateSeries(Database& db, const SeriesRequest& request);

// --- listing ----------------------------------------------------------------
enum class Listing { Pending, Paid, Suspended, All };
QString listingName(Listing listing);  // "Pendentes", "Pagos", "Suspensos", "Todos"
struct ListRequest {
    QString firstText;
    QString lastText;
    bool everyDonor = true;  // "Todo Cadastro"
    int donor = 0;
    Listing listing = Listing::Pending;
};
struct DueRow {
    int cod = 0;
    int donor = 0;
    QString donorName;
    QString parcela;
    QDate dueDate;
    QDate paidDate;
    Money valor;
    Money desconto;
    Money acrescimo;
    Money total;
    int offering = 0;
    int department = 0;
    int congregation = 0;
    int paymentForm = 0;
    QString paymentFormName;
    bool postedToCash = false;
    int status = Pending;

    // "Valor − Desconto + Acréscimo", empty values as 0.
    Money settlement() const { return valor - desconto + acrescimo; }
    QString number() const;  // five digits
};
// Checks the first date, the last date, their order and the person, in that
// order (RuleError naming the field), and lists the dues in (due date,
// number) order.
QList<DueRow> list(Database& db, const ListRequest& request);
std::optional<DueRow> due(Database& db, int cod);
Money sumOfTotals(const QList<DueRow>& rows);

// --- payment ----------------------------------------------------------------
struct Payment {
    int cod = 0;
    QString paidText;  // "Data Pagamento" as typed
    Money desconto;
    Money acrescimo;
    int paymentForm = 0;
    bool postToCash = true;  // "Confirmar pag. e lançar no caixa"
};
// The checks before the question about a payment before the due date.
QDate checkPayment(const DueRow& due, const Payment& payment);
bool paidBeforeDue(const DueRow& due, const QDate& paid);
QString paidBeforeDueQuestion();
// Marks the due paid and, when asked, posts its credit to the cash book of
// the open period (`period`): both in one posting, so a failure leaves
// neither and a due is never credited twice (a second workstation paying
// the same due is refused). The credit's CdMes is the open period's month,
// as every credit of the cash book; MesRef is the due date's month.
// Throws RuleError with the message the screen shows.
void confirmPayment(Database& db, const std::optional<CashPeriod>& period, const Payment& payment);

// "Suspender Mensalidade": refused for a paid due.
void suspend(Database& db, int cod);
QString suspendedText();

}  // namespace dues
