#pragma once

#include "backup/backup_program.h"
#include "ui/screen.h"

class Database;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Backup": copies the program's database to a backup file, puts a backup
// back, and (the secretary's) compacts the database. One screen for both
// programs; what differs comes in the BackupProgram.
class TFBackup : public Screen {
    Q_OBJECT
public:
    TFBackup(const BackupProgram& program, Database& db, QWidget* parent = nullptr);
    ~TFBackup() override;

    // True once a restore or a repair replaced the program's own database:
    // the caller reopens what it shows from it (church name, shared tables).
    bool databaseReplaced() const { return databaseReplaced_; }

    QTabWidget* pages() const { return PageControl1; }

public slots:
    void BtnCriarBackupClick();
    void BtnLocalizarOrigemClick();
    void BtnLocalizarDestinoClick();
    void BtnAbrirPastaClick();
    void BtnLocalizarBackupClick();
    void BtnLocalizarPastaClick();
    void BtnRestaurarClick();
    void BtnRepararClick();
    void LvAutomaticosSelectionChanged();

private:
    void FormCreate();
    void FormClose();
    QWidget* buildBackupPage();
    QWidget* buildRestorePage();
    bool ask(const BackupQuestion& question);
    QString dialogFolder() const;
    void listAutomaticBackups();

    BackupProgram program_;
    Database& db_;
    bool databaseReplaced_ = false;
    bool stored_ = false;

    QTabWidget* PageControl1;
    // Page "Backup"
    QLineEdit* EdOrigem;
    QPushButton* BtnLocalizarOrigem;
    QLineEdit* EdDestino;
    QPushButton* BtnLocalizarDestino;
    QLineEdit* EdNomeBackup;
    QLabel* LbFormato;
    QPushButton* BtnReparar;
    QPushButton* BtnCriarBackup;
    QPushButton* BtnAbrirPasta;
    QPushButton* BtnSair;
    // Page "Restaurar"
    QLineEdit* EdOrigemBackup;
    QPushButton* BtnLocalizarBackup;
    QLineEdit* EdPastaSistema;
    QPushButton* BtnLocalizarPasta;
    QLineEdit* EdArquivoAtualizado;
    // The automatic backups of the rotation, newest first: one chosen here
    // is restored as a file chosen with "Localizar".
    QTreeWidget* LvAutomaticos;
    QPushButton* BtnRestaurar;
    QPushButton* BtnAbrirPasta2;
    QPushButton* BtnSair2;
};

// Creates the screen, shows it modally and frees it. Returns true when the
// program's database was replaced (see TFBackup::databaseReplaced).
bool openBackupScreen(const BackupProgram& program, Database& db, QWidget* parent);
