#include "shell/startup.h"
#include "data/app_settings.h"
#include "data/password_hash.h"
#include "data/testing/ini_file.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "screen_fixture.h"
#include "shell/first_master_dialog.h"
#include "shell/login_screen.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/user_store.h"
#include "ui/church_identity_box.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A local port that accepts connections (the system completes them from the
// listen queue) and never says a word.
class SilentServer {
public:
    // The port stays 0 in the address, so the system picks a free one when the socket is bound,
    // and getsockname() reads it back. If a step fails, port_ keeps its 0, which the caller must
    // check before using it.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The order matters: a socket must be bound before it can listen, and the chosen port can
        // be read back once it is bound. Up to about eight connections can wait in the queue
        // without accept() being called.
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            ::listen(fd_, 8) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    // Closing the socket ends the listening, so the object must outlive the connection attempt it
    // is meant to stall.
    ~SilentServer() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Remembers the texts of the windows shown while it lives.
class ShownWindows : public QObject {
public:
    // A filter on the application object sees the events of all widgets in the main thread, so
    // windows created deep inside the startup code are noticed without a pointer to them.
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    // Takes note of labels that are windows of their own; a label inside a dialog fails isWindow()
    // and is passed over. The text is read when the Show event arrives, so later changes to it are
    // not recorded. Returning false lets the event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* label = qobject_cast<QLabel*>(watched); label && label->isWindow())
                texts << label->text();
        return false;
    }
};

// Name of the environment variable that carries the ini path from settingsFile() to AppSettings.
const char* const kIniVariable = "ZV_SHELL_TEST_INI";

// The program's settings from an ini file of the test's own.
AppSettings settingsFile(const QString& path, const QVariantMap& values) {
    // The file and the variable must both be in place before AppSettings is constructed with the
    // variable's name. The variable stays set for the whole process, and the next call overwrites
    // it.
    writeIniFile(path, values);
    qputenv(kIniVariable, path.toLocal8Bit());
    return AppSettings(QStringLiteral("Zelvara.ini"), QString::fromLatin1(kIniVariable),
                       QStringLiteral("Zelvara-dados.db"));
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so the fixture is
// restarted every time. The temporary folder belongs to the object and is shared by all of them:
// files made by one row are still there for the next, which is why the rows use file names of
// their own.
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

// Every bad setting or database file is refused with one message that says
// what is wrong, and nothing is created or changed.
void StartupTest::databaseThatCannotBeOpened_data() {
    // The rows are built before the folder and the port are put in, so they carry the placeholders
    // "<dir>" and "<silent>", which the test function replaces. Each text in "shown" must occur
    // somewhere in the message, in any order.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("file");  // "<dir>" is the test's folder
    QTest::addColumn<QString>("port");  // "<silent>": a server that never answers
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("engineReason");  // the engine's own words follow
    const QString notOurs = QStringLiteral("não é um banco de dados deste programa");
    // The folder "falta" is not created by any row. A missing file in an existing folder is a
    // different case, which leads to a new database.
    QTest::newRow("missing folder")
        << "sqlite"
        << "<dir>/falta/Zelvara-dados.db"
        << "1"
        << QStringList{"O banco de dados \"<dir>/falta/Zelvara-dados.db\" não pôde ser aberto",
                       "não existe"}
        << false;
    // Shares its sentence with the zero-byte row below, but here the engine has a complaint of its
    // own to pass on, hence the true at the end.
    QTest::newRow("text file") << "sqlite"
                               << "<dir>/corrompido.db"
                               << "1" << QStringList{"\"<dir>/corrompido.db\"", notOurs} << true;
    QTest::newRow("zero-byte file") << "sqlite"
                                    << "<dir>/vazio.db"
                                    << "1" << QStringList{"\"<dir>/vazio.db\"", notOurs} << false;
    // The folder exists but does not accept new files, so the message must speak of permission and
    // not of a missing folder.
    QTest::newRow("read-only folder")
        << "sqlite"
        << "<dir>/fechada/Zelvara-dados.db"
        << "1" << QStringList{"\"<dir>/fechada/Zelvara-dados.db\"", "permissão"} << false;
    // The message must lead the user to the repair: the path of the ini file, the section, the
    // faulty entry as written and both accepted values.
    QTest::newRow("unknown engine") << "psql"
                                    << "<dir>/Zelvara-dados.db"
                                    << "1"
                                    << QStringList{"\"<dir>/Zelvara.ini\"", "Engine=psql",
                                                   "[Database]", "\"sqlite\"", "\"postgresql\""}
                                    << false;
    // Relies on nothing listening on port 1 of the local machine, so the connection is refused at
    // once. The file name is empty because a server database has no local file, and the checks on
    // the file are skipped for it.
    QTest::newRow("server down") << "postgresql"
                                 << ""
                                 << "1"
                                 << QStringList{"\"zelvara\" do servidor PostgreSQL 127.0.0.1:1",
                                                "não respondeu"}
                                 << true;
    // The port is known only at run time, so the expected text stops after the colon. The words "a
    // tempo" tell this timeout from the refused connection above.
    QTest::newRow("server that never answers")
        << "postgresql"
        << ""
        << "<silent>" << QStringList{"do servidor PostgreSQL 127.0.0.1:", "não respondeu a tempo"}
        << true;
}

void StartupTest::databaseThatCannotBeOpened() {
    QFETCH(QString, engine);
    QFETCH(QString, file);
    QFETCH(QString, port);
    QFETCH(QStringList, shown);
    QFETCH(bool, engineReason);
    // The message shows full paths, so the expected texts need the same replacement as the file
    // name.
    file.replace(QStringLiteral("<dir>"), dir.path());
    for (QString& text : shown)
        text.replace(QStringLiteral("<dir>"), dir.path());
    const QByteArray garbage = "este arquivo nao e um banco de dados, e sim uma carta";
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Stays null unless the row gives the file some content; the check at the end tells the rows
    // apart by that.
    QByteArray before;
    // The sentence has 53 characters, so the file gets 5300 bytes, well beyond the 100 bytes of an
    // SQLite header.
    if (tag == QLatin1String("text file"))
        before = garbage.repeated(100);
    // The file object closes at the end of this block, so the content is on disk before the
    // database is opened. In the zero-byte row nothing is written and an empty file remains.
    if (tag == QLatin1String("text file") || tag == QLatin1String("zero-byte file")) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(before);
    }
    if (tag == QLatin1String("read-only folder")) {
        // File permissions do not hold root back, so the folder would accept the new database and
        // the row could not fail as expected. Only this row is skipped.
        if (geteuid() == 0)
            QSKIP("root writes into any folder");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fechada")));
        // Read and execute rights still allow the folder to be listed and entered; without the
        // write right no file can be created in it.
        QFile::setPermissions(dir.filePath(QStringLiteral("fechada")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    // Declared outside the block so that the server keeps listening until the test function ends.
    std::unique_ptr<SilentServer> silent;
    if (port == QLatin1String("<silent>")) {
        silent = std::make_unique<SilentServer>();
        QVERIFY(silent->port() > 0);
        port = QString::number(silent->port());
    }
    // The same keys are written for every row. The timeout of 2 keeps the silent server from
    // holding up the run, and the password is a recognisable text that is searched for in the
    // message later.
    AppSettings settings = settingsFile(dir.filePath(QStringLiteral("Zelvara.ini")),
                                        {{"Database/Engine", engine},
                                         {"Database/File", file},
                                         {"Database/Host", "127.0.0.1"},
                                         {"Database/Port", port},
                                         {"Database/ConnectTimeout", "2"},
                                         {"Database/Name", "zelvara"},
                                         {"Database/User", "tesouraria"},
                                         {"Database/Password", "segredo-da-base"}});
    // Taken after the ini file and the prepared files are written, so that any difference later
    // comes from openDatabase(). A leftover side file of the engine in this folder would show up
    // as well.
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files);
    TTab tab;
    // Created just before the call, so that the list holds only windows shown from here on.
    ShownWindows windows;
    QVERIFY(!TreasuryStartup::openDatabase(tab, settings));
    QVERIFY(!tab.db().isOpen());
    // While a server is being reached the user sees that it is.
    QCOMPARE(windows.texts, engine == QLatin1String("postgresql")
                                ? QStringList{QStringLiteral("Conectando ao servidor …")}
                                : QStringList());

    // A single message is required: a second one, for example from a lower layer reporting the
    // same failure, would break this.
    QCOMPARE(f.desk->messages().size(), 1);
    const auto m = f.desk->lastMessage();
    QCOMPARE(int(m.kind), int(Desktop::Kind::Error));
    for (const QString& text : shown)
        QVERIFY2(m.text.contains(text), qPrintable(m.text));
    // The engine's English, when passed on, comes after the Portuguese sentence.
    QCOMPARE(m.text.contains(QStringLiteral("\nMensagem do banco de dados: ")), engineReason);
    // The Portuguese sentence must come first, even when the engine's words follow it.
    QVERIFY(!m.text.startsWith(QStringLiteral("Mensagem")));
    // Connection errors may quote connection details, and the password from the settings must not
    // be among them.
    QVERIFY(!m.text.contains(QStringLiteral("segredo-da-base")));

    // Nothing created or changed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), filesBefore);
    // The zero-byte row needs its tag here because its content is null, just like that of the rows
    // without a file. An empty and a null QByteArray compare equal, so the comparison below holds
    // for it too.
    if (!before.isNull() || tag == QLatin1String("zero-byte file")) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), before);
    } else if (!file.isEmpty()) {
        // Reached by the SQLite rows without a prepared file and by the unknown engine; the server
        // rows have an empty name and skip it.
        QVERIFY(!QFile::exists(file));
    }
}

// The counterpart of the missing-folder row: the folder exists and only the file is absent, so
// openDatabase() creates it, reports it as information and returns true.
void StartupTest::aMissingFileIsCreatedWithTheSchema() {
    const QString file = dir.filePath(QStringLiteral("novo.db"));
    AppSettings settings = settingsFile(dir.filePath(QStringLiteral("Zelvara.ini")),
                                        {{"Database/Engine", "sqlite"}, {"Database/File", file}});
    TTab tab;
    QVERIFY(TreasuryStartup::openDatabase(tab, settings));
    // One word that says where the new database lies.
    QCOMPARE(f.desk->messageTexts(), QStringList{"O banco de dados foi criado em " + file + "."});
    QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
    QVERIFY(QFile::exists(file));
    // The new database already holds its calendar: 100 years of 12 monthly periods make 1200 rows.
    QCOMPARE(tab.db().scalar(QStringLiteral("SELECT count(*) FROM Periodo")).toInt(), 1200);
    QVERIFY(tab.TbZelvara->isOpen());
}

void StartupTest::masterFromTheSettingsFile() {
    const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
    AppSettings settings = settingsFile(
        ini, {{"FirstRun/MasterUser", "Tesoureiro"}, {"FirstRun/MasterPassword", "igreja2024"}});
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.tab, settings));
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
        // The church's name is asked in the same step: without it nothing is saved.
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
        seen << f.desk->lastMessage().text;
        QVERIFY(UserStore::isEmpty(*f.db));
        QCOMPARE(dialog->focusWidget(), dialog->churchBox()->edit(QStringLiteral("Igreja")));
        const QList<QPair<QString, QString>> typed = {{"Igreja", "Igreja Batista Central"},
                                                      {"Endereco", "Rua das Flores, 12"},
                                                      {"Bairro", "Centro"},
                                                      {"Cidade", "Campinas"},
                                                      {"UF", "SP"},
                                                      {"Cep", "13010-000"}};
        for (const auto& [field, text] : typed)
            QTest::keyClicks(dialog->churchBox()->edit(field), text);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("BtnOk")), Qt::LeftButton);
    });
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.tab, settings));
    QCOMPARE(f.desk->messages().first().text,
             QStringLiteral("Senha deve ter no mínimo 4 caracteres!"));  // the settings' one
    QCOMPARE(seen,
             QStringList({"Senha deve ter no mínimo 4 caracteres!",
                          "A confirmação não confere com a senha!", "Informe o nome da Igreja!"}));
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Inclusão realizada com sucesso!"));
    const auto master = UserStore::find(*f.db, QStringLiteral("Pastor"));
    QVERIFY(master && master->master);
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
    QSqlQuery church =
        f.db->exec(QStringLiteral("SELECT Igreja, Endereco, Bairro, Cidade, UF, Cep FROM Zelvara"));
    QVERIFY(church.next());
    QCOMPARE(QStringList({church.value(0).toString(), church.value(1).toString(),
                          church.value(2).toString(), church.value(3).toString(),
                          church.value(4).toString(), church.value(5).toString()}),
             QStringList({"Igreja Batista Central", "Rua das Flores, 12", "Centro", "Campinas",
                          "SP", "13010-000"}));
    // The same session shows the church at once: login, caption, report headers.
    {
        TFAcesso login(*f.tab);
        QCOMPARE(child<QLabel>(&login, QStringLiteral("LblIgreja"))->text(),
                 QStringLiteral("Igreja Batista Central"));
        QCOMPARE(child<QLabel>(&login, QStringLiteral("LblCidade"))->text(),
                 QStringLiteral("Campinas - SP"));
        TFMenu menu{*f.tab, MakerAddresses{}};
        QCOMPARE(menu.windowTitle(),
                 QStringLiteral("Zelvara - Tesouraria de Igreja :: Igreja Batista Central - ") +
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        const ChurchIdentity header = treasuryChurch(*f.tab->TbZelvara);
        QCOMPARE(QStringList({header.igreja, header.cidade, header.uf}),
                 QStringList({"Igreja Batista Central", "Campinas", "SP"}));
    }

    // Leaving the question without a master ends the start.
    f.db->exec(QStringLiteral("DELETE FROM Login"));
    whenModal([](QWidget* modal) {
        QTest::mouseClick(child<QPushButton>(modal, QStringLiteral("BtnSair")), Qt::LeftButton);
    });
    QVERIFY(!TreasuryStartup::ensureMasterUser(*f.tab, settings));
}

void StartupTest::settingsPasswordIsClearedWhenUsersExist() {
    f.addUser(QStringLiteral("Admin"), QStringLiteral("admin"), true, true);
    const QString ini = dir.filePath(QStringLiteral("Zelvara.ini"));
    AppSettings settings = settingsFile(
        ini, {{"FirstRun/MasterUser", "Outro"}, {"FirstRun/MasterPassword", "outra123"}});
    QVERIFY(TreasuryStartup::ensureMasterUser(*f.tab, settings));
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Login")), 1);
    QVERIFY(
        !QSettings(ini, QSettings::IniFormat).contains(QStringLiteral("FirstRun/MasterPassword")));
}

// The test class is declared in a .cpp file, so the moc output has to be included here for
// Q_OBJECT to link.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
