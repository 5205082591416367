#include "access/login_guard.h"

#include "data/column_helpers.h"
#include "data/database.h"

#include <QSqlQuery>
#include <cmath>

namespace {

LoginGuard::Clock& clockOverride() {
    static LoginGuard::Clock clock;
    return clock;
}

const QString kTable = QStringLiteral("LoginFalha");

}  // namespace

TableDef LoginGuard::table() {
    using namespace zvcol;
    // BloqueadoAte: seconds since 1970 (UTC) until which the name is locked.
    return zvcol::table(kTable,
                        {text("Usuario", 30, kRequired), int32("Falhas"), dbl("BloqueadoAte")}, {},
                        QStringLiteral("Usuario"));
}

void LoginGuard::setClock(Clock clock) {
    clockOverride() = std::move(clock);
}

int LoginGuard::lockSeconds(int failures) {
    if (failures <= kFreeFailures)
        return 0;
    const int doublings = failures - kFreeFailures - 1;
    if (doublings >= 6)
        return kLongestLockSeconds;
    return qMin(kFirstLockSeconds << doublings, kLongestLockSeconds);
}

double LoginGuard::now() {
    if (clockOverride())
        return double(clockOverride()().toSecsSinceEpoch());
    if (db_.engine() == Engine::PostgreSQL)
        return std::floor(
            db_.scalar(QStringLiteral("SELECT EXTRACT(EPOCH FROM CURRENT_TIMESTAMP)")).toDouble());
    return double(QDateTime::currentSecsSinceEpoch());
}

bool LoginGuard::isLocked(const QString& name) {
    const QVariant until =
        db_.scalar(QStringLiteral("SELECT BloqueadoAte FROM LoginFalha WHERE Usuario = ?"), {name});
    return !until.isNull() && until.toDouble() > now();
}

bool LoginGuard::admit(const QString& name) {
    const double at = now();
    Transaction t(db_);
    db_.exec(QStringLiteral("INSERT INTO LoginFalha (Usuario, Falhas) VALUES (?, 0) "
                            "ON CONFLICT (Usuario) DO NOTHING"),
             {name});
    // The row stays locked until the count is written: a second workstation
    // waits here (SQLite holds its write lock from the transaction's start).
    QSqlQuery q = db_.exec(
        QStringLiteral("SELECT Falhas, BloqueadoAte FROM LoginFalha WHERE Usuario = ?") +
            (db_.engine() == Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
        {name});
    int failures = 0;
    if (q.next()) {
        failures = q.value(0).toInt();
        if (!q.value(1).isNull() && q.value(1).toDouble() > at) {
            t.commit();
            return false;
        }
    }
    ++failures;
    const int lock = lockSeconds(failures);
    db_.exec(
        QStringLiteral("UPDATE LoginFalha SET Falhas = ?, BloqueadoAte = ? WHERE Usuario = ?"),
        {failures, lock > 0 ? QVariant(at + lock) : QVariant(QMetaType(QMetaType::Double)), name});
    t.commit();
    return true;
}

void LoginGuard::forgive(const QString& name) {
    db_.exec(QStringLiteral("DELETE FROM LoginFalha WHERE Usuario = ?"), {name});
}

bool LoginGuard::attempt(const QString& name, const std::function<bool()>& passwordRight) {
    if (name.isEmpty() || !admit(name))
        return false;
    if (!passwordRight())
        return false;
    forgive(name);
    return true;
}
