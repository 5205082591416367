#include "cashbook/open_period.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "database/tab.h"
#include "ui/formats.h"

#include <QSqlQuery>

namespace {

// The days come from the calendar table, so they are right even while the
// calendar's shared object is closed.
std::optional<OpenPeriod> periodFrom(Database& db, const QVariant& caixaFechCod) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT c.Cod, c.CdPeriodo, c.SaldoIni, p.CdMes, "
                                         "p.DataIni, p.DataFim FROM CaixaFech c "
                                         "JOIN Periodo p ON p.Cod = c.CdPeriodo WHERE c.Cod = ?"),
                          {caixaFechCod});
    if (!q.next())
        return std::nullopt;
    OpenPeriod p;
    p.caixaFechCod = q.value(0).toInt();
    p.periodo = q.value(1).toInt();
    p.opening = Money::fromDouble(q.value(2).toDouble());
    p.month = q.value(3).toInt();
    p.first = Dialect::fromDb(q.value(4), ColType::Date).toDate();
    p.last = Dialect::fromDb(q.value(5), ColType::Date).toDate();
    if (!p.first.isValid() || !p.last.isValid())
        return std::nullopt;
    return p;
}

}  // namespace

QDate OpenPeriod::clamp(const QDate& day) const {
    if (day < first)
        return first;
    if (day > last)
        return last;
    return day;
}

QString OpenPeriod::monthRef() const {
    return formats::monthRef(first);
}

QString OpenPeriod::describe() const {
    return formats::date(first) + QStringLiteral(" a ") + formats::date(last);
}

QString monthClosedElsewhereText() {
    return QStringLiteral(
        "Este mês foi fechado em outra estação. Feche a tela e abra-a novamente para lançar no "
        "período aberto.");
}

void holdOpenPeriod(Database& db, const OpenPeriod& period) {
    const QString hold =
        db.engine() == Engine::PostgreSQL ? QStringLiteral(" FOR SHARE") : QString();
    if (!db.scalar(QStringLiteral("SELECT Cod FROM CaixaFech WHERE Cod = ? AND Ok = ?") + hold,
                   {period.caixaFechCod, false})
             .isValid())
        throw RuleError(monthClosedElsewhereText());
}

std::optional<OpenPeriod> currentOpenPeriod(TTab& tab) {
    Dataset* open = tab.TbCaixaFech;
    if (!open->isOpen())
        open->open();
    if (open->isEmpty())
        return std::nullopt;
    return periodFrom(tab.db(), open->value(QStringLiteral("Cod")));
}

std::optional<OpenPeriod> earliestOpenPeriod(Database& db) {
    const QVariant cod =
        db.scalar(QStringLiteral("SELECT MIN(Cod) FROM CaixaFech WHERE Ok = ?"), {false});
    if (cod.isNull())
        return std::nullopt;
    return periodFrom(db, cod);
}
