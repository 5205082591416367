// Where a program finds its settings and keeps its database: beside itself
// when its folder is writable, in the user's folders when it is installed.
#include "data/app_settings.h"
#include "data/export_folder.h"
#include "data/testing/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <cstdio>

namespace {

const char* const kVariable = "ZV_APP_SETTINGS_TEST_INI";
const QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's mode bits for its owner, group and others.
QFileDevice::Permissions mode(const QString& path) {
    const QFileDevice::Permissions bits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & bits;
}

struct Program {
    QString application;
    QString ini;
    QString database;
};

Program program(const QString& application) {
    if (application == QLatin1String("Orvel_Sec"))
        return {application, QStringLiteral("Orvel.ini"), QStringLiteral("bd_Orvel.db")};
    return {application, QStringLiteral("Zelvara.ini"), QStringLiteral("Zelvara-dados.db")};
}

}  // namespace

class AppSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whereFilesLive_data();
    void whereFilesLive();
    void databaseFileNamedInTheSettings_data();
    void databaseFileNamedInTheSettings();
    void environmentVariableWins_data();
    void environmentVariableWins();
    void exportFolderIsMadeOnlyWhenItIsOurs();

private:
    // The program's folder, writable or not, and a home of the test's own.
    void place(const QString& application, bool writable);
    // "<prog>/x", "<data>/x", "<config>/x", "<env>/x" made into paths.
    QString expand(const QString& pattern) const;

    QTemporaryDir* home = nullptr;
    QTemporaryDir* folder = nullptr;
    QTemporaryDir* elsewhere = nullptr;
    QString application;
};

void AppSettingsTest::init() {
    home = new QTemporaryDir;
    folder = new QTemporaryDir;
    elsewhere = new QTemporaryDir;
    QVERIFY(home->isValid() && folder->isValid() && elsewhere->isValid());
    // The user's folders are found from HOME alone, as on a fresh account.
    qputenv("HOME", home->path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv(kVariable);
}

void AppSettingsTest::cleanup() {
    QFile::setPermissions(folder->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qunsetenv(kVariable);
    delete home;
    delete folder;
    delete elsewhere;
}

void AppSettingsTest::place(const QString& app, bool writable) {
    application = app;
    QCoreApplication::setApplicationName(app);
    if (!writable)
        QVERIFY(
            QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(QFileInfo(folder->path()).isWritable(), writable);
}

QString AppSettingsTest::expand(const QString& pattern) const {
    QString s = pattern;
    s.replace(QLatin1String("<prog>"), folder->path());
    s.replace(QLatin1String("<data>"),
              home->filePath(QStringLiteral(".local/share/") + application));
    s.replace(QLatin1String("<config>"), home->filePath(QStringLiteral(".config/") + application));
    s.replace(QLatin1String("<env>"), elsewhere->path());
    return s;
}

void AppSettingsTest::whereFilesLive_data() {
    QTest::addColumn<QString>("app");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("data");
    QTest::newRow("Zelvara, writable folder") << "Zelvara" << true << "<prog>/Zelvara.ini"
                                              << "<prog>/Zelvara-dados.db"
                                              << "<prog>";
    QTest::newRow("Zelvara, read-only folder") << "Zelvara" << false << "<config>/Zelvara.ini"
                                               << "<data>/Zelvara-dados.db"
                                               << "<data>";
    QTest::newRow("Orvel_Sec, writable folder") << "Orvel_Sec" << true << "<prog>/Orvel.ini"
                                                << "<prog>/bd_Orvel.db"
                                                << "<prog>";
    QTest::newRow("Orvel_Sec, read-only folder") << "Orvel_Sec" << false << "<config>/Orvel.ini"
                                                 << "<data>/bd_Orvel.db"
                                                 << "<data>";
}

void AppSettingsTest::whereFilesLive() {
    QFETCH(QString, app);
    QFETCH(bool, writable);
    QFETCH(QString, ini);
    QFETCH(QString, database);
    QFETCH(QString, data);
    place(app, writable);
    const Program p = program(app);

    AppSettings settings(p.ini, QString::fromLatin1(kVariable), p.database, folder->path());
    QCOMPARE(settings.perUser(), !writable);
    QCOMPARE(settings.path(), expand(ini));
    QCOMPARE(settings.dataFolder(), expand(data));
    QCOMPARE(settings.connection().sqliteFile, expand(database));
    QCOMPARE(settings.backupFolder(), expand(data + QStringLiteral("/Backups")));
    QCOMPARE(settings.exportFolder(), expand(data + QStringLiteral("/Exportacoes")));
    // The sibling programs are installed beside this one either way.
    QCOMPARE(settings.siblingsFolder(), folder->path());

    if (writable) {
        // Nothing of a copy that lives in its own folder goes into the user's home.
        QVERIFY(QDir(home->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    } else {
        // The data folder must be there for the database file to be created
        // in it; it and the settings' folder are the user's alone.
        for (const QString& made : {expand(data), QFileInfo(expand(ini)).path()}) {
            QVERIFY2(QFileInfo(made).isDir(), qPrintable(made));
            QCOMPARE(mode(made),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    // A value the program saves lands in that settings file, owner only.
    settings.setValue(QStringLiteral("FirstRun/MasterUser"), QStringLiteral("pastor"));
    QVERIFY(QFileInfo::exists(expand(ini)));
    QCOMPARE(mode(expand(ini)), kOwnerOnlyFile);
    const AppSettings again(p.ini, QString::fromLatin1(kVariable), p.database, folder->path());
    QCOMPARE(again.firstRunMasterUser(), QStringLiteral("pastor"));
}

void AppSettingsTest::databaseFileNamedInTheSettings_data() {
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("database");
    QTest::newRow("relative name, writable folder") << true << "outro.db"
                                                    << "<prog>/outro.db";
    // "Beside the program" for an installed program is its data folder, not
    // the folder of the settings file.
    QTest::newRow("relative name, read-only folder") << false << "outro.db"
                                                     << "<data>/outro.db";
    QTest::newRow("full path, read-only folder") << false << "<env>/igreja.db"
                                                 << "<env>/igreja.db";
}

void AppSettingsTest::databaseFileNamedInTheSettings() {
    QFETCH(bool, writable);
    QFETCH(QString, file);
    QFETCH(QString, database);
    const Program p = program(QStringLiteral("Zelvara"));
    place(p.application, writable);
    const QString ini = expand(writable ? QStringLiteral("<prog>/Zelvara.ini")
                                        : QStringLiteral("<config>/Zelvara.ini"));
    if (!writable)
        QVERIFY(QDir().mkpath(QFileInfo(ini).path()));
    writeIniFile(ini, {{QStringLiteral("Database/File"), expand(file)},
                       {QStringLiteral("Folders/Backup"), expand(QStringLiteral("<env>/bkp"))}});

    const AppSettings settings(p.ini, QString::fromLatin1(kVariable), p.database, folder->path());
    QCOMPARE(settings.path(), ini);
    QCOMPARE(settings.connection().sqliteFile, expand(database));
    QCOMPARE(settings.backupFolder(), expand(QStringLiteral("<env>/bkp")));
}

void AppSettingsTest::environmentVariableWins_data() {
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("database");
    QTest::newRow("writable folder, no file named")
        << true << QString() << "<prog>/Zelvara-dados.db";
    QTest::newRow("read-only folder, no file named")
        << false << QString() << "<data>/Zelvara-dados.db";
    // A relative name in a file named by the variable stays beside that file.
    QTest::newRow("read-only folder, relative name") << false << "outro.db"
                                                     << "<env>/outro.db";
}

void AppSettingsTest::environmentVariableWins() {
    QFETCH(bool, writable);
    QFETCH(QString, file);
    QFETCH(QString, database);
    const Program p = program(QStringLiteral("Zelvara"));
    place(p.application, writable);
    // Settings in the usual places that must be passed over.
    const QString usual = expand(writable ? QStringLiteral("<prog>/Zelvara.ini")
                                          : QStringLiteral("<config>/Zelvara.ini"));
    QVERIFY(QDir().mkpath(QFileInfo(usual).path()));
    writeIniFile(usual, {{QStringLiteral("Database/File"), QStringLiteral("errado.db")}});

    const QString named = expand(QStringLiteral("<env>/escritorio.ini"));
    writeIniFile(named, file.isEmpty() ? QVariantMap{{QStringLiteral("Maker/Site"), QString()}}
                                       : QVariantMap{{QStringLiteral("Database/File"), file}});
    qputenv(kVariable, named.toLocal8Bit());

    const AppSettings settings(p.ini, QString::fromLatin1(kVariable), p.database, folder->path());
    QCOMPARE(settings.path(), named);
    QCOMPARE(settings.connection().sqliteFile, expand(database));
    QCOMPARE(mode(named), kOwnerOnlyFile);
}

// A fresh install exports without anyone making "Exportacoes" first, in
// both places the data may live; a folder named in the settings (a network
// share) is never made in its place.
void AppSettingsTest::exportFolderIsMadeOnlyWhenItIsOurs() {
    for (const bool writable : {true, false}) {
        place(QStringLiteral("Zelvara"), writable);
        const Program p = program(QStringLiteral("Zelvara"));
        const AppSettings settings(p.ini, QString::fromLatin1(kVariable), p.database,
                                   folder->path());
        const QString made =
            expand(QStringLiteral("%1/Exportacoes")
                       .arg(writable ? QStringLiteral("<prog>") : QStringLiteral("<data>")));
        QVERIFY(!QFileInfo::exists(made));
        QCOMPARE(preparedExportFolder(settings), made);
        QVERIFY2(QFileInfo(made).isDir(), qPrintable(made));
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }
    const QString share = elsewhere->filePath(QStringLiteral("rede/Exportacoes"));
    const QString ini = elsewhere->filePath(QStringLiteral("Zelvara.ini"));
    writeIniFile(ini, {{"Folders/Export", share}});
    qputenv(kVariable, ini.toLocal8Bit());
    const AppSettings named(QStringLiteral("Zelvara.ini"), QString::fromLatin1(kVariable),
                            QStringLiteral("Zelvara-dados.db"), folder->path());
    QCOMPARE(preparedExportFolder(named), share);
    QVERIFY(!QFileInfo::exists(share));
}

int main(int argc, char* argv[]) {
    // Root may write into any folder, so a read-only folder would not be one
    // for it: the test runs as an ordinary user.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        std::perror("app_settings_test: cannot leave root");
        return 1;
    }
    QCoreApplication app(argc, argv);
    AppSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_settings_test.moc"
