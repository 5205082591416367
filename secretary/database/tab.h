#pragma once

#include "data/data_module.h"
#include "data/dataset.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class AppSettings;
class Database;

// The secretary's data module: the program's one database connection and the
// shared table objects that the screens bind to. Screens open the objects
// they need (opening an open one is harmless) and refresh them after their
// own saves; only TbOrvel, the church's settings row, is opened at start-up.
// Screens open their private views and queries on db().
class TTab : public DataModule {
    Q_OBJECT
public:
    // The program's own connection, not yet open: DataModuleCreate() opens it.
    explicit TTab(QObject* parent = nullptr);
    // Over a database that is already open (tests, tools): brings it up to
    // date and opens TbOrvel at once. The database must outlive this.
    explicit TTab(Database& db, QObject* parent = nullptr);
    ~TTab() override;

    // Start-up (DataModuleCreate, from DataModule): opens the database named
    // by the settings (the SQLite file is created when missing), brings its
    // tables up to date and opens what stays open. Throws DbError naming the
    // file or server and the reason; the data module then stays without a
    // connection.
    // The settings of the secretary program: Orvel.ini beside the program or
    // the file named by ORVEL_INI; database "bd_Orvel.db".
    static AppSettings programSettings();

    // The church's settings row.
    Dataset* TbOrvel;
    // Members, in name order, with the display lookups Se_xo, Estado_Civil,
    // Bair_ro, Cida_de, UF_Cid, Cid_Nasc, UF_Nasc, Nacio_nalidade,
    // Poris_sao, Nivel_Escolar, Situ_Ecles1, Situ_Ecles2, Mot_Admissao,
    // Mot_Remocao, San_gue and Creden_cial.
    Dataset* TbMembros;

    // Registers. Those marked * put the focus on their screen's name field
    // when a new row is started (see setInsertFocus).
    Dataset* TbBairro;         // * by name
    Dataset* TbCidade;         // * by name
    Dataset* TbCeps;           // * lookups Bair_ro, Ci_dade, U_F
    Dataset* TbEstadoCivil;    // * by name
    Dataset* TbNacionalidade;  // * by name
    Dataset* TbParentesco;     // * by name
    Dataset* TbRemocao;        // * by name
    Dataset* TbReligiao;       // *
    Dataset* TbIgrejas;        // * lookups Bair_ro, Cida_de, U_F
    Dataset* TbProfissao;      // by name
    Dataset* TbCredencial;     // by name
    Dataset* TbCongreg;        // by name
    Dataset* TbFuncEcles1;     // by name
    Dataset* TbFuncEcles2;     // by name
    Dataset* TbSituEclesia1;
    Dataset* TbSituEclesia2;  // the member register filters it by main situation
    Dataset* TbAdmissao;
    Dataset* TbNivelEscolar;
    Dataset* TbSangue;
    Dataset* TbSexo;
    Dataset* TbFaixaEtaria;
    Dataset* TbVisitaSitu;
    Dataset* TbContatosAtiv;
    Dataset* TbDocumento;

    // Cells; the cell screens give them their orders and handlers.
    Dataset* TbCelulaLider;
    Dataset* TbCelulaMembros;
    Dataset* TbCelulaAmigos;
    Dataset* TbCelulaDataReu;
    Dataset* TbCelulaPresMem;
    Dataset* TbCelulaPresAmig;
    Dataset* TbCelulaTipo;
    Dataset* TbCelulaChamada;
    Dataset* QryAmigoFoto;  // "Select Cod, Foto" / "From CelulaAmigos" / "Where Cod = 0"

    // Bible-school classes, likewise.
    Dataset* TbEscolaLider;
    Dataset* TbEscolaMembros;
    Dataset* TbEscolaAmigos;
    Dataset* TbEscolaDataReu;
    Dataset* TbEscolaPresMem;
    Dataset* TbEscolaPresAmig;
    Dataset* TbEscolaTipo;
    Dataset* TbEscolaChamada;

    // Declared for the schema; the screens that use these tables read them
    // through views of their own.
    Dataset* TbAcesso;
    Dataset* TbAgendaContato;
    Dataset* TbAtas;
    Dataset* TbAtasVoto;
    Dataset* TbContatos;
    Dataset* TbAgenda;
    Dataset* TbFamiliaExtra;
    Dataset* TbFuncEclesMem;
    Dataset* TbLoginAcesso;

    // A register screen that edits one of the starred tables names its name
    // field here: while `screen` lives, starting a new row on that table
    // calls `focus`. After the screen is gone a new row starts as usual.
    // Returns false for a table that is not one of the starred ones.
    bool setInsertFocus(Dataset* registerTable, QObject* screen, std::function<void()> focus);

    // Today's date; tests put a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    struct InsertFocus {
        QPointer<QObject> screen;
        std::function<void()> focus;
    };

    void createObjects();
    void start() override;
    void focusNameField(Dataset& ds);

    QHash<Dataset*, InsertFocus> insertFocus_;
};
