#include "shell/screen_table.h"

#include "backup/backup_screen.h"
#include "bank/bank_screens.h"
#include "cashbook/credit_screen.h"
#include "cashbook/debit_screen.h"
#include "cashbook/entry_query_screens.h"
#include "cashbook/register_links.h"
#include "closing/closing_screens.h"
#include "closing/statement_screens.h"
#include "data/migrations.h"
#include "history/history_screens.h"
#include "database/modal_screen.h"
#include "database/tab.h"
#include "database/treasury_schema.h"
#include "payables/payables_screens.h"
#include "payroll/payroll_screens.h"
#include "receipts/dues_screens.h"
#include "receipts/firstfruits_screens.h"
#include "receipts/receipt_screens.h"
#include "registers/register_openers.h"
#include "registers/supplier_screens.h"
#include "reports/reports_screens.h"
#include "shell/about_screen.h"
#include "shell/settings_screens.h"
#include "shell/system_init_screen.h"
#include "shell/user_admin_screen.h"
#include "ui/desktop.h"
#include "ui/under_construction.h"

#include <QHash>

namespace {

// Runs the backup screen on the database of the shared data module, so Tab must already be set.
// When the screen returns true, the two shared tables are opened again; on false they are left as
// they are.
void openBackup(QWidget* parent) {
    // The hook is set before the screen opens, because the screen is handed this program object.
    BackupProgram program = treasuryBackupProgram();
    // An older backup is brought up to this version's tables once restored.
    program.afterRestore = [](Database& db) { migrate(db, treasuryMigrations()); };
    if (openBackupScreen(program, Tab->db(), parent)) {
        Tab->TbZelvara->open();
        Tab->TbCaixaFech->open();
    }
}

// The credit and debit screens open the registers from their " +" labels.
void linkCashBookRegisters() {
    // This is a reference to a shared object, so the links stay in force after the return. Filling
    // them again at each opening only writes the same values.
    RegisterLinks& links = registerLinks();
    links.donors = &openDoadorRegister;
    links.offerings = &openOfertaRegister;
    links.departments = &openDepartamentoRegister;
    links.formsOfPayment = &openFormaPgtoRegister;
    links.congregations = &openCongregRegister;
    links.expenses = &openDespesaRegister;
}

// The links are filled in before the screen opens, so that they are there by the time it can use
// them.
void openCredits(QWidget* parent) {
    linkCashBookRegisters();
    openCreditScreen(parent);
}

void openDebits(QWidget* parent) {
    linkCashBookRegisters();
    openDebitScreen(parent);
}

// The screens of the treasury by class name. Each screen that is built
// takes its place here; until then its menu item says it is on its way.
// Each subsystem offers the screens it has built; they take the place of
// the table's entries of the same name.
void addSubsystemScreens(QHash<QString, ScreenOpener>& screens) {
    for (const ScreenEntries& entries :
         {settingsScreens(), entryQueryScreens(), bankScreens(), payablesScreens(),
          receiptScreens(), duesScreens(), firstfruitsScreens(), reportsScreens(), payrollScreens(),
          supplierScreens(), statementScreens(), historyScreens()})
        for (const ScreenEntry& entry : entries)
            screens.insert(entry.screenClass, entry.open);
}

// The fixed list has to come first and the subsystems' entries second, or the null rows would wipe
// out real openers. For a caller, a null row and a name that is absent give the same result, an
// empty opener.
QHash<QString, ScreenOpener> makeBuiltInScreens() {
    QHash<QString, ScreenOpener> screens = {
        {QStringLiteral("TFLogin"), &showModalOnTab<TFLogin>},
        {QStringLiteral("TFIniciarSistema"), &showModalOnTab<TFIniciarSistema>},
        {QStringLiteral("TFAutor"), &showModal<TFAutor>},
        // Registers
        {QStringLiteral("TFAgeFon"), &openAgeFonRegister},
        {QStringLiteral("TFDoadores"), &openDoadorRegister},
        {QStringLiteral("TFFornec"), nullptr},
        {QStringLiteral("TFPatrimonio"), nullptr},
        {QStringLiteral("TFOfertas"), &openOfertaRegister},
        {QStringLiteral("TFDepartamento"), &openDepartamentoRegister},
        {QStringLiteral("TFCampo"), &openCampoRegister},
        {QStringLiteral("TFCongreg"), &openCongregRegister},
        {QStringLiteral("TFMinisterios"), &openMinisterioRegister},
        {QStringLiteral("TFDespesas"), &openDespesaRegister},
        {QStringLiteral("TFFormaPgto"), &openFormaPgtoRegister},
        {QStringLiteral("TFBairro"), &openBairroRegister},
        {QStringLiteral("TFCidade"), &openCidadeRegister},
        // Church settings and appearance ("TFUsuario/Imagens": on its pictures page)
        {QStringLiteral("TFUsuario"), nullptr},
        {QStringLiteral("TFUsuario/Imagens"), nullptr},
        {QStringLiteral("TFCalendario"), nullptr},
        {QStringLiteral("TFFundoTela"), nullptr},
        {QStringLiteral("TFBackup"), &openBackup},
        // Cash book and month closing
        {QStringLiteral("TFCredito"), &openCredits},
        {QStringLiteral("TFDebito"), &openDebits},
        {QStringLiteral("TFPendencia"), nullptr},
        {QStringLiteral("TFConsCreDeb"), nullptr},
        {QStringLiteral("TFFechaMes"), &openMonthClosing},
        {QStringLiteral("TFExtornaMes"), &openMonthReversal},
        {QStringLiteral("TFDepTransf"), &openDepartmentTransfer},
        // Bank
        {QStringLiteral("TFBancoNome"), nullptr},
        {QStringLiteral("TFBancoAgencia"), nullptr},
        {QStringLiteral("TFBancoHisto"), nullptr},
        {QStringLiteral("TFBancoMovCre"), nullptr},
        {QStringLiteral("TFBancoMovDeb"), nullptr},
        {QStringLiteral("TFBancoMovConsulta"), nullptr},
        {QStringLiteral("TFChqEmitido"), nullptr},
        {QStringLiteral("TFChqRecebido"), nullptr},
        {QStringLiteral("TFBancoNovoMes"), nullptr},
        {QStringLiteral("TFBancoVoltarMes"), nullptr},
        // Payables
        {QStringLiteral("TFPgtoLanc"), nullptr},
        {QStringLiteral("TFPgtoPcs"), nullptr},
        {QStringLiteral("TFPgtoBxa"), nullptr},
        {QStringLiteral("TFPgtoCons"), nullptr},
        {QStringLiteral("TFRctoLanc"), nullptr},
        {QStringLiteral("TFRctoPcs"), nullptr},
        {QStringLiteral("TFRctoBxa"), nullptr},
        {QStringLiteral("TFRctoCons"), nullptr},
        // Receipts, dues, firstfruits, payroll
        {QStringLiteral("TFMensalidade"), nullptr},
        {QStringLiteral("TFReciboDad"), nullptr},
        {QStringLiteral("TFRecibo"), nullptr},
        {QStringLiteral("TFPrimicias"), nullptr},
        {QStringLiteral("TFHorelite"), nullptr},
        // Reports
        {QStringLiteral("TFResumDesp"), nullptr},
        {QStringLiteral("TFResumOferta"), nullptr},
        {QStringLiteral("TFResumDepart"), nullptr},
        {QStringLiteral("TFResumCongreg"), nullptr},
        {QStringLiteral("TFPrintDoadores"), nullptr},
        {QStringLiteral("TFResumDoador"), nullptr},
        {QStringLiteral("TFConsDoadOfe"), nullptr},
        {QStringLiteral("TFDoadorDepart"), nullptr},
        {QStringLiteral("TFDoadorCongreg"), nullptr},
        {QStringLiteral("TFConsCredGeral"), nullptr},
        {QStringLiteral("TFConsCredDoadores"), nullptr},
        {QStringLiteral("TFConsCredCongreg"), nullptr},
        {QStringLiteral("TFConsCredOferta"), nullptr},
        {QStringLiteral("TFConsCredForPgto"), nullptr},
        {QStringLiteral("TFConsDebito"), nullptr},
        {QStringLiteral("TFConsDespCongreg"), nullptr},
        {QStringLiteral("TFConsDespDepart"), nullptr},
        {QStringLiteral("TFConsDebForPgto"), nullptr},
        {QStringLiteral("TFSaldoDep"), &openDepartmentBalances},
        {QStringLiteral("TFReFechaCx"), nullptr},
        {QStringLiteral("TFConsCredRef"), nullptr},
        {QStringLiteral("TFConsDebiRef"), nullptr},
        {QStringLiteral("TFConsCampo"), nullptr},
        {QStringLiteral("TFConsAnivers"), nullptr},
        {QStringLiteral("TFAnaliticMensal"), nullptr},
    };
    addSubsystemScreens(screens);
    return screens;
}

// Built at the first call and constant from then on. Changes at run time go through replacements()
// instead.
const QHash<QString, ScreenOpener>& builtInScreens() {
    static const QHash<QString, ScreenOpener> screens = makeBuiltInScreens();
    return screens;
}

// Empty until replaceScreenOpener() puts something in; it never holds an empty opener, because
// passing one removes the entry.
QHash<QString, ScreenOpener>& replacements() {
    static QHash<QString, ScreenOpener> map;
    return map;
}

// A replacement wins over the built-in opener. For a name in neither map, value() returns an empty
// opener, which both callers test for.
ScreenOpener openerFor(const QString& screenClass) {
    const auto replaced = replacements().constFind(screenClass);
    if (replaced != replacements().constEnd())
        return *replaced;
    return builtInScreens().value(screenClass);
}

}  // namespace

// A replacement counts as well, so a screen with a null row is reported as built while one is in
// force.
bool screenIsBuilt(const QString& screenClass) {
    return bool(openerFor(screenClass));
}

// The opener is held as a local copy, so it stays valid even if the replacement for this name
// changes while the screen is open. A misspelt name ends in the same message as a screen that is
// not built.
void openScreen(const QString& screenClass, QWidget* parent) {
    const ScreenOpener opener = openerFor(screenClass);
    if (!opener) {
        desktop().information(underConstructionText(), QString(), parent);
        return;
    }
    opener(parent);
}

// The opener in force is read before the map changes, or the new one would be returned. Starting
// from the built-in table, replacing "TFCredito" with A returns openCredits, replacing it with B
// returns A, and passing an empty opener returns B and puts openCredits back in force.
ScreenOpener replaceScreenOpener(const QString& screenClass, ScreenOpener opener) {
    ScreenOpener previous = openerFor(screenClass);
    if (opener)
        replacements().insert(screenClass, std::move(opener));
    else
        replacements().remove(screenClass);
    return previous;
}
