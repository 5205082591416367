#include "payables/payable_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "query/series.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

Q_LOGGING_CATEGORY(lcPayablesSql, "zv.sql")

bool chosen(const QVariant& code) {
    // Null, 0 and text that is not a number all count as nothing chosen, since toInt gives 0 for
    // such text.
    return !code.isNull() && code.toInt() != 0;
}

// Throws at the first failed condition, so the order of the calls decides which message the user
// sees when several fields are missing.
void require(bool ok, const char* message, const char* field) {
    if (!ok)
        throw RuleError(QString::fromUtf8(message), QString::fromLatin1(field));
}

// Checks 1 to 7, the same on both entry screens.
void checkClassification(const PayableEntry& e) {
    require(chosen(e.congregation), "Escolha uma Congregação!", "CdCongreg");
    require(!e.doc.trimmed().isEmpty(), "Entre com o número do Documento!", "Doc");
    require(!e.supplier.trimmed().isEmpty(), "Entre com Fornecedor!", "Fornecedor");
    require(chosen(e.department), "Escolha um departamento!", "CdDepartamento");
    require(chosen(e.expenseGroup), "Escolha um Despesa Geral!", "CdDesp1");
    require(chosen(e.expenseItem), "Escolha um Sub Despesa!", "CdDesp2");
    require(chosen(e.formOfPayment), "Entre com a Forma de Pagamento!", "CdForPgto");
}

// Brings a code to a plain integer for the INSERT, with 0 instead of null when nothing is chosen.
QVariant code(const QVariant& v) {
    return chosen(v) ? QVariant(v.toInt()) : QVariant(0);
}

// One insert prepared once and run for each row of a long series: preparing
// the statement again for every instalment costs more than writing it. A row
// the engine refuses is handed to the data layer as it is, so the user gets
// the layer's own message and the transaction is spoilt as after any failure.
class PreparedInsert {
public:
    // The statement runs on the raw connection handle, so a read-only database is refused here,
    // before anything is prepared. A failed prepare does not throw: run then sends each row
    // through the data layer instead.
    PreparedInsert(Database& db, const QString& sql) : db_(db), sql_(sql), query_(db.handle()) {
        if (db.isReadOnly())
            throw DbError(Database::readOnlyMessage());
        prepared_ = query_.prepare(sql);
    }
    // The new row's key (the statement's RETURNING column).
    QVariant run(const QVariantList& values) {
        if (prepared_) {
            for (int i = 0; i < values.size(); ++i)
                query_.bindValue(i, db_.dialect().toDb(values.at(i)));
            // RETURNING makes the INSERT yield a row, so next must succeed before the key can be
            // read.
            if (query_.exec() && query_.next()) {
                const QVariant key = query_.value(0);
                query_.finish();  // done with the statement until its next row
                return key;
            }
        }
        // The engine's own reason, before the layer reports the row again (on
        // PostgreSQL the retry only hears that the transaction is spoilt).
        if (prepared_)
            qCWarning(lcPayablesSql).noquote()
                << "failed:" << sql_ << "--" << query_.lastError().text();
        query_.finish();
        QSqlQuery again = db_.exec(sql_, values);
        return again.next() ? again.value(0) : QVariant();
    }

private:
    Database& db_;
    QString sql_;
    QSqlQuery query_;
    bool prepared_ = false;
};

}  // namespace

namespace payables {

void checkEntry(const PayableEntry& e) {
    checkClassification(e);
    require(e.registered.isValid(), "Entre com a Data de Registro!", "DataReg");
    require(e.due.isValid(), "Entre com a Data do Vencimento!", "DataVcto");
    // Zero and negative values are both refused, so the sign change in beforeWrite matters only
    // for rows posted without this check.
    require(e.value > Money(), "Entre com o Valor!", "Valor");
}

// Differs from checkEntry only in the due date's message, which speaks of the first due date.
void checkSeriesEntry(const PayableEntry& e) {
    checkClassification(e);
    require(e.registered.isValid(), "Entre com a Data de Registro!", "DataReg");
    require(e.due.isValid(), "Entre com a Data do 1º Vencimento!", "DataVcto");
    require(e.value > Money(), "Entre com o Valor!", "Valor");
}

PayableEntry entryOf(const Dataset& p) {
    PayableEntry e;
    e.congregation = p.value(QStringLiteral("CdCongreg"));
    e.department = p.value(QStringLiteral("CdDepartamento"));
    e.expenseGroup = p.value(QStringLiteral("CdDesp1"));
    e.expenseItem = p.value(QStringLiteral("CdDesp2"));
    e.formOfPayment = p.value(QStringLiteral("CdForPgto"));
    e.doc = p.text(QStringLiteral("Doc"));
    e.supplier = p.text(QStringLiteral("Fornecedor"));
    e.obs = p.text(QStringLiteral("Obs"));
    e.registered = p.value(QStringLiteral("DataReg")).toDate();
    e.due = p.value(QStringLiteral("DataVcto")).toDate();
    e.value = Money::fromDouble(p.asDouble(QStringLiteral("Valor")));
    return e;
}

void beforeWrite(Dataset& p) {
    const QDate registered = p.value(QStringLiteral("DataReg")).toDate();
    const QDate due = p.value(QStringLiteral("DataVcto")).toDate();
    // Equal dates pass, and a missing date skips the comparison. The throw comes before any field
    // is set, so a refused row keeps its values.
    if (registered.isValid() && due.isValid() && due < registered)
        throw RuleError(QStringLiteral("Data de registro > que data do vencimento !"),
                        QStringLiteral("DataVcto"));
    const Money value = Money::fromDouble(p.asDouble(QStringLiteral("Valor")));
    const Money positive = value < Money() ? -value : value;
    p.setValue(QStringLiteral("Valor"), positive.toDouble());
    // Total follows the value on each write: a Valor of -50 is stored as 50 in both fields,
    // without interest or discount.
    p.setValue(QStringLiteral("Total"), positive.toDouble());
}

void remove(Dataset& p) {
    if (!p.isEditing())
        p.edit();
    // Both dates get the same day, so the row also meets the rule in beforeWrite that the due date
    // may not precede the registration.
    const QDate never(2100, 12, 31);
    for (const char* f : {"Doc", "Fornecedor"})
        p.setValue(QString::fromLatin1(f), QStringLiteral("0"));
    for (const char* f : {"CdDesp1", "CdDesp2", "CdDepartamento", "CdForPgto", "CdCongreg"})
        p.setValue(QString::fromLatin1(f), 0);
    for (const char* f : {"Valor", "Juros", "Total"})
        p.setValue(QString::fromLatin1(f), 0.0);
    p.setValue(QStringLiteral("DataReg"), never);
    p.setValue(QStringLiteral("DataVcto"), never);
    // A null PgtoOk matches neither = true nor = false in SQL, which is what takes the row out of
    // openTotal and openCount.
    for (const char* f : {"Parcela", "Desconto", "DataPgto", "PgtoOk", "Obs"})
        p.setValue(QString::fromLatin1(f), QVariant());
    p.post();
}

Money openTotal(Database& db) {
    const QVariant sum = db.scalar(
        QStringLiteral("SELECT %1 FROM Pgto WHERE PgtoOk = ?")
            .arg(db.dialect().sumUnits(
                QStringLiteral("(COALESCE(Valor, 0) + COALESCE(Juros, 0) - COALESCE(Desconto, 0))"),
                ColType::Double)),
        {false});
    return Dialect::unitsOf(sum, QStringLiteral("O total em aberto"));
}

int openCount(Database& db) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pgto WHERE PgtoOk = ?"), {false}).toInt();
}

QDate seriesDue(const QDate& first, int k) {
    return monthSeriesDate(first, k);
}

QList<int> writeSeries(Database& db, const PayableEntry& e, int count) {
    checkSeriesEntry(e);
    if (count < 1)
        throw RuleError(QStringLiteral("Entre com o número de Parcelas!"),
                        QStringLiteral("Parcelas"));
    Dialect::checkStoredDate(e.registered, QStringLiteral("Data"));
    Dialect::checkStoredDate(e.due, QStringLiteral("Vencimento"));
    Dialect::checkStoredDate(seriesDue(e.due, count - 1), QStringLiteral("Último vencimento"));
    const QString sql = QStringLiteral(
        "INSERT INTO Pgto (Doc, Fornecedor, Obs, CdDepartamento, CdDesp1, CdDesp2, CdForPgto, "
        "CdCongreg, Parcela, DataReg, DataVcto, Valor, Total, PgtoOk) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING Cod");
    const double value = e.value.toDouble();
    QList<int> codes;
    Transaction t(db);
    {
        PreparedInsert insert(db, sql);
        for (int k = 0; k < count; ++k)
            codes << insert
                         .run({e.doc, e.supplier, e.obs, code(e.department), code(e.expenseGroup),
                               code(e.expenseItem), code(e.formOfPayment), code(e.congregation),
                               QStringLiteral("%1/%2").arg(k + 1).arg(count), e.registered,
                               seriesDue(e.due, k), value, value, false})
                         .toInt();
    }
    t.commit();
    return codes;
}

QString seriesWrittenText(int count) {
    return QStringLiteral("%1 Parcelas lançadas com sucesso!").arg(count);
}

}  // namespace payables
