#pragma once

#include "bank/bank_check.h"
#include "bank/bank_period.h"
#include "data/database.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QDate>
#include <QTest>

#include <memory>

// Fails the test with what does not add up in the bank books of `db`.
#define VERIFY_BANK(db)                                                               \
    do {                                                                              \
        const QStringList problems_ = checkBank(db);                                  \
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n')))); \
    } while (false)

// A church with two banks, one account opened in March 2024 with an
// opening balance of 10,00 carried from February, histories for credits and
// debits (and one offered nowhere), and the church's settings. "Today" is
// 15 March 2024.
namespace banktest {

// Numbers the months from January 2000, which is 1: March 2024 is 24 * 12 + 3 = 291.
inline int periodOf(int year, int month) {
    return (year - 2000) * 12 + month;
}

class Church {
public:
    ~Church() { close(); }
    TTab& open(const QDate& today = QDate(2024, 3, 15)) {
        close();
        tab_ = std::make_unique<TTab>(tdb_.open());
        today_ = today;
        tab_->today = [this] { return today_; };
        seed();
        tab_->TbZelvara->refresh();
        return *tab_;
    }
    void close() { tab_.reset(); }
    TTab& tab() { return *tab_; }
    Database& db() { return tab_->db(); }
    TestDatabase& testDb() { return tdb_; }
    void setToday(const QDate& day) { today_ = day; }

    // Returns the new row's key, so the table must have a Cod column.
    int insert(const QString& sql, const QVariantList& params) {
        return db().insertReturning(sql, params, QStringLiteral("Cod")).toInt();
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params);
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return value(sql, params).toInt();
    }

    // An account with its first bank period in `periodo`, opening at `opening`.
    int addAccount(const QString& name, int periodo, double opening = 0) {
        // The start date reverses periodOf: for 291, 290 / 12 = 24 gives 2024 and 290 % 12 + 1 = 3
        // gives March. Taking 1 off first keeps December, such as 300, in its own year.
        const int account = insert(
            QStringLiteral("INSERT INTO BanAgen (CdBanco, Agencia, Conta, Nome, InicioAtividade, "
                           "Abertura, Ativo) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {bank1, QStringLiteral("0123-4"), QStringLiteral("45678-9"), name,
             QDate(2000 + (periodo - 1) / 12, (periodo - 1) % 12 + 1, 1), true, true});
        insert(QStringLiteral("INSERT INTO BanFech (CdAdmConta, CdPeriodo, CdMes, SaldoIni, Ok) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {account, periodo, (periodo - 1) % 12 + 1, opening, false});
        return account;
    }
    int addMovement(int account, const QDate& day, double credit, double debit, bool closed = false,
                    const QString& obs = QString()) {
        // A credit other than 0 decides the kind, and debit is then ignored. Passing 0 and 30
        // stores Credito NULL, Debito 30 and Cred false.
        const bool isCredit = credit != 0;
        return insert(
            QStringLiteral("INSERT INTO BanMov (CdAdmConta, Data, CdHistorico, Doc, Obs, Credito, "
                           "Debito, Cred, Baixa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {account, day, isCredit ? creditHistory : debitHistory, QStringLiteral("D1"),
             obs.isEmpty() ? QStringLiteral("obs") : obs, isCredit ? QVariant(credit) : QVariant(),
             isCredit ? QVariant() : QVariant(debit), isCredit, closed});
    }
    // The result is dereferenced unchecked, so the account must have an open period.
    BankPeriod openPeriod(int account) { return *BankPeriods::open(db(), account); }

    // Makes every `event` ("INSERT", "UPDATE OF SaldoFim") on `table` fail
    // inside the transaction that does it, as a full disk or a lost server
    // would midway.
    void failOn(const QString& table, const QString& event) {
        // The trigger is named after the table, so a table can be given only one in the same
        // database. It fires per row: an UPDATE that matches no row still succeeds.
        if (db().engine() == Engine::SQLite) {
            db().exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON %1 "
                                     "BEGIN SELECT RAISE(ABORT, 'falha forçada'); END")
                          .arg(table, event));
        } else {
            // PostgreSQL triggers run a function, which therefore has to exist before the trigger
            // is created.
            db().exec(QStringLiteral("CREATE FUNCTION fail_%1() RETURNS trigger AS $$ BEGIN "
                                     "RAISE EXCEPTION 'falha forçada'; END $$ LANGUAGE plpgsql")
                          .arg(table));
            db().exec(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %2 ON %1 "
                                     "FOR EACH ROW EXECUTE FUNCTION fail_%1()")
                          .arg(table, event));
        }
    }

    // These keys stay 0 until open has run the seed.
    int bank1 = 0, bank2 = 0;
    int mainAccount = 0;
    int creditHistory = 0, debitHistory = 0, bothHistory = 0, nowhereHistory = 0;
    const int march = periodOf(2024, 3);

private:
    void seed() {
        // The row with Cod 1 is updated, not inserted, so the new database must already contain
        // it.
        db().exec(
            QStringLiteral("UPDATE Zelvara SET Igreja = ?, Endereco = ?, Bairro = ?, "
                           "Cidade = ?, UF = ?, Fone = ?, CNPJ = ? WHERE Cod = 1"),
            {QStringLiteral("Igreja Evangélica Esperança"), QStringLiteral("Rua das Flores, 100"),
             QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("SP"),
             QStringLiteral("(19) 3232-1010"), QStringLiteral("12345678000190")});
        bank1 = insert(QStringLiteral("INSERT INTO BanNome (Banco) VALUES (?)"),
                       {QStringLiteral("Banco do Brasil")});
        bank2 = insert(QStringLiteral("INSERT INTO BanNome (Banco) VALUES (?)"),
                       {QStringLiteral("Caixa Econômica")});
        const auto history = [this](const QString& name, bool cred, bool deb) {
            return insert(
                QStringLiteral("INSERT INTO BanHist (Historico, Cred, Deb) VALUES (?, ?, ?)"),
                {name, cred, deb});
        };
        creditHistory = history(QStringLiteral("Depósito"), true, false);
        debitHistory = history(QStringLiteral("Tarifa"), false, true);
        bothHistory = history(QStringLiteral("Transferência"), true, true);
        nowhereHistory = history(QStringLiteral("Antigo"), false, false);
        // Comes after the banks, because addAccount stores bank1 in the account.
        mainAccount = addAccount(QStringLiteral("Conta Movimento"), march, 10.0);
    }

    // Declared before tab_ and therefore destroyed after it, so the database outlasts the TTab
    // that uses it.
    TestDatabase tdb_;
    std::unique_ptr<TTab> tab_;
    QDate today_;
};

}  // namespace banktest
