#include "closing/closing_data.h"

#include "data/dataset.h"
#include "database/tab.h"

namespace {

const QString kAmount = QStringLiteral(",0.00");

// The SQL is kept as separate lines, not one string, because showConfirmedFrom later replaces a
// single line by its position. Adding or moving a line in a caller's list therefore changes which
// line is replaced.
Dataset* query(TTab& tab, const QString& table, const QStringList& lines, QObject* parent) {
    auto* q = new Dataset(tab.db(), parent);
    q->sql().setLines(lines);
    // Read-only lists; the update table only gives the columns their types.
    q->setUpdateTable(table, QStringLiteral("Cod"));
    return q;
}

void amounts(Dataset* ds, const QStringList& fields) {
    for (const QString& f : fields)
        ds->setDisplayFormat(f, kAmount);
}

}  // namespace

namespace ClosingData {

// The name wins whatever the code is; only an empty one falls through to the code. With no name,
// code 0 gives "(Sem departamento)" and code 7 gives "(Departamento 7 não encontrado)".
QString departmentName(const QString& name, int cdDepart) {
    if (!name.isEmpty())
        return name;
    // A null CdDepart also lands here, since the caller's toInt() turns it into 0.
    if (cdDepart == 0)
        return QStringLiteral("(Sem departamento)");
    return QStringLiteral("(Departamento %1 não encontrado)").arg(cdDepart);
}

Dataset* departmentBalances(TTab& tab, const QString& nameField, QObject* parent) {
    Dataset* q = query(tab, QStringLiteral("DepartSaldo"),
                       {QStringLiteral("Select * "), QStringLiteral("From DepartSaldo"),
                        QStringLiteral("Where CdPeriodo = ?"), QStringLiteral("Order by CdDepart")},
                       parent);
    // Fills the query's one placeholder until showPeriod puts a real period code there.
    q->setParams({0});
    // The name column says what a row is even when no department is found
    // for it: the opening balance of a book started without departments, or
    // a department that was removed later.
    const QString lookedUp = nameField + QStringLiteral("_Cadastro");
    // The raw lookup goes under a second name, such as X_Cadastro for X, so that the calculated
    // column can take `nameField` and hold the fallback text.
    q->addLookup(lookedUp, QStringLiteral("CdDepart"), tab.TbDepart, QStringLiteral("Cod"),
                 QStringLiteral("Nome"));
    q->addCalculated(nameField, ColType::Text, QStringLiteral("Departamento"));
    q->addCalculated(QStringLiteral("Saldo_Fim"), ColType::Double, QStringLiteral("Saldo Final"));
    // The strings are captured by value because the function outlives this call; `tab` is held by
    // reference and must still exist whenever a row is calculated.
    q->calcFields = [&tab, nameField, lookedUp](Dataset& ds) {
        tab.TbDepSalCalcFields(ds);
        ds.setCalculated(nameField, departmentName(ds.value(lookedUp).toString(),
                                                   ds.value(QStringLiteral("CdDepart")).toInt()));
    };
    q->setCaption(QStringLiteral("SaldoIni"), QStringLiteral("Saldo Inicial"));
    q->setCaption(QStringLiteral("TransCred"), QStringLiteral("Trans. Cred."));
    q->setCaption(QStringLiteral("TransDebi"), QStringLiteral("Trans. Debi."));
    q->setCaption(QStringLiteral("Saidas"), QStringLiteral("Saídas"));
    amounts(
        q, {QStringLiteral("SaldoIni"), QStringLiteral("Entradas"), QStringLiteral("Saidas"),
            QStringLiteral("TransCred"), QStringLiteral("TransDebi"), QStringLiteral("Saldo_Fim")});
    return q;
}

// The new code is set while the query is closed, and the reopening runs it. This also fits
// periodTransfers, whose query takes the same single period parameter.
void showPeriod(Dataset& balances, int cdPeriodo) {
    balances.close();
    balances.setParams({cdPeriodo});
    balances.open();
}

Dataset* givingDepartments(TTab& tab, QObject* parent) {
    const QString saldoFim = QStringLiteral(
        "COALESCE(s.SaldoIni, 0) + COALESCE(s.Entradas, 0) - COALESCE(s.Saidas, 0) + "
        "COALESCE(s.TransCred, 0) - COALESCE(s.TransDebi, 0)");
    auto* q = new Dataset(tab.db(), parent);
    q->sql().setLines(
        {QStringLiteral("Select Cod, Nome From Depart Where Ativo = ?"), QStringLiteral("Union"),
         QStringLiteral("Select s.CdDepart, d.Nome From DepartSaldo s Left Join Depart d On "
                        "d.Cod = s.CdDepart Where s.CdPeriodo = ? And ") +
             saldoFim + QStringLiteral(" > 0.00005"),
         QStringLiteral("Order by 2, 1")});
    q->setUpdateTable(QStringLiteral("Depart"), QStringLiteral("Cod"));
    q->setParams({true, 0});
    q->addCalculated(QStringLiteral("Giver"), ColType::Text, QStringLiteral("Departamento"));
    q->calcFields = [](Dataset& ds) {
        ds.setCalculated(QStringLiteral("Giver"),
                         departmentName(ds.value(QStringLiteral("Nome")).toString(),
                                        ds.value(QStringLiteral("Cod")).toInt()));
    };
    return q;
}

void showGivers(Dataset& givers, int cdPeriodo) {
    givers.close();
    givers.setParams({true, cdPeriodo});
    givers.open();
}

// Set on the table itself and not on a query, with no period condition: the filter lets through
// unapplied transfers of whichever period they belong to.
Dataset* transferEntry(TTab& tab, QObject* parent) {
    auto* ds = new Dataset(tab.db(), parent);
    ds->setTable(QStringLiteral("DepartTrans"));
    ds->setFilter(QStringLiteral("Blz = ?"), {false});
    amounts(ds, {QStringLiteral("Valor")});
    return ds;
}

Dataset* periodTransfers(TTab& tab, QObject* parent) {
    Dataset* q =
        query(tab, QStringLiteral("DepartTrans"),
              {QStringLiteral("Select *"), QStringLiteral("From DepartTrans"),
               QStringLiteral("Where CdPeriodo = ?"), QStringLiteral("Order by Data, Cod")},
              parent);
    // As in departmentBalances, 0 stands in until showPeriod supplies the period.
    q->setParams({0});
    // Both names come from the same department table; only the key differs, CdDepDebi for the
    // giving side and CdDepCred for the receiving one.
    q->addLookup(QStringLiteral("Dep_Debi"), QStringLiteral("CdDepDebi"), tab.TbDepart,
                 QStringLiteral("Cod"), QStringLiteral("Nome"),
                 QStringLiteral("Departamento Debito"));
    q->addLookup(QStringLiteral("Dep_Cred"), QStringLiteral("CdDepCred"), tab.TbDepart,
                 QStringLiteral("Cod"), QStringLiteral("Nome"),
                 QStringLiteral("Departamento Credito"));
    amounts(q, {QStringLiteral("Valor")});
    return q;
}

Dataset* cashMonths(TTab& tab, QObject* parent) {
    auto* ds = new Dataset(tab.db(), parent);
    ds->setTable(QStringLiteral("CaixaFech"));
    ds->setOrder(QStringLiteral("Cod"));
    ds->addLookup(QStringLiteral("Mes_periodo"), QStringLiteral("CdMes"), tab.TbMes,
                  QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Mês"));
    // The days come through lookups; calculated fields show them as dates.
    ds->addLookup(QStringLiteral("Periodo_Ini"), QStringLiteral("CdPeriodo"), tab.TbPeriodo,
                  QStringLiteral("Cod"), QStringLiteral("DataIni"));
    // The same key, CdPeriodo, is looked up twice, once for each end of the period.
    ds->addLookup(QStringLiteral("Periodo_Fim"), QStringLiteral("CdPeriodo"), tab.TbPeriodo,
                  QStringLiteral("Cod"), QStringLiteral("DataFim"));
    ds->addCalculated(QStringLiteral("Data_Inicio"), ColType::Date, QStringLiteral("Data Inicio"));
    ds->addCalculated(QStringLiteral("Data_Final"), ColType::Date, QStringLiteral("Data Final"));
    ds->calcFields = [](Dataset& d) {
        d.setCalculated(QStringLiteral("Data_Inicio"), d.value(QStringLiteral("Periodo_Ini")));
        d.setCalculated(QStringLiteral("Data_Final"), d.value(QStringLiteral("Periodo_Fim")));
    };
    ds->setCaption(QStringLiteral("SaldoIni"), QStringLiteral("Saldo Ini"));
    ds->setCaption(QStringLiteral("SaldoFim"), QStringLiteral("Saldo Final"));
    ds->setCaption(QStringLiteral("Creditos"), QStringLiteral("Créditos"));
    ds->setCaption(QStringLiteral("Debitos"), QStringLiteral("Débitos"));
    amounts(ds, {QStringLiteral("SaldoIni"), QStringLiteral("Creditos"), QStringLiteral("Debitos"),
                 QStringLiteral("SaldoFim")});
    return ds;
}

Dataset* confirmedCredits(TTab& tab, QObject* parent) {
    Dataset* q = query(tab, QStringLiteral("Creditos"),
                       {QStringLiteral("Select *"), QStringLiteral("From Creditos"),
                        QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data, Cod")},
                       parent);
    q->addLookup(QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), tab.TbDoador,
                 QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Doador"));
    q->setCaption(QStringLiteral("Credito"), QStringLiteral("Crédito"));
    amounts(q, {QStringLiteral("Credito")});
    return q;
}

Dataset* confirmedDebits(TTab& tab, QObject* parent) {
    Dataset* q = query(tab, QStringLiteral("Debitos"),
                       {QStringLiteral("Select *"), QStringLiteral("From Debitos"),
                        QStringLiteral("Where Cod = 0"), QStringLiteral("Order by Data, Cod")},
                       parent);
    q->setCaption(QStringLiteral("Historico"), QStringLiteral("Histórico"));
    q->setCaption(QStringLiteral("Debito"), QStringLiteral("Débito"));
    amounts(q, {QStringLiteral("Debito")});
    return q;
}

void showConfirmedFrom(Dataset& entries, const QDate& firstDay) {
    entries.close();
    entries.sql().setLine(2, QStringLiteral("Where Data >= ? and Baixa = ?"));
    entries.setParams({firstDay, true});
    entries.open();
}

}  // namespace ClosingData
