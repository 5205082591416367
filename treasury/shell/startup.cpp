#include "shell/startup.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/first_master_dialog.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/user_rules.h"
#include "ui/connecting_window.h"
#include "ui/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TreasuryStartup {

namespace {

const QString kTitle = QStringLiteral("Zelvara");

// SQLite may keep side files next to the database, so "x.db" also takes "x.db-wal", "x.db-shm" and
// "x.db-journal" with it. A name that does not exist just makes the remove return false, which is
// ignored.
void removeNewFile(const QString& path) {
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

}  // namespace

bool openDatabase(TTab& tab, const AppSettings& settings) {
    // Declared outside the try so that the handler can still read the engine and location; it
    // keeps its defaults if reading the settings throws.
    ConnectionSettings connection;
    try {
        connection = settings.connection();
        {
            // Lives only to the end of this block, so it is gone before the message below or the
            // handler's error appears.
            const auto waiting =
                connection.engine == Engine::PostgreSQL ? showConnectingWindow(kTitle) : nullptr;
            tab.DataModuleCreate(settings);
        }
        if (connection.engine == Engine::SQLite && tab.db().createdNow())
            desktop().information(QStringLiteral("O banco de dados foi criado em %1.")
                                      .arg(QDir::toNativeSeparators(
                                          QFileInfo(connection.sqliteFile).absoluteFilePath())),
                                  kTitle);
        return true;
    } catch (const DbError& e) {
        // A file made just now but never brought up to the schema goes again.
        if (connection.engine == Engine::SQLite && tab.db().createdNow() && !tab.db().isOpen())
            removeNewFile(connection.sqliteFile);
        QString text = e.text();
        // Errors past the opening itself (a step of the schema that failed)
        // name the database here; a bad settings file names itself.
        const QString where = connection.location();
        if (!text.contains(where) && !text.contains(QLatin1String("arquivo de configurações")))
            text = QStringLiteral("O banco de dados %1 não pôde ser aberto ou atualizado: %2")
                       .arg(where, text);
        desktop().error(text, kTitle);
        return false;
    }
}

namespace {

bool masterUser(Database& db, AppSettings& settings, QWidget* parent) {
    const QString user = settings.firstRunMasterUser();
    const QString password = settings.firstRunMasterPassword();
    const bool givenInSettings = !user.isEmpty() || !password.isEmpty();
    try {
        if (UserRules::hasUsers(db)) {
            // A password must not stay in the file once the database has its users.
            if (givenInSettings)
                settings.clearFirstRunMaster();
            return true;
        }
        if (givenInSettings) {
            try {
                UserRules::createFirstMaster(db, user, password);
                settings.clearFirstRunMaster();
                return true;
            } catch (const RuleError& e) {
                // The settings' master is refused: the user types one instead.
                desktop().warning(e.message(), kTitle, parent);
                settings.clearFirstRunMaster();
            }
        }
    } catch (const DbError& e) {
        desktop().error(e.text(), kTitle, parent);
        return false;
    }
    TFMasterInicial dialog(db, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool ensureMasterUser(TTab& tab, AppSettings& settings, QWidget* parent) {
    if (!masterUser(tab.db(), settings, parent))
        return false;
    // TbZelvara was opened before the first-start step wrote the church.
    try {
        if (tab.TbZelvara->isOpen())
            tab.TbZelvara->refresh();
        else
            tab.TbZelvara->open();
    } catch (const DbError& e) {
        desktop().error(e.text(), kTitle, parent);
        return false;
    }
    return true;
}

int run(QApplication& app) {
    AppSettings settings = TTab::programSettings();
    TTab tab;
    if (!openDatabase(tab, settings))
        return 1;
    if (!ensureMasterUser(tab, settings))
        return 0;

    int code = 0;
    {
        TFMenu menu(tab, MakerAddresses::fromSettings(settings));
        menu.showMaximized();
        code = app.exec();
    }
    return code;
}

}  // namespace TreasuryStartup
