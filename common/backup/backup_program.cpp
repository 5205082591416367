/*
 * Describes the treasury and the secretary programs as data: names, expected tables, file filters,
 * questions and which choices the user has. Each function starts from a default BackupProgram and
 * sets only some fields, so changing a default in the struct also changes a program that does not
 * set that field.
 */
#include "backup/backup_program.h"

BackupProgram treasuryBackupProgram() {
    BackupProgram p;
    p.programName = QStringLiteral("Zelvara");
    p.caption = QStringLiteral("Zelvara - Backup");
    p.databaseFileName = QStringLiteral("Zelvara-dados.db");
    p.settingsTable = QStringLiteral("Zelvara");
    p.expectedTables = {QStringLiteral("Zelvara"),   QStringLiteral("Periodo"),
                        QStringLiteral("CaixaFech"), QStringLiteral("DepartSaldo"),
                        QStringLiteral("Creditos"),  QStringLiteral("Debitos")};
    // Quoted parts are literal; unquoted letters can be read as date codes. MM is the month and mm
    // the minutes, so 5 March 2024 at 14:07 gives Zelvara_20240305_1407.bkp.
    p.backupNameFormat = QStringLiteral("'Zelvara_'yyyyMMdd_HHmm'.bkp'");
    p.backupNameHint = QStringLiteral("Formato: Zelvara _ Ano Mes Dia _ Hora . bkp");
    p.destinationRequired = true;
    p.backupOverwrite = {QStringLiteral("O Arquivo já Existe, deseja substituir ?"),
                         QStringLiteral("Backup"), BackupQuestion::Icon::Information};
    p.backupOnce = true;
    p.restoreSourceRequired = true;
    p.restoreOverwrite = {QStringLiteral("Tem certeza que Restaurar este Backup ?"),
                          QStringLiteral("Backup"), BackupQuestion::Icon::Question};
    p.restoreOnce = true;
    p.backupFilter = QStringLiteral("Zelvara (*.bkp)");
    p.escapeCloses = true;
    return p;
}

BackupProgram secretaryBackupProgram() {
    BackupProgram p;
    p.programName = QStringLiteral("Orvel");
    p.caption = QStringLiteral("Orvel - Backup");
    p.databaseFileName = QStringLiteral("bd_Orvel.db");
    p.settingsTable = QStringLiteral("Orvel");
    p.expectedTables = {QStringLiteral("Orvel"), QStringLiteral("Membros")};
    p.sourceChoosable = true;
    p.sourceFilter = QStringLiteral("Orvel (*.db)");
    // The name stops at the day, so a second backup on 5 March 2024 is again offered
    // Orvel_2024-03-05.bkp.
    p.backupNameFormat = QStringLiteral("'Orvel_'yyyy-MM-dd'.bkp'");
    p.backupNameEditable = true;
    p.backupNameHint = QStringLiteral("Orvel_+ano+mes+dia.bkp");
    p.backupOverwrite = {QStringLiteral("O Arquivo já Existe, deseja substituir?"), QString(),
                         BackupQuestion::Icon::Question};
    p.restoreFolderChoosable = true;
    p.restoreOverwrite = {QStringLiteral("O Arquivo já Existe, deseja substituir?"), QString(),
                          BackupQuestion::Icon::Question};
    p.backupFilter = QStringLiteral("Orvel (*.bkp)");
    p.offersRepair = true;
    // The repaired copy goes into the database's own folder, so this name must differ from
    // databaseFileName.
    p.repairFileName = QStringLiteral("bd_Orvel2.db");
    p.escapeCloses = false;
    return p;
}
