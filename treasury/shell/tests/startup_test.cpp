#include "shell/startup.h"
#include "data/app_settings.h"
#include "data/password_hash.h"
#include "database/tab.h"
#include "screen_fixture.h"
#include "shell/first_master_dialog.h"
#include "shell/user_store.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

const char* const kIniVariable = "ZV_SHELL_TEST_INI";

// The program's settings from an ini file of the test's own.
AppSettings settingsFile(const QString& path, const QMap<QString, QString>& values) {
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            ini.setValue(it.key(), it.value());
    }
    qputenv(kIniVariable, path.toLocal8Bit());
    return AppSettings(QStringLiteral("Zelvara.ini"), QString::fromLatin1(kIniVariable),
                       QStringLiteral("Zelvara-dados.db"));
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void databaseThatCannotBeOpened_data();
    void databaseThatCannotBeOpened();
    void aMissingFileIsCreatedWithTheSchema();
    void masterFromTheSettingsFile();
    void masterAskedFor();
    void settingsPasswordIsClearedWhenUsersExist();

private:
    ScreenFixture f;
    QTemporaryDir dir;
};

void StartupTest::databaseThatCannotBeOpened_data() {
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");  // "<dir>" is the test's folder
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "sqlite"
                                    << "<dir>/falta/Zelvara-dados.db"
                                    << "<dir>/falta/Zelvara-dados.db"
                                    << "não existe";
    QTest::newRow("corrupt file") << "sqlite"
                                  << "<dir>/corrompido.db"
                                  << "<dir>/corrompido.db"
                                  << "";
    QTest::newRow("read-only folder") << "sqlite"
                                      << "<dir>/fechada/Zelvara-dados.db"
                                      << "<dir>/fechada/Zelvara-dados.db"
                                      << "permissão";
    QTest::newRow("server down") << "postgresql"
                                 << ""
                                 << "servidor PostgreSQL 127.0.0.1:1"
                                 << "";
}

void StartupTest::databaseThatCannotBeOpened() {
    QFETCH(QString, engine);
    QFETCH(QString, file);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    file.replace(QStringLiteral("<dir>"), dir.path());
    named.replace(QStringLiteral("<dir>"), dir.path());
    const QByteArray garbage = "este arquivo nao e um banco de dados, e sim uma carta";
    if (QTest::currentDataTag() == QLatin1String("corrupt file")) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(garbage.repeated(100));
    }
    if (QTest::currentDataTag() == QLatin1String("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fechada")));
        QFile::setPermissions(dir.filePath(QStringLiteral("fechada")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    AppSettings settings = settingsFile(dir.filePath(QStringLiteral("Zelvara.ini")),
                                        {{"Database/Engine", engine},
                                         {"Database/File", file},
                                         {"Database/Host", "127.0.0.1"},
                                         {"Database/Port", "1"},
                                         {"Database/Name", "zelvara"},
                                         {"Database/User", "tesouraria"},
                                         {"Database/Password", "segredo-da-base"}});
    TTab tab;
    QVERIFY(!TreasuryStartup::openDatabase(tab, settings));
    QVERIFY(!tab.db().isOpen());

    QCOMPARE(f.desk->messages().size(), 1);
    const auto m = f.desk->lastMessage();
    QCOMPARE(int(m.kind), int(Desktop::Kind::Error));
    QVERIFY2(m.text.contains(named), qPrintable(m.text));
    if (!reason.isEmpty())
        QVERIFY2(m.text.contains(reason), qPrintable(m.text));
    QVERIFY(m.text.count(QLatin1Char('\n')) >= 1);  // the engine's own reason follows
    QVERIFY(!m.text.contains(QStringLiteral("segredo-da-base")));

    if (QTest::currentDataTag() == QLatin1String("corrupt file")) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), garbage.repeated(100));  // refused, not overwritten
    } else if (engine == QLatin1String("sqlite")) {
        QVERIFY(!QFile::exists(file));
    }
}

void StartupTest::aMissingFileIsCreatedWithTheSchema() {
    const QString file = dir.filePath(QStringLiteral("novo.db"));
    AppSettings settings = settingsFile(dir.filePath(QStringLiteral("Zelvara.ini")),
                                        {{"Database/Engine", "sqlite"}, {"Database/File", file}});
    TTab tab;
    QVERIFY(TreasuryStartup::openDatabase(tab, settings));
    ZV_VERIFY_NO_MESSAGE(*f.desk);
    QVERIFY(QFile::exists(file));
    QCOMPARE(tab.db().scalar(QStringLiteral("SELECT count(*) FROM Periodo")).toInt(), 1200);
    QVERIFY(tab.TbZelvara->isOpen());
}

void StartupTest::masterFromTheSettingsFile() {
    const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
    AppSettings settings = settingsFile(
        ini, {{"FirstRun/MasterUser", "Tesoureiro"}, {"FirstRun/MasterPassword", "igreja2024"}});
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.db, settings));
    ZV_VERIFY_NO_MESSAGE(*f.desk);
    const auto master = UserStore::find(*f.db, QStringLiteral("Tesoureiro"));
    QVERIFY(master && master->master && master->salvar);
    QVERIFY(PasswordHash::verify(QStringLiteral("igreja2024"), master->senha));
    // The password does not stay in the file.
    QSettings check(ini, QSettings::IniFormat);
    QVERIFY(!check.contains(QStringLiteral("FirstRun/MasterPassword")));
    QVERIFY(!check.contains(QStringLiteral("FirstRun/MasterUser")));
}

void StartupTest::masterAskedFor() {
    AppSettings settings =
        settingsFile(dir.filePath(QStringLiteral("Zelvara.ini")),
                     {{"FirstRun/MasterUser", "Tesoureiro"}, {"FirstRun/MasterPassword", "12"}});
    QStringList seen;
    whenModal([&seen, this](QWidget* modal) {
        auto* dialog = qobject_cast<TFMasterInicial*>(modal);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->userEdit(), QStringLiteral("Pastor"));
        QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("abc"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
        seen << f.desk->lastMessage().text;
        QTest::keyClicks(dialog->passwordEdit(), QStringLiteral("d"));
        QTest::keyClicks(dialog->confirmEdit(), QStringLiteral("abce"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
        seen << f.desk->lastMessage().text;
        dialog->confirmEdit()->clear();
        QTest::keyClicks(dialog->confirmEdit(), QStringLiteral("abcd"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.db, settings));
    QCOMPARE(f.desk->messages().first().text,
             QStringLiteral("Senha deve ter no mínimo 4 caracteres!"));  // the settings' one
    QCOMPARE(seen, QStringList({"Senha deve ter no mínimo 4 caracteres!",
                                "A confirmação não confere com a senha!"}));
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Inclusão realizada com sucesso!"));
    const auto master = UserStore::find(*f.db, QStringLiteral("Pastor"));
    QVERIFY(master && master->master);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);

    // Leaving the question without a master ends the start.
    f.db->exec(QStringLiteral("DELETE FROM Login"));
    whenModal([](QWidget* modal) {
        QTest::mouseClick(child<QPushButton>(modal, QStringLiteral("BtnSair")), Qt::LeftButton);
    });
    QVERIFY(!TreasuryStartup::ensureMasterUser(*f.db, settings));
}

void StartupTest::settingsPasswordIsClearedWhenUsersExist() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
    AppSettings settings = settingsFile(
        ini, {{"FirstRun/MasterUser", "Outro"}, {"FirstRun/MasterPassword", "outra123"}});
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.db, settings));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
    QVERIFY(
        !QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("FirstRun/MasterPassword")));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
