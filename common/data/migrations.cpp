#include "data/migrations.h"

#include "data/database.h"

void createTable(Database& db, const TableDef& table) {
    db.exec(db.dialect().createTable(table));
    for (const QString& index : db.dialect().createIndexes(table))
        db.exec(index);
}

int schemaVersion(Database& db) {
    if (!db.tableExists(QStringLiteral("SchemaVersion")))
        return 0;
    return db.scalar(QStringLiteral("SELECT max(Version) FROM SchemaVersion")).toInt();
}

void migrate(Database& db, const QList<Migration>& steps) {
    int highest = 0;
    for (const Migration& step : steps)
        highest = qMax(highest, step.version);
    // The usual start: nothing to do, no lock taken.
    if (schemaVersion(db) >= highest && db.tableExists(QStringLiteral("SchemaVersion")))
        return;
    {
        Transaction t(db);
        db.lockSchema();
        if (!db.tableExists(QStringLiteral("SchemaVersion")))
            db.exec(
                QStringLiteral("CREATE TABLE SchemaVersion (Version INTEGER NOT NULL, "
                               "Description VARCHAR(200))"));
        t.commit();
    }
    for (const Migration& step : steps) {
        Transaction t(db);
        // Under the lock: a second workstation starting at the same moment
        // waits for the first and then reads the step as done.
        db.lockSchema();
        const int current =
            db.scalar(QStringLiteral("SELECT max(Version) FROM SchemaVersion")).toInt();
        if (step.version <= current)
            continue;
        step.apply(db);
        db.exec(QStringLiteral("INSERT INTO SchemaVersion (Version, Description) VALUES (?, ?)"),
                {step.version, step.description});
        t.commit();
    }
}
