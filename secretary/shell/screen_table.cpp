#include "shell/screen_table.h"

#include "host/screen_registry.h"
#include "shell/church_settings_screen.h"
#include "shell/credits_screen.h"
#include "shell/login_access_screen.h"
#include "shell/main_window.h"

#include "members/address_copy_screen.h"
#include "members/family_screen.h"
#include "members/functions_screen.h"
#include "members/lookup_registers.h"
#include "members/member_register.h"
#include "members/member_screen.h"
#include "members/member_search_screen.h"
#include "members/postal_code_screen.h"
#include "members/situations_screen.h"
#include "queries/member_export_screen.h"

#include "backup/backup_screen.h"
#include "calendar/calendar_screen.h"
#include "cells/cells_screens.h"
#include "correspondence/correspondence_screens.h"
#include "data/app_settings.h"
#include "data/migrations.h"
#include "database/membership_schema.h"
#include "database/tab.h"
#include "queries/query_screens.h"
#include "records/contact_screens.h"
#include "records/document_screens.h"
#include "records/patrimony_screens.h"
#include "school/school_screens.h"
#include "visitors/visitor_screens.h"

namespace {

// Builds the backup window from the secretary's backup program and the data module's database. The
// restore hook is added to a local copy of the program, and has to be set before the window is
// made from it.
Screen* makeBackup(TTab& tab, QWidget* parent) {
    BackupProgram program = secretaryBackupProgram();
    // An older backup is brought up to this version's tables once restored.
    program.afterRestore = [](Database& db) { migrate(db, membershipMigrations()); };
    auto* screen = new TFBackup(program, tab.db(), parent);
    // After a restore the table is opened again to read from the replaced database; a window
    // closed without one leaves it alone. The screen is also the connection's context, so the
    // connection ends with it. The data module is captured by reference and has to outlive the
    // window.
    QObject::connect(screen, &QDialog::finished, screen, [screen, &tab] {
        if (screen->databaseReplaced())
            tab.TbOrvel->open();
    });
    return screen;
}

// The maker's addresses of the main window the screen opens in.
MakerAddresses makerOf(QWidget* parent) {
    for (QWidget* w = parent; w; w = w->parentWidget())
        if (const auto* menu = qobject_cast<const TFMenu*>(w))
            return menu->maker();
    return MakerAddresses::fromSettings(TTab::programSettings());
}

Screen* makeCredits(TTab&, QWidget* parent) {
    return new TFCreditos(makerOf(parent), parent);
}

// However the postal-code screen is opened (the menu, the tool bar, the
// member's "Cod. Postal +"), a member being added or changed in the open
// member register can take its street ("Transferir Dados").
ScreenDef postalCodes() {
    ScreenDef def = mdiScreen(&makeScreen<TFCeps>);
    def.request = [](Screen& screen, const QString&) {
        auto* ceps = qobject_cast<TFCeps*>(&screen);
        ScreenHost* host = screenHost();
        if (!ceps || !host)
            return;
        if (auto* members = qobject_cast<TFCadMem*>(host->openedScreen(QStringLiteral("TFCadMem"))))
            ceps->offerMemberTransfer(&members->members().member());
    };
    return def;
}

}  // namespace

void installSecretaryScreens() {
    // A screen that is built replaces its empty maker with &makeScreen<TF...>
    // (and its header above); the id stays as it is, so every menu entry and
    // every screen that opens it finds it.
    const QList<QPair<QString, ScreenDef>> screens = {
        // Shell
        {"TFLoginAcesso", mdiScreen(&makeScreen<TFLoginAcesso>)},
        {"TFRegistro", modalScreen(&makeScreen<TFRegistro>)},
        {"TFCreditos", mdiScreen(&makeCredits)},
        {"TFBackup", modalScreen(&makeBackup)},
        {"TFCalendario", mdiScreen(&makeScreen<TFCalendario>)},
        {"TFPatrimonio", mdiScreen()},
        // Members, families, lookup registers
        {"TFCadMem", mdiScreen(&makeScreen<TFCadMem>)},
        {"TFConsMembros", mdiScreen(&makeScreen<TFConsMembros>)},
        {"TFFamilias", mdiScreen(&makeScreen<TFFamilias>)},
        {"TFCopiaEndereco", mdiScreen(&makeScreen<TFCopiaEndereco>)},
        {"TFCeps", postalCodes()},
        {"TFAdmissao", mdiScreen(&makeScreen<TFAdmissao>)},
        {"TFBairro", mdiScreen(&makeScreen<TFBairro>)},
        {"TFCidade", mdiScreen(&makeScreen<TFCidade>)},
        {"TFFuncEcles", mdiScreen(&makeScreen<TFFuncEcles>)},
        {"TFEstadoCivil", mdiScreen(&makeScreen<TFEstadoCivil>)},
        {"TFNacionalidade", mdiScreen(&makeScreen<TFNacionalidade>)},
        {"TFNivelEscolar", mdiScreen(&makeScreen<TFNivelEscolar>)},
        {"TFSituEclesia", mdiScreen(&makeScreen<TFSituEclesia>)},
        {"TFParentesco", mdiScreen(&makeScreen<TFParentesco>)},
        {"TFProfissao", mdiScreen(&makeScreen<TFProfissao>)},
        {"TFRemocao", mdiScreen(&makeScreen<TFRemocao>)},
        {"TFCredencial", mdiScreen(&makeScreen<TFCredencial>)},
        {"TFReligiao", modalScreen(&makeScreen<TFReligiao>)},
        // Visitors
        {"TFVisitas", mdiScreen()},
        {"TFVisitasRel", mdiScreen()},
        {"TFExportaVisitas", mdiScreen()},
        // Cells and Bible school
        {"TFCelulaLider", mdiScreen()},
        {"TFCelulaTipo", mdiScreen()},
        {"TFCelulaGrafico", mdiScreen()},
        {"TFEscolaBiblica", mdiScreen()},
        {"TFEscolaTipo", mdiScreen()},
        {"TFEscolaGrafico", mdiScreen()},
        // Letters, labels, member sheets
        {"TFCartaAniv", mdiScreen()},
        {"TFCartaApres", mdiScreen()},
        {"TFCartaConvite", mdiScreen()},
        {"TFCartaEnvioTrans", mdiScreen()},
        {"TFCartaPedTrans", mdiScreen()},
        {"TFEtiqFamilia", mdiScreen()},
        {"TFEtiqMembros", mdiScreen()},
        {"TFFichasMembro", mdiScreen()},
        // Member queries and exports
        {"TFConsAdmissao", mdiScreen()},
        {"TFConsAniversario", mdiScreen()},
        {"TFArquivoMorto", mdiScreen()},
        {"TFConsCriancas", mdiScreen()},
        {"TFConsCasamento", mdiScreen()},
        {"TFConsEstadoCivil", mdiScreen()},
        {"TFConsFamilias", mdiScreen()},
        {"TFConsFuncoes", mdiScreen()},
        {"TFConsIdade", mdiScreen()},
        {"TFConsSexo", mdiScreen()},
        {"TFConsRemocao", mdiScreen()},
        {"TFAniversariantes", mdiScreen()},
        {"TFExportaMembros", mdiScreen(&makeScreen<TFExportaMembros>)},
        {"TFFaixaEtaria", mdiScreen()},
        {"TFListaFoto", mdiScreen()},
        {"TFListaMembros", mdiScreen()},
        {"TFListaTelefones", mdiScreen()},
        {"TFMembrosDatas", mdiScreen()},
        {"TFMembrosCidade", mdiScreen()},
        {"TFMembrosEndereco", mdiScreen()},
        {"TFMembrosBairro", mdiScreen()},
        {"TFMembrosFuncoes", mdiScreen()},
        {"TFMembrosFuncaoPrincipal", mdiScreen()},
        {"TFMembrosRegistro", mdiScreen()},
        {"TFMembrosNome", mdiScreen()},
        {"TFMembrosCodigoSexo", mdiScreen()},
        {"TFMembrosEmail", mdiScreen()},
        {"TFMembrosContatos", mdiScreen()},
        {"TFMembrosSituacao", mdiScreen()},
        // Church records
        {"TFAgenda", mdiScreen()},
        {"TFAtas", mdiScreen()},
        {"TFContatos", mdiScreen()},
        {"TFContatosAtiv", mdiScreen()},
        {"TFDataComen", mdiScreen()},
        {"TFDocumentos", mdiScreen()},
        {"TFEventos", mdiScreen()},
        {"TFIgrejas", mdiScreen()},
        {"TFPresencaCulto", mdiScreen()},
        {"TFAconselhamento", mdiScreen()},
    };
    for (const auto& [id, def] : screens)
        ScreenRegistry::define(id, def);
    // The screens that each subsystem has built take the place of their
    // entries above.
    installMemberQueryScreens();
    installVisitorScreens();
    installCellScreens();
    installSchoolScreens();
    installCorrespondenceScreens();
    installDocumentScreens();
    installContactScreens();
    installPatrimonyScreens();
}
