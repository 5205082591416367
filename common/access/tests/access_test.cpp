#include "access/login_guard.h"
#include "access/text_seal.h"

#include "data/migrations.h"
#include "data/testing/test_database.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

const QDateTime kWorkerClock(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// A second program on another workstation: five wrong passwords for "ana",
// then prints how many of them had the password looked at.
int guardWorker() {
    ConnectionSettings cs;
    cs.engine = qEnvironmentVariable("ZV_GUARD_ENGINE") == QLatin1String("postgresql")
                    ? Engine::PostgreSQL
                    : Engine::SQLite;
    cs.sqliteFile = qEnvironmentVariable("ZV_GUARD_FILE");
    cs.host = qEnvironmentVariable("ZV_GUARD_HOST");
    cs.port = qEnvironmentVariableIntValue("ZV_GUARD_PORT");
    cs.database = qEnvironmentVariable("ZV_GUARD_DB");
    cs.user = qEnvironmentVariable("ZV_GUARD_USER");
    cs.password = qEnvironmentVariable("ZV_GUARD_PASSWORD");
    try {
        Database db;
        db.open(cs, false);
        LoginGuard::setClock([] { return kWorkerClock; });
        LoginGuard guard(db);
        // All the workers start guessing at the same instant.
        const qint64 start = qEnvironmentVariable("ZV_GUARD_START").toLongLong();
        while (QDateTime::currentMSecsSinceEpoch() < start)
            QThread::msleep(1);
        int looked = 0;
        for (int i = 0; i < 5; ++i)
            guard.attempt(QStringLiteral("ana"), [&looked] {
                ++looked;
                return false;
            });
        printf("%d\n", looked);
        return 0;
    } catch (const DbError& e) {
        fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
}

}  // namespace

// The failed-login guard on both engines, and the sealing of texts and keys.
class AccessTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    QDateTime clock;

    Database& fresh() {
        Database& db = tdb.open();
        migrate(db, {{1, QStringLiteral("guard"),
                      [](Database& d) { createTable(d, LoginGuard::table()); }}});
        return db;
    }
    // One try of `name` with the right or a wrong password; whether it passed
    // and whether the password was looked at.
    static std::pair<bool, bool> tryOnce(LoginGuard& guard, const QString& name, bool right) {
        bool looked = false;
        const bool passed = guard.attempt(name, [&] {
            looked = true;
            return right;
        });
        return {passed, looked};
    }

private slots:
    void initTestCase() { TextSeal::setCost(TextSeal::Cost::Minimal); }
    void init() {
        clock = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        LoginGuard::setClock([this] { return clock; });
    }
    void cleanup() { LoginGuard::setClock({}); }

    void lockLengths_data() {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("seconds");
        QTest::newRow("four") << 4 << 0;
        QTest::newRow("five") << 5 << 60;
        QTest::newRow("six") << 6 << 120;
        QTest::newRow("ten") << 10 << 1920;
        QTest::newRow("eleven: an hour at most") << 11 << 3600;
        QTest::newRow("forty") << 40 << 3600;
    }
    void lockLengths() {
        QFETCH(int, failures);
        QFETCH(int, seconds);
        QCOMPARE(LoginGuard::lockSeconds(failures), seconds);
    }

    void fiveFailuresLockAMinuteThenTheLockDoubles() {
        Database& db = fresh();
        LoginGuard guard(db);
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(tryOnce(guard, "ana", false), std::make_pair(false, true));
        QVERIFY(!guard.isLocked("ana"));
        QCOMPARE(tryOnce(guard, "ana", false), std::make_pair(false, true));
        QVERIFY(guard.isLocked("ana"));
        // Locked: the right password is not even looked at, and the lock
        // does not grow while it lasts.
        clock = clock.addSecs(59);
        QCOMPARE(tryOnce(guard, "ana", true), std::make_pair(false, false));
        QCOMPARE(db.scalar("SELECT Falhas FROM LoginFalha WHERE Usuario = 'ana'").toInt(), 5);
        // Another name is not touched.
        QCOMPARE(tryOnce(guard, "rui", true), std::make_pair(true, true));
        // The sixth failure locks two minutes.
        clock = clock.addSecs(1);
        QCOMPARE(tryOnce(guard, "ana", false), std::make_pair(false, true));
        clock = clock.addSecs(119);
        QVERIFY(guard.isLocked("ana"));
        clock = clock.addSecs(1);
        QVERIFY(!guard.isLocked("ana"));
        // A success clears the count: four more failures lock nothing.
        QCOMPARE(tryOnce(guard, "ana", true), std::make_pair(true, true));
        QCOMPARE(db.scalar("SELECT count(*) FROM LoginFalha").toInt(), 0);
        for (int i = 1; i <= 4; ++i)
            tryOnce(guard, "ana", false);
        QVERIFY(!guard.isLocked("ana"));
    }

    void theCountIsSharedByEveryWorkstation() {
        Database& db = fresh();
        Database other;
        other.open(tdb.settings(), false);
        LoginGuard here(db);
        LoginGuard there(other);
        for (int i = 0; i < 3; ++i)
            tryOnce(here, "Ana", false);
        tryOnce(there, "Ana", false);
        QVERIFY(!here.isLocked("Ana"));
        tryOnce(here, "Ana", false);
        QVERIFY(there.isLocked("Ana"));
        QCOMPARE(tryOnce(there, "Ana", true).first, false);
        // Letter case makes another name.
        QCOMPARE(tryOnce(there, "ana", true).first, true);
    }

    // Four workstations guessing at once: five passwords are looked at in
    // all, never more, and the name ends locked.
    void workstationsGuessingAtOnceGetFiveTriesInAll() {
        Database& db = fresh();
        const ConnectionSettings cs = tdb.settings();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZV_GUARD_WORKER", "1");
        env.insert("ZV_GUARD_ENGINE", cs.engine == Engine::PostgreSQL ? "postgresql" : "sqlite");
        env.insert("ZV_GUARD_FILE", cs.sqliteFile);
        env.insert("ZV_GUARD_HOST", cs.host);
        env.insert("ZV_GUARD_PORT", QString::number(cs.port));
        env.insert("ZV_GUARD_DB", cs.database);
        env.insert("ZV_GUARD_USER", cs.user);
        env.insert("ZV_GUARD_PASSWORD", cs.password);
        env.insert("ZV_GUARD_START", QString::number(QDateTime::currentMSecsSinceEpoch() + 1500));
        std::vector<std::unique_ptr<QProcess>> workers;
        for (int i = 0; i < 4; ++i) {
            workers.push_back(std::make_unique<QProcess>());
            workers.back()->setProcessEnvironment(env);
            workers.back()->start(QCoreApplication::applicationFilePath(), {});
        }
        int looked = 0;
        for (auto& worker : workers) {
            QVERIFY(worker->waitForFinished(60000));
            QVERIFY2(worker->exitCode() == 0, worker->readAllStandardError().constData());
            looked += worker->readAllStandardOutput().trimmed().toInt();
        }
        QCOMPARE(looked, 5);
        clock = kWorkerClock;
        LoginGuard guard(db);
        QVERIFY(guard.isLocked("ana"));
        QCOMPARE(db.scalar("SELECT Falhas FROM LoginFalha WHERE Usuario = 'ana'").toInt(), 5);
    }

    // Without a clock of the test's, the database's own clock times the lock.
    void theDatabaseClockTimesTheLock() {
        Database& db = fresh();
        LoginGuard::setClock({});
        LoginGuard guard(db);
        for (int i = 0; i < 5; ++i)
            tryOnce(guard, "ana", false);
        QVERIFY(guard.isLocked("ana"));
        const double until =
            db.scalar("SELECT BloqueadoAte FROM LoginFalha WHERE Usuario = 'ana'").toDouble();
        const double now = double(QDateTime::currentSecsSinceEpoch());
        QVERIFY2(until > now + 50 && until < now + 70, qPrintable(QString::number(until - now)));
    }

    void anEmptyNameIsRefusedAndLeavesNoRow() {
        Database& db = fresh();
        LoginGuard guard(db);
        QCOMPARE(tryOnce(guard, QString(), true), std::make_pair(false, false));
        QCOMPARE(db.scalar("SELECT count(*) FROM LoginFalha").toInt(), 0);
    }

    void sealedTextsOpenOnlyWithTheirKeyAndField() {
        const SecretKey key = SecretKey::generate();
        const SecretKey other = SecretKey::generate();
        const QString text = QStringLiteral("Conversa sobre o luto da família — ç, ã");
        const QString sealed = TextSeal::seal(key, text, "Historico");
        QVERIFY(TextSeal::isSealed(sealed));
        QVERIFY(!sealed.contains(QStringLiteral("luto")));
        QVERIFY(sealed != TextSeal::seal(key, text, "Historico"));  // a fresh nonce each time
        QCOMPARE(TextSeal::open(key, sealed, "Historico"), std::optional<QString>(text));
        QCOMPARE(TextSeal::open(other, sealed, "Historico"), std::nullopt);
        QCOMPARE(TextSeal::open(key, sealed, "Descricao"), std::nullopt);
        QString altered = sealed;
        altered[altered.size() - 3] = altered.at(altered.size() - 3) == QLatin1Char('A')
                                          ? QLatin1Char('B')
                                          : QLatin1Char('A');
        QCOMPARE(TextSeal::open(key, altered, "Historico"), std::nullopt);
        QCOMPARE(TextSeal::open(key, QStringLiteral("texto antigo"), "Historico"), std::nullopt);
        QCOMPARE(TextSeal::seal(key, QString(), "Historico"), QString());
        QCOMPARE(TextSeal::open(key, QString(), "Historico"), std::optional<QString>(QString()));
    }

    void aWrappedKeyOpensWithItsPasswordOnly() {
        const SecretKey key = SecretKey::generate();
        const QString sealed = TextSeal::seal(key, "segredo", "Historico");
        const QString wrapped = TextSeal::wrapKey(key, "senha1");
        QVERIFY(!TextSeal::unwrapKey(wrapped, "senha2"));
        QVERIFY(!TextSeal::unwrapKey(wrapped.left(wrapped.size() - 4), "senha1"));
        std::optional<SecretKey> back = TextSeal::unwrapKey(wrapped, "senha1");
        QVERIFY(back);
        QCOMPARE(TextSeal::open(*back, sealed, "Historico"), std::optional<QString>("segredo"));
        back->wipe();
        QVERIFY(back->isEmpty());
        QCOMPARE(TextSeal::open(*back, sealed, "Historico"), std::nullopt);
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ZV_GUARD_WORKER"))
        return guardWorker();
    AccessTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "access_test.moc"
