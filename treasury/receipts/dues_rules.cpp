#include "receipts/dues_rules.h"

#include "cashbook/cash_posting.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/text_fold.h"
#include "query/series.h"
#include "query/sql_condition.h"

#include <QSqlQuery>

namespace dues {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Text that does not parse gives an invalid QDate, not an error, so callers test isValid() and
// choose their own message.
QDate typedDate(const QString& text) {
    return QDate::fromString(text.trimmed(), kDateFormat);
}

Money amountOf(const QSqlQuery& q, int column) {
    return Dialect::unitsAt(q, column, QStringLiteral("O valor da mensalidade"));
}

QString dueSelect(const Dialect& d) {
    return QStringLiteral(
               "Select m.Cod, m.CdDoador, d.Nome, m.Parcela, m.DataVc, m.DataPg, %1, %2, "
               "%3, %4, m.CdOferta, m.CdDepart, m.CdCongreg, m.CdFormaPagto, f.Nome, "
               "m.LancadoCaixa, m.Status From Mensalidades m "
               "Left Join Doador d On d.Cod = m.CdDoador "
               "Left Join FormaPgto f On f.Cod = m.CdFormaPagto ")
        .arg(d.currencyUnits(QStringLiteral("m.Valor")),
             d.currencyUnits(QStringLiteral("m.Desconto")),
             d.currencyUnits(QStringLiteral("m.Acrescimo")),
             d.currencyUnits(QStringLiteral("m.Total")));
}

// Null codes become 0, and a null status becomes 0 too, which is none of the Status values.
DueRow rowOf(const QSqlQuery& q) {
    DueRow r;
    r.cod = q.value(0).toInt();
    r.donor = q.value(1).toInt();
    r.donorName = q.value(2).toString();
    r.parcela = q.value(3).toString();
    r.dueDate = Dialect::dateAt(q, 4);
    r.paidDate = Dialect::dateAt(q, 5);
    r.valor = amountOf(q, 6);
    r.desconto = amountOf(q, 7);
    r.acrescimo = amountOf(q, 8);
    r.total = amountOf(q, 9);
    r.offering = q.value(10).toInt();
    r.department = q.value(11).toInt();
    r.congregation = q.value(12).toInt();
    r.paymentForm = q.value(13).toInt();
    r.paymentFormName = q.value(14).toString();
    r.postedToCash = q.value(15).toBool();
    r.status = q.value(16).toInt();
    return r;
}

}  // namespace

// --- donors -----------------------------------------------------------------

void markAllActive(Database& db, bool pays) {
    // Inactive donors keep the mark they had; generateSeries() tests Ativo as well, so an old mark
    // alone does not bring them into a general series.
    db.exec(QStringLiteral("Update Doador Set Mensalidade = ? Where Ativo = ?"), {pays, true});
}

// Not of a null is null in SQL, so coalesce first turns a mark never set into false, which then
// flips to true. A donor listed twice would be flipped back. One transaction covers the whole
// list.
void invertMarks(Database& db, const QList<int>& donors) {
    Transaction t(db);
    for (int donor : donors)
        db.exec(QStringLiteral("Update Doador Set Mensalidade = Not coalesce(Mensalidade, ?) "
                               "Where Cod = ?"),
                {false, donor});
    t.commit();
}

void setMark(Database& db, int donor, bool pays) {
    db.exec(QStringLiteral("Update Doador Set Mensalidade = ? Where Cod = ?"), {pays, donor});
}

QString cannotRemoveDonorText() {
    return QStringLiteral("Você não pode remover este registro");
}

// --- the series -------------------------------------------------------------

QDate lastDueDate(const QDate& firstDue, int count) {
    // Returns an invalid date while the form is incomplete, so it can be called before the input
    // is checked.
    if (!firstDue.isValid() || count <= 0)
        return {};
    // The first due is number 0 of the series: 12 dues from 10/01/2024 end 11 months later, on
    // 10/12/2024.
    return monthSeriesDate(firstDue, count - 1);
}

QDate checkSeries(const SeriesRequest& r) {
    if (r.count <= 0)
        throw RuleError(QStringLiteral("Preencha o campo : Quantidade de Parcelas !"),
                        QStringLiteral("QtdParcelas"));
    const QDate first = typedDate(r.firstDueText);
    if (!first.isValid())
        throw RuleError(QStringLiteral("Data inicial Inválida, preencha novamente o campo !"),
                        QStringLiteral("DataVctoInicial"));
    if (r.offering <= 0)
        throw RuleError(QStringLiteral("Preencha o Campo Contribuição !"),
                        QStringLiteral("CdOferta"));
    if (r.department <= 0)
        throw RuleError(QStringLiteral("Preencha o Campo Departamento"),
                        QStringLiteral("CdDepart"));
    if (r.value <= Money())
        throw RuleError(QStringLiteral("Preencha o campo Valor !"), QStringLiteral("Valor"));
    r.value.checkRange(QStringLiteral("O campo Valor"), QStringLiteral("Valor"));
    Dialect::checkStoredDate(first, QStringLiteral("Data inicial"));
    Dialect::checkStoredDate(lastDueDate(first, r.count), QStringLiteral("Último vencimento"));
    return first;
}

// Call it after checkSeries(): an invalid date compares as earlier than a valid one. A series that
// starts today raises no question.
bool startsBeforeToday(const SeriesRequest& r) {
    return typedDate(r.firstDueText) < r.today;
}

QString startsBeforeTodayQuestion() {
    return QStringLiteral("A Data Inicial está menor que a Data Atual !  Deseja continuar ?");
}

QString confirmSeriesQuestion() {
    return QStringLiteral("Tem certeza que deseja lançar estas parcelas ?");
}

QString seriesDoneText() {
    return QStringLiteral("Lançamentos concluidos !");
}

int generateSeries(Database& db, const SeriesRequest& r) {
    const QDate first = checkSeries(r);
    // One statement writes the whole series: every donor crossed with the
    // series' dues, in name order, each donor's dues one after the other.
    QStringList dues;
    QVariantList dueParams;
    // PostgreSQL reads the values of a union as text unless told their type.
    const QString day =
        db.engine() == Engine::PostgreSQL ? QStringLiteral("Cast(? As Date)") : QStringLiteral("?");
    for (int k = 0; k < r.count; ++k) {
        dues << QStringLiteral("Select Cast(? As Integer) As K, ? As Parcela, %1 As DataVc")
                    .arg(day);
        dueParams << k << QStringLiteral("%1/%2").arg(k + 1).arg(r.count)
                  << monthSeriesDate(first, k);
    }
    const QVariant value = db.dialect().currencyToDb(r.value);
    SqlCondition donors =
        r.onlyDonor ? SqlCondition::equals(QStringLiteral("d.Cod"), r.onlyDonor)
                    : SqlCondition::equals(QStringLiteral("d.Ativo"), true)
                          .andAlso(SqlCondition::equals(QStringLiteral("d.Mensalidade"), true));
    QVariantList params = donors.params;
    params += {r.today, value, value, r.offering, r.department, false, int(Pending)};
    params += dueParams;
    // Each donor's name is folded once, not once per due: the donors are
    // read (and folded) apart before they are crossed with the dues.
    Transaction t(db);
    const int written = db.execAffected(
        QStringLiteral("With dd As Materialized (Select d.Cod, d.CdCongreg, %3 As Dobra From "
                       "Doador d %2) "
                       "Insert Into Mensalidades (CdDoador, Parcela, DataCd, DataVc, Valor, "
                       "Desconto, Acrescimo, Total, CdOferta, CdDepart, CdCongreg, LancadoCaixa, "
                       "Status) "
                       "Select dd.Cod, s.Parcela, ?, s.DataVc, ?, 0, 0, ?, ?, ?, dd.CdCongreg, ?, "
                       "? From dd Cross Join (%1) s Order By dd.Dobra, dd.Cod, s.K")
            .arg(dues.join(QStringLiteral(" Union All ")), donors.whereLine(),
                 Dialect::fold(QStringLiteral("d.Nome"))),
        params);
    t.commit();
    return written;
}

// --- listing ----------------------------------------------------------------

QString listingName(Listing listing) {
    switch (listing) {
        case Listing::Pending:
            return QStringLiteral("Pendentes");
        case Listing::Paid:
            return QStringLiteral("Pagos");
        case Listing::Suspended:
            return QStringLiteral("Suspensos");
        case Listing::All:
            return QStringLiteral("Todos");
    }
    return {};
}

// Pads to five digits and never cuts: 42 gives "00042", 123456 stays whole. confirmPayment()
// writes it as the Doc of the cash credit.
QString DueRow::number() const {
    return QStringLiteral("%1").arg(cod, 5, 10, QLatin1Char('0'));
}

QList<DueRow> list(Database& db, const ListRequest& r) {
    const QDate first = typedDate(r.firstText);
    if (!first.isValid())
        throw RuleError(QStringLiteral("Data inicial Inválida, preencha novamente o campo !"),
                        QStringLiteral("DataInicial"));
    const QDate last = typedDate(r.lastText);
    if (!last.isValid())
        throw RuleError(QStringLiteral("Data Final Inválida, preencha novamente o campo !"),
                        QStringLiteral("DataFinal"));
    if (last < first)
        throw RuleError(QStringLiteral("Data inicial maior que data final!"),
                        QStringLiteral("DataInicial"));
    if (!r.everyDonor && r.donor <= 0)
        throw RuleError(QStringLiteral("Escolha uma pessoa para a consulta !"),
                        QStringLiteral("Nome"));
    SqlCondition where = DateRange{first, last}.condition(QStringLiteral("m.DataVc"));
    if (!r.everyDonor)
        where = where.andAlso(SqlCondition::equals(QStringLiteral("m.CdDoador"), r.donor));
    switch (r.listing) {
        case Listing::Pending:
            where = where.andAlso(SqlCondition::equals(QStringLiteral("m.Status"), int(Pending)));
            break;
        case Listing::Paid:
            where = where.andAlso(SqlCondition::equals(QStringLiteral("m.Status"), int(Paid)));
            break;
        case Listing::Suspended:
            where = where.andAlso(SqlCondition::equals(QStringLiteral("m.Status"), int(Suspended)));
            break;
        case Listing::All:
            break;
    }
    QSqlQuery q = db.exec(
        dueSelect(db.dialect()) + where.whereLine() + QStringLiteral(" Order By m.DataVc, m.Cod"),
        where.params);
    QList<DueRow> rows;
    while (q.next())
        rows.append(rowOf(q));
    return rows;
}

std::optional<DueRow> due(Database& db, int cod) {
    QSqlQuery q = db.exec(dueSelect(db.dialect()) + QStringLiteral("Where m.Cod = ?"), {cod});
    if (!q.next())
        return std::nullopt;
    return rowOf(q);
}

Money sumOfTotals(const QList<DueRow>& rows) {
    Money sum;
    for (const DueRow& r : rows)
        sum.addChecked(r.total, QStringLiteral("O total das mensalidades"));
    return sum;
}

// --- payment ----------------------------------------------------------------

QDate checkPayment(const DueRow& d, const Payment& p) {
    // Only a paid due is refused; a suspended one may still be paid.
    if (d.status == Paid)
        throw RuleError(
            QStringLiteral("Este pagamento já foi confirmado e lançado no caixa, não "
                           "pode ser alterado!"));
    const QDate paid = typedDate(p.paidText);
    if (!paid.isValid())
        throw RuleError(QStringLiteral("Data de Pagamento Inválida, preencha novamente o campo !"),
                        QStringLiteral("DataPg"));
    return paid;
}

// Paying on the due date itself is not early, and a due without a valid date raises no question.
bool paidBeforeDue(const DueRow& d, const QDate& paid) {
    return d.dueDate.isValid() && paid < d.dueDate;
}

QString paidBeforeDueQuestion() {
    return QStringLiteral(
        "A data de Pagamento está menor que a data de Vencimento ! Deseja continuar ?");
}

void confirmPayment(Database& db, const std::optional<CashPeriod>& period, const Payment& p) {
    const std::optional<DueRow> found = due(db, p.cod);
    if (!found)
        throw RuleError(cashposting::alreadyPostedText());
    DueRow d = *found;
    const QDate paid = checkPayment(d, p);
    d.desconto = p.desconto;
    d.acrescimo = p.acrescimo;
    // Rounded once to cents here, so the receipt, its words and the credit
    // posted all read the same number.
    const Money total = d.settlement().roundedToCents();
    p.acrescimo.checkRange(QStringLiteral("O campo Acréscimo"), QStringLiteral("Acrescimo"));
    total.checkRange(QStringLiteral("O total da mensalidade"), QStringLiteral("Acrescimo"));
    if (total <= Money())
        throw RuleError(QStringLiteral("Valor Total Inválido, não pode ser menor ou igual a zero, "
                                       "faça a correção !"),
                        QStringLiteral("Desconto"));
    const QVariantMap settled = {
        {QStringLiteral("Status"), int(Paid)},
        {QStringLiteral("Total"), db.dialect().currencyToDb(total)},
        {QStringLiteral("DataPg"), paid},
        {QStringLiteral("Desconto"), db.dialect().currencyToDb(p.desconto)},
        {QStringLiteral("Acrescimo"), db.dialect().currencyToDb(p.acrescimo)},
        {QStringLiteral("CdFormaPagto"), p.paymentForm}};
    const StillOpen open{QStringLiteral("Status <> ?"),
                         {int(Paid)},
                         QStringLiteral("Este pagamento já foi confirmado e lançado no caixa, não "
                                        "pode ser alterado!")};
    if (!p.postToCash) {
        Transaction t(db);
        QStringList sets;
        QVariantList values;
        for (auto it = settled.cbegin(); it != settled.cend(); ++it) {
            sets << it.key() + QStringLiteral(" = ?");
            values << it.value();
        }
        values << p.cod << int(Paid);
        if (db.execAffected(
                QStringLiteral("Update Mensalidades Set %1 Where Cod = ? and Status <> ?")
                    .arg(sets.join(QStringLiteral(", "))),
                values) != 1)
            throw RuleError(open.refusal);
        t.commit();
        return;
    }
    if (!period)
        throw RuleError(QStringLiteral("Não há mês aberto no caixa para lançar o pagamento."));
    if (paid < period->first)
        throw RuleError(QStringLiteral("A Data de Pagamento está Menor que a data de lançamentos "
                                       "do caixa ! Verifique !"),
                        QStringLiteral("DataPg"));
    if (paid > period->last)
        throw RuleError(QStringLiteral("A Data de Pagamento está Maior que a data de lançamentos "
                                       "do caixa ! Verifique !\nÚltimo dia do caixa: %1")
                            .arg(period->last.toString(kDateFormat)),
                        QStringLiteral("DataPg"));
    if (p.paymentForm <= 0)
        throw RuleError(QStringLiteral("Escolha a forma de pagamento !"),
                        QStringLiteral("CdFormaPagto"));
    const QVariant ministry =
        db.scalar(QStringLiteral("Select CdMinisterio From Doador Where Cod = ?"), {d.donor});
    PostingSource source;
    source.table = QStringLiteral("Mensalidades");
    source.key = d.cod;
    source.set = settled;
    source.set.insert(QStringLiteral("LancadoCaixa"), true);
    source.stillOpen = open;
    const CashEntry credit = CashEntry::credit(
        paid, total,
        {{QStringLiteral("CdDoador"), d.donor},
         {QStringLiteral("CdOferta"), d.offering},
         {QStringLiteral("CdDepart"), d.department},
         {QStringLiteral("CdCongreg"), d.congregation},
         {QStringLiteral("CdMinisterio"), ministry.toInt()},
         {QStringLiteral("MesRef"), d.dueDate.toString(QStringLiteral("MM/yyyy"))},
         {QStringLiteral("CdForPagto"), p.paymentForm},
         {QStringLiteral("Doc"), d.number()},
         {QStringLiteral("CdMes"), period->month}});
    cashposting::post(db, *period, credit, source);
}

// The status is tested inside the update, so a due paid a moment earlier on another workstation is
// not turned back into a suspended one. No row changed is what triggers the refusal.
void suspend(Database& db, int cod) {
    if (db.execAffected(
            QStringLiteral("Update Mensalidades Set Status = ? Where Cod = ? and Status <> ?"),
            {int(Suspended), cod, int(Paid)}) != 1)
        throw RuleError(QStringLiteral("Esta mensalidade já foi paga e não pode ser suspensa."));
}

QString suspendedText() {
    return QStringLiteral("Mensalidade Suspença !");
}

}  // namespace dues
