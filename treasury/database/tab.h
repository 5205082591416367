#pragma once

#include "data/data_module.h"
#include "data/dataset.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

class AppSettings;
class Database;

// The treasury's data module: the program's one database connection and the
// shared table objects that the screens bind to. Screens open the objects they
// need and close them again; only TbZelvara (the church's settings) and
// TbCaixaFech (the open period) stay open from start-up.
class TTab : public DataModule {
    Q_OBJECT
public:
    // The program's own connection, not yet open: DataModuleCreate() opens it.
    explicit TTab(QObject* parent = nullptr);
    // Over a database that is already open (tests, tools): migrates it and
    // opens TbZelvara and TbCaixaFech at once. The database must outlive this.
    explicit TTab(Database& db, QObject* parent = nullptr);
    ~TTab() override;

    // Start-up (DataModuleCreate, from DataModule): opens the database named
    // by the settings (the SQLite file is created when missing), brings its
    // tables up to date and opens what stays open. Throws DbError naming the
    // file or server and the reason; the data module then stays without a
    // connection.
    // The settings of the treasury program: Zelvara.ini beside the program or
    // the file named by ZELVARA_INI; database "Zelvara-dados.db".
    static AppSettings programSettings();

    // Shared table objects.
    Dataset* TbZelvara;
    Dataset* TbDoador;
    // The active donors' code and name, by name, in one query: the list the
    // donor pickers share, without the rest of each donor's row.
    Dataset* TbDoadorNome;
    Dataset* TbCidade;
    Dataset* TbBairro;
    Dataset* TbOferta;
    Dataset* TbDepart;
    Dataset* TbDepSal;
    Dataset* TbCred;
    Dataset* TbDebi;
    Dataset* TbCaixaFech;
    Dataset* TbDesp1;
    Dataset* TbDesp2;
    Dataset* TbPeriodo;
    Dataset* TbCongreg;
    Dataset* TbLogin;
    Dataset* TbBanMov;
    Dataset* TbAcesso;
    Dataset* TbBanAgen;
    Dataset* TbFormaPgto;
    Dataset* TbMes;
    Dataset* TbBanNome;
    Dataset* TbMinisterio;
    Dataset* TbBanFech;
    Dataset* TbBanHist;
    Dataset* TbDepTrans;
    Dataset* TbFornecAtiv;
    Dataset* TbSexo;
    Dataset* TbCampo;

    // Payroll queries, and a spare one for the payroll screens' own checks.
    Dataset* QryHoleriteDesc;
    Dataset* QryHoleriteFunc;
    Dataset* QryHoleriteFolha;
    Dataset* QryHoleriteItem;
    Dataset* QryHoleriteChk;

    // The debit screen's "Auto Data" option: while set, a new debit is dated
    // today, kept inside the open period.
    bool autoData = false;
    // Today's date; tests put a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    // Insert defaults and the department balance.
    void TbDoadorAfterInsert(Dataset& ds);
    void TbDepartAfterInsert(Dataset& ds);
    void TbDebiAfterInsert(Dataset& ds);
    void TbDepSalCalcFields(Dataset& ds);

private:
    void createObjects();
    void start() override;
};
