#include "receipts/receipt_rules.h"

#include "cashbook/cash_posting.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QSqlQuery>

namespace {

struct ReceiptRow {
    QDate date;
    Money value;
    QString description;
    int congregation = 0, department = 0, group = 0, item = 0;
    QString history;
    QString obs;
    bool settled = false;
};

ReceiptRow readReceipt(Database& db, int number) {
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Data, %1, Descric, CdCongreg, CdDepart, CdDesp1, CdDesp2, "
                               "Histor, Obs, BaixaOk FROM ReciboPgto WHERE Cod = ?")
                    .arg(db.dialect().currencyUnits(QStringLiteral("Valor"))),
                {number});
    if (!q.next())
        throw RuleError(receipts::alreadySettledText());
    ReceiptRow r;
    r.date = Dialect::dateAt(q, 0);
    r.value = Dialect::unitsAt(q, 1, QStringLiteral("O valor do recibo"));
    r.description = q.value(2).toString();
    r.congregation = q.value(3).toInt();
    r.department = q.value(4).toInt();
    r.group = q.value(5).toInt();
    r.item = q.value(6).toInt();
    r.history = q.value(7).toString();
    r.obs = q.value(8).toString();
    r.settled = Dialect::fromDb(q.value(9), ColType::Bool).toBool();
    return r;
}

// BaixaOk is true for posted and cancelled receipts alike; the zero value together with the fixed
// text tells a cancelled one apart. If cancelledText() changed, receipts cancelled earlier would
// look posted.
bool isCancelled(const ReceiptRow& r) {
    return r.value.isZero() && r.description == receipts::cancelledText();
}

bool inside(const CashPeriod& period, const QDate& day) {
    return day.isValid() && period.contains(day);
}

// The message stays empty here; post() pairs the condition with its own text.
const StillOpen kNotSettled{QStringLiteral("BaixaOk = ?"), {false}, QString()};

}  // namespace

namespace receipts {

QString cancelledText() {
    return QStringLiteral("!! RECIBO CANCELADO !!");
}
QString cancelRefusedText() {
    return QStringLiteral("Você não pode CANCELAR este Recibo ???");
}
QString postedCancelText() {
    return QStringLiteral(
        "Este Recibo já foi lançado no Caixa e não pode ser cancelado. Exclua primeiro o débito "
        "lançado na tela de Débitos.");
}
QString alreadyCancelledText() {
    return QStringLiteral("Este Recibo já está cancelado!");
}
QString alreadySettledText() {
    return QStringLiteral(
        "Este Recibo foi lançado no Caixa ou cancelado em outra estação. Nada foi alterado.");
}

QString numberText(const QVariant& cod) {
    // A new receipt has no number before its first save.
    if (cod.isNull())
        return QString();
    // Pads to at least four digits and never cuts: 42 gives "0042", 12345 stays "12345".
    return QStringLiteral("%1").arg(cod.toLongLong(), 4, 10, QLatin1Char('0'));
}

// With 31 March as the last day the filter ends before 1 April, so a receipt of 31 March 15:00 is
// found.
void openList(Dataset& list, const QDate& first, const QDate& last) {
    list.close();
    list.setTable(QStringLiteral("ReciboPgto"));
    // Half-open on the day after the last, so a date with a time still counts.
    list.setFilter(QStringLiteral("Data >= ? AND Data < ?"), {first, last.addDays(1)});
    list.setOrder(QStringLiteral("Cod desc"));
    list.open();
}

void prepareEditor(Dataset& editor) {
    editor.setTable(QStringLiteral("ReciboPgto"));
    // Only one row at a time is ever read into it.
    editor.setFilter(QStringLiteral("Cod = ?"), {0});
    // If BaixaOk turned true after the row was read, the post fails with StaleRowError, which
    // save() turns into a refusal.
    editor.setWriteCondition(QStringLiteral("BaixaOk = ?"), {false});
    editor.open();
}

void startNew(Dataset& editor, const QDate& today, const CashPeriod& period) {
    if (editor.isEditing())
        editor.cancel();
    editor.setFilter(QStringLiteral("Cod = ?"), {0});
    editor.open();
    editor.append();
    // A date outside the open month would be refused by checkSave.
    editor.setValue(QStringLiteral("Data"), period.clamp(today));
    editor.setValue(QStringLiteral("Utilizado"), false);
    editor.setValue(QStringLiteral("BaixaOk"), false);
    // Zero means not chosen: such a receipt can be saved, but checkPosting refuses it.
    for (const char* f : {"CdCongreg", "CdDepart", "CdDesp1", "CdDesp2"})
        editor.setValue(QString::fromLatin1(f), 0);
}

void checkSave(const Dataset& editor, const CashPeriod& period) {
    if (!inside(period, editor.value(QStringLiteral("Data")).toDate()))
        throw RuleError(QStringLiteral("Data Inválida - Fora do Período!"), QStringLiteral("Data"));
    const Money value = Money::fromDouble(editor.asDouble(QStringLiteral("Valor")));
    if (value <= Money())
        throw RuleError(QStringLiteral("Valor tem que ser maior que zero!"),
                        QStringLiteral("Valor"));
    value.checkRange(QStringLiteral("O campo Valor"), QStringLiteral("Valor"));
}

int save(Dataset& editor) {
    editor.setValue(QStringLiteral("Utilizado"), true);
    try {
        editor.post();
    } catch (const StaleRowError&) {
        throw RuleError(alreadySettledText());
    }
    // Read after the post, since a new row has no Cod before it.
    return editor.value(QStringLiteral("Cod")).toInt();
}

void checkPosting(Database& db, int number, const CashPeriod& period) {
    const ReceiptRow r = readReceipt(db, number);
    // Tested first, because cancelling clears the classification and a cancelled receipt would
    // otherwise be refused for an empty Congregação.
    if (r.settled)
        throw RuleError(alreadySettledText());
    if (!inside(period, r.date))
        throw RuleError(QStringLiteral("Data Inválida - Fora do Período! - Atualize!"));
    if (r.congregation == 0)
        throw RuleError(QStringLiteral("Preencha Campo Congregação!"), QStringLiteral("CdCongreg"));
    if (r.department == 0)
        throw RuleError(QStringLiteral("Preencha Campo Departamento!"), QStringLiteral("CdDepart"));
    if (r.group == 0)
        throw RuleError(QStringLiteral("Preencha Campo Despesa Geral!"), QStringLiteral("CdDesp1"));
    if (r.item == 0)
        throw RuleError(QStringLiteral("Preencha Campo Sub Despesa!"), QStringLiteral("CdDesp2"));
    if (r.history.trimmed().isEmpty())
        throw RuleError(QStringLiteral("Preencha Campo Histórico!"), QStringLiteral("Histor"));
}

int post(Database& db, int number, const CashPeriod& period) {
    checkPosting(db, number, period);
    const ReceiptRow r = readReceipt(db, number);
    PostingSource source;
    source.table = QStringLiteral("ReciboPgto");
    source.key = number;
    source.set = {{QStringLiteral("BaixaOk"), true}};
    source.stillOpen = {kNotSettled.condition, kNotSettled.params, alreadySettledText()};
    // The cash book takes the amount the receipt prints: to the cent.
    const CashEntry debit = CashEntry::debit(r.date, r.value.roundedToCents(),
                                             {{QStringLiteral("CdCongreg"), r.congregation},
                                              {QStringLiteral("CdDepart"), r.department},
                                              {QStringLiteral("CdDesp1"), r.group},
                                              {QStringLiteral("CdDesp2"), r.item},
                                              {QStringLiteral("Doc"), QString::number(number)},
                                              {QStringLiteral("Historico"), r.history},
                                              {QStringLiteral("Obs"), r.obs}});
    return cashposting::post(db, period, debit, source).entryCod;
}

void checkCancel(Database& db, int number, const CashPeriod& period) {
    const ReceiptRow r = readReceipt(db, number);
    // The month is tested first, so a receipt both outside it and settled gives
    // cancelRefusedText().
    if (!inside(period, r.date))
        throw RuleError(cancelRefusedText());
    if (r.settled)
        throw RuleError(isCancelled(r) ? alreadyCancelledText() : postedCancelText());
}

void cancel(Database& db, int number, const CashPeriod& period) {
    checkCancel(db, number, period);
    const QString text = cancelledText();
    // Written only while the receipt is still open: one posted a moment ago
    // at another workstation keeps its figures.
    const int changed = db.execAffected(
        QStringLiteral("UPDATE ReciboPgto SET Valor = ?, Descric = ?, Histor = ?, Obs = ?, "
                       "CdCongreg = 0, CdDepart = 0, CdDesp1 = 0, CdDesp2 = 0, BaixaOk = ? "
                       "WHERE Cod = ? AND BaixaOk = ?"),
        {db.dialect().currencyToDb(Money()), text, text, text, true, number, false});
    if (changed != 1)
        throw RuleError(alreadySettledText());
}

}  // namespace receipts
