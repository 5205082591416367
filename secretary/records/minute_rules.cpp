#include "records/minute_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QDate>

namespace minutes {

// A year without minutes gives 1; numbers 1, 2 and 5 give 6, so gaps stay unfilled.
int nextNumber(Database& db, int year) {
    return db
        .scalar(QStringLiteral("SELECT COALESCE(MAX(Num), 0) + 1 FROM Atas WHERE Ano = ?"), {year})
        .toInt();
}

QString numberTakenMessage(int number, int year) {
    return QStringLiteral("A ata nº %1 de %2 já existe.").arg(number).arg(year);
}

QString missingDateMessage() {
    return QStringLiteral("Defina a data da ata.");
}

QString numberNotGivenMessage() {
    return QStringLiteral(
        "Não foi possível dar um número à ata: outras estações estão salvando atas do mesmo ano. "
        "A ata não foi salva; tente de novo.");
}

namespace {

// Inside the save's transaction: a second workstation saving a minute of the
// same year waits here until this save ends, then counts the number this one
// took. SQLite's transaction already holds the write lock (BEGIN IMMEDIATE).
void lockYear(Database& db, int year) {
    constexpr int kMinutesLock = 0x5a560a7a;
    if (db.engine() == Engine::PostgreSQL)
        db.exec(QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)"), {kMinutesLock, year});
}

// Whether a refused save clashed on the year's number.
bool numberClash(const DbError& e) {
    if (e.failure() == DbFailure::UniqueKey)
        return true;
    const QString said = e.detail().toLower();
    return said.contains(QLatin1String("atas_anonum")) ||
           said.contains(QLatin1String("atas.ano, atas.num"));
}

}  // namespace

void beforeSave(Dataset& atas, const QVariant& proposedNumber) {
    Database& db = atas.database();
    const QDate date = atas.value(QStringLiteral("Data")).toDate();
    if (!date.isValid())
        throw RuleError(missingDateMessage(), QStringLiteral("Data"));
    const int year = date.year();
    lockYear(db, year);
    const bool inserting = atas.state() == Dataset::State::Insert;
    const QVariant cod = atas.value(QStringLiteral("Cod"));
    const QVariant typed = atas.value(QStringLiteral("Num"));

    bool renumber = typed.isNull() || typed.toInt() <= 0;
    if (inserting) {
        renumber =
            renumber || (proposedNumber.isValid() && typed.toInt() == proposedNumber.toInt());
    } else {
        QSqlQuery row = db.exec(QStringLiteral("SELECT Ano, Num FROM Atas WHERE Cod = ?"), {cod});
        if (row.next()) {
            const bool movedYear = !row.value(0).isNull() && row.value(0).toInt() != year;
            const bool sameNumber = row.value(1).toInt() == typed.toInt();
            renumber = renumber || (movedYear && sameNumber);
        }
    }
    atas.setValue(QStringLiteral("Ano"), year);
    if (renumber) {
        atas.setValue(QStringLiteral("Num"), nextNumber(db, year));
        return;
    }
    const int number = typed.toInt();
    const bool taken =
        db.scalar(
              QStringLiteral("SELECT COUNT(*) FROM Atas WHERE Ano = ? AND Num = ? AND Cod <> ?"),
              {year, number, cod.isNull() ? QVariant(-1) : cod})
            .toInt() > 0;
    if (taken)
        throw RuleError(numberTakenMessage(number, year), QStringLiteral("Num"));
}

void save(Dataset& atas, const QVariant& proposedNumber) {
    auto previous = atas.beforePost;
    atas.beforePost = [proposedNumber](Dataset& row) { beforeSave(row, proposedNumber); };
    struct Restore {
        Dataset& ds;
        std::function<void(Dataset&)> hook;
        ~Restore() { ds.beforePost = hook; }
    } restore{atas, previous};

    // The year's lock makes a clash rare (a minute written by another
    // program, a server that lost the lock); the save then counts again.
    constexpr int kAttempts = 10;
    for (int attempt = 1;; ++attempt) {
        try {
            atas.post();
            return;
        } catch (const StaleRowError&) {
            throw;
        } catch (const DbError& e) {
            // The typed values are back in the row as they were before post().
            if (!numberClash(e))
                throw;
            if (attempt >= kAttempts)
                throw DbError(numberNotGivenMessage(), e.detail(), e.failure());
        }
    }
}

}  // namespace minutes
