// A second workstation of the treasury in a process of its own, for the
// crash and concurrency tests. It opens the database named on its command
// line and does one thing the treasurer does, through the program's own
// rules, printing what it did on stdout:
//
//   book_worker <connection> confirm [--pause-at-entry N]
//       "Confirmar Lançamentos" of credits, then of debits, in the open month.
//   book_worker <connection> close
//       "Iniciar Novo Mês" on the open month.
//   book_worker <connection> transfer --from D --to D --amount A
//       a transfer between two departments in the open month.
//   book_worker <connection> credit --department D --amount A [--wait]
//       a credit saved through the credit screen's data, then confirmed.
//   book_worker <connection> work --rounds N --seed S
//       N rounds (0: until killed) of a busy treasurer: a credit, a debit, a
//       transfer, both confirmations and, every third round, the closing.
//
// <connection> is --engine sqlite --file F, or --engine postgresql --host H
// --port P --name N --user U; a password comes from ZV_WORKER_PASSWORD only.
//
// --pause-after-write TABLE stops inside the action's transaction right
// after its first row written to TABLE; --pause-at-entry N stops a
// confirmation once N entries are counted; --wait stops once the screen's
// data is open. A stop prints "paused" (or "ready") and waits for a line on
// stdin, so the test can kill the process there or let it go on.
//
// Exit code: 0 done, 3 refused by a rule (the message is printed), 1 error.

#include "cashbook/confirmation.h"
#include "cashbook/credit_data.h"
#include "cashbook/debit_data.h"
#include "cashbook/open_period.h"
#include "closing/month_closing.h"
#include "closing/transfer_rules.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/money.h"
#include "database/cash_period.h"
#include "database/tab.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Tells the test where the process stands and waits for its word.
void stopHere(const char* word) {
    say(QString::fromLatin1(word));
    std::string line;
    std::getline(std::cin, line);
}

// --- the pause inside a transaction ------------------------------------------

void sqlitePause(sqlite3_context* context, int, sqlite3_value**) {
    static bool paused = false;
    if (!paused) {
        paused = true;
        stopHere("paused");
    }
    sqlite3_result_null(context);
}

// Stops the action at its first row written to one table, inside its
// transaction. SQLite: a temporary trigger of this connection alone calls a
// function of this process. PostgreSQL: the server runs no code of ours, so
// a trigger makes this session wait for an advisory lock that a second
// connection of the worker holds until the test says "go".
class PausePoint {
public:
    PausePoint(Database& db, const QString& table) {
        // The name goes into the triggers' text: a table name and nothing else.
        if (!QRegularExpression(QStringLiteral("^[A-Za-z]+$")).match(table).hasMatch())
            throw DbError(QStringLiteral("tabela inválida: %1").arg(table));
        if (db.engine() == Engine::SQLite)
            installSqlite(db, table);
        else
            installPostgres(db, table);
    }
    ~PausePoint() {
        finished_ = true;
        if (watcher_.joinable())
            watcher_.join();
    }

private:
    static void installSqlite(Database& db, const QString& table) {
        const QVariant h = db.handle().driver()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0)
            throw DbError(QStringLiteral("sem acesso à conexão SQLite"));
        sqlite3* raw = *static_cast<sqlite3* const*>(h.data());
        sqlite3_create_function(raw, "zv_pause", 0, SQLITE_UTF8, nullptr, sqlitePause, nullptr,
                                nullptr);
        for (const char* event : {"INSERT", "UPDATE"})
            db.exec(QStringLiteral("CREATE TEMP TRIGGER zv_pause_%1 AFTER %1 ON main.%2 "
                                   "BEGIN SELECT zv_pause(); END")
                        .arg(QString::fromLatin1(event), table));
    }

    void installPostgres(Database& db, const QString& table) {
        // A workstation killed while it waits must not keep its transaction
        // alive on the server until the wait ends.
        db.exec(QStringLiteral("SET client_connection_check_interval = 100"));
        db.exec(QStringLiteral(
            "CREATE OR REPLACE FUNCTION zv_pause_point() RETURNS trigger AS $$ BEGIN "
            "IF current_setting('zv.pause_table', true) = TG_TABLE_NAME THEN "
            "PERFORM set_config('zv.pause_table', '', false); "
            "PERFORM pg_advisory_xact_lock(current_setting('zv.pause_key')::bigint); "
            "END IF; RETURN NULL; END $$ LANGUAGE plpgsql"));
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS zv_pause_point ON %1").arg(table));
        db.exec(QStringLiteral("CREATE TRIGGER zv_pause_point AFTER INSERT OR UPDATE ON %1 "
                               "FOR EACH ROW EXECUTE FUNCTION zv_pause_point()")
                    .arg(table));
        const qint64 key = 0x7a760000LL + ::getpid();
        db.exec(QStringLiteral("SELECT set_config('zv.pause_table', ?, false)"), {table.toLower()});
        db.exec(QStringLiteral("SELECT set_config('zv.pause_key', ?, false)"),
                {QString::number(key)});
        const int session = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        const ConnectionSettings settings = db.settings();
        std::latch held(1);
        watcher_ = std::thread([this, settings, key, session, &held] {
            bool holding = false;
            try {
                Database lockHolder;
                lockHolder.open(settings, false);
                lockHolder.exec(QStringLiteral("SELECT pg_advisory_lock(?)"), {key});
                holding = true;
                held.count_down();
                while (!finished_) {
                    const int waiting =
                        lockHolder
                            .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE "
                                                   "locktype = 'advisory' AND NOT granted "
                                                   "AND pid = ?"),
                                    {session})
                            .toInt();
                    if (waiting > 0) {
                        stopHere("paused");
                        break;
                    }
                    QThread::msleep(20);
                }
                lockHolder.exec(QStringLiteral("SELECT pg_advisory_unlock(?)"), {key});
            } catch (const DbError& e) {
                // Without the lock the action runs through without pausing;
                // the test, waiting for "paused", then reports it.
                std::fprintf(stderr, "pause: %s\n", qPrintable(e.text()));
                if (!holding)
                    held.count_down();
            }
        });
        held.wait();
    }

    std::thread watcher_;
    std::atomic<bool> finished_{false};
};

// --- what the treasurer does -------------------------------------------------

// The codes a new entry needs, read from the registers: the first of each.
struct Registers {
    QList<int> departments;
    int donor = 0;
    int offering = 0;
    int formOfPayment = 0;
    int congregation = 0;
    int expenseGroup = 0;
    int expenseItem = 0;

    static Registers read(Database& db) {
        Registers r;
        QSqlQuery q = db.exec(QStringLiteral("SELECT Cod FROM Depart ORDER BY Cod"));
        while (q.next())
            r.departments << q.value(0).toInt();
        const auto first = [&](const char* table) {
            return db.scalar(QStringLiteral("SELECT MIN(Cod) FROM %1").arg(QLatin1String(table)))
                .toInt();
        };
        r.donor = first("Doador");
        r.offering = first("Oferta");
        r.formOfPayment = first("FormaPgto");
        r.congregation = first("Congreg");
        r.expenseGroup = first("Desp1");
        r.expenseItem = first("Desp2");
        return r;
    }
};

void refuseOn(const std::optional<Notice>& refused) {
    if (refused)
        throw RuleError(refused->message, refused->field);
}

// "Novo", the fields typed, "Salvar" on the credit screen. Returns the
// credit's Cod.
int saveCredit(CreditData& data, const Registers& r, int department, Money amount) {
    data.startNew();
    Dataset* row = data.QryCred;
    row->setValue(QStringLiteral("CdDoador"), r.donor);
    data.copyDonorAffiliation(r.donor);
    row->setValue(QStringLiteral("CdOferta"), r.offering);
    row->setValue(QStringLiteral("CdDepart"), department);
    row->setValue(QStringLiteral("CdForPagto"), r.formOfPayment);
    row->setValue(QStringLiteral("Credito"), amount.toDouble());
    try {
        refuseOn(data.save());
    } catch (...) {
        data.cancelCurrent();
        throw;
    }
    return row->value(QStringLiteral("Cod")).toInt();
}

void saveDebit(DebitData& data, const Registers& r, int department, Money amount) {
    data.startNew();
    Dataset* row = data.entries();
    row->setValue(QStringLiteral("CdCongreg"), r.congregation);
    row->setValue(QStringLiteral("CdDepart"), department);
    row->setValue(QStringLiteral("CdForPagto"), r.formOfPayment);
    row->setValue(QStringLiteral("CdDesp1"), r.expenseGroup);
    row->setValue(QStringLiteral("CdDesp2"), r.expenseItem);
    row->setValue(QStringLiteral("Historico"), QStringLiteral("Material de limpeza"));
    row->setValue(QStringLiteral("Data"), data.period().clamp(data.today()));
    row->setValue(QStringLiteral("Debito"), amount.toDouble());
    try {
        refuseOn(data.save());
    } catch (...) {
        data.cancelCurrent();
        throw;
    }
}

void saveTransfer(Database& db, int from, int to, Money amount) {
    const std::optional<CashPeriod> open = CashPeriods::open(db);
    if (!open)
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    const QDate today = QDate::currentDate();
    const QDate day = today > open->last ? open->last : qMax(today, open->first);
    Transfers::save(db, {day, from, to, QStringLiteral("Ajuste entre departamentos"), amount});
}

int closeMonth(Database& db) {
    const std::optional<CashPeriod> open = CashPeriods::open(db);
    if (!open)
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    return MonthClosing::close(db, open->periodo, QDate::currentDate()).closedPeriod;
}

// splitmix64, so that a seed gives the same amounts on every run.
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}
    int below(int n) {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return int((z ^ (z >> 31)) % quint64(n));
    }
    // Whole reais from 1 to `reais` and any cents.
    Money amount(int reais) {
        return Money::fromUnits((1 + below(reais)) * 10000 + below(100) * 100);
    }

private:
    quint64 state_;
};

// What a worker saved and counted, printed at the end for the test to add up.
struct Tally {
    int credits = 0, debits = 0, transfers = 0;
    Money creditSum, debitSum, transferSum;
    int confirmedCredits = 0, confirmedDebits = 0;
    Money confirmedCreditSum, confirmedDebitSum;
    int closings = 0, refusals = 0, errors = 0;

    void print() const {
        say(QStringLiteral("credits %1 %2").arg(credits).arg(creditSum.units()));
        say(QStringLiteral("debits %1 %2").arg(debits).arg(debitSum.units()));
        say(QStringLiteral("transfers %1 %2").arg(transfers).arg(transferSum.units()));
        say(QStringLiteral("confirmed-credits %1 %2")
                .arg(confirmedCredits)
                .arg(confirmedCreditSum.units()));
        say(QStringLiteral("confirmed-debits %1 %2")
                .arg(confirmedDebits)
                .arg(confirmedDebitSum.units()));
        say(QStringLiteral("closings %1").arg(closings));
        say(QStringLiteral("refusals %1").arg(refusals));
        say(QStringLiteral("errors %1").arg(errors));
    }
};

// One step of a busy day: a refusal is what the user would read in a box
// and go on; an error of the data layer too, but it is counted apart, since
// two workstations working at once should never meet one.
template <typename Step>
void attempt(Tally& tally, Step step) {
    try {
        step();
    } catch (const RuleError& e) {
        ++tally.refusals;
        say(QStringLiteral("refused %1").arg(e.message()));
    } catch (const DbError& e) {
        ++tally.errors;
        std::fprintf(stderr, "error: %s\n", qPrintable(e.text()));
    }
}

// A screen's data opened for one step and closed afterwards, however the
// step ends, as closing the window does.
template <typename Data, typename Step>
void onScreen(TTab& tab, Step step) {
    Data data(tab);
    if (!data.open())
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    try {
        step(data);
    } catch (...) {
        data.close();
        throw;
    }
    data.close();
}

int work(Database& db, int rounds, quint64 seed) {
    Random random(seed);
    TTab tab(db);
    const Registers r = Registers::read(db);
    const int n = int(r.departments.size());
    Tally tally;
    for (int round = 1; rounds == 0 || round <= rounds; ++round) {
        // Each round opens the screens afresh, as the treasurer would.
        tab.TbCaixaFech->refresh();
        attempt(tally, [&] {
            onScreen<CreditData>(tab, [&](CreditData& credits) {
                const Money amount = random.amount(500);
                saveCredit(credits, r, r.departments[random.below(n)], amount);
                ++tally.credits;
                tally.creditSum += amount;
                const ConfirmationResult c = credits.confirm();
                tally.confirmedCredits += c.confirmed;
                tally.confirmedCreditSum += c.total;
            });
        });
        attempt(tally, [&] {
            onScreen<DebitData>(tab, [&](DebitData& debits) {
                const Money amount = random.amount(100);
                saveDebit(debits, r, r.departments[random.below(n)], amount);
                ++tally.debits;
                tally.debitSum += amount;
                const ConfirmationResult c = debits.confirm();
                tally.confirmedDebits += c.confirmed;
                tally.confirmedDebitSum += c.total;
            });
        });
        attempt(tally, [&] {
            const int from = random.below(n);
            const int to = (from + 1 + random.below(n - 1)) % n;
            const Money amount = random.amount(10);
            saveTransfer(db, r.departments[from], r.departments[to], amount);
            ++tally.transfers;
            tally.transferSum += amount;
        });
        if (round % 3 == 0)
            attempt(tally, [&] {
                closeMonth(db);
                ++tally.closings;
            });
        say(QStringLiteral("round %1").arg(round));
    }
    tally.print();
    return 0;
}

int confirm(Database& db, int pauseAtEntry) {
    const std::optional<CashPeriod> period = earliestOpenPeriod(db);
    if (!period)
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    ConfirmationProgress progress;
    if (pauseAtEntry > 0)
        progress = [pauseAtEntry](int done, int) {
            if (done == pauseAtEntry)
                stopHere("paused");
        };
    const ConfirmationResult c = confirmation::confirm(db, creditBook(), *period, progress);
    const ConfirmationResult d = confirmation::confirm(db, debitBook(), *period);
    say(QStringLiteral("confirmed-credits %1 %2").arg(c.confirmed).arg(c.total.units()));
    say(QStringLiteral("confirmed-debits %1 %2").arg(d.confirmed).arg(d.total.units()));
    return 0;
}

int credit(Database& db, int department, Money amount, bool waitFirst) {
    TTab tab(db);
    CreditData data(tab);
    if (!data.open())
        throw RuleError(QStringLiteral("Não existe período aberto no Caixa!"));
    if (waitFirst)
        stopHere("ready");
    const int cod = saveCredit(data, Registers::read(db), department, amount);
    say(QStringLiteral("saved %1").arg(cod));
    const ConfirmationResult c = data.confirm();
    say(QStringLiteral("confirmed-credits %1 %2").arg(c.confirmed).arg(c.total.units()));
    data.close();
    return 0;
}

ConnectionSettings connectionOf(const QCommandLineParser& args) {
    ConnectionSettings s;
    if (args.value(QStringLiteral("engine")) == QLatin1String("postgresql")) {
        s.engine = Engine::PostgreSQL;
        s.host = args.value(QStringLiteral("host"));
        s.port = args.value(QStringLiteral("port")).toInt();
        s.database = args.value(QStringLiteral("name"));
        s.user = args.value(QStringLiteral("user"));
        s.password = qEnvironmentVariable("ZV_WORKER_PASSWORD");
    } else {
        s.engine = Engine::SQLite;
        s.sqliteFile = args.value(QStringLiteral("file"));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    for (const char* name :
         {"engine", "file", "host", "port", "name", "user", "pause-at-entry", "pause-after-write",
          "rounds", "seed", "from", "to", "amount", "department"})
        args.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
    args.addOption({QStringLiteral("wait"), QString()});
    args.addPositionalArgument(QStringLiteral("action"), QString());
    args.process(app);
    if (args.positionalArguments().size() != 1) {
        std::fprintf(stderr, "book_worker: one action expected\n");
        return 2;
    }
    const QString action = args.positionalArguments().first();
    const auto number = [&](const char* name) {
        return args.value(QString::fromLatin1(name)).toInt();
    };
    const auto amount = [&] {
        Money m;
        Money::parse(args.value(QStringLiteral("amount")), &m);
        return m;
    };

    try {
        Database db;
        db.open(connectionOf(args), false);
        std::unique_ptr<PausePoint> pause;
        if (args.isSet(QStringLiteral("pause-after-write")))
            pause =
                std::make_unique<PausePoint>(db, args.value(QStringLiteral("pause-after-write")));
        if (action == QLatin1String("confirm"))
            return confirm(db, number("pause-at-entry"));
        if (action == QLatin1String("close")) {
            say(QStringLiteral("closed %1").arg(closeMonth(db)));
            return 0;
        }
        if (action == QLatin1String("transfer")) {
            saveTransfer(db, number("from"), number("to"), amount());
            say(QStringLiteral("saved"));
            return 0;
        }
        if (action == QLatin1String("credit"))
            return credit(db, number("department"), amount(), args.isSet(QStringLiteral("wait")));
        if (action == QLatin1String("work"))
            return work(db, number("rounds"), args.value(QStringLiteral("seed")).toULongLong());
        std::fprintf(stderr, "book_worker: unknown action %s\n", qPrintable(action));
        return 2;
    } catch (const RuleError& e) {
        say(QStringLiteral("refused %1").arg(e.message()));
        return 3;
    } catch (const DbError& e) {
        std::fprintf(stderr, "error: %s\n", qPrintable(e.text()));
        return 1;
    }
}
