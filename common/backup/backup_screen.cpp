#include "backup/backup_screen.h"

#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "backup/backup_rotation.h"
#include "backup/backup_rules.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "ui/desktop.h"
#include "ui/formats.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

// A copy can take a while on a large church's database: a wait cursor at
// once, and a progress window if it lasts.
class WorkProgress {
public:
    // The range 0 to 0 makes the bar a busy indicator until a total is known. QProgressDialog
    // would also show itself from its own timer; reset() stops that timer and hide() keeps the
    // window away, so that step() alone decides when it appears.
    WorkProgress(QWidget* parent, const QString& label) : dialog_(label, QString(), 0, 0, parent) {
        dialog_.setWindowTitle(appTitle());
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setCancelButton(nullptr);
        dialog_.setMinimumDuration(0);
        // Without these two settings the dialog would reset and close itself on reaching the
        // maximum, while the work may still be going on.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        dialog_.reset();
        dialog_.hide();
        // Override cursors form a stack, so this call must be matched by exactly one restore,
        // which the destructor makes even when an exception ends the work.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        clock_.start();
    }
    ~WorkProgress() {
        dialog_.hide();
        QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time, and the callback holds a pointer to this one
    // object.
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // The function captures this, so it must not be called after the WorkProgress is gone. The
    // handlers pass it only to calls that finish within the object's scope.
    BackupRules::Progress callback() {
        return [this](qint64 done, qint64 total) { step(done, total); };
    }

private:
    void step(qint64 done, qint64 total) {
        // Work that ends within 700 ms shows only the wait cursor, without a window flashing up.
        if (clock_.elapsed() < 700)
            return;
        if (total > 0) {
            dialog_.setRange(0, 1000);
            // Progress is scaled to thousandths because the dialog takes int values while byte
            // counts may exceed them. With done 100 and total 400 the value is 250; a done beyond
            // total is held at 1000.
            dialog_.setValue(int(std::min<qint64>(1000, done * 1000 / total)));
        } else {
            dialog_.setRange(0, 0);
        }
        if (!dialog_.isVisible())
            dialog_.show();
        // Lets the window repaint while the work occupies this thread. User input is held back, so
        // a click cannot start a second backup or close the screen halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    QProgressDialog dialog_;
    QElapsedTimer clock_;
};

QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a dialog, an auto-default button can be pressed by Enter from a field. Turning that off
    // means a backup or restore starts only from its own button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* field(const QString& name, bool readOnly, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

TFBackup::TFBackup(const BackupProgram& program, Database& db, QWidget* parent)
    : Screen(parent), program_(program), db_(db) {
    setObjectName(QStringLiteral("FBackup"));
    setWindowTitle(program_.caption);
    setEscapeCloses(program_.escapeCloses);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildBackupPage(), QStringLiteral("Backup       "));
    PageControl1->addTab(buildRestorePage(), QStringLiteral("Restaurar       "));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(600, 420);

    connect(BtnCriarBackup, &QPushButton::clicked, this, &TFBackup::BtnCriarBackupClick);
    connect(BtnLocalizarOrigem, &QPushButton::clicked, this, &TFBackup::BtnLocalizarOrigemClick);
    connect(BtnLocalizarDestino, &QPushButton::clicked, this, &TFBackup::BtnLocalizarDestinoClick);
    connect(BtnAbrirPasta, &QPushButton::clicked, this, &TFBackup::BtnAbrirPastaClick);
    connect(BtnAbrirPasta2, &QPushButton::clicked, this, &TFBackup::BtnAbrirPastaClick);
    connect(BtnLocalizarBackup, &QPushButton::clicked, this, &TFBackup::BtnLocalizarBackupClick);
    connect(BtnLocalizarPasta, &QPushButton::clicked, this, &TFBackup::BtnLocalizarPastaClick);
    connect(BtnRestaurar, &QPushButton::clicked, this, &TFBackup::BtnRestaurarClick);
    connect(BtnReparar, &QPushButton::clicked, this, &TFBackup::BtnRepararClick);
    connect(LvAutomaticos, &QTreeWidget::itemSelectionChanged, this,
            &TFBackup::LvAutomaticosSelectionChanged);
    connect(BtnSair, &QPushButton::clicked, this, &TFBackup::close);
    connect(BtnSair2, &QPushButton::clicked, this, &TFBackup::close);
    connect(this, &Screen::closed, this, &TFBackup::FormClose);
    FormCreate();
}

// The fields are still alive here, since Qt deletes child widgets later, in the base class
// destructor. The Database must also outlive the screen, because this call may write to it.
TFBackup::~TFBackup() {
    FormClose();
}

QWidget* TFBackup::buildBackupPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabBackup"));
    EdOrigem = field(QStringLiteral("EdOrigem"), true, page);
    BtnLocalizarOrigem =
        button(QStringLiteral("Localizar"), QStringLiteral("BtnLocalizarOrigem"), page);
    EdDestino = field(QStringLiteral("EdDestino"), true, page);
    BtnLocalizarDestino =
        button(QStringLiteral("Localizar"), QStringLiteral("BtnLocalizarDestino"), page);
    EdNomeBackup = field(QStringLiteral("EdNomeBackup"), !program_.backupNameEditable, page);
    LbFormato = new QLabel(program_.backupNameHint, page);
    LbFormato->setObjectName(QStringLiteral("LbFormato"));
    auto* note =
        new QLabel(QStringLiteral("Tenha sempre uma cópia do backup em lugar seguro."), page);
    note->setObjectName(QStringLiteral("LbAviso"));

    BtnReparar = button(QStringLiteral("Reparar"), QStringLiteral("BtnReparar"), page);
    BtnCriarBackup = button(QStringLiteral("Criar Backup"), QStringLiteral("BtnCriarBackup"), page);
    BtnAbrirPasta =
        button(QStringLiteral("  Abrir Pasta Backup  "), QStringLiteral("BtnAbrirPasta"), page);
    BtnSair = button(QStringLiteral("Sair"), QStringLiteral("BtnSair"), page);

    // The secretary backs up the file it is shown (another one if chosen);
    // on a server there is only the configured database.
    const bool sqlite = db_.engine() == Engine::SQLite;
    BtnLocalizarOrigem->setVisible(program_.sourceChoosable && sqlite);
    // Unlike "Localizar", this button does not depend on the engine: compactDatabase handles a
    // server as well.
    BtnReparar->setVisible(program_.offersRepair);

    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("Origem"), EdOrigem, page), 0, 0);
    grid->addWidget(EdOrigem, 0, 1);
    grid->addWidget(BtnLocalizarOrigem, 0, 2);
    grid->addWidget(caption(QStringLiteral("Destino"), EdDestino, page), 1, 0);
    grid->addWidget(EdDestino, 1, 1);
    grid->addWidget(BtnLocalizarDestino, 1, 2);
    grid->addWidget(caption(QStringLiteral("Nome do Backup"), EdNomeBackup, page), 2, 0);
    grid->addWidget(EdNomeBackup, 2, 1);
    grid->addWidget(LbFormato, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnReparar);
    buttons->addStretch(1);
    buttons->addWidget(BtnCriarBackup);
    buttons->addWidget(BtnAbrirPasta);
    buttons->addWidget(BtnSair);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* TFBackup::buildRestorePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabRestaurar"));
    EdOrigemBackup = field(QStringLiteral("EdOrigemBackup"), true, page);
    BtnLocalizarBackup =
        button(QStringLiteral("Localizar"), QStringLiteral("BtnLocalizarBackup"), page);
    EdPastaSistema = field(QStringLiteral("EdPastaSistema"), true, page);
    BtnLocalizarPasta =
        button(QStringLiteral("Localizar"), QStringLiteral("BtnLocalizarPasta"), page);
    EdArquivoAtualizado = field(QStringLiteral("EdArquivoAtualizado"), true, page);
    auto* note = new QLabel(
        QStringLiteral("Ao restaurar o backup os dados serão atualizados para a data do arquivo."),
        page);
    note->setObjectName(QStringLiteral("LbAvisoRestaurar"));
    LvAutomaticos = new QTreeWidget(page);
    LvAutomaticos->setObjectName(QStringLiteral("LvAutomaticos"));
    LvAutomaticos->setRootIsDecorated(false);
    LvAutomaticos->setSelectionMode(QAbstractItemView::SingleSelection);
    LvAutomaticos->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Tamanho")});
    LvAutomaticos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LvAutomaticos->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    LvAutomaticos->header()->setStretchLastSection(false);
    BtnRestaurar = button(QStringLiteral("Restaurar"), QStringLiteral("BtnRestaurar"), page);
    BtnAbrirPasta2 =
        button(QStringLiteral("  Abrir Pasta Backup  "), QStringLiteral("BtnAbrirPasta2"), page);
    BtnSair2 = button(QStringLiteral("Sair"), QStringLiteral("BtnSair2"), page);

    BtnLocalizarPasta->setVisible(program_.restoreFolderChoosable &&
                                  db_.engine() == Engine::SQLite);

    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("Origem (Backup)"), EdOrigemBackup, page), 0, 0);
    grid->addWidget(EdOrigemBackup, 0, 1);
    grid->addWidget(BtnLocalizarBackup, 0, 2);
    grid->addWidget(caption(QStringLiteral("Destino (Pasta do Sistema)"), EdPastaSistema, page), 1,
                    0);
    grid->addWidget(EdPastaSistema, 1, 1);
    grid->addWidget(BtnLocalizarPasta, 1, 2);
    grid->addWidget(caption(QStringLiteral("Arquivo Atualizado"), EdArquivoAtualizado, page), 2, 0);
    grid->addWidget(EdArquivoAtualizado, 2, 1);
    auto* listCaption = caption(QStringLiteral("Backups Automáticos"), LvAutomaticos, page);
    listCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(listCaption, 3, 0);
    grid->addWidget(LvAutomaticos, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnRestaurar);
    buttons->addWidget(BtnAbrirPasta2);
    buttons->addWidget(BtnSair2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addLayout(buttons);
    return page;
}

// The connection stays open while the screen is: the copies go through
// connections of their own and never hold the program's file, and only a
// restore or a repair closes it, for the moment it replaces the data.
void TFBackup::FormCreate() {
    BackupRules::BackupPaths paths;
    try {
        paths = BackupRules::readPaths(db_, program_);
    } catch (const DbError& e) {
        showDbError(e);
    }
    EdOrigem->setText(BackupRules::initialSource(db_, program_, paths));
    EdDestino->setText(paths.destination);
    EdNomeBackup->setText(BackupNames::backupFileName(program_, QDateTime::currentDateTime()));
    const ConnectionSettings& settings = db_.settings();
    EdPastaSistema->setText(db_.engine() == Engine::SQLite ? BackupNames::databaseFolder(settings)
                                                           : settings.describe());
    EdArquivoAtualizado->setText(BackupNames::databaseName(settings));
    listAutomaticBackups();
}

void TFBackup::listAutomaticBackups() {
    LvAutomaticos->clear();
    const AppSettings* settings = AppSettings::current();
    if (!settings)
        return;
    const QString folder = BackupRotation::readSettings(*settings).folder;
    const QLocale locale;
    for (const BackupRotation::Backup& b : BackupRotation::automaticBackups(program_, folder)) {
        auto* item = new QTreeWidgetItem(LvAutomaticos);
        item->setText(0, formats::date(b.day));
        item->setText(1, locale.formattedDataSize(b.size, 1, QLocale::DataSizeTraditionalFormat));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, b.path);
        item->setToolTip(0, QDir::toNativeSeparators(b.path));
    }
}

// A backup chosen in the list becomes the restore source, as a file chosen
// with "Localizar" does.
void TFBackup::LvAutomaticosSelectionChanged() {
    const QList<QTreeWidgetItem*> chosen = LvAutomaticos->selectedItems();
    if (chosen.isEmpty())
        return;
    EdOrigemBackup->setText(
        QDir::toNativeSeparators(chosen.first()->data(0, Qt::UserRole).toString()));
    if (EdPastaSistema->text().isEmpty() && db_.engine() == Engine::SQLite)
        EdPastaSistema->setText(BackupNames::databaseFolder(db_.settings()));
}

void TFBackup::FormClose() {
    if (stored_)
        return;
    // Set before the attempt, so a failed write is reported once and not tried again by the
    // destructor.
    stored_ = true;
    // A read-only session leaves the settings row as it was.
    if (!db_.isOpen() || db_.isReadOnly())
        return;
    try {
        BackupRules::storePaths(db_, program_, {EdOrigem->text(), EdDestino->text()});
    } catch (const DbError& e) {
        showDbError(e);
    }
}

bool TFBackup::ask(const BackupQuestion& question) {
    const Desktop::Kind kind = question.icon == BackupQuestion::Icon::Information
                                   ? Desktop::Kind::Information
                                   : Desktop::Kind::Question;
    const QString title = question.title.isEmpty() ? appTitle() : question.title;
    // Only an explicit Yes lets the caller go on; any other result counts as a refusal.
    return desktop().message(kind, title, question.text, Desktop::Yes | Desktop::No,
                             Desktop::NoButton, this) == Desktop::Yes;
}

void TFBackup::BtnLocalizarOrigemClick() {
    const QString current = EdOrigem->text();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString file = desktop().openFileName(QStringLiteral("Selecione o Banco de Dados"),
                                                folder, program_.sourceFilter, this);
    // An empty result means the dialog was cancelled, and the field keeps its value. The other
    // choosers on this screen follow the same rule.
    if (!file.isEmpty())
        EdOrigem->setText(QDir::toNativeSeparators(file));
}

// Where the folder and backup dialogs start: the chosen destination, else
// the settings' backup folder (never the database's own folder).
QString TFBackup::dialogFolder() const {
    if (!EdDestino->text().trimmed().isEmpty())
        return EdDestino->text();
    const AppSettings* settings = AppSettings::current();
    if (!settings)
        return QString();
    const QString folder = settings->backupFolder();
    QDir().mkpath(folder);
    return folder;
}

void TFBackup::BtnLocalizarDestinoClick() {
    const QString folder =
        desktop().existingFolder(BackupRules::destinationCaption(), dialogFolder(), this);
    if (!folder.isEmpty())
        EdDestino->setText(QDir::toNativeSeparators(folder));
}

void TFBackup::BtnAbrirPastaClick() {
    const QString folder = EdDestino->text();
    if (folder.isEmpty())
        return;
    // fromLocalFile expects forward slashes, while the field shows the path with the platform's
    // own separators.
    if (!desktop().openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(folder))))
        desktop().warning(QStringLiteral("Não foi possível abrir a pasta \"%1\".").arg(folder),
                          QString(), this);
}

void TFBackup::BtnCriarBackupClick() {
    if (program_.destinationRequired && EdDestino->text().trimmed().isEmpty()) {
        // Refused before any copy: the button stays for when a folder is chosen.
        desktop().information(BackupRules::noDestinationText(), QString(), this);
        return;
    }
    try {
        BackupRules::removeLeftovers(program_, EdDestino->text());
        const QString target = BackupRules::backupTarget(EdDestino->text(), EdNomeBackup->text());
        if (!QFileInfo::exists(QDir::fromNativeSeparators(target)) ||
            ask(program_.backupOverwrite)) {
            WorkProgress progress(this, QStringLiteral("Criando o backup…"));
            BackupRules::createBackup(db_, EdOrigem->text(), target, progress.callback());
            desktop().information(BackupRules::successText(), QString(), this);
        }
    } catch (const BackupError& e) {
        desktop().warning(e.message(), QString(), this);
    }
    if (program_.backupOnce)
        BtnCriarBackup->setEnabled(false);
}

void TFBackup::BtnLocalizarBackupClick() {
    const QString file = desktop().openFileName(QStringLiteral("Selecione o Backup"),
                                                dialogFolder(), program_.backupFilter, this);
    if (file.isEmpty())
        return;
    EdOrigemBackup->setText(QDir::toNativeSeparators(file));
    if (EdPastaSistema->text().isEmpty() && db_.engine() == Engine::SQLite)
        EdPastaSistema->setText(BackupNames::databaseFolder(db_.settings()));
}

void TFBackup::BtnLocalizarPastaClick() {
    const QString folder =
        desktop().existingFolder(BackupRules::destinationCaption(), EdPastaSistema->text(), this);
    if (!folder.isEmpty())
        EdPastaSistema->setText(QDir::toNativeSeparators(folder));
}

void TFBackup::BtnRestaurarClick() {
    if (program_.restoreSourceRequired && EdOrigemBackup->text().trimmed().isEmpty()) {
        desktop().information(BackupRules::noRestoreSourceText(), QString(), this);
        return;
    }
    const bool server = db_.engine() != Engine::SQLite;
    const QString folder = server ? QString() : EdPastaSistema->text();
    if (server) {
        // On a server the restore replaces what every workstation works on.
        // A file that is no backup of ours is refused before anything is asked.
        try {
            BackupRules::checkBackup(program_, db_.engine(), EdOrigemBackup->text());
        } catch (const BackupRefused& e) {
            desktop().warning(e.message(), QString(), this);
            return;
        }
        BackupQuestion question = program_.restoreOverwrite;
        try {
            question.text = BackupRules::serverRestoreQuestion(db_, EdOrigemBackup->text());
        } catch (const DbError& e) {
            showDbError(e);
            return;
        }
        question.icon = BackupQuestion::Icon::Question;
        if (!ask(question))
            return;
    } else if (BackupRules::restoreTargetExists(db_, folder) && !ask(program_.restoreOverwrite)) {
        return;
    }
    try {
        WorkProgress progress(this, QStringLiteral("Restaurando o backup…"));
        const BackupRules::RestoreOutcome outcome = BackupRules::restoreBackup(
            program_, db_, EdOrigemBackup->text(), folder, progress.callback());
        databaseReplaced_ = databaseReplaced_ || outcome.programDatabase;
        desktop().information(BackupRules::restoredText(), QString(), this);
    } catch (const BackupRefused& e) {
        // Nothing was copied (not a backup of this program): another file
        // may still be chosen and restored.
        desktop().warning(e.message(), QString(), this);
        return;
    } catch (const BackupError& e) {
        databaseReplaced_ = true;  // the connection was closed and opened again
        desktop().warning(e.message(), QString(), this);
    }
    if (program_.restoreOnce)
        BtnRestaurar->setEnabled(false);
}

void TFBackup::BtnRepararClick() {
    try {
        {
            WorkProgress progress(this, QStringLiteral("Reparando o banco de dados…"));
            BackupRules::compactDatabase(program_, db_);
        }
        BtnReparar->setEnabled(false);
        desktop().information(BackupRules::repairedText(db_.engine()), QString(), this);
        databaseReplaced_ = true;
        {
            WorkProgress progress(this, QStringLiteral("Atualizando o banco de dados…"));
            BackupRules::replaceWithCompacted(program_, db_, progress.callback());
        }
        desktop().information(BackupRules::updatedText(), QString(), this);
    } catch (const BackupError& e) {
        desktop().warning(e.message(), QString(), this);
    }
}

bool openBackupScreen(const BackupProgram& program, Database& db, QWidget* parent) {
    TFBackup screen(program, db, parent);
    screen.exec();
    // True tells the caller that its connection may have been closed and reopened, which includes
    // a restore that failed partway. The result is read before the screen is destroyed at the end
    // of this function.
    return screen.databaseReplaced();
}
