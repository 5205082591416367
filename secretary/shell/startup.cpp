#include "shell/startup.h"

#include "shell/church_settings_row.h"
#include "shell/first_master_dialog.h"
#include "shell/user_rules.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/connecting_window.h"
#include "ui/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace StartUp {

namespace {

const QString kTitle = QStringLiteral("Orvel");

bool firstMaster(Database& db, AppSettings& settings, QWidget* parent) {
    try {
        try {
            if (FirstMaster::createFromSettings(db, settings))
                return true;
        } catch (const RuleError& e) {
            // A name or password of the settings file that the rules refuse:
            // the person setting the system up types them instead.
            desktop().warning(e.message(), kTitle, parent);
        }
        if (!FirstMaster::needed(db))
            return true;
    } catch (const DbError& e) {
        desktop().error(e.text(), kTitle, parent);
        return false;
    }
    TFPrimeiroAcesso dialog(db, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool openDatabase(TTab& tab, const AppSettings& settings) {
    ConnectionSettings connection;
    try {
        connection = settings.connection();
        {
            const auto waiting =
                connection.engine == Engine::PostgreSQL ? showConnectingWindow(kTitle) : nullptr;
            tab.DataModuleCreate(settings);
        }
        ChurchSettingsRow::fillFromSettings(tab.db(), settings);
        if (tab.TbOrvel->isOpen())
            tab.TbOrvel->refresh();
        if (connection.engine == Engine::SQLite && tab.db().createdNow())
            desktop().information(QStringLiteral("O banco de dados foi criado em %1.")
                                      .arg(QDir::toNativeSeparators(
                                          QFileInfo(connection.sqliteFile).absoluteFilePath())),
                                  kTitle);
    } catch (const DbError& e) {
        // Errors past the opening itself (an old file that cannot be brought
        // up to date) name the database here; a bad settings file names itself.
        const QString where = connection.location();
        const QString text =
            e.text().contains(where) || e.text().contains(QLatin1String("arquivo de configurações"))
                ? e.text()
                : QStringLiteral("O banco de dados %1 não pôde ser aberto ou atualizado: %2")
                      .arg(where, e.text());
        desktop().error(text, kTitle);
        return false;
    }
    return true;
}

bool ensureFirstMaster(TTab& tab, AppSettings& settings, QWidget* parent) {
    if (!firstMaster(tab.db(), settings, parent))
        return false;
    // TbOrvel was opened before the first-start step wrote the church.
    try {
        if (tab.TbOrvel->isOpen())
            tab.TbOrvel->refresh();
        else
            tab.TbOrvel->open();
    } catch (const DbError& e) {
        desktop().error(e.text(), kTitle, parent);
        return false;
    }
    return true;
}

}  // namespace StartUp
