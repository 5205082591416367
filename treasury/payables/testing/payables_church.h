#pragma once

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// A small church for the payables and receipts tests, built in code: March
// 2024 open in the cash book ("today" the 15th), two departments with their
// balance rows, two congregations, an expense group with an active and an
// inactive item and a second group, a form of payment and the church's
// settings.
namespace paytest {

class Church {
public:
    static constexpr int kYear = 2024;
    static constexpr int kMonth = 3;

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

    // An open payable of supplier `supplier`, due on `due`.
    int addPayable(const QString& supplier, double amount, const QDate& due,
                   const QVariant& paidOk = false, const QDate& paidOn = QDate()) {
        return insert(
            QStringLiteral(
                "INSERT INTO Pgto (Doc, Fornecedor, CdDesp1, CdDesp2, CdDepartamento, "
                "CdForPgto, CdCongreg, DataReg, DataVcto, DataPgto, Parcela, Valor, "
                "Total, Obs, PgtoOk) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("NF%1").arg(int(amount)), supplier, expenseGroup, expenseItem, deptA,
             formOfPayment, congregation1, QDate(2024, 3, 1), due,
             paidOn.isValid() ? QVariant(paidOn) : QVariant(QMetaType(QMetaType::QDate)),
             QStringLiteral("1/1"), amount, amount, QStringLiteral("obs"), paidOk});
    }
    // A receipt issued (saved) on `day`.
    int addReceipt(double amount, const QDate& day, const QString& payee, bool complete = true) {
        return insert(
            QStringLiteral("INSERT INTO ReciboPgto (Data, Valor, Descric, Favorecido, Endereco, "
                           "Bairro, Cidade, Doc, CdCongreg, CdDepart, CdDesp1, CdDesp2, Histor, "
                           "Obs, Utilizado, BaixaOk) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {day, amount, QStringLiteral("Serviço de pintura do salão"), payee,
             QStringLiteral("Rua Ipê, 12"), QStringLiteral("Vila Nova"), QStringLiteral("Sumaré"),
             QStringLiteral("123.456.789-09"), complete ? congregation1 : 0, deptA, expenseGroup,
             expenseItem, QStringLiteral("Pintura"), QStringLiteral("obs"), true, false});
    }

    int deptA = 0, deptB = 0;
    int congregation1 = 0, congregation2 = 0;
    int expenseGroup = 0, otherGroup = 0;
    int expenseItem = 0, inactiveItem = 0, otherItem = 0;
    int formOfPayment = 0;
    int periodo = (kYear - 2000) * 12 + kMonth;

private:
    void seed() {
        db().exec(
            QStringLiteral("UPDATE Zelvara SET Igreja = ?, Endereco = ?, Bairro = ?, "
                           "Cidade = ?, UF = ?, Fone = ?, CNPJ = ? WHERE Cod = 1"),
            {QStringLiteral("Igreja Evangélica Esperança"), QStringLiteral("Rua das Flores, 100"),
             QStringLiteral("Centro"), QStringLiteral("Campinas"), QStringLiteral("SP"),
             QStringLiteral("(19) 3232-1010"), QStringLiteral("12345678000190")});
        tab_->TbZelvara->refresh();
        const auto named = [this](const QString& table, const QString& name) {
            return insert(QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)").arg(table),
                          {name, true});
        };
        deptA = named(QStringLiteral("Depart"), QStringLiteral("Tesouraria Geral"));
        deptB = named(QStringLiteral("Depart"), QStringLiteral("Missões"));
        congregation1 = named(QStringLiteral("Congreg"), QStringLiteral("Sede"));
        congregation2 = named(QStringLiteral("Congreg"), QStringLiteral("Jardim Aurora"));
        expenseGroup = named(QStringLiteral("Desp1"), QStringLiteral("Manutenção"));
        otherGroup = named(QStringLiteral("Desp1"), QStringLiteral("Água e Luz"));
        const auto item = [this](int group, const QString& name, bool active) {
            return insert(
                QStringLiteral("INSERT INTO Desp2 (CdDesp1, Nome, Ativo) VALUES (?, ?, ?)"),
                {group, name, active});
        };
        expenseItem = item(expenseGroup, QStringLiteral("Pintura"), true);
        inactiveItem = item(expenseGroup, QStringLiteral("Telhado"), false);
        otherItem = item(otherGroup, QStringLiteral("Conta de Luz"), true);
        formOfPayment = insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                               {QStringLiteral("Boleto")});
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                                 "VALUES (?, ?, ?, ?)"),
                  {periodo, kMonth, 1000.0, false});
        for (int d : {deptA, deptB})
            db().exec(
                QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                               "Entradas, Saidas, TransCred, TransDebi) "
                               "VALUES (?, ?, ?, ?, 0, 0, 0, 0)"),
                {periodo, kMonth, d, 500.0});
    }

    TestDatabase tdb_;
    std::unique_ptr<TTab> tab_;
    QDate today_;
};

}  // namespace paytest
