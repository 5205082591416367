#include "backup/backup_screen.h"
#include "backup/backup_names.h"
#include "backup/backup_rotation.h"
#include "backup_test_support.h"
#include "data/app_settings.h"
#include "data/testing/ini_file.h"
#include "ui/testing/scripted_desktop.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace backuptest;

namespace {

// Finds a control by its object name and type, at any depth. A wrong name ends the run with that
// name in the log, so callers can use the result without a null check.
template <class T>
T* child(QWidget* screen, const char* name) {
    T* found = screen->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QLineEdit* edit(QWidget* s, const char* name) {
    return child<QLineEdit>(s, name);
}

QPushButton* push(QWidget* s, const char* name) {
    return child<QPushButton>(s, name);
}

// Compares the whole text, and also finds labels on the tab that is not in front.
bool hasLabel(QWidget* s, const QString& text) {
    for (QLabel* l : s->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

// The visible buttons of a page's bar, left to right.
QStringList barOf(QWidget* page) {
    QList<QPushButton*> buttons;
    // isHidden() rather than !isVisible(): buttons on the tab at the back are not visible either,
    // but nobody has hidden them. The "Localizar" buttons sit beside their fields and do not
    // belong to the bar.
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (!b->isHidden() && b->text() != QLatin1String("Localizar"))
            buttons << b;
    // findChildren() does not promise the order on screen, so the buttons are sorted by position.
    // x() is relative to the parent widget, so it ranks buttons that share one.
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    QStringList texts;
    for (QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

// The backup's date and time in a question, which the test cannot know to
// the minute.
QString undated(QString text) {
    static const QRegularExpression when(QStringLiteral(R"(\d\d/\d\d/\d{4} \d\d:\d\d)"));
    return text.replace(when, QStringLiteral("<data>"));
}

}  // namespace

class BackupScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachProgramShowsItsOwnScreen_data();
    void eachProgramShowsItsOwnScreen();
    void treasuryBacksUpRestoresAndRemembersTheFolder();
    void existingBackupAsksFirst_data();
    void existingBackupAsksFirst();
    void refusedRestoreSaysWhyAndKeepsData_data();
    void refusedRestoreSaysWhyAndKeepsData();
    void failedBackupSaysSo();
    void secretaryRepairs();
    void automaticBackupsAreListedAndRestored();

private:
    // Opens the screen of the secretary or the treasury on the test database and waits until it is
    // shown. If the window does not appear in time this only warns, and the test goes on. Callers
    // keep the result in a local variable, so the screen is gone before cleanup() drops the
    // database.
    std::unique_ptr<TFBackup> makeScreen(bool secretary) {
        auto screen = std::make_unique<TFBackup>(program(secretary), *db_);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            qWarning("the backup screen was not shown");
        return screen;
    }

    // What "Restaurar" asks: about the file on SQLite; on a server about
    // the database, who else is connected and what is lost.
    QString restoreQuestion(bool secretary) {
        if (db_->engine() == Engine::SQLite)
            return secretary ? QStringLiteral("O Arquivo já Existe, deseja substituir?")
                             : QStringLiteral("Tem certeza que Restaurar este Backup ?");
        return QStringLiteral(
                   "Nenhuma outra estação está conectada ao banco de dados.\nTudo o "
                   "que foi lançado no banco de dados \"%1\" depois de %2, data do "
                   "backup, será perdido, também o que as outras estações lançaram."
                   "\n\nTem certeza que deseja restaurar este backup?")
            .arg(db_->settings().database, QStringLiteral("<data>"));
    }

    std::unique_ptr<TestDatabase> tdb_;
    std::unique_ptr<QTemporaryDir> folder_;
    // Borrowed from tdb_, valid from init() to cleanup().
    Database* db_ = nullptr;
};

// One batch of three rows is enough here; tests add more when they need to tell an old state from
// a new one.
void BackupScreenTest::init() {
    tdb_ = std::make_unique<TestDatabase>();
    folder_ = std::make_unique<QTemporaryDir>();
    db_ = &tdb_->open();
    migrate(*db_, steps());
    addBatch(*db_, 1, 3);
}

void BackupScreenTest::cleanup() {
    db_ = nullptr;
    tdb_.reset();
    folder_.reset();
}

// The name patterns show how the programs differ: the treasury's name has date and time, as in
// Zelvara_20240131_0915.bkp, the secretary's only the date, as in Orvel_2024-01-31.bkp.
void BackupScreenTest::eachProgramShowsItsOwnScreen_data() {
    QTest::addColumn<bool>("secretary");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("namePattern");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QStringList>("backupBar");
    QTest::newRow("treasury") << false << "Zelvara - Backup"
                              << "^Zelvara_\\d{8}_\\d{4}\\.bkp$"
                              << "Formato: Zelvara _ Ano Mes Dia _ Hora . bkp"
                              << QStringList{"Criar Backup", "  Abrir Pasta Backup  ", "Sair"};
    QTest::newRow("secretary") << true << "Orvel - Backup"
                               << "^Orvel_\\d{4}-\\d{2}-\\d{2}\\.bkp$"
                               << "Orvel_+ano+mes+dia.bkp"
                               << QStringList{"Reparar", "Criar Backup", "  Abrir Pasta Backup  ",
                                              "Sair"};
}

// Checks captions, labels, button bars and fields just after opening, first the backup page and
// then the restore page, and at the end what Esc does. Nothing is backed up or restored.
void BackupScreenTest::eachProgramShowsItsOwnScreen() {
    QFETCH(bool, secretary);
    QFETCH(QString, caption);
    QFETCH(QString, namePattern);
    QFETCH(QString, hint);
    QFETCH(QStringList, backupBar);
    // Declared before the screen, so it is destroyed after it and is still there while the screen
    // closes.
    ScriptedDesktop desk;
    const bool sqlite = db_->engine() == Engine::SQLite;
    auto screen = makeScreen(secretary);
    QTabWidget* pages = screen->pages();

    QCOMPARE(screen->windowTitle(), caption);
    QCOMPARE(pages->tabText(0), QStringLiteral("Backup       "));
    QCOMPARE(pages->tabText(1), QStringLiteral("Restaurar       "));
    // These labels are common to both programs; the text is passed as the failure message so that
    // a missing one can be named.
    for (const char* text :
         {"Origem", "Destino", "Nome do Backup", "Origem (Backup)", "Destino (Pasta do Sistema)",
          "Arquivo Atualizado", "Tenha sempre uma cópia do backup em lugar seguro.",
          "Ao restaurar o backup os dados serão atualizados para a data do arquivo."})
        QVERIFY2(hasLabel(screen.get(), QString::fromUtf8(text)), text);
    QVERIFY(hasLabel(screen.get(), hint));
    // Spaces count in the comparison, and so does the order from left to right.
    QCOMPARE(barOf(pages->widget(0)), backupBar);
    QCOMPARE(barOf(pages->widget(1)), (QStringList{"Restaurar", "  Abrir Pasta Backup  ", "Sair"}));

    // Backup page: the source is the program's own database; only the
    // secretary may choose another file and edit the name.
    const QString file =
        QDir::toNativeSeparators(QFileInfo(db_->settings().sqliteFile).absoluteFilePath());
    QCOMPARE(edit(screen.get(), "EdOrigem")->text(), sqlite ? file : db_->settings().describe());
    QVERIFY(edit(screen.get(), "EdOrigem")->isReadOnly());
    // Choosing another source needs both the secretary and SQLite; on PostgreSQL there is no file
    // to look for.
    QCOMPARE(!push(screen.get(), "BtnLocalizarOrigem")->isHidden(), secretary && sqlite);
    QVERIFY(edit(screen.get(), "EdDestino")->isReadOnly());
    QLineEdit* name = edit(screen.get(), "EdNomeBackup");
    // A pattern and not a fixed name, because the proposed name carries the current date.
    QVERIFY2(QRegularExpression(namePattern).match(name->text()).hasMatch(),
             qPrintable(name->text()));
    QCOMPARE(name->isReadOnly(), !secretary);

    // Restore page: the program's folder and file (the server on PostgreSQL).
    QCOMPARE(edit(screen.get(), "EdPastaSistema")->text(),
             sqlite ? BackupNames::databaseFolder(db_->settings()) : db_->settings().describe());
    QCOMPARE(!push(screen.get(), "BtnLocalizarPasta")->isHidden(), secretary && sqlite);
    QCOMPARE(edit(screen.get(), "EdArquivoAtualizado")->text(),
             sqlite ? QStringLiteral("test.db") : db_->settings().database);

    // Esc closes the treasury's screen only.
    screen->activateWindow();
    // Keyboard focus only takes effect in an active window, so this has to come before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Escape);
    // Visible afterwards for the secretary, closed for the treasury.
    QCOMPARE(screen->isVisible(), secretary);
    ZV_VERIFY_NO_MESSAGE(desk);
}

void BackupScreenTest::treasuryBacksUpRestoresAndRemembersTheFolder() {
    ScriptedDesktop desk;
    const QStringList before = entries(*db_);
    QString backupFile;
    {
        auto screen = makeScreen(false);
        // No folder yet: the treasury asks for one first; the refused press
        // copies nothing and leaves the button for when a folder is chosen.
        push(screen.get(), "BtnCriarBackup")->click();
        QCOMPARE(desk.messageTexts(), QStringList{"Defina o Local de Destino do Backup !!!"});
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
        QVERIFY(push(screen.get(), "BtnCriarBackup")->isEnabled());

        // What a backup killed midway left there goes with the next one.
        const QString leftover =
            folder_->filePath(QStringLiteral("Zelvara_20240131_0915.bkp.parcial"));
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("meio backup");
            f.flush();
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        }

        desk.answerFolder(folder_->path());
        push(screen.get(), "BtnLocalizarDestino")->click();
        QCOMPARE(desk.fileDialogs().last().caption, QStringLiteral("Selecione a pasta de Destino"));
        QCOMPARE(edit(screen.get(), "EdDestino")->text(),
                 QDir::toNativeSeparators(folder_->path()));

        desk.clearRecord();
        push(screen.get(), "BtnCriarBackup")->click();
        QCOMPARE(desk.messageTexts(), QStringList{"Copia Realizada com Sucesso!"});
        backupFile = folder_->filePath(edit(screen.get(), "EdNomeBackup")->text());
        QVERIFY(QFileInfo::exists(backupFile));
        QVERIFY(!QFileInfo::exists(leftover));
        QVERIFY(!push(screen.get(), "BtnCriarBackup")->isEnabled());

        push(screen.get(), "BtnAbrirPasta")->click();
        QCOMPARE(desk.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(folder_->path())});

        // Restore: a backup must be chosen first.
        addBatch(*db_, 2, 5);
        desk.clearRecord();
        push(screen.get(), "BtnRestaurar")->click();
        QCOMPARE(desk.messageTexts(), QStringList{"Escolha Arquivo de Backup para Restauração "});
        QVERIFY(push(screen.get(), "BtnRestaurar")->isEnabled());

        desk.answerFileName(backupFile);
        push(screen.get(), "BtnLocalizarBackup")->click();
        const ScriptedDesktop::FileDialog dialog = desk.fileDialogs().last();
        QCOMPARE(dialog.filter, QStringLiteral("Zelvara (*.bkp)"));
        QCOMPARE(dialog.folder, QDir::toNativeSeparators(folder_->path()));
        QCOMPARE(edit(screen.get(), "EdOrigemBackup")->text(),
                 QDir::toNativeSeparators(backupFile));

        desk.clearRecord();
        desk.answer(Desktop::Yes);
        push(screen.get(), "BtnRestaurar")->click();
        QCOMPARE(desk.messages().size(), 2);
        const ScriptedDesktop::Message question = desk.messages().first();
        QCOMPARE(undated(question.text), restoreQuestion(false));
        QCOMPARE(question.title, QStringLiteral("Backup"));
        QCOMPARE(question.kind, Desktop::Kind::Question);
        QCOMPARE(question.buttons, Desktop::Buttons(Desktop::Yes | Desktop::No));
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Banco de Dados Restaurado com Sucesso!"));
        QVERIFY(!push(screen.get(), "BtnRestaurar")->isEnabled());
        QVERIFY(screen->databaseReplaced());
        QCOMPARE(entries(*db_), before);
        screen->close();
    }
    // Closing stored the folder, which the next opening proposes.
    auto again = makeScreen(false);
    QCOMPARE(edit(again.get(), "EdDestino")->text(), QDir::toNativeSeparators(folder_->path()));
}

// One row for each program and answer. Button and kind travel through the table as int and are
// cast back or compared as int in the test.
void BackupScreenTest::existingBackupAsksFirst_data() {
    QTest::addColumn<bool>("secretary");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kind");
    // The secretary's question carries the application's display name as its title, while the
    // treasury's has the fixed title "Backup".
    const QString appTitle = QGuiApplication::applicationDisplayName();
    QTest::newRow("treasury, keep the old one")
        << false << int(Desktop::No) << "O Arquivo já Existe, deseja substituir ?"
        << "Backup" << int(Desktop::Kind::Information);
    QTest::newRow("treasury, replace it")
        << false << int(Desktop::Yes) << "O Arquivo já Existe, deseja substituir ?"
        << "Backup" << int(Desktop::Kind::Information);
    QTest::newRow("secretary, keep the old one")
        << true << int(Desktop::No) << "O Arquivo já Existe, deseja substituir?" << appTitle
        << int(Desktop::Kind::Question);
    QTest::newRow("secretary, replace it")
        << true << int(Desktop::Yes) << "O Arquivo já Existe, deseja substituir?" << appTitle
        << int(Desktop::Kind::Question);
}

// Two backups within the same minute (the treasury) or day (the secretary)
// have the same name: the second asks before overwriting.
void BackupScreenTest::existingBackupAsksFirst() {
    QFETCH(bool, secretary);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, kind);
    ScriptedDesktop desk;
    auto screen = makeScreen(secretary);
    // Writes straight into the field, which works although it is read-only to the user, and so
    // needs no folder dialog.
    edit(screen.get(), "EdDestino")->setText(folder_->path());
    const QString target = folder_->filePath(edit(screen.get(), "EdNomeBackup")->text());
    // Puts 100 random bytes under the very name the screen proposes, so the clash is certain
    // without making a first backup.
    writeRandomFile(target, 100);
    const QByteArray old = fileBytes(target);

    desk.answer(Desktop::Button(answer));
    push(screen.get(), "BtnCriarBackup")->click();
    const ScriptedDesktop::Message question = desk.messages().first();
    QCOMPARE(question.text, text);
    QCOMPARE(question.title, title);
    QCOMPARE(int(question.kind), kind);
    QCOMPARE(question.buttons, Desktop::Buttons(Desktop::Yes | Desktop::No));
    // On Yes the old bytes must be gone; on No they must be the same, with no message after the
    // question.
    if (answer == Desktop::Yes) {
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Copia Realizada com Sucesso!"));
        QVERIFY(fileBytes(target) != old);
    } else {
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(fileBytes(target), old);
    }
    // The treasury's button is spent whatever the outcome; the secretary's stays.
    QCOMPARE(push(screen.get(), "BtnCriarBackup")->isEnabled(), secretary);
}

// Both programs ask before a restore, in words of their own; the rest of the test is shared.
void BackupScreenTest::refusedRestoreSaysWhyAndKeepsData_data() {
    QTest::addColumn<bool>("secretary");
    QTest::addColumn<QString>("question");
    QTest::newRow("treasury") << false << "Tem certeza que Restaurar este Backup ?";
    QTest::newRow("secretary") << true << "O Arquivo já Existe, deseja substituir?";
}

void BackupScreenTest::refusedRestoreSaysWhyAndKeepsData() {
    QFETCH(bool, secretary);
    QFETCH(QString, question);
    if (db_->engine() != Engine::SQLite)
        question = restoreQuestion(secretary);
    ScriptedDesktop desk;
    const QString bad = folder_->filePath(QStringLiteral("estranho.bkp"));
    writeRandomFile(bad);
    auto screen = makeScreen(secretary);
    // A good backup to fall back on.
    edit(screen.get(), "EdDestino")->setText(folder_->path());
    push(screen.get(), "BtnCriarBackup")->click();
    QCOMPARE(desk.messageTexts(), QStringList{"Copia Realizada com Sucesso!"});
    const QString good = folder_->filePath(edit(screen.get(), "EdNomeBackup")->text());
    const QStringList backedUp = entries(*db_);
    addBatch(*db_, 3, 2);
    const QStringList current = entries(*db_);

    desk.clearRecord();
    desk.answerFileName(bad);
    push(screen.get(), "BtnLocalizarBackup")->click();
    // On a server the file is looked at before the question about the database.
    const bool server = db_->engine() != Engine::SQLite;
    if (!server)
        desk.answer(Desktop::Yes);
    push(screen.get(), "BtnRestaurar")->click();

    QCOMPARE(desk.messages().size(), server ? 1 : 2);
    if (!server)
        QCOMPARE(desk.messages().first().text, question);
    const ScriptedDesktop::Message refusal = desk.lastMessage();
    QCOMPARE(refusal.kind, Desktop::Kind::Warning);
    const QString program = secretary ? QStringLiteral("Orvel") : QStringLiteral("Zelvara");
    QVERIFY2(refusal.text.startsWith(
                 QStringLiteral("Não foi possível restaurar o backup: o arquivo \"%1\" não é um "
                                "backup do banco de dados do %2 (")
                     .arg(QDir::toNativeSeparators(bad), program)),
             qPrintable(refusal.text));
    QVERIFY(refusal.text.endsWith(QStringLiteral("Nada foi alterado.")));
    QVERIFY(!screen->databaseReplaced());
    QCOMPARE(entries(*db_), current);

    // Nothing was copied, so the real backup chosen next is restored at once.
    QVERIFY(push(screen.get(), "BtnRestaurar")->isEnabled());
    desk.clearRecord();
    desk.answerFileName(good);
    push(screen.get(), "BtnLocalizarBackup")->click();
    desk.answer(Desktop::Yes);
    push(screen.get(), "BtnRestaurar")->click();
    QCOMPARE(desk.messageTexts().size(), 2);
    QCOMPARE(undated(desk.messageTexts().first()), question);
    QCOMPARE(desk.messageTexts().last(), QStringLiteral("Banco de Dados Restaurado com Sucesso!"));
    QVERIFY(screen->databaseReplaced());
    QCOMPARE(entries(*db_), backedUp);
    QCOMPARE(push(screen.get(), "BtnRestaurar")->isEnabled(), secretary);
}

// The chosen folder is never created, like a drive taken out in the meantime. The screen accepts
// the choice, and the backup is what fails, with a warning that names the folder.
void BackupScreenTest::failedBackupSaysSo() {
    ScriptedDesktop desk;
    auto screen = makeScreen(false);
    const QString gone = folder_->filePath(QStringLiteral("pendrive-removido"));
    desk.answerFolder(gone);
    push(screen.get(), "BtnLocalizarDestino")->click();
    push(screen.get(), "BtnCriarBackup")->click();
    QCOMPARE(
        desk.messageTexts(),
        QStringList{QStringLiteral("Não foi possível criar o backup: a pasta \"%1\" não existe.")
                        .arg(gone)});
    QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
}

void BackupScreenTest::secretaryRepairs() {
    ScriptedDesktop desk;
    addFiller(*db_, 2000);
    db_->exec(QStringLiteral("DELETE FROM Lanc WHERE Lote = 0"));
    const QStringList current = entries(*db_);
    auto screen = makeScreen(true);
    push(screen.get(), "BtnReparar")->click();
    // On a server there is no file: the message says what was done there.
    const QString repaired = db_->engine() == Engine::SQLite
                                 ? QStringLiteral("Arquivo Reparado com Sucesso!")
                                 : QStringLiteral(
                                       "Banco de Dados Reparado com Sucesso! As tabelas "
                                       "do banco de dados foram compactadas e "
                                       "reorganizadas no servidor.");
    QCOMPARE(desk.messageTexts(), (QStringList{repaired, "O Banco de Dados foi Atualizado!"}));
    QVERIFY(!push(screen.get(), "BtnReparar")->isEnabled());
    QVERIFY(screen->databaseReplaced());
    QVERIFY(db_->isOpen());
    QCOMPARE(entries(*db_), current);
    if (db_->engine() == Engine::SQLite) {
        QCOMPARE(db_->scalar(QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
        QVERIFY(!QFileInfo::exists(BackupNames::repairFile(program(true), db_->settings())));
    }
}

// The rotation's backups are listed on the restore page, newest first, with
// their day and size; the one chosen there is restored like a chosen file.
void BackupScreenTest::automaticBackupsAreListedAndRestored() {
    const QString autoFolder = folder_->filePath(QStringLiteral("automaticos"));
    ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"),
                      {{QStringLiteral("BackupAutomatico/Pasta"), autoFolder}});
    AppSettings::setCurrent(AppSettings(QStringLiteral("Zelvara.ini"), "ZELVARA_INI",
                                        QStringLiteral("Zelvara-dados.db")));
    const BackupProgram p = program();
    const BackupRotation::Settings rotation{true, autoFolder};
    const QStringList older = entries(*db_);
    QVERIFY(BackupRotation::backUpForTheDay(*db_, p, rotation, QDate(2026, 12, 30)).made);
    addBatch(*db_, 2, 40);
    QVERIFY(BackupRotation::backUpForTheDay(*db_, p, rotation, QDate(2027, 1, 2)).made);
    addBatch(*db_, 3, 2);
    const QStringList current = entries(*db_);
    // Another program's backups in the same folder are not offered.
    QFile other(
        QDir(autoFolder).filePath(BackupRotation::fileName(program(true), QDate(2027, 1, 3))));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    ScriptedDesktop desk;
    auto screen = makeScreen(false);
    auto* list = child<QTreeWidget>(screen.get(), "LvAutomaticos");
    QVERIFY(hasLabel(screen.get(), QStringLiteral("Backups Automáticos")));
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Data"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Tamanho"));
    QCOMPARE(list->topLevelItemCount(), 2);
    const QStringList files{
        QDir(autoFolder).filePath(BackupRotation::fileName(p, QDate(2027, 1, 2))),
        QDir(autoFolder).filePath(BackupRotation::fileName(p, QDate(2026, 12, 30)))};
    const QStringList days{"02/01/2027", "30/12/2026"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(list->topLevelItem(i)->text(0), days[i]);
        const qint64 size = QFileInfo(files[i]).size();
        QVERIFY(size > 0);
        QCOMPARE(list->topLevelItem(i)->text(1),
                 QLocale().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat));
    }

    // The older one is chosen and restored.
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(edit(screen.get(), "EdOrigemBackup")->text(), QDir::toNativeSeparators(files[1]));
    QCOMPARE(entries(*db_), current);
    desk.answer(Desktop::Yes);
    push(screen.get(), "BtnRestaurar")->click();
    QCOMPARE(desk.messageTexts().size(), 2);
    QCOMPARE(desk.messageTexts().last(), QStringLiteral("Banco de Dados Restaurado com Sucesso!"));
    QVERIFY(screen->databaseReplaced());
    QCOMPARE(entries(*db_), older);
    screen.reset();
    AppSettings::clearCurrent();
}

// Widgets need a full QApplication, which this macro creates before any test or data function
// runs.
QTEST_MAIN(BackupScreenTest)
#include "backup_screen_test.moc"
