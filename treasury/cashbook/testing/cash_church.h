/*
 * Adds to ChurchBase the registers that cash-book tests refer to by their codes.
 * ChurchBase::open() makes the database and calls seed(), which fills the public code fields;
 * until then they are 0, so addCredit() and addDebit(), which take defaults from them, must come
 * after open(). A second open() seeds anew and replaces the codes, so none kept from before should
 * be reused. The helpers write and read rows by plain SQL, past any dataset.
 */
#pragma once

#include "cashbook/testing/church_base.h"

#include "data/money.h"

// The small church of the cash-book screen tests: two departments with their
// balance rows, two donors in two congregations and ministries, offerings (one
// inactive), a form of payment, expense groups and items (one inactive), and
// the church's settings.
namespace treasurytest {

class Church : public ChurchBase {
public:
    // A waiting (or confirmed) credit; donor 1, offering 1 and form 1 by default.
    int addCredit(int department, double amount, const QDate& day, bool confirmed = false) {
        // Several columns are derived from the arguments: 250.75 on 10 March 2024 gives MesRef
        // "03/2024", CdMes 3, Obs "obs 250.75" and Doc "D250". The cast drops the cents, so 250.10
        // and 250.75 share a Doc.
        return insert(
            QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                           "CdCongreg, CdMinisterio, Credito, Baixa, MesRef, CdForPagto, "
                           "CdMes, Obs, Doc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {day, donor1, offering, department, congregation1, ministry1, amount, confirmed,
             day.toString(QStringLiteral("MM/yyyy")), formOfPayment, day.month(),
             QStringLiteral("obs %1").arg(amount), QStringLiteral("D%1").arg(int(amount))});
    }
    int addDebit(int department, double amount, const QDate& day, bool confirmed = false,
                 int group = 0) {
        // Group 0 stands for expenseGroup1, since a default argument cannot name a member. Another
        // group changes CdDesp1 alone; CdDesp2 stays expenseItem1.
        return insert(
            QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                           "Doc, Data, Historico, Obs, Debito, Baixa, MesRef, CdForPagto) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {department, group ? group : expenseGroup1, expenseItem1, congregation1,
             QStringLiteral("N%1").arg(int(amount)), day,
             QStringLiteral("Pagamento %1").arg(amount), QStringLiteral("obs"), amount, confirmed,
             day.toString(QStringLiteral("MM/yyyy")), formOfPayment});
    }
    // A row that "Remover" left: no date, no amount, Baixa empty.
    int addFreeCredit() {
        // NULL matches neither value in Baixa IN (false, true), so sums like those of
        // summarizePeriod() pass this row by.
        return insert(
            QStringLiteral("INSERT INTO Creditos (CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Baixa) VALUES (0, 0, 0, 0, 0, NULL)"),
            {});
    }
    int addFreeDebit() {
        return insert(QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                                     "Baixa) VALUES (0, 0, 0, 0, NULL)"),
                      {});
    }

    // The column name goes into the SQL text because a placeholder can stand only for a value. The
    // row is that of periodo, (2024 - 2000) * 12 + 3 = 291; a NULL reads as zero.
    Money balance(const QString& column, int department) {
        return Money::fromDouble(
            value(QStringLiteral("SELECT %1 FROM DepartSaldo WHERE CdPeriodo = ? AND CdDepart = ?")
                      .arg(column),
                  {periodo, department})
                .toDouble());
    }
    // Returns the raw QVariant so that a caller can tell NULL, a free row, from false, a waiting
    // one; toBool() gives false for both.
    QVariant baixa(const QString& table, int cod) {
        return value(QStringLiteral("SELECT Baixa FROM %1 WHERE Cod = ?").arg(table), {cod});
    }

    int deptA = 0, deptB = 0;
    int donor1 = 0, donor2 = 0, inactiveDonor = 0;
    int congregation1 = 0, congregation2 = 0;
    int ministry1 = 0, ministry2 = 0;
    int offering = 0, offering2 = 0, inactiveOffering = 0;
    int formOfPayment = 0;
    int expenseGroup1 = 0, expenseGroup2 = 0;
    // otherGroupItem belongs to expenseGroup2, the other three to expenseGroup1.
    int expenseItem1 = 0, expenseItem2 = 0, inactiveItem = 0, otherGroupItem = 0;

protected:
    // Order matters: expense items need their group's code, and donors need those of a
    // congregation and a ministry. open() refreshes TbCaixaFech afterwards, which lets it see the
    // month added here.
    void seed() override {
        seedSettings();
        deptA = named(QStringLiteral("Depart"), QStringLiteral("Tesouraria Geral"));
        deptB = named(QStringLiteral("Depart"), QStringLiteral("Missões"));
        congregation1 = named(QStringLiteral("Congreg"), QStringLiteral("Sede"));
        congregation2 = named(QStringLiteral("Congreg"), QStringLiteral("Jardim Aurora"));
        ministry1 = named(QStringLiteral("Ministerio"), QStringLiteral("Louvor"));
        ministry2 = named(QStringLiteral("Ministerio"), QStringLiteral("Diaconia"));
        offering = named(QStringLiteral("Oferta"), QStringLiteral("Dízimo"));
        offering2 = named(QStringLiteral("Oferta"), QStringLiteral("Oferta Alçada"));
        inactiveOffering =
            named(QStringLiteral("Oferta"), QStringLiteral("Campanha Antiga"), false);
        expenseGroup1 = named(QStringLiteral("Desp1"), QStringLiteral("Manutenção"));
        expenseGroup2 = named(QStringLiteral("Desp1"), QStringLiteral("Água e Luz"));
        expenseItem1 = addExpenseItem(expenseGroup1, QStringLiteral("Pintura"));
        expenseItem2 = addExpenseItem(expenseGroup1, QStringLiteral("Elétrica"));
        inactiveItem = addExpenseItem(expenseGroup1, QStringLiteral("Telhado"), false);
        otherGroupItem = addExpenseItem(expenseGroup2, QStringLiteral("Conta de Luz"));
        formOfPayment = insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                               {QStringLiteral("Dinheiro")});
        const auto donor = [this](const QString& name, int congregation, int ministry,
                                  bool active) {
            return insert(
                QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, Ativo) "
                               "VALUES (?, ?, ?, ?)"),
                {name, congregation, ministry, active});
        };
        donor1 = donor(QStringLiteral("Ana Souza"), congregation1, ministry1, true);
        donor2 = donor(QStringLiteral("Bruno Lima"), congregation2, ministry2, true);
        inactiveDonor = donor(QStringLiteral("Carlos Antigo"), congregation1, ministry1, false);
        // The department openings add up to the cash opening, 600 + 400 = 1000; keep them equal
        // when changing either.
        openMonth(1000.0, {{deptA, 600.0}, {deptB, 400.0}});
    }
};

}  // namespace treasurytest
