#include "database/tab.h"

#include "database/membership_schema.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/migrations.h"

TTab::TTab(QObject* parent) : DataModule(parent) {
    createObjects();
}

// The database is already open here, so start() is called at once. The table objects must exist
// first, because start() opens TbOrvel. Called from a constructor, start() is TTab's own version
// even if a derived class overrides it.
TTab::TTab(Database& db, QObject* parent) : DataModule(db, parent) {
    createObjects();
    start();
}

TTab::~TTab() {
    deleteTables();
}

AppSettings TTab::programSettings() {
    return AppSettings(QStringLiteral("Orvel.ini"), QStringLiteral("ORVEL_INI"),
                       QStringLiteral("bd_Orvel.db"));
}

// The order is fixed: the migrations bring the tables up to date, the schema that describes them
// is set next, and only then can a dataset be opened on them.
void TTab::start() {
    migrate(db(), membershipMigrations());
    db().setSchema(&membershipSchema());
    TbOrvel->open();
}

// createObjects() puts the accepted tables into the map as keys, so a missing key means the table
// does not take part. A later call for the same table replaces the earlier screen and callback;
// the last screen to register gets the focus.
bool TTab::setInsertFocus(Dataset* registerTable, QObject* screen, std::function<void()> focus) {
    if (!insertFocus_.contains(registerTable))
        return false;
    insertFocus_.insert(registerTable, {screen, std::move(focus)});
    return true;
}

// Works on a copy of the entry, so a callback that registers again does not replace the function
// while it runs. The QPointer turns null when the screen is destroyed, which keeps the callback
// from reaching a screen that is gone; an entry without a screen does nothing either.
void TTab::focusNameField(Dataset& ds) {
    const InsertFocus f = insertFocus_.value(&ds);
    if (f.screen && f.focus)
        f.focus();
}

void TTab::createObjects() {
    const QString byName = QStringLiteral("Nome");
    const QString cod = QStringLiteral("Cod");
    const QString nome = QStringLiteral("Nome");
    const QString uf = QStringLiteral("UF");

    TbOrvel = table(QStringLiteral("Orvel"));
    TbMembros = table(QStringLiteral("Membros"), byName);

    TbBairro = table(QStringLiteral("Bairro"), byName);
    TbCidade = table(QStringLiteral("Cidade"), byName);
    TbCeps = table(QStringLiteral("Ceps"));
    TbEstadoCivil = table(QStringLiteral("EstadoCivil"), byName);
    TbNacionalidade = table(QStringLiteral("Nacionalidade"), byName);
    TbParentesco = table(QStringLiteral("Parentesco"), byName);
    TbRemocao = table(QStringLiteral("Remocao"), byName);
    TbReligiao = table(QStringLiteral("Religiao"));
    TbIgrejas = table(QStringLiteral("Igrejas"));
    TbProfissao = table(QStringLiteral("Profissao"), byName);
    TbCredencial = table(QStringLiteral("Credencial"), byName);
    TbCongreg = table(QStringLiteral("Congreg"), byName);
    TbFuncEcles1 = table(QStringLiteral("FuncEcles1"), byName);
    TbFuncEcles2 = table(QStringLiteral("FuncEcles2"), byName);
    TbSituEclesia1 = table(QStringLiteral("SituEclesia1"));
    TbSituEclesia2 = table(QStringLiteral("SituEclesia2"));
    TbAdmissao = table(QStringLiteral("Admissao"));
    TbNivelEscolar = table(QStringLiteral("NivelEscolar"));
    TbSangue = table(QStringLiteral("Sangue"));
    TbSexo = table(QStringLiteral("Sexo"));
    TbFaixaEtaria = table(QStringLiteral("FaixaEtaria"));
    TbVisitaSitu = table(QStringLiteral("VisitaSitu"));
    TbContatosAtiv = table(QStringLiteral("ContatosAtiv"));
    TbDocumento = table(QStringLiteral("Documento"));

    TbCelulaLider = table(QStringLiteral("CelulaLider"));
    TbCelulaMembros = table(QStringLiteral("CelulaMembros"));
    TbCelulaAmigos = table(QStringLiteral("CelulaAmigos"));
    TbCelulaDataReu = table(QStringLiteral("CelulaDataReu"));
    TbCelulaPresMem = table(QStringLiteral("CelulaPresMem"));
    TbCelulaPresAmig = table(QStringLiteral("CelulaPresAmig"));
    TbCelulaTipo = table(QStringLiteral("CelulaTipo"));
    TbCelulaChamada = table(QStringLiteral("CelulaChamada"));
    // Made directly, because it runs SQL of its own and not a whole table. Only the text is set
    // here; nothing is opened.
    QryAmigoFoto = new Dataset(db(), this);
    QryAmigoFoto->sql().setLines({QStringLiteral("Select Cod, Foto"),
                                  QStringLiteral("From CelulaAmigos"),
                                  QStringLiteral("Where Cod = 0")});

    TbEscolaLider = table(QStringLiteral("EscolaLider"));
    TbEscolaMembros = table(QStringLiteral("EscolaMembros"));
    TbEscolaAmigos = table(QStringLiteral("EscolaAmigos"));
    TbEscolaDataReu = table(QStringLiteral("EscolaDataReu"));
    TbEscolaPresMem = table(QStringLiteral("EscolaPresMem"));
    TbEscolaPresAmig = table(QStringLiteral("EscolaPresAmig"));
    TbEscolaTipo = table(QStringLiteral("EscolaTipo"));
    TbEscolaChamada = table(QStringLiteral("EscolaChamada"));

    TbAcesso = table(QStringLiteral("Acesso"));
    TbAgendaContato = table(QStringLiteral("AgendaContato"));
    TbAtas = table(QStringLiteral("Atas"));
    TbAtasVoto = table(QStringLiteral("AtasVoto"));
    TbContatos = table(QStringLiteral("Contatos"));
    TbAgenda = table(QStringLiteral("Agenda"));
    TbFamiliaExtra = table(QStringLiteral("FamiliaExtra"));
    TbFuncEclesMem = table(QStringLiteral("FuncEclesMem"));
    TbLoginAcesso = table(QStringLiteral("LoginAcesso"));

    // Display lookups of the member, resolved through the shared registers.
    struct Lookup {
        const char* name;
        // Column of Membros that holds the code, matched against Cod in the source table.
        const char* key;
        Dataset* source;
        // Column of the source table whose value is shown.
        const char* result;
    };
    // The sources are the pointers assigned above, so this list must come after them. Two entries
    // may share a key: with CdCidade on the row Recife, PE, Cida_de shows Recife and UF_Cid shows
    // PE. The birth city goes through the same TbCidade with its own key, CdCidadeNasc.
    const Lookup memberLookups[] = {
        {"Se_xo", "CdSexo", TbSexo, "Nome"},
        {"Estado_Civil", "CdEstadoCivil", TbEstadoCivil, "Nome"},
        {"Bair_ro", "CdBairro", TbBairro, "Nome"},
        {"Cida_de", "CdCidade", TbCidade, "Nome"},
        {"UF_Cid", "CdCidade", TbCidade, "UF"},
        {"Cid_Nasc", "CdCidadeNasc", TbCidade, "Nome"},
        {"UF_Nasc", "CdCidadeNasc", TbCidade, "UF"},
        {"Nacio_nalidade", "CdNacionalidade", TbNacionalidade, "Nome"},
        {"Poris_sao", "CdProfissao", TbProfissao, "Nome"},
        {"Nivel_Escolar", "CdNivelEscolar", TbNivelEscolar, "Nome"},
        {"Situ_Ecles1", "CdSituEcl1", TbSituEclesia1, "Nome"},
        {"Situ_Ecles2", "CdSituEcl2", TbSituEclesia2, "Nome"},
        {"Mot_Admissao", "CdAdm", TbAdmissao, "Nome"},
        {"Mot_Remocao", "CdRem", TbRemocao, "Nome"},
        {"San_gue", "CdSangue", TbSangue, "Nome"},
        {"Creden_cial", "CdCredencial", TbCredencial, "Nome"},
    };
    for (const Lookup& l : memberLookups)
        TbMembros->addLookup(QString::fromLatin1(l.name), QString::fromLatin1(l.key), l.source, cod,
                             QString::fromLatin1(l.result));

    // Five digits, a hyphen and three digits, as in 01001-000.
    TbCeps->setEditMask(QStringLiteral("Cep"), QStringLiteral("99999-999;1;_"));
    TbCeps->addLookup(QStringLiteral("Bair_ro"), QStringLiteral("CdBairro"), TbBairro, cod, nome,
                      QStringLiteral("Bairro"));
    TbCeps->addLookup(QStringLiteral("Ci_dade"), QStringLiteral("CdCidade"), TbCidade, cod, nome,
                      QStringLiteral("Cidade"));
    TbCeps->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), TbCidade, cod, uf,
                      QStringLiteral("UF"));

    TbIgrejas->addLookup(QStringLiteral("Bair_ro"), QStringLiteral("CdBairro"), TbBairro, cod, nome,
                         QStringLiteral("Bairro"));
    TbIgrejas->addLookup(QStringLiteral("Cida_de"), QStringLiteral("CdCidade"), TbCidade, cod, nome,
                         QStringLiteral("Cidade"));
    TbIgrejas->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), TbCidade, cod, uf,
                         QStringLiteral("UF"));

    // These formats change only what is displayed, not the stored value: the time 8:05 is shown as
    // 08:05.
    TbCelulaLider->setDisplayFormat(cod, QStringLiteral("0000"));
    TbAgenda->setDisplayFormat(QStringLiteral("Hora"), QStringLiteral("HH:mm"));

    // The registers whose screens want the focus on their name field when a
    // new row starts.
    for (Dataset* ds : {TbBairro, TbCidade, TbCeps, TbEstadoCivil, TbNacionalidade, TbParentesco,
                        TbRemocao, TbReligiao, TbIgrejas}) {
        // The empty entry is what lets setInsertFocus() accept this table later. Until a screen
        // registers, the handler below finds no screen and does nothing.
        insertFocus_.insert(ds, {});
        ds->afterInsert = [this](Dataset& inserted) { focusNameField(inserted); };
    }
}
