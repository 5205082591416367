#include "shell/screen_table.h"

#include "shell/church_settings_screen.h"
#include "shell/credits_screen.h"
#include "shell/login_access_screen.h"
#include "shell/main_window.h"
#include "host/screen_registry.h"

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

using Maker = std::function<Screen*(TTab&, QWidget*)>;

ScreenDef mdi(Maker create = nullptr) {
    return {ScreenKind::Mdi, std::move(create), nullptr};
}

ScreenDef modal(Maker create = nullptr) {
    return {ScreenKind::Modal, std::move(create), nullptr};
}

Screen* makeBackup(TTab& tab, QWidget* parent) {
    BackupProgram program = secretaryBackupProgram();
    // An older backup is brought up to this version's tables once restored.
    program.afterRestore = [](Database& db) { migrate(db, membershipMigrations()); };
    auto* screen = new TFBackup(program, tab.db(), parent);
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
    ScreenDef def = mdi(&makeScreen<TFCeps>);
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
        {"TFLoginAcesso", mdi(&makeScreen<TFLoginAcesso>)},
        {"TFRegistro", modal(&makeScreen<TFRegistro>)},
        {"TFCreditos", mdi(&makeCredits)},
        {"TFBackup", modal(&makeBackup)},
        {"TFCalendario", mdi(&makeScreen<TFCalendario>)},
        {"TFPatrimonio", mdi()},
        // Members, families, lookup registers
        {"TFCadMem", mdi(&makeScreen<TFCadMem>)},
        {"TFConsMembros", mdi(&makeScreen<TFConsMembros>)},
        {"TFFamilias", mdi(&makeScreen<TFFamilias>)},
        {"TFCopiaEndereco", mdi(&makeScreen<TFCopiaEndereco>)},
        {"TFCeps", postalCodes()},
        {"TFAdmissao", mdi(&makeScreen<TFAdmissao>)},
        {"TFBairro", mdi(&makeScreen<TFBairro>)},
        {"TFCidade", mdi(&makeScreen<TFCidade>)},
        {"TFFuncEcles", mdi(&makeScreen<TFFuncEcles>)},
        {"TFEstadoCivil", mdi(&makeScreen<TFEstadoCivil>)},
        {"TFNacionalidade", mdi(&makeScreen<TFNacionalidade>)},
        {"TFNivelEscolar", mdi(&makeScreen<TFNivelEscolar>)},
        {"TFSituEclesia", mdi(&makeScreen<TFSituEclesia>)},
        {"TFParentesco", mdi(&makeScreen<TFParentesco>)},
        {"TFProfissao", mdi(&makeScreen<TFProfissao>)},
        {"TFRemocao", mdi(&makeScreen<TFRemocao>)},
        {"TFCredencial", mdi(&makeScreen<TFCredencial>)},
        {"TFReligiao", modal(&makeScreen<TFReligiao>)},
        // Visitors
        {"TFVisitas", mdi()},
        {"TFVisitasRel", mdi()},
        {"TFExportaVisitas", mdi()},
        // Cells and Bible school
        {"TFCelulaLider", mdi()},
        {"TFCelulaTipo", mdi()},
        {"TFCelulaGrafico", mdi()},
        {"TFEscolaBiblica", mdi()},
        {"TFEscolaTipo", mdi()},
        {"TFEscolaGrafico", mdi()},
        // Letters, labels, member sheets
        {"TFCartaAniv", mdi()},
        {"TFCartaApres", mdi()},
        {"TFCartaConvite", mdi()},
        {"TFCartaEnvioTrans", mdi()},
        {"TFCartaPedTrans", mdi()},
        {"TFEtiqFamilia", mdi()},
        {"TFEtiqMembros", mdi()},
        {"TFFichasMembro", mdi()},
        // Member queries and exports
        {"TFConsAdmissao", mdi()},
        {"TFConsAniversario", mdi()},
        {"TFArquivoMorto", mdi()},
        {"TFConsCriancas", mdi()},
        {"TFConsCasamento", mdi()},
        {"TFConsEstadoCivil", mdi()},
        {"TFConsFamilias", mdi()},
        {"TFConsFuncoes", mdi()},
        {"TFConsIdade", mdi()},
        {"TFConsSexo", mdi()},
        {"TFConsRemocao", mdi()},
        {"TFAniversariantes", mdi()},
        {"TFExportaMembros", mdi(&makeScreen<TFExportaMembros>)},
        {"TFFaixaEtaria", mdi()},
        {"TFListaFoto", mdi()},
        {"TFListaMembros", mdi()},
        {"TFListaTelefones", mdi()},
        {"TFMembrosDatas", mdi()},
        {"TFMembrosCidade", mdi()},
        {"TFMembrosEndereco", mdi()},
        {"TFMembrosBairro", mdi()},
        {"TFMembrosFuncoes", mdi()},
        {"TFMembrosFuncaoPrincipal", mdi()},
        {"TFMembrosRegistro", mdi()},
        {"TFMembrosNome", mdi()},
        {"TFMembrosCodigoSexo", mdi()},
        {"TFMembrosEmail", mdi()},
        {"TFMembrosContatos", mdi()},
        {"TFMembrosSituacao", mdi()},
        // Church records
        {"TFAgenda", mdi()},
        {"TFAtas", mdi()},
        {"TFContatos", mdi()},
        {"TFContatosAtiv", mdi()},
        {"TFDataComen", mdi()},
        {"TFDocumentos", mdi()},
        {"TFEventos", mdi()},
        {"TFIgrejas", mdi()},
        {"TFPresencaCulto", mdi()},
        {"TFAconselhamento", mdi()},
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
