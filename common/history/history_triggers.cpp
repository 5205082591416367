#include "history/history_triggers.h"

#include "history/history_session.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/migrations.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

const QString kColumns =
    QStringLiteral("DataHora, Usuario, Estacao, Tabela, Chave, Operacao, Campo, Antes, Depois");

// Names come from the program's own tables; anything else never reaches SQL.
QString checkedName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Nome impróprio para o histórico: %1").arg(name));
    return name;
}

QString literal(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The table's columns as the database has them now, in the program's
// spelling where the program's schema knows them.
QStringList databaseColumns(Database& db, const QString& table, const Schema* spelling) {
    QStringList names;
    if (db.engine() == Engine::SQLite) {
        QSqlQuery q = db.exec(QStringLiteral("PRAGMA table_info(%1)").arg(checkedName(table)));
        while (q.next())
            names << q.value(1).toString();
    } else {
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                   "WHERE table_schema = current_schema() AND table_name = ? "
                                   "ORDER BY ordinal_position"),
                    {table.toLower()});
        while (q.next())
            names << q.value(0).toString();
    }
    const TableDef* def = spelling ? spelling->table(table) : nullptr;
    for (QString& name : names)
        if (const ColumnDef* c = def ? def->column(name) : nullptr)
            name = c->name;
    return names;
}

QStringList expand(Database& db, const HistoryTriggers::Tracked& t, const QStringList& wanted,
                   const QStringList& present) {
    if (wanted != QStringList{QStringLiteral("*")}) {
        QStringList out;
        for (const QString& c : wanted) {
            const auto found = std::find_if(present.begin(), present.end(), [&](const QString& p) {
                return p.compare(c, Qt::CaseInsensitive) == 0;
            });
            if (found == present.end())
                throw DbError(QStringLiteral("A tabela %1 não tem a coluna %2").arg(t.table, c));
            out << checkedName(*found);
        }
        return out;
    }
    (void)db;
    QStringList out;
    for (const QString& c : present)
        if (c.compare(t.key, Qt::CaseInsensitive) != 0)
            out << checkedName(c);
    return out;
}

// --- SQLite ----------------------------------------------------------------------------

const QString kSqliteNow = QStringLiteral("strftime('%Y-%m-%d %H:%M:%S','now','localtime')");

QString sqliteText(const QString& row, const QString& column) {
    return QStringLiteral("replace(CAST(%1.%2 AS TEXT), char(10), ' ')").arg(row, column);
}

// "Coluna=valor" lines of the columns that hold a value; null when none does.
QString sqliteValueLines(const QString& row, const QStringList& columns) {
    if (columns.isEmpty())
        return QStringLiteral("NULL");
    QStringList parts;
    for (const QString& c : columns)
        parts << QStringLiteral("COALESCE('%1=' || %2 || char(10), '')").arg(c, sqliteText(row, c));
    return QStringLiteral("NULLIF(rtrim(%1, char(10)), '')")
        .arg(parts.join(QStringLiteral(" || ")));
}

QString sqliteHead(const HistoryTriggers::Tracked& t, const QString& row, const QString& op) {
    return QStringLiteral("%1, zv_hist_usuario(), zv_hist_estacao(), %2, %3.%4, %5")
        .arg(kSqliteNow, literal(t.table), row, t.key, literal(op));
}

void sqliteTrack(Database& db, const HistoryTriggers::Tracked& t, const QStringList& present) {
    const QString name = checkedName(t.table);
    const QString insertInto =
        QStringLiteral("INSERT INTO %1 (%2) ").arg(HistoryTriggers::kTable, kColumns);
    for (const char* suffix : {"i", "u", "d"})
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS zv_hist_%1_%2")
                    .arg(name, QLatin1String(suffix)));
    if (t.inserts)
        db.exec(QStringLiteral("CREATE TRIGGER zv_hist_%1_i AFTER INSERT ON %1 BEGIN %2"
                               "VALUES (%3, NULL, NULL, %4); END")
                    .arg(name, insertInto,
                         sqliteHead(t, QStringLiteral("NEW"), HistoryTriggers::insertText()),
                         sqliteValueLines(QStringLiteral("NEW"),
                                          expand(db, t, t.insertColumns, present))));
    if (t.deletes)
        db.exec(QStringLiteral("CREATE TRIGGER zv_hist_%1_d AFTER DELETE ON %1 BEGIN %2"
                               "VALUES (%3, NULL, %4, NULL); END")
                    .arg(name, insertInto,
                         sqliteHead(t, QStringLiteral("OLD"), HistoryTriggers::deleteText()),
                         sqliteValueLines(QStringLiteral("OLD"),
                                          expand(db, t, t.deleteColumns, present))));
    if (t.updates) {
        const QStringList columns = expand(db, t, t.updateColumns, present);
        const QString head = sqliteHead(t, QStringLiteral("NEW"), HistoryTriggers::updateText());
        QString body;
        if (columns.isEmpty())
            body = insertInto + QStringLiteral("VALUES (%1, NULL, NULL, NULL);").arg(head);
        for (const QString& c : columns)
            body +=
                insertInto + QStringLiteral("SELECT %1, %2, %3, %4 WHERE OLD.%5 IS NOT NEW.%5; ")
                                 .arg(head, literal(c), sqliteText(QStringLiteral("OLD"), c),
                                      sqliteText(QStringLiteral("NEW"), c), c);
        db.exec(QStringLiteral("CREATE TRIGGER zv_hist_%1_u AFTER UPDATE ON %1 BEGIN %2 END")
                    .arg(name, body));
    }
}

void sqliteRefusals(Database& db) {
    const QString refusal = literal(HistoryTriggers::refusalText());
    db.exec(QStringLiteral("CREATE TRIGGER zv_hist_sem_alteracao BEFORE UPDATE ON %1 "
                           "BEGIN SELECT RAISE(ABORT, %2); END")
                .arg(HistoryTriggers::kTable, refusal));
    db.exec(QStringLiteral("CREATE TRIGGER zv_hist_sem_remocao BEFORE DELETE ON %1 "
                           "BEGIN SELECT RAISE(ABORT, %2); END")
                .arg(HistoryTriggers::kTable, refusal));
}

// --- PostgreSQL ------------------------------------------------------------------------

// One function writes the history of every tracked table; the trigger hands
// it the table's name, its key and the columns recorded for each operation
// ("" records the change without values).
QString postgresRecorder() {
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zv_hist_registra() RETURNS trigger LANGUAGE plpgsql "
               "AS $zvh$ "
               "DECLARE o jsonb; n jsonb; lista text; c text; v text; k integer; op text; "
               "quem text; onde text; agora timestamp := localtimestamp(0); "
               "BEGIN "
               "IF TG_OP = 'INSERT' THEN n := to_jsonb(NEW); lista := TG_ARGV[2]; op := %1; "
               "ELSIF TG_OP = 'UPDATE' THEN o := to_jsonb(OLD); n := to_jsonb(NEW); "
               "lista := TG_ARGV[3]; op := %2; "
               "ELSE o := to_jsonb(OLD); lista := TG_ARGV[4]; op := %3; END IF; "
               "k := (COALESCE(n, o) ->> lower(TG_ARGV[1]))::integer; "
               "quem := NULLIF(current_setting('zelvara.usuario', true), ''); "
               "onde := NULLIF(current_setting('zelvara.estacao', true), ''); "
               "IF lista = '' THEN "
               "INSERT INTO %4 (%5) VALUES (agora, quem, onde, TG_ARGV[0], k, op, NULL, NULL, "
               "NULL); "
               "ELSIF TG_OP = 'UPDATE' THEN "
               "FOREACH c IN ARRAY string_to_array(lista, ',') LOOP "
               "IF (o ->> lower(c)) IS DISTINCT FROM (n ->> lower(c)) THEN "
               "INSERT INTO %4 (%5) VALUES (agora, quem, onde, TG_ARGV[0], k, op, c, "
               "replace(o ->> lower(c), E'\\n', ' '), replace(n ->> lower(c), E'\\n', ' ')); "
               "END IF; END LOOP; "
               "ELSE "
               "FOREACH c IN ARRAY string_to_array(lista, ',') LOOP "
               "IF (COALESCE(n, o) ->> lower(c)) IS NOT NULL THEN "
               "v := COALESCE(v || E'\\n', '') || c || '=' || "
               "replace(COALESCE(n, o) ->> lower(c), E'\\n', ' '); "
               "END IF; END LOOP; "
               "IF TG_OP = 'INSERT' THEN "
               "INSERT INTO %4 (%5) VALUES (agora, quem, onde, TG_ARGV[0], k, op, NULL, NULL, v); "
               "ELSE "
               "INSERT INTO %4 (%5) VALUES (agora, quem, onde, TG_ARGV[0], k, op, NULL, v, NULL); "
               "END IF; END IF; "
               "RETURN NULL; END $zvh$")
        .arg(literal(HistoryTriggers::insertText()), literal(HistoryTriggers::updateText()),
             literal(HistoryTriggers::deleteText()), HistoryTriggers::kTable, kColumns);
}

void postgresTrack(Database& db, const HistoryTriggers::Tracked& t, const QStringList& present) {
    const QString name = checkedName(t.table);
    db.exec(QStringLiteral("DROP TRIGGER IF EXISTS zv_hist ON %1").arg(name));
    QStringList events;
    if (t.inserts)
        events << QStringLiteral("INSERT");
    if (t.updates)
        events << QStringLiteral("UPDATE");
    if (t.deletes)
        events << QStringLiteral("DELETE");
    if (events.isEmpty())
        return;
    const auto list = [&](const QStringList& wanted) {
        return literal(expand(db, t, wanted, present).join(QLatin1Char(',')));
    };
    db.exec(QStringLiteral("CREATE TRIGGER zv_hist AFTER %1 ON %2 FOR EACH ROW EXECUTE FUNCTION "
                           "zv_hist_registra(%3, %4, %5, %6, %7)")
                .arg(events.join(QStringLiteral(" OR ")), name, literal(name),
                     literal(checkedName(t.key)), list(t.insertColumns), list(t.updateColumns),
                     list(t.deleteColumns)));
}

void postgresRefusals(Database& db) {
    db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION zv_hist_recusa() RETURNS trigger "
                           "LANGUAGE plpgsql AS $zvh$ BEGIN RAISE EXCEPTION %1; END $zvh$")
                .arg(literal(HistoryTriggers::refusalText())));
    db.exec(QStringLiteral("CREATE TRIGGER zv_hist_recusa BEFORE UPDATE OR DELETE ON %1 "
                           "FOR EACH ROW EXECUTE FUNCTION zv_hist_recusa()")
                .arg(HistoryTriggers::kTable));
    db.exec(QStringLiteral("CREATE TRIGGER zv_hist_recusa_tudo BEFORE TRUNCATE ON %1 "
                           "FOR EACH STATEMENT EXECUTE FUNCTION zv_hist_recusa()")
                .arg(HistoryTriggers::kTable));
}

}  // namespace

namespace HistoryTriggers {

QString insertText() {
    return QStringLiteral("Inclusão");
}
QString updateText() {
    return QStringLiteral("Alteração");
}
QString deleteText() {
    return QStringLiteral("Remoção");
}
QString refusalText() {
    return QStringLiteral("O histórico de alterações não pode ser alterado nem removido.");
}

TableDef historyTable() {
    using namespace zvcol;
    return table(kTable,
                 {autoNumber("Cod"), dateTime("DataHora"), text("Usuario", 30), text("Estacao", 60),
                  text("Tabela", 30), int32("Chave"), text("Operacao", 12), text("Campo", 30),
                  memo("Antes"), memo("Depois")},
                 {index({"DataHora"}), index({"Tabela", "Chave"})});
}

void createHistory(Database& db) {
    createTable(db, historyTable());
    if (db.engine() == Engine::SQLite) {
        sqliteRefusals(db);
    } else {
        postgresRefusals(db);
        db.exec(postgresRecorder());
    }
}

void track(Database& db, const QList<Tracked>& tables, const Schema* spelling) {
    // The connection that makes the triggers can also fire them at once.
    HistorySession::applyTo(db);
    for (const Tracked& t : tables) {
        const QStringList present = databaseColumns(db, t.table, spelling ? spelling : db.schema());
        if (present.isEmpty())
            throw DbError(QStringLiteral("A tabela %1 não existe").arg(t.table));
        if (db.engine() == Engine::SQLite)
            sqliteTrack(db, t, present);
        else
            postgresTrack(db, t, present);
    }
}

}  // namespace HistoryTriggers
