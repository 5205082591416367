#include "data/migrations.h"

#include "data/database.h"

#include <QRegularExpression>
#include <QSqlQuery>

void createTable(Database& db, const TableDef& table) {
    db.exec(db.dialect().createTable(table));
    for (const QString& index : db.dialect().createIndexes(table))
        db.exec(index);
}

namespace {

// The last step applied, or -1 when the database has no SchemaVersion yet.
int storedVersion(Database& db) {
    if (!db.tableExists(QStringLiteral("SchemaVersion")))
        return -1;
    return db.scalar(QStringLiteral("SELECT max(Version) FROM SchemaVersion")).toInt();
}

}  // namespace

int schemaVersion(Database& db) {
    return qMax(0, storedVersion(db));
}

void migrate(Database& db, const QList<Migration>& steps) {
    int highest = 0;
    for (const Migration& step : steps)
        highest = qMax(highest, step.version);
    // The usual start: the version read once, nothing to do, no lock taken.
    if (storedVersion(db) >= highest)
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

namespace {

// The currency columns of `table` that still hold doubles.
QStringList columnsHoldingDoubles(Database& db, const TableDef& table) {
    QStringList currency;
    for (const ColumnDef& c : table.columns)
        if (c.type == ColType::Currency)
            currency << c.name;
    if (currency.isEmpty() || !db.tableExists(table.name))
        return {};
    QStringList out;
    if (db.engine() == Engine::PostgreSQL) {
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                   "WHERE table_schema = current_schema() AND table_name = ?"),
                    {table.name.toLower()});
        while (q.next())
            for (const QString& name : currency)
                if (name.compare(q.value(0).toString(), Qt::CaseInsensitive) == 0 &&
                    q.value(1).toString() != QLatin1String("numeric"))
                    out << name;
        return out;
    }
    QSqlQuery q = db.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table.name));
    while (q.next())
        for (const QString& name : currency)
            if (name.compare(q.value(1).toString(), Qt::CaseInsensitive) == 0 &&
                !q.value(2).toString().startsWith(QLatin1String("BLOB"), Qt::CaseInsensitive))
                out << name;
    return out;
}

// SQLite cannot change a column's type: the table is built again from its
// own definition text (whatever later steps added to it), with the columns'
// new type, and the rows copied over in their exact form.
void rebuildSqliteTable(Database& db, const TableDef& table, const QStringList& columns) {
    QString createText =
        db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                                 "name = ? COLLATE NOCASE"),
                  {table.name})
            .toString();
    QStringList indexTexts;
    QSqlQuery ix = db.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND "
                                          "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                           {table.name});
    while (ix.next())
        indexTexts << ix.value(0).toString();
    const QVariant sequence =
        db.tableExists(QStringLiteral("sqlite_sequence"))
            ? db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE "
                                       "NOCASE"),
                        {table.name})
            : QVariant();

    const QString building = table.name + QStringLiteral("_exato");
    const int open = createText.indexOf(QLatin1Char('('));
    createText = QStringLiteral("CREATE TABLE %1 ").arg(building) + createText.mid(open);
    for (const QString& name : columns) {
        const ColumnDef* def = table.column(name);
        const QRegularExpression old(
            QStringLiteral("\\b%1\\s+(REAL|DOUBLE PRECISION|DOUBLE|FLOAT|NUMERIC)\\b")
                .arg(QRegularExpression::escape(name)),
            QRegularExpression::CaseInsensitiveOption);
        createText.replace(old, name + QLatin1Char(' ') + db.dialect().columnType(*def));
    }
    db.exec(createText);

    QStringList all, values;
    QSqlQuery info = db.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table.name));
    while (info.next()) {
        const QString name = info.value(1).toString();
        all << name;
        values << (columns.contains(name, Qt::CaseInsensitive) ? db.dialect().halfEvenUnits(name)
                                                               : name);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                .arg(building, all.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                     table.name));
    db.exec(QStringLiteral("DROP TABLE %1").arg(table.name));
    db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(building, table.name));
    for (const QString& text : indexTexts)
        db.exec(text);
    // The copy counted keys only up to the highest row left; keys of rows
    // removed earlier stay used.
    if (!sequence.isNull()) {
        db.exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"),
                {table.name});
        db.exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                {table.name, sequence});
    }
}

}  // namespace

int convertCurrencyColumns(Database& db, const Schema& schema) {
    int converted = 0;
    for (const TableDef& table : schema.tables()) {
        const QStringList columns = columnsHoldingDoubles(db, table);
        if (columns.isEmpty())
            continue;
        if (db.engine() == Engine::PostgreSQL) {
            QStringList changes;
            for (const QString& name : columns)
                changes << QStringLiteral(
                               "ALTER COLUMN %1 TYPE NUMERIC(19,4) USING "
                               "CAST(%2 AS NUMERIC) / 10000")
                               .arg(name, db.dialect().halfEvenUnits(name));
            db.exec(QStringLiteral("ALTER TABLE %1 %2")
                        .arg(table.name, changes.join(QStringLiteral(", "))));
        } else {
            rebuildSqliteTable(db, table, columns);
        }
        converted += int(columns.size());
    }
    return converted;
}
