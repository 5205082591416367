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

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <exception>
#include <memory>

namespace {

QString fileNameFor(const QString& caption) {
    QString name = caption;
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name;
}

// Whatever window is in front when the timer fires is photographed and closed.
QPointer<QTimer> photographWhenShown(const QString& path, int* taken) {
    auto* timer = new QTimer;
    timer->setInterval(50);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, path, taken, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (++*tries > 40) {
                timer->stop();
                timer->deleteLater();
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QApplication::processEvents();
        if (modal->grab().save(path))
            ++*taken;
        modal->close();
        // A closing question (a row left in edit) is answered "Cancel".
        QTimer::singleShot(100, [] {
            if (QWidget* left = QApplication::activeModalWidget())
                left->close();
        });
    });
    timer->start();
    return timer;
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
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots/zelvara");
    QDir().mkpath(folder);

    QTemporaryDir data;
    const QString ini = data.filePath(QStringLiteral("Zelvara.ini"));
    {
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QTextStream(&f) << "[Database]\nEngine=sqlite\nFile="
                        << data.filePath(QStringLiteral("Zelvara-dados.db")) << "\n";
    }
    qputenv("ZELVARA_INI", ini.toLocal8Bit());
    AppSettings settings = TTab::programSettings();
    TTab tab;
    Tab = &tab;
    tab.DataModuleCreate(settings);
    FirstStart::create(tab.db(), QStringLiteral("Master"), QStringLiteral("segredo"),
                       {{QStringLiteral("Igreja"), QStringLiteral("Igreja Batista Esperança")},
                        {QStringLiteral("Endereco"), QStringLiteral("Rua das Flores, 120")},
                        {QStringLiteral("Bairro"), QStringLiteral("Centro")},
                        {QStringLiteral("Cidade"), QStringLiteral("Campinas")},
                        {QStringLiteral("UF"), QStringLiteral("SP")},
                        {QStringLiteral("Cep"), QStringLiteral("13010-000")}});
    tab.TbZelvara->refresh();
    // The cash book started on the current month, with a department.
    tab.db().exec(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
                  {QStringLiteral("Geral"), true});
    const int period = tab.db()
                           .scalar(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni <= ? "
                                                  "ORDER BY DataIni DESC"),
                                   {QDate::currentDate()})
                           .toInt();
    SystemInit::confirmMonth(tab.db(), period, 1500.0);

    int taken = 0;
    {
        TFMenu menu(MakerAddresses::fromSettings(settings));
        menu.setLoginOnShow(false);
        Session session;
        session.user = QStringLiteral("Master");
        session.master = true;
        session.canSave = true;
        session.acessoCod = 1;
        menu.setSession(session);
        menu.setGeometry(QApplication::primaryScreen()->availableGeometry());
        menu.resize(1366, 768);
        menu.show();
        QApplication::processEvents();
        if (menu.grab().save(QDir(folder).filePath(QStringLiteral("00_main_window.png"))))
            ++taken;
        int n = 0;
        for (const MenuItemDef& item : menuItems()) {
            // The cash screens open through their handlers (the period gate).
            const bool cashScreen = item.handler == &TFMenu::openCredits ||
                                    item.handler == &TFMenu::openDebits ||
                                    item.handler == &TFMenu::openMonthClosing;
            if (!cashScreen &&
                (item.screen.isEmpty() || item.handler || !screenIsBuilt(item.screen)))
                continue;
            const QString path =
                QDir(folder).filePath(QStringLiteral("%1_%2.png")
                                          .arg(++n, 2, 10, QLatin1Char('0'))
                                          .arg(fileNameFor((cashScreen ? item.name : item.screen) +
                                                           QLatin1Char('_') + item.caption)));
            const QPointer<QTimer> waiting = photographWhenShown(path, &taken);
            try {
                if (cashScreen)
                    (menu.*item.handler)();
                else
                    openScreen(item.screen, &menu);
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
    Tab = nullptr;
    QTextStream(stdout) << taken << " pictures in " << QDir(folder).absolutePath() << "\n";
    return taken > 0 ? 0 : 1;
}
