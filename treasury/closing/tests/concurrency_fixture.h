#pragma once

#include "closing/testing/verify_books.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/money.h"
#include "database/treasury_schema.h"

#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <signal.h>

// What the crash and concurrency tests share: a small church written with
// plain SQL, a workstation in a process of its own (book_worker), and a
// dump of every row to compare two states of the database.
namespace crashtest {

// Three departments with 1.000,00 each in January 2024, the open month (its
// last day long past, so it may be closed), and one of each register an
// entry needs.
class Church {
public:
    explicit Church(Database& db) : db_(db) {}

    static constexpr int kJanuary = (2024 - 2000) * 12 + 1;
    QDate day(int d) const { return QDate(2024, 1, d); }

    void seed() {
        const auto named = [this](const char* table, const char* name) {
            return insert(QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)")
                              .arg(QLatin1String(table)),
                          {QString::fromUtf8(name), true});
        };
        for (const char* name : {"Tesouraria Geral", "Missões", "Jovens"})
            departments << named("Depart", name);
        const int congregation = named("Congreg", "Sede");
        const int ministry = named("Ministerio", "Louvor");
        named("Oferta", "Dízimo");
        const int group = named("Desp1", "Manutenção");
        insert(QStringLiteral("INSERT INTO Desp2 (CdDesp1, Nome, Ativo) VALUES (?, ?, ?)"),
               {group, QStringLiteral("Limpeza"), true});
        insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
               {QStringLiteral("Dinheiro")});
        donor = insert(QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, Ativo) "
                                      "VALUES (?, ?, ?, ?)"),
                       {QStringLiteral("Ana Souza"), congregation, ministry, true});
        db_.exec(QStringLiteral(
                     "INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) VALUES (?, ?, ?, ?)"),
                 {kJanuary, 1, 3000.0, false});
        for (int d : departments)
            db_.exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, "
                                    "SaldoIni, Entradas, Saidas, TransCred, TransDebi) "
                                    "VALUES (?, 1, ?, 1000, 0, 0, 0, 0)"),
                     {kJanuary, d});
    }

    int credit(int department, double amount, bool confirmed = false) {
        return insert(
            QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Credito, Baixa, MesRef, CdForPagto, CdMes) "
                           "VALUES (?, ?, 1, ?, 1, 1, ?, ?, '01/2024', 1, 1)"),
            {day(10), donor, department, amount, confirmed});
    }
    int debit(int department, double amount, bool confirmed = false) {
        return insert(
            QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, Data, "
                           "Historico, Debito, Baixa, MesRef, CdForPagto) "
                           "VALUES (?, 1, 1, 1, ?, 'Conta de luz', ?, ?, '01/2024', 1)"),
            {department, day(12), amount, confirmed});
    }

    QList<int> departments;
    int donor = 0;

private:
    int insert(const QString& sql, const QVariantList& params) {
        return db_.insertReturning(sql, params, QStringLiteral("Cod")).toInt();
    }
    Database& db_;
};

inline Money money(Database& db, const QString& sql, const QVariantList& params = {}) {
    return Money::fromDouble(db.scalar(sql, params).toDouble());
}
inline int count(Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.scalar(sql, params).toInt();
}

// Every row of every table of the program, one line per row in key order:
// two states of the database compare as text.
inline QString dumpAll(Database& db) {
    QStringList tables;
    for (const TableDef& t : treasurySchema().tables())
        tables << t.name + QLatin1Char('|') + t.key();
    tables << QStringLiteral("SchemaVersion|Version");
    QString out;
    for (const QString& entry : tables) {
        const QString table = entry.section(QLatin1Char('|'), 0, 0);
        const QString key = entry.section(QLatin1Char('|'), 1);
        QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                                  .arg(table, key.isEmpty() ? QStringLiteral("1") : key));
        out += QStringLiteral("== %1\n").arg(table);
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.isNull(i) ? QStringLiteral("<null>") : q.value(i).toString());
            out += cells.join(QLatin1Char('|')) + QLatin1Char('\n');
        }
    }
    return out;
}

// The sessions the server holds for this database (PostgreSQL), to see it
// let go of a workstation that was killed.
inline QSet<int> serverSessions(Database& db) {
    QSet<int> pids;
    if (db.engine() != Engine::PostgreSQL)
        return pids;
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"));
    while (q.next())
        pids << q.value(0).toInt();
    return pids;
}

// Waits until the server has no session on this database beyond `known`:
// the transaction of a killed workstation is then rolled back and its locks
// are free. True at once on SQLite, where the engine has no sessions.
inline bool serverLetGo(Database& db, const QSet<int>& known, int ms = 15000) {
    for (int waited = 0; (serverSessions(db) - known).size() > 0; waited += 50) {
        if (waited > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// A workstation: book_worker on the test's database, in a process of its
// own, talked to through its stdin and stdout.
class Workstation {
public:
    explicit Workstation(const ConnectionSettings& settings) : settings_(settings) {}
    ~Workstation() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    // False (with the reason in errors()) when the program did not start.
    bool start(const QStringList& action) {
        QStringList args;
        if (settings_.engine == Engine::SQLite) {
            args << QStringLiteral("--engine") << QStringLiteral("sqlite")
                 << QStringLiteral("--file") << settings_.sqliteFile;
        } else {
            args << QStringLiteral("--engine") << QStringLiteral("postgresql")
                 << QStringLiteral("--host") << settings_.host << QStringLiteral("--port")
                 << QString::number(settings_.port) << QStringLiteral("--name")
                 << settings_.database << QStringLiteral("--user") << settings_.user;
            if (!settings_.password.isEmpty()) {
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("ZV_WORKER_PASSWORD"), settings_.password);
                process_.setProcessEnvironment(env);
            }
        }
        process_.start(QStringLiteral(BOOK_WORKER_PATH), args + action);
        if (process_.waitForStarted(10000))
            return true;
        errors_ = process_.errorString();
        return false;
    }

    // Waits until the worker prints a line starting with `prefix`; false when
    // it ends or the time runs out first.
    bool waitForLine(const QString& prefix, int ms = 30000) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            readOutput();
            for (const QString& line : lines_)
                if (line.startsWith(prefix))
                    return true;
            if (process_.state() == QProcess::NotRunning || timer.elapsed() > ms)
                return false;
            process_.waitForReadyRead(50);
        }
    }

    // Lets a paused worker go on.
    void go() {
        process_.write("go\n");
        process_.waitForBytesWritten(5000);
    }

    // SIGKILL: the process ends at once, as a workstation that loses power.
    void killNow() {
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
        readOutput();
    }

    // Waits for a normal end; the exit code, or -1 when it crashed or did not
    // end in time.
    int finish(int ms = 50000) {
        if (!process_.waitForFinished(ms))
            return -1;
        readOutput();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    bool printed(const QString& prefix) const {
        for (const QString& line : lines_)
            if (line.startsWith(prefix))
                return true;
        return false;
    }
    // The two numbers of a tally line ("credits 12 3456700"): count and amount.
    std::pair<int, Money> tally(const QString& word) const {
        for (const QString& line : lines_) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.first() == word)
                return {parts.value(1).toInt(),
                        Money::fromUnits(parts.value(2, QStringLiteral("0")).toLongLong())};
        }
        return {-1, Money()};
    }
    QString errors() const { return errors_; }
    QString output() const { return lines_.join(QLatin1Char('\n')); }

private:
    void readOutput() {
        partial_ += QString::fromUtf8(process_.readAllStandardOutput());
        errors_ += QString::fromUtf8(process_.readAllStandardError());
        for (int end = int(partial_.indexOf(QLatin1Char('\n'))); end >= 0;
             end = int(partial_.indexOf(QLatin1Char('\n')))) {
            lines_ << partial_.left(end);
            partial_.remove(0, end + 1);
        }
    }

    ConnectionSettings settings_;
    QProcess process_;
    QString partial_;
    QStringList lines_;
    QString errors_;
};

}  // namespace crashtest
