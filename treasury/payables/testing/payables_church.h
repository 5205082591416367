#pragma once

#include "cashbook/testing/church_base.h"

#include <QDate>

// A small church for the payables and receipts tests, built in code: March
// 2024 open in the cash book ("today" the 15th), two departments with their
// balance rows, two congregations, an expense group with an active and an
// inactive item and a second group, a form of payment and the church's
// settings.
namespace paytest {

class Church : public treasurytest::ChurchBase {
public:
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
            {day, db().dialect().currencyToDb(Money::fromDouble(amount)),
             QStringLiteral("Serviço de pintura do salão"), payee, QStringLiteral("Rua Ipê, 12"),
             QStringLiteral("Vila Nova"), QStringLiteral("Sumaré"),
             QStringLiteral("123.456.789-09"), complete ? congregation1 : 0, deptA, expenseGroup,
             expenseItem, QStringLiteral("Pintura"), QStringLiteral("obs"), true, false});
    }

    int deptA = 0, deptB = 0;
    int congregation1 = 0, congregation2 = 0;
    int expenseGroup = 0, otherGroup = 0;
    int expenseItem = 0, inactiveItem = 0, otherItem = 0;
    int formOfPayment = 0;

protected:
    void seed() override {
        seedSettings();
        tab().TbZelvara->refresh();
        deptA = named(QStringLiteral("Depart"), QStringLiteral("Tesouraria Geral"));
        deptB = named(QStringLiteral("Depart"), QStringLiteral("Missões"));
        congregation1 = named(QStringLiteral("Congreg"), QStringLiteral("Sede"));
        congregation2 = named(QStringLiteral("Congreg"), QStringLiteral("Jardim Aurora"));
        expenseGroup = named(QStringLiteral("Desp1"), QStringLiteral("Manutenção"));
        otherGroup = named(QStringLiteral("Desp1"), QStringLiteral("Água e Luz"));
        expenseItem = addExpenseItem(expenseGroup, QStringLiteral("Pintura"));
        inactiveItem = addExpenseItem(expenseGroup, QStringLiteral("Telhado"), false);
        otherItem = addExpenseItem(otherGroup, QStringLiteral("Conta de Luz"));
        formOfPayment = insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                               {QStringLiteral("Boleto")});
        openMonth(1000.0, {{deptA, 500.0}, {deptB, 500.0}});
    }
};

}  // namespace paytest
