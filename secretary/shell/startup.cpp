#include "shell/startup.h"

#include "shell/church_settings_row.h"
#include "shell/first_master_dialog.h"
#include "shell/user_rules.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/desktop.h"

namespace StartUp {

bool openDatabase(TTab& tab, const AppSettings& settings) {
    const ConnectionSettings connection = settings.connection();
    try {
        tab.DataModuleCreate(settings);
        ChurchSettingsRow::fillFromSettings(tab.db(), settings);
        if (tab.TbOrvel->isOpen())
            tab.TbOrvel->refresh();
    } catch (const DbError& e) {
        // Errors past the opening itself (an old file that cannot be brought
        // up to date) name the database here.
        const QString where = connection.describe();
        const QString text =
            e.text().contains(where)
                ? e.text()
                : QStringLiteral("Não foi possível abrir o banco de dados: %1.\n%2")
                      .arg(where, e.text());
        desktop().error(text, QStringLiteral("Orvel"));
        return false;
    }
    return true;
}

bool ensureFirstMaster(Database& db, AppSettings& settings, QWidget* parent) {
    try {
        try {
            if (FirstMaster::createFromSettings(db, settings))
                return true;
        } catch (const RuleError& e) {
            // A name or password of the settings file that the rules refuse:
            // the person setting the system up types them instead.
            desktop().warning(e.message(), QStringLiteral("Orvel"), parent);
        }
        if (!FirstMaster::needed(db))
            return true;
    } catch (const DbError& e) {
        desktop().error(e.text(), QStringLiteral("Orvel"), parent);
        return false;
    }
    TFPrimeiroAcesso dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace StartUp
