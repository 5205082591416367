#pragma once

#include "cashbook/confirmation.h"
#include "cashbook/open_period.h"
#include "closing/testing/verify_books.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/money.h"
#include "database/cash_period.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

#include <functional>
#include <latch>
#include <optional>
#include <thread>

// A small cash book written with plain SQL, the way the other screens leave
// it: departments, the first open period, credits and debits waiting or
// confirmed, and the cash book's confirmation of the open period.
class Book {
public:
    explicit Book(Database& db) : db_(db) {}

    static int period(int year, int month) { return (year - 2000) * 12 + month; }
    QDate firstDay(int cdPeriodo) const { return day(QStringLiteral("DataIni"), cdPeriodo); }
    QDate lastDay(int cdPeriodo) const { return day(QStringLiteral("DataFim"), cdPeriodo); }

    int department(const QString& name, bool active = true) {
        return db_
            .insertReturning(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                             {name, active}, QStringLiteral("Cod"))
            .toInt();
    }

    // The cash book started in `cdPeriodo`: its open row, and one balance row
    // per department with the opening balances given.
    void start(int cdPeriodo, double saldoIni, const QList<QPair<int, double>>& departments) {
        const int mes =
            db_.scalar(QStringLiteral("SELECT CdMes FROM Periodo WHERE Cod = ?"), {cdPeriodo})
                .toInt();
        db_.exec(QStringLiteral(
                     "INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) VALUES (?, ?, ?, ?)"),
                 {cdPeriodo, mes, saldoIni, false});
        for (const auto& [dept, balance] : departments)
            db_.exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, "
                                    "SaldoIni, Entradas, Saidas, TransCred, TransDebi) "
                                    "VALUES (?, ?, ?, ?, 0, 0, 0, 0)"),
                     {cdPeriodo, mes, dept, balance});
    }

    int credit(const QDate& date, int dept, double amount, bool confirmed = false) {
        return db_
            .insertReturning(
                QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                               "CdCongreg, CdMinisterio, Credito, Baixa, MesRef, CdMes) "
                               "VALUES (?, 1, 1, ?, 1, 1, ?, ?, ?, ?)"),
                {date, dept, amount, confirmed, date.toString(QStringLiteral("MM/yyyy")),
                 date.month()},
                QStringLiteral("Cod"))
            .toInt();
    }

    int debit(const QDate& date, int dept, double amount, bool confirmed = false) {
        return db_
            .insertReturning(
                QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                               "Data, Historico, Debito, Baixa, MesRef) "
                               "VALUES (?, 1, 1, 1, ?, ?, ?, ?, ?)"),
                {dept, date, QStringLiteral("Despesa"), amount, confirmed,
                 date.toString(QStringLiteral("MM/yyyy"))},
                QStringLiteral("Cod"))
            .toInt();
    }

    // "Confirmar Lançamentos" of the credit and the debit screens, through
    // the cash book's own rule: every waiting entry dated in the open period
    // is added to its department's row of that period and marked confirmed.
    void confirm() {
        const std::optional<CashPeriod> p = earliestOpenPeriod(db_);
        QVERIFY(p.has_value());
        confirmation::confirm(db_, creditBook(), *p);
        confirmation::confirm(db_, debitBook(), *p);
    }

    Money money(const QString& sql, const QVariantList& params = {}) {
        return Money::fromDouble(db_.scalar(sql, params).toDouble());
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db_.scalar(sql, params).toInt();
    }

    // Every row of the month's tables, amounts in fixed point and an empty
    // amount as 0, so that two states of the books compare as text.
    QString dump() {
        return dumpTable(QStringLiteral("SELECT Cod, CdPeriodo, CdMes, SaldoIni, Creditos, "
                                        "Debitos, SaldoFim, Ok FROM CaixaFech ORDER BY Cod"),
                         {3, 4, 5, 6}) +
               dumpTable(QStringLiteral("SELECT Cod, CdPeriodo, CdMes, CdDepart, SaldoIni, "
                                        "Entradas, Saidas, TransCred, TransDebi FROM DepartSaldo "
                                        "ORDER BY Cod"),
                         {4, 5, 6, 7, 8}) +
               dumpTable(QStringLiteral("SELECT Cod, CdPeriodo, CdDepDebi, CdDepCred, Valor, Blz "
                                        "FROM DepartTrans ORDER BY Cod"),
                         {4}) +
               dumpTable(QStringLiteral("SELECT Cod, Baixa FROM Creditos ORDER BY Cod"), {}) +
               dumpTable(QStringLiteral("SELECT Cod, Baixa FROM Debitos ORDER BY Cod"), {});
    }

    QString dumpTable(const QString& sql, const QList<int>& amounts) {
        QString out;
        QSqlQuery q = db_.exec(sql);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (amounts.contains(i)
                              ? QString::number(Money::fromDouble(q.value(i).toDouble()).units())
                              : q.value(i).toString());
            out += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
        return out + QStringLiteral("--\n");
    }

    // Makes the engine refuse one kind of write from now on, as a full disk
    // or a lost connection would, to show that an action leaves nothing
    // half-done. `when` is a condition on NEW (or OLD for a delete).
    void failOn(const QString& table, const QString& event, const QString& when) {
        if (db_.engine() == Engine::SQLite) {
            db_.exec(QStringLiteral("CREATE TRIGGER zv_fail_%1 BEFORE %2 ON %1 WHEN %3 "
                                    "BEGIN SELECT RAISE(ABORT, 'falha simulada'); END")
                         .arg(table, event, when));
            return;
        }
        db_.exec(
            QStringLiteral("CREATE OR REPLACE FUNCTION zv_fail() RETURNS trigger AS $$ "
                           "BEGIN RAISE EXCEPTION 'falha simulada'; END $$ LANGUAGE plpgsql"));
        db_.exec(QStringLiteral("CREATE TRIGGER zv_fail_%1 BEFORE %2 ON %1 FOR EACH ROW "
                                "WHEN (%3) EXECUTE FUNCTION zv_fail()")
                     .arg(table, event, when));
    }

private:
    QDate day(const QString& column, int cdPeriodo) const {
        return Dialect::fromDb(
                   db_.scalar(QStringLiteral("SELECT %1 FROM Periodo WHERE Cod = ?").arg(column),
                              {cdPeriodo}),
                   ColType::Date)
            .toDate();
    }

    Database& db_;
};

// Runs the same action from two workstations at the same moment, each on
// its own connection and thread; returns what each one reported (empty when
// it went through).
inline QStringList atTheSameTime(const ConnectionSettings& settings,
                                 const std::function<void(Database&)>& action) {
    QStringList outcome(2);
    std::latch ready(2);
    const auto station = [&](int i) {
        Database db;
        bool opened = false;
        try {
            db.open(settings, false);
            opened = true;
        } catch (const DbError& e) {
            outcome[i] = QStringLiteral("DbError: ") + e.text();
        }
        ready.arrive_and_wait();
        if (!opened)
            return;
        try {
            action(db);
        } catch (const RuleError& e) {
            outcome[i] = e.message();
        } catch (const DbError& e) {
            outcome[i] = QStringLiteral("DbError: ") + e.text();
        }
    };
    std::thread a(station, 0);
    std::thread b(station, 1);
    a.join();
    b.join();
    return outcome;
}
