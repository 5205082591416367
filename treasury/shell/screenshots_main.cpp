// Takes a picture of the main window and of every screen the menus open, at
// 1366 x 768, into a folder: how a change is looked at the way a user sees
// it. Runs on a fresh database of its own (never the church's):
//   zelvara_screenshots <folder>
#include "data/app_settings.h"
#include "data/database.h"
#include "database/tab.h"
#include "shell/first_start_rules.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "shell/session.h"
#include "shell/system_init_rules.h"
#include "ui/locale.h"
#include "ui/testing/screen_photographer.h"

#include <QApplication>
#include <QDate>

#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <tuple>

#include <exception>

namespace {

// Adds an active row and returns its new Cod. The table name goes into the SQL text because a
// table cannot be a bound value, so pass only names written in the code; the row's own values are
// bound. The table must have the columns Nome and Ativo.
int insertNamed(Database& db, const QString& table, const QString& name) {
    return db
        .insertReturning(QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)").arg(table),
                         {name, true}, QStringLiteral("Cod"))
        .toInt();
}

// A few registers and entries of this month, long names and thousands
// included, so that the lists show what they are made for.
void addSampleEntries(Database& db) {
    // The registers come first, because the donor and the entries further down refer to them by
    // the codes returned here.
    const int department = insertNamed(db, QStringLiteral("Depart"),
                                       QStringLiteral("Departamento de Missões Mundiais"));
    const int congregation =
        insertNamed(db, QStringLiteral("Congreg"), QStringLiteral("Congregação Jardim Aurora"));
    const int ministry = insertNamed(db, QStringLiteral("Ministerio"), QStringLiteral("Diaconia"));
    const int offering = insertNamed(db, QStringLiteral("Oferta"), QStringLiteral("Dízimo"));
    const int group = insertNamed(db, QStringLiteral("Desp1"), QStringLiteral("Manutenção"));
    const int form = db.insertReturning(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                                        {QStringLiteral("Dinheiro")}, QStringLiteral("Cod"))
                         .toInt();
    const int donor =
        db.insertReturning(
              QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, "
                             "Ativo) VALUES (?, ?, ?, ?)"),
              {QStringLiteral("Maria Aparecida dos Santos Oliveira"), congregation, ministry, true},
              QStringLiteral("Cod"))
            .toInt();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Each tuple is a day offset from the first of the month, an amount and the confirmed flag.
    // Offset 0 gives a credit of 1234.56 on the 1st with document REC-101, and a debit of a
    // quarter of it, 308.64, with document NF-501. The largest offset is 2, so the dates stay
    // within the month.
    for (const auto& [day, amount, confirmed] :
         {std::tuple{0, 1234.56, true}, std::tuple{1, 87.5, true}, std::tuple{2, 12500.0, false}}) {
        const QDate date = first.addDays(day);
        db.exec(QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                               "CdCongreg, CdMinisterio, Credito, Baixa, MesRef, CdForPagto, "
                               "CdMes, Obs, Doc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {date, donor, offering, department, congregation, ministry, amount, confirmed,
                 date.toString(QStringLiteral("MM/yyyy")), form, date.month(),
                 QStringLiteral("Culto de domingo"), QStringLiteral("REC-%1").arg(day + 101)});
        db.exec(QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                               "Doc, Data, Historico, Obs, Debito, Baixa, MesRef, CdForPagto) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {department, group, 0, congregation, QStringLiteral("NF-%1").arg(day + 501), date,
                 QStringLiteral("Conserto do telhado do templo"), QStringLiteral("Obs"), amount / 4,
                 confirmed, date.toString(QStringLiteral("MM/yyyy")), form});
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    preparePortugueseEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvara"));
    installPortugueseLocale(app);
    const QString folder =
        photographs::pictureFolder(argc, argv, QStringLiteral("screenshots/zelvara"));

    const auto ini = photographs::freshSqliteSettings("ZELVARA_INI", QStringLiteral("Zelvara.ini"),
                                                      QStringLiteral("Zelvara-dados.db"));
    AppSettings settings = TTab::programSettings();
    TTab tab;
    tab.DataModuleCreate(settings);
    FirstStart::create(tab.db(), QStringLiteral("Master"), QStringLiteral("segredo"),
                       photographs::sampleChurch(QStringLiteral("UF")));
    tab.TbZelvara->refresh();
    int taken = 0;
    {
        // The first login's "Iniciar Sistema", before any department exists.
        const QPointer<QTimer> waiting = photographs::photographModalWhenShown(
            photographs::picturePath(folder, 0, QStringLiteral("TFIniciarSistema_Iniciar Sistema")),
            photographs::kWindowRoom, &taken);
        openScreen(QStringLiteral("TFIniciarSistema"), tab, nullptr);
        if (waiting)
            waiting->deleteLater();
        QApplication::processEvents();
    }
    // The cash book started on the current month, with a department.
    tab.db().exec(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                  {QStringLiteral("Geral"), true});
    const int period = tab.db()
                           .scalar(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni <= ? "
                                                  "ORDER BY DataIni DESC"),
                                   {QDate::currentDate()})
                           .toInt();
    SystemInit::confirmMonth(tab.db(), period, 1500.0, SystemInit::firstActiveDepartment(tab.db()));
    addSampleEntries(tab.db());

    {
        TFMenu menu(tab, MakerAddresses::fromSettings(settings));
        menu.setLoginOnShow(false);
        Session session;
        session.user = QStringLiteral("Master");
        session.master = true;
        session.canSave = true;
        session.acessoCod = 1;
        menu.setSession(session);
        menu.resize(photographs::kWindowRoom);
        menu.show();
        QApplication::processEvents();
        if (menu.grab().save(QDir(folder).filePath(QStringLiteral("00_main_window.png"))))
            ++taken;
        int n = 0;
        for (const MenuItemDef& item : menuItems()) {
            // A disabled entry opens nothing for the user either.
            if (!TFMenu::opensAScreen(item))
                continue;
            const bool cashScreen = TFMenu::isCashScreen(item);
            const QString path = photographs::picturePath(
                folder, ++n,
                (cashScreen ? item.name : item.screen) + QLatin1Char('_') + item.caption);
            const QPointer<QTimer> waiting =
                photographs::photographModalWhenShown(path, photographs::kWindowRoom, &taken);
            try {
                menu.openItemScreen(item);
            } catch (const std::exception& e) {
                // A screen that fails to open is named, and the others still come.
                QTextStream(stderr) << item.screen << ": " << e.what() << "\n";
            }
            // Nothing modal came (a screen that only says something): the
            // next screen is not taken for it.
            if (waiting)
                waiting->deleteLater();
            QApplication::processEvents();
        }
    }
    QTextStream(stdout) << taken << " pictures in " << QDir(folder).absolutePath() << "\n";
    return taken > 0 ? 0 : 1;
}
