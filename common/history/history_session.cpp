#include "history/history_session.h"

#include "data/database.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSysInfo>

#include <sqlite3.h>

#include <cctype>

namespace {

struct Identity {
    QMutex mutex;
    QByteArray user;
    QByteArray workstation;
    QByteArray pgOptionsBefore;  // PGOPTIONS as the process found it
    bool pgOptionsRead = false;
};

Identity& identity() {
    static Identity id;
    return id;
}

void resultText(sqlite3_context* ctx, const QByteArray& text) {
    if (text.isEmpty())
        sqlite3_result_null(ctx);
    else
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void sqliteUser(sqlite3_context* ctx, int, sqlite3_value**) {
    Identity& id = identity();
    QMutexLocker lock(&id.mutex);
    resultText(ctx, id.user);
}

void sqliteWorkstation(sqlite3_context* ctx, int, sqlite3_value**) {
    Identity& id = identity();
    QMutexLocker lock(&id.mutex);
    resultText(ctx, id.workstation);
}

void registerOn(sqlite3* raw) {
    sqlite3_create_function(raw, "zv_hist_usuario", 0, SQLITE_UTF8, nullptr, &sqliteUser, nullptr,
                            nullptr);
    sqlite3_create_function(raw, "zv_hist_estacao", 0, SQLITE_UTF8, nullptr, &sqliteWorkstation,
                            nullptr, nullptr);
}

int onEveryConnection(sqlite3* raw, const char**, const void*) {
    registerOn(raw);
    return SQLITE_OK;
}

// Every SQLite connection of the process gets the two functions as it
// opens, before the first statement that could fire a trigger: a
// connection without them could not write to a table that has history.
const bool kRegistered = [] {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&onEveryConnection));
    return true;
}();

sqlite3* rawHandle(Database& db) {
    const QVariant h = db.handle().driver()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(h.data());
    return nullptr;
}

// A value in libpq's options, where any white space ends the value unless
// escaped: a name never brings an option of its own.
QByteArray optionValue(const QByteArray& value) {
    QByteArray out;
    for (char c : value) {
        if (c == '\\' || std::isspace(static_cast<unsigned char>(c)))
            out += '\\';
        out += c;
    }
    return out;
}

void setPgOptions(Identity& id) {
    if (!id.pgOptionsRead) {
        id.pgOptionsBefore = qgetenv("PGOPTIONS");
        id.pgOptionsRead = true;
    }
    QByteArray options = id.pgOptionsBefore;
    if (!options.isEmpty())
        options += ' ';
    options += "-c zelvara.usuario=" + optionValue(id.user) +
               " -c zelvara.estacao=" + optionValue(id.workstation);
    qputenv("PGOPTIONS", options);
}

}  // namespace

namespace HistorySession {

QString thisWorkstation() {
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? QStringLiteral("estação") : name;
}

void start(Database& db, const QString& user, const QString& workstation) {
    (void)kRegistered;
    {
        Identity& id = identity();
        QMutexLocker lock(&id.mutex);
        id.user = user.toUtf8();
        id.workstation = workstation.left(60).toUtf8();
        setPgOptions(id);
    }
    try {
        applyTo(db);
    } catch (const DbError& e) {
        // The history then names the server's user instead; the work goes on.
        qWarning("history: %s", qPrintable(e.text()));
    }
}

QString user() {
    Identity& id = identity();
    QMutexLocker lock(&id.mutex);
    return QString::fromUtf8(id.user);
}

QString workstation() {
    Identity& id = identity();
    QMutexLocker lock(&id.mutex);
    return QString::fromUtf8(id.workstation);
}

void applyTo(Database& db) {
    if (!db.isOpen())
        return;
    if (db.engine() == Engine::SQLite) {
        if (sqlite3* raw = rawHandle(db))
            registerOn(raw);
        return;
    }
    db.exec(QStringLiteral("SELECT set_config('zelvara.usuario', ?, false), "
                           "set_config('zelvara.estacao', ?, false)"),
            {user(), workstation()});
}

}  // namespace HistorySession
