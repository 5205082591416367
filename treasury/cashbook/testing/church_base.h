#pragma once

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QDate>
#include <QTest>

#include <memory>

// What every small treasury church of the tests has: a fresh database with
// March 2024 open in the cash book ("today" the 15th unless told), the
// church's settings and the helpers that read and write its rows. Each church
// seeds its own registers in seed().
namespace treasurytest {

inline int periodOf(int year, int month) {
    return (year - 2000) * 12 + month;
}

class ChurchBase {
public:
    static constexpr int kYear = 2024;
    static constexpr int kMonth = 3;

    virtual ~ChurchBase() = default;

    TTab& open(const QDate& today = QDate(2024, 3, 15)) {
        tab_.reset();
        tab_ = std::make_unique<TTab>(tdb_.open());
        today_ = today;
        tab_->today = [this] { return today_; };
        seed();
        tab_->TbCaixaFech->refresh();
        return *tab_;
    }
    void close() { tab_.reset(); }

    TTab& tab() { return *tab_; }
    Database& db() { return tab_->db(); }
    TestDatabase& testDb() { return tdb_; }
    void setToday(const QDate& day) { today_ = day; }
    QDate today() const { return today_; }
    CashPeriod period() { return *currentOpenPeriod(*tab_); }

    int insert(const QString& sql, const QVariantList& params) {
        return db().insertReturning(sql, params, QStringLiteral("Cod")).toInt();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params);
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toInt();
    }
    QDate date(const QString& sql, const QVariantList& params = {}) {
        return Dialect::fromDb(value(sql, params), ColType::Date).toDate();
    }

    int periodo = periodOf(kYear, kMonth);

protected:
    virtual void seed() = 0;

    void seedSettings() {
        db().exec(
            QStringLiteral("UPDATE Zelvara SET Igreja = ?, Endereco = ?, Bairro = ?, "
                           "Cidade = ?, UF = ?, Fone = ?, CNPJ = ? WHERE Cod = 1"),
            {QStringLiteral("Igreja Evangélica Esperança"), QStringLiteral("Rua das Flores, 100"),
             QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("SP"),
             QStringLiteral("(19) 3232-1010"), QStringLiteral("12345678000190")});
    }
    // A row of a register that has only a name and the active flag.
    int named(const QString& table, const QString& name, bool active = true) {
        return insert(QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)").arg(table),
                      {name, active});
    }
    int addExpenseItem(int group, const QString& name, bool active = true) {
        return insert(QStringLiteral("INSERT INTO Desp2 (CdDesp1, Nome, Ativo) VALUES (?, ?, ?)"),
                      {group, name, active});
    }
    // The open month: the cash book's opening balance and each department's.
    void openMonth(double cashOpening, const QList<std::pair<int, double>>& departments) {
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                                 "VALUES (?, ?, ?, ?)"),
                  {periodo, kMonth, cashOpening, false});
        for (const auto& [department, opening] : departments)
            db().exec(
                QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                               "Entradas, Saidas, TransCred, TransDebi) "
                               "VALUES (?, ?, ?, ?, 0, 0, 0, 0)"),
                {periodo, kMonth, department, opening});
    }

private:
    TestDatabase tdb_;
    std::unique_ptr<TTab> tab_;
    QDate today_;
};

}  // namespace treasurytest
