#include "backup/postgres_backup.h"

#include "backup/backup_error.h"
#include "backup/backup_names.h"
#include "backup/tool_process.h"
#include "data/database.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace PostgresBackup {

namespace {

// A workstation in the middle of a save holds its tables; the restore and
// the repair wait this long for it and then give up with nothing changed.
constexpr int kLockTimeoutMs = 15000;

struct ToolResult {
    int exitCode = 0;
    QByteArray output;
    QString errors;
};

QStringList connectionArguments(const ConnectionSettings& s) {
    QStringList args;
    if (!s.host.isEmpty())
        args << QStringLiteral("--host=") + s.host;
    args << QStringLiteral("--port=") + QString::number(s.port);
    if (!s.user.isEmpty())
        args << QStringLiteral("--username=") + s.user;
    // Never stop to ask for a password nobody can type.
    args << QStringLiteral("--no-password");
    return args;
}

// The password goes to the tool through its environment: a command line is
// visible to every user of the machine.
QProcessEnvironment toolEnvironment(const ConnectionSettings* settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    if (settings && !settings->password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), settings->password);
    return env;
}

// The last lines the tool wrote on its error output, which name the cause.
QString lastLines(const QByteArray& text) {
    QStringList lines = QString::fromLocal8Bit(text).trimmed().split(QLatin1Char('\n'));
    lines.removeAll(QString());
    if (lines.size() > 4)
        lines = lines.mid(lines.size() - 4);
    return lines.join(QStringLiteral(" ")).trimmed();
}

ToolResult run(const QString& tool, const QStringList& arguments, QProcessEnvironment env,
               const Progress& progress) {
    QProcess process;
    tieToThisProgram(process);
    process.setProgram(toolPath(tool));
    process.setArguments(arguments);
    process.setProcessEnvironment(env);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000))
        throw BackupFailure(QStringLiteral("o programa %1 não pôde ser iniciado (%2)")
                                .arg(tool, process.errorString()));
    ToolResult result;
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        result.output += process.readAllStandardOutput();
        if (progress)
            progress(0, 0);
    }
    result.output += process.readAllStandardOutput();
    result.errors = lastLines(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit)
        throw BackupFailure(QStringLiteral("o programa %1 terminou de forma inesperada").arg(tool));
    result.exitCode = process.exitCode();
    return result;
}

QString describeToolFailure(const QString& tool, const ToolResult& result) {
    const QString text = result.errors;
    if (text.contains(QLatin1String("No space left"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("disk full"), Qt::CaseInsensitive))
        return QStringLiteral("o disco está cheio (%1)").arg(text);
    if (text.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("Operation not permitted"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("Read-only file system"), Qt::CaseInsensitive))
        return QStringLiteral("a pasta não permite gravação (%1)").arg(text);
    if (text.contains(QLatin1String("lock timeout"), Qt::CaseInsensitive))
        return QStringLiteral(
            "o banco de dados está em uso por outra estação; tente de novo em alguns instantes");
    if (text.isEmpty())
        return QStringLiteral("o programa %1 terminou com o código %2")
            .arg(tool)
            .arg(result.exitCode);
    return text;
}

std::filesystem::path fsPath(const QString& file) {
    return QFileInfo(file).filesystemAbsoluteFilePath();
}

void requireFile(const QString& file) {
    if (file.isEmpty())
        throw BackupFailure(QStringLiteral("nenhum arquivo foi informado"));
    const QFileInfo info(file);
    if (!info.exists())
        throw BackupFailure(QStringLiteral("o arquivo \"%1\" não existe").arg(file));
    if (!info.isFile())
        throw BackupFailure(QStringLiteral("\"%1\" não é um arquivo").arg(file));
}

// Lines of the table of contents that name a table:
//   "215; 1259 16390 TABLE public creditos postgres"
const QRegularExpression& tableEntry() {
    static const QRegularExpression re(
        QStringLiteral("^\\s*\\d+;\\s+\\d+\\s+\\d+\\s+TABLE\\s+(?!DATA\\s)(\\S+)\\s+(\\S+)"));
    return re;
}

// The highest first field of the COPY block of SchemaVersion in a data-only
// script of the dump.
int highestVersion(const QByteArray& script) {
    int highest = 0;
    bool inCopy = false;
    for (const QByteArray& raw : script.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (!inCopy) {
            inCopy = line.startsWith("COPY ") && line.toLower().contains("schemaversion");
            continue;
        }
        if (line == "\\.")
            break;
        const int tab = raw.indexOf('\t');
        bool ok = false;
        const int version = (tab < 0 ? raw : raw.left(tab)).trimmed().toInt(&ok);
        if (ok)
            highest = std::max(highest, version);
    }
    return highest;
}

// Drops every table of the schema the program works in.
QString dropTablesStatement() {
    return QStringLiteral(
        "DO $$ DECLARE t record; BEGIN "
        "FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = current_schema() LOOP "
        "EXECUTE format('DROP TABLE IF EXISTS %I.%I CASCADE', current_schema(), t.tablename); "
        "END LOOP; END $$");
}

}  // namespace

QString toolPath(const QString& name) {
    // The server's own client programs come first: Debian's wrappers in
    // /usr/bin choose a version by local cluster, which a client machine has not.
    const QStringList roots = {QStringLiteral("/usr/lib/postgresql"),
                               QStringLiteral("C:/Program Files/PostgreSQL")};
    for (const QString& root : roots) {
        QStringList versions = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCollator numeric;
        numeric.setNumericMode(true);
        std::sort(versions.begin(), versions.end(),
                  [&](const QString& a, const QString& b) { return numeric.compare(a, b) > 0; });
        for (const QString& version : versions) {
            const QString bin = QDir(root).filePath(version + QStringLiteral("/bin"));
            const QString found = QStandardPaths::findExecutable(name, {bin});
            if (!found.isEmpty())
                return found;
        }
    }
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    throw BackupFailure(
        QStringLiteral("o programa %1 do PostgreSQL não foi encontrado neste computador")
            .arg(name));
}

void dump(const ConnectionSettings& settings, const QString& target, const Progress& progress) {
    const QFileInfo info(target);
    if (!info.absoluteDir().exists())
        throw BackupFailure(QStringLiteral("a pasta \"%1\" não existe").arg(info.absolutePath()));
    const QString partial = BackupNames::partialFileName(info.absoluteFilePath());
    QFile::remove(partial);
    // Light compression: most of the custom format's default effort buys little
    // size on these tables and costs most of the time of a back-up.
    QStringList args = {QStringLiteral("--format=custom"), QStringLiteral("--compress=1"),
                        QStringLiteral("--file=") + partial};
    args << connectionArguments(settings) << QStringLiteral("--dbname=") + settings.database;
    ToolResult result;
    try {
        result = run(QStringLiteral("pg_dump"), args, toolEnvironment(&settings), progress);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (result.exitCode != 0 || !QFileInfo::exists(partial)) {
        QFile::remove(partial);
        throw BackupFailure(describeToolFailure(QStringLiteral("pg_dump"), result));
    }
    std::error_code ec;
    std::filesystem::rename(fsPath(partial), fsPath(target), ec);
    if (ec) {
        QFile::remove(partial);
        throw BackupFailure(QStringLiteral("o arquivo \"%1\" não pôde ser gravado (%2)")
                                .arg(target, QString::fromLocal8Bit(ec.message())));
    }
}

Contents readContents(const QString& file, const Progress& progress) {
    requireFile(file);
    const QString path = QFileInfo(file).absoluteFilePath();
    const ToolResult list = run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path},
                                toolEnvironment(nullptr), progress);
    if (list.exitCode != 0)
        throw BackupFailure(QStringLiteral("o arquivo não é um backup do PostgreSQL (%1)")
                                .arg(describeToolFailure(QStringLiteral("pg_restore"), list)));
    Contents contents;
    for (const QByteArray& line : list.output.split('\n')) {
        const QRegularExpressionMatch m = tableEntry().match(QString::fromUtf8(line));
        if (m.hasMatch())
            contents.tables << m.captured(2);
    }
    const bool hasVersion =
        contents.tables.contains(QStringLiteral("schemaversion"), Qt::CaseInsensitive);
    if (hasVersion) {
        const ToolResult data =
            run(QStringLiteral("pg_restore"),
                {QStringLiteral("--data-only"), QStringLiteral("--table=schemaversion"),
                 QStringLiteral("--file=-"), path},
                toolEnvironment(nullptr), progress);
        if (data.exitCode != 0)
            throw BackupFailure(QStringLiteral("o arquivo de backup está danificado (%1)")
                                    .arg(describeToolFailure(QStringLiteral("pg_restore"), data)));
        contents.schemaVersion = highestVersion(data.output);
    }
    return contents;
}

QDateTime createdAt(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile())
        return QDateTime();
    ToolResult list;
    try {
        list =
            run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), info.absoluteFilePath()},
                toolEnvironment(nullptr), {});
    } catch (const BackupFailure&) {
        return info.lastModified();
    }
    // ";     Archive created at 2027-01-04 10:00:00 UTC"
    static const QRegularExpression created(QStringLiteral(
        "^;\\s+Archive created at (\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2})\\s*(\\S*)"));
    for (const QByteArray& line : list.output.split('\n')) {
        const QRegularExpressionMatch m = created.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        QDateTime when =
            QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (m.captured(2) == QLatin1String("UTC") || m.captured(2) == QLatin1String("GMT"))
            when.setTimeZone(QTimeZone::utc());
        if (when.isValid())
            return when;
    }
    return list.exitCode == 0 ? info.lastModified() : QDateTime();
}

void restore(const ConnectionSettings& settings, const QString& file, const Progress& progress) {
    requireFile(file);
    // pg_restore writes the restore script to a private temporary folder first,
    // and only a whole script is run: fed straight into psql, a dump that
    // breaks off half way would be committed half restored.
    QTemporaryDir work;
    if (!work.isValid())
        throw BackupFailure(
            QStringLiteral("a pasta temporária não pôde ser criada (%1)").arg(work.errorString()));
    const QString script = work.filePath(QStringLiteral("restauracao.sql"));
    const ToolResult written =
        run(QStringLiteral("pg_restore"),
            {QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
             QStringLiteral("--file=") + script, QFileInfo(file).absoluteFilePath()},
            toolEnvironment(nullptr), progress);
    if (written.exitCode != 0)
        throw BackupFailure(describeToolFailure(QStringLiteral("pg_restore"), written));

    // One transaction: the program's tables go first, so that none that came
    // after the backup survives it (a schema step would then find it in its
    // way), then the dump's own script.
    QStringList args = {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"),
                        QStringLiteral("--single-transaction"),
                        QStringLiteral("--set=ON_ERROR_STOP=1")};
    args << connectionArguments(settings) << QStringLiteral("--dbname=") + settings.database
         << QStringLiteral("--command=") + dropTablesStatement()
         << QStringLiteral("--file=") + script;
    QProcessEnvironment env = toolEnvironment(&settings);
    env.insert(
        QStringLiteral("PGOPTIONS"),
        QStringLiteral("-c lock_timeout=%1 -c client_min_messages=warning").arg(kLockTimeoutMs));
    const ToolResult result = run(QStringLiteral("psql"), args, env, progress);
    if (result.exitCode != 0)
        throw BackupFailure(describeToolFailure(QStringLiteral("psql"), result));
}

void vacuumFull(const ConnectionSettings& settings) {
    try {
        Database db;
        db.open(settings, false);
        db.exec(QStringLiteral("SET lock_timeout = %1").arg(kLockTimeoutMs));
        // Only the program's own tables: a bare VACUUM FULL run by a superuser
        // also rewrites the server's shared catalogs, which locks every other
        // database on the server out while it runs.
        QStringList tables;
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT tablename FROM pg_tables WHERE schemaname = current_schema() ORDER BY 1"));
        while (q.next())
            tables << QStringLiteral("\"%1\"").arg(
                q.value(0).toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")));
        if (!tables.isEmpty())
            db.exec(QStringLiteral("VACUUM (FULL, ANALYZE) ") + tables.join(QStringLiteral(", ")));
    } catch (const DbError& e) {
        if (e.text().contains(QLatin1String("lock timeout"), Qt::CaseInsensitive))
            throw BackupFailure(QStringLiteral(
                "o banco de dados está em uso por outra estação; tente de novo em alguns "
                "instantes"));
        throw BackupFailure(e.text());
    }
}

}  // namespace PostgresBackup
