#include "shell/system_init_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/money.h"
#include "shell/gates.h"

#include <QLocale>
#include <QSqlQuery>

namespace SystemInit {

// With today at 15 March, the period starting 1 March is listed and the one starting 1 April is
// not.
void showStartablePeriods(Dataset& periodo, const QDate& today) {
    periodo.close();
    periodo.setFilter(QStringLiteral("DataIni <= ?"), {today});
    periodo.setOrder(QStringLiteral("Cod"));
    periodo.open();
    periodo.last();
}

QString confirmationText(const QString& monthName, const QDate& firstDay, double balance) {
    return QStringLiteral("Você irá iniciar o Caixa no mês de  ") + monthName +
           QStringLiteral(" - ") + firstDay.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("  Com saldo inicial de  ") + Money::fromDouble(balance).format();
}

QString successText() {
    return QStringLiteral(
        "O sistema foi iniciado com sucesso, agora desfrute de todas as ferramentas!");
}

// Nome and Cod break ties between names that fold alike, so the same department is picked each
// time. Without a row the null result turns into 0.
int firstActiveDepartment(Database& db) {
    return db
        .scalar(QStringLiteral("SELECT Cod FROM Depart WHERE Ativo = ? ORDER BY ") +
                    Dialect::fold(QStringLiteral("Nome")) + QStringLiteral(", Nome, Cod"),
                {true})
        .toInt();
}

QList<QPair<int, QString>> activeDepartments(Database& db) {
    QList<QPair<int, QString>> out;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Cod, Nome FROM Depart WHERE Ativo = ? ORDER BY ") +
                              Dialect::fold(QStringLiteral("Nome")) + QStringLiteral(", Nome, Cod"),
                          {true});
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

QString noDepartmentQuestion() {
    return QStringLiteral(
        "Nenhum departamento cadastrado! O saldo inicial pertence a um "
        "departamento. Deseja cadastrar os departamentos agora?");
}

QString departmentMissingText() {
    return QStringLiteral("Qual o departamento do saldo inicial?");
}

void confirmMonth(Database& db, int periodCod, double balance, int cdDepart) {
    const double saldo = roundAmount(balance);
    Transaction t(db);
    // Two workstations may both have found the cash book unstarted.
    if (Gates::openPeriodCount(db) > 0)
        throw RuleError(QStringLiteral("O Caixa já foi iniciado!"));
    const QVariant mes =
        db.scalar(QStringLiteral("SELECT CdMes FROM Periodo WHERE Cod = ?"), {periodCod});
    if (mes.isNull())
        throw RuleError(QStringLiteral("Selecione o mês de início do Caixa!"));
    const int cdMes = mes.toInt();
    if (cdDepart <= 0 ||
        db.scalar(QStringLiteral("SELECT count(*) FROM Depart WHERE Cod = ? AND Ativo = ?"),
                  {cdDepart, true})
                .toInt() == 0)
        throw RuleError(departmentMissingText(), QStringLiteral("CdDepart"));
    db.exec(QStringLiteral(
                "INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) VALUES (?, ?, ?, ?)"),
            {periodCod, cdMes, saldo, false});
    db.exec(
        QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                       "Entradas, Saidas, TransCred, TransDebi) VALUES (?, ?, ?, ?, 0, 0, 0, 0)"),
        {periodCod, cdMes, cdDepart, saldo});
    t.commit();
}

}  // namespace SystemInit
