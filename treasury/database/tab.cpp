#include "database/tab.h"

#include "database/step14_donor_fold.h"
#include "database/treasury_schema.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/dialect.h"
#include "data/migrations.h"
#include "data/money.h"

namespace {

const QString kAmount = QStringLiteral(",0.00");
// Two digits, a slash and four digits make seven characters, the width of the MesRef columns and
// the shape TbDebiAfterInsert() writes, such as 03/2024. Change all three together.
const QString kMesRefMask = QStringLiteral("!00/0000;1;_");
const QString kCnpjMask = QStringLiteral("00.000.000/0000-00;0;_");

void setAmountFormat(Dataset* ds, const QStringList& fields) {
    for (const QString& f : fields)
        ds->setDisplayFormat(f, kAmount);
}

Money amount(const Dataset& ds, const QString& field) {
    return Money::fromDouble(ds.value(field).toDouble());
}

}  // namespace

// Creates the datasets but does not call start(), so no migration has run and no table is open
// when it returns.
TTab::TTab(QObject* parent) : DataModule(parent) {
    createObjects();
}

// The datasets must exist before start(), which opens two of them through their pointers.
TTab::TTab(Database& db, QObject* parent) : DataModule(db, parent) {
    createObjects();
    start();
}

TTab::~TTab() {
    deleteTables();
}

AppSettings TTab::programSettings() {
    return AppSettings(QStringLiteral("Zelvara.ini"), QStringLiteral("ZELVARA_INI"),
                       QStringLiteral("Zelvara-dados.db"));
}

// The order matters: the migration creates the tables and columns, the schema describes them to
// the datasets, and only then can a table be opened. The database gets the schema's address, so
// that object has to live as long as the database uses it.
void TTab::start() {
    migrate(db(), treasuryMigrations());
    db().setSchema(&treasurySchema());
    TbZelvara->open();
    TbCaixaFech->open();
}

void TTab::createObjects() {
    const QString byName = QStringLiteral("Nome");

    TbZelvara = table(QStringLiteral("Zelvara"));
    // In the engine's kept folded name order (step 14), read from its index.
    TbDoador = table(QStringLiteral("Doador"), donorNameOrder());
    TbCidade = table(QStringLiteral("Cidade"), byName);
    TbBairro = table(QStringLiteral("Bairro"), byName);
    TbOferta = table(QStringLiteral("Oferta"), byName);
    TbDepart = table(QStringLiteral("Depart"), byName);
    TbDepSal = table(QStringLiteral("DepartSaldo"), QStringLiteral("CdPeriodo"));
    TbCred = table(QStringLiteral("Creditos"), QStringLiteral("Data"));
    TbDebi = table(QStringLiteral("Debitos"), QStringLiteral("Data"));
    TbCaixaFech = table(QStringLiteral("CaixaFech"), QStringLiteral("Cod"));
    TbDesp1 = table(QStringLiteral("Desp1"), byName);
    TbDesp2 = table(QStringLiteral("Desp2"), byName);
    TbPeriodo = table(QStringLiteral("Periodo"), QStringLiteral("Cod"));
    TbCongreg = table(QStringLiteral("Congreg"), byName);
    TbLogin = table(QStringLiteral("Login"));
    TbBanMov = table(QStringLiteral("BanMov"));
    TbAcesso = table(QStringLiteral("Acesso"));
    TbBanAgen = table(QStringLiteral("BanAgen"));
    TbFormaPgto = table(QStringLiteral("FormaPgto"), byName);
    TbMes = table(QStringLiteral("Mes"), QStringLiteral("Cod"));
    TbBanNome = table(QStringLiteral("BanNome"));
    TbMinisterio = table(QStringLiteral("Ministerio"), byName);
    TbBanFech = table(QStringLiteral("BanFech"));
    TbBanHist = table(QStringLiteral("BanHist"));
    TbDepTrans = table(QStringLiteral("DepartTrans"));
    TbFornecAtiv = table(QStringLiteral("FornecAtividade"), byName);
    TbSexo = table(QStringLiteral("Sexo"));
    TbCampo = table(QStringLiteral("Campo"), byName);

    const QString cod = QStringLiteral("Cod");
    const QString nome = QStringLiteral("Nome");

    // Settings row.
    TbZelvara->setDisplayFormat(cod, QStringLiteral("000000"));
    TbZelvara->setEditMask(QStringLiteral("CNPJ"), kCnpjMask);
    // Read by key: the settings row shows two names, it need not read every
    // donor (and an inactive treasurer's name still prints).
    TbZelvara->addKeyLookup(QStringLiteral("k_NomeTesour"), QStringLiteral("CdTesoureiro"),
                            QStringLiteral("Doador"), cod, nome);
    TbZelvara->addKeyLookup(QStringLiteral("k_NomePr"), QStringLiteral("CdPastor"),
                            QStringLiteral("Doador"), cod, nome);

    // Inactive donors and departments stay in the tables but out of every list.
    TbDoador->setFilter(QStringLiteral("Ativo = ?"), {true});
    TbDoador->addLookup(QStringLiteral("Gongrega_cao"), QStringLiteral("CdCongreg"), TbCongreg, cod,
                        nome);
    TbDoador->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), TbCidade, cod,
                        QStringLiteral("UF"));
    TbDoador->afterInsert = [this](Dataset& ds) { TbDoadorAfterInsert(ds); };
    TbDoadorNome = new Dataset(db(), this);
    TbDoadorNome->setObjectName(QStringLiteral("TbDoadorNome"));
    TbDoadorNome->sql().setLines({QStringLiteral("Select Cod, Nome"), QStringLiteral("From Doador"),
                                  QStringLiteral("Where Ativo = ?"),
                                  QStringLiteral("Order by ") + donorNameOrder()});
    TbDoadorNome->setParams({true});

    TbDepart->setFilter(QStringLiteral("Ativo = ?"), {true});
    TbDepart->afterInsert = [this](Dataset& ds) { TbDepartAfterInsert(ds); };

    // Department balances of the period that TbCaixaFech stands on.
    TbDepSal->setMasterLink(TbCaixaFech, QStringLiteral("CdPeriodo"), QStringLiteral("CdPeriodo"));
    TbDepSal->addCalculated(QStringLiteral("Saldo_Fim"), ColType::Double,
                            QStringLiteral("SaldoFim"));
    TbDepSal->addLookup(QStringLiteral("Departame_nto"), QStringLiteral("CdDepart"), TbDepart, cod,
                        nome, QStringLiteral("Departamento"));
    setAmountFormat(TbDepSal, {QStringLiteral("SaldoIni"), QStringLiteral("Entradas"),
                               QStringLiteral("Saidas"), QStringLiteral("TransCred"),
                               QStringLiteral("TransDebi"), QStringLiteral("Saldo_Fim")});
    TbDepSal->calcFields = [this](Dataset& ds) { TbDepSalCalcFields(ds); };

    // Credits and debits waiting for confirmation (free rows have Baixa empty).
    TbCred->setFilter(QStringLiteral("Baixa = ?"), {false});
    TbCred->addLookup(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"), TbDepart, cod,
                      nome);
    TbCred->addLookup(QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"), TbOferta, cod, nome);
    TbCred->addLookup(QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), TbDoador, cod, nome,
                      QStringLiteral("Doador"));
    TbCred->addLookup(QStringLiteral("Gongrega_cao"), QStringLiteral("CdCongreg"), TbCongreg, cod,
                      nome);
    TbCred->addLookup(QStringLiteral("Ministe_rio"), QStringLiteral("CdMinisterio"), TbMinisterio,
                      cod, nome);
    // Required codes named in messages as the entry screens label them.
    TbCred->setCaption(QStringLiteral("CdCongreg"), QStringLiteral("Congregação"));
    setAmountFormat(TbCred, {QStringLiteral("Credito")});
    TbCred->setEditMask(QStringLiteral("MesRef"), kMesRefMask);

    TbDebi->setFilter(QStringLiteral("Baixa = ?"), {false});
    TbDebi->addLookup(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"), TbDepart, cod,
                      nome);
    TbDebi->addLookup(QStringLiteral("Despe_sa"), QStringLiteral("CdDesp1"), TbDesp1, cod, nome);
    TbDebi->addLookup(QStringLiteral("Congrega_cao"), QStringLiteral("CdCongreg"), TbCongreg, cod,
                      nome);
    TbDebi->setCaption(QStringLiteral("CdDesp1"), QStringLiteral("Despesa Geral"));
    TbDebi->setCaption(QStringLiteral("CdDesp2"), QStringLiteral("Sub Despesa"));
    setAmountFormat(TbDebi, {QStringLiteral("Debito")});
    TbDebi->setEditMask(QStringLiteral("MesRef"), kMesRefMask);
    TbDebi->afterInsert = [this](Dataset& ds) { TbDebiAfterInsert(ds); };

    // The open period; after a month reversal several, earliest first.
    TbCaixaFech->setFilter(QStringLiteral("Ok = ?"), {false});
    TbCaixaFech->addLookup(QStringLiteral("Data_Fim"), QStringLiteral("CdPeriodo"), TbPeriodo, cod,
                           QStringLiteral("DataFim"));
    TbCaixaFech->addLookup(QStringLiteral("Data_Ini"), QStringLiteral("CdPeriodo"), TbPeriodo, cod,
                           QStringLiteral("DataIni"));
    TbCaixaFech->addLookup(QStringLiteral("M_es"), QStringLiteral("CdMes"), TbMes, cod, nome);
    setAmountFormat(TbCaixaFech, {QStringLiteral("SaldoIni"), QStringLiteral("Creditos"),
                                  QStringLiteral("Debitos"), QStringLiteral("SaldoFim")});

    // The debit screen puts the chosen group in place of this one.
    TbDesp2->setFilter(QStringLiteral("CdDesp1 = ?"), {2});

    TbPeriodo->addLookup(QStringLiteral("Me_s"), QStringLiteral("CdMes"), TbMes, cod, nome);
    TbCongreg->addLookup(QStringLiteral("k_Campo"), QStringLiteral("CdCampo"), TbCampo, cod, nome);
    TbBanAgen->addLookup(QStringLiteral("Ban_co"), QStringLiteral("CdBanco"), TbBanNome, cod,
                         QStringLiteral("Banco"));
    TbBanFech->addLookup(QStringLiteral("Data_Fim"), QStringLiteral("CdPeriodo"), TbPeriodo, cod,
                         QStringLiteral("DataFim"));
    TbBanFech->addLookup(QStringLiteral("Data_Ini"), QStringLiteral("CdPeriodo"), TbPeriodo, cod,
                         QStringLiteral("DataIni"));
    TbBanFech->addLookup(QStringLiteral("M_es"), QStringLiteral("CdMes"), TbMes, cod, nome);

    // Payroll: one query per table, names in Portuguese order.
    const auto query = [this](const QString& from, const QString& key, const QString& where,
                              const QString& order) {
        auto* q = new Dataset(db(), this);
        q->sql().setLines({QStringLiteral("Select *"), QStringLiteral("From ") + from, where,
                           QStringLiteral("Order by ") + order});
        q->setUpdateTable(from, key);
        return q;
    };
    QryHoleriteDesc =
        query(QStringLiteral("HoleriteDesc"), QStringLiteral("IdDesc"),
              QStringLiteral("Where IdDesc > 0"), Dialect::fold(QStringLiteral("Descricao")));
    QryHoleriteFunc = query(QStringLiteral("HoleriteFunc"), QStringLiteral("IdFunc"),
                            QStringLiteral("Where IdFunc > 0"), Dialect::fold(nome));
    QryHoleriteFolha = query(QStringLiteral("HoleriteFolha"), QStringLiteral("IdFolha"),
                             QStringLiteral("Where IdFolha > 0"), QStringLiteral("IdFolha"));
    QryHoleriteItem = query(QStringLiteral("HoleriteItem"), QString(),
                            QStringLiteral("Where IdFolha > 0"), QStringLiteral("IdFolha"));
    QryHoleriteChk = new Dataset(db(), this);
}

// Without this the flag would be empty and the Ativo = true filter would leave the new donor out
// of the list.
void TTab::TbDoadorAfterInsert(Dataset& ds) {
    ds.setValue(QStringLiteral("Ativo"), true);
}

// Departments are filtered on Ativo as well, so a new one needs the flag to show up.
void TTab::TbDepartAfterInsert(Dataset& ds) {
    ds.setValue(QStringLiteral("Ativo"), true);
}

// Prepares a new debit for the open period. With no open period, or none in the calendar, it
// returns early: Baixa is already false, but Data and MesRef are left as they were.
void TTab::TbDebiAfterInsert(Dataset& ds) {
    ds.setValue(QStringLiteral("Baixa"), false);
    if (!TbCaixaFech->isOpen() || TbCaixaFech->isEmpty())
        return;
    // The period's days come from the calendar itself, so they are right even
    // while the calendar's shared object is closed.
    QSqlQuery q = db().exec(QStringLiteral("SELECT DataIni, DataFim FROM Periodo WHERE Cod = ?"),
                            {TbCaixaFech->value(QStringLiteral("CdPeriodo"))});
    if (!q.next())
        return;
    const QDate first = Dialect::dateAt(q, 0);
    const QDate last = Dialect::dateAt(q, 1);
    // autoData governs the date alone; MesRef is filled in either way.
    if (autoData) {
        const QDate day = today();
        // Today is held within the period, so the entry falls in the month being worked on. For
        // March 2024, 5 April gives 31 March, 20 February gives 1 March, and 10 March stays as it
        // is.
        ds.setValue(QStringLiteral("Data"), day < first ? first : (day > last ? last : day));
    }
    // Taken from the period's first day rather than from Data, so it is right even when no date
    // was set.
    ds.setValue(QStringLiteral("MesRef"), first.toString(QStringLiteral("MM/yyyy")));
}

// Opening balance plus income minus expenses, plus transfers in minus transfers out: 100 + 50 - 30
// + 20 - 10 gives 130. The sum is made in Money and turned into a double only for the field.
void TTab::TbDepSalCalcFields(Dataset& ds) {
    const Money balance =
        amount(ds, QStringLiteral("SaldoIni")) + amount(ds, QStringLiteral("Entradas")) -
        amount(ds, QStringLiteral("Saidas")) + amount(ds, QStringLiteral("TransCred")) -
        amount(ds, QStringLiteral("TransDebi"));
    ds.setCalculated(QStringLiteral("Saldo_Fim"), balance.toDouble());
}
