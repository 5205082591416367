#include "records/agenda_rules.h"

#include "data/database.h"
#include "query/series.h"

namespace agenda {

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");

SqlCondition statusCondition(Status status) {
    switch (status) {
        case Status::Done:
            return SqlCondition::equals(QStringLiteral("Realizado"), true);
        case Status::Pending:
            // A null Realizado counts as pending, and SQL's "= false" would not match it. The
            // parentheses keep the "or" together when a date test is joined with "and".
            return SqlCondition(QStringLiteral("(Realizado = ? or Realizado is null)"), {false});
        case Status::All:
            return {};
    }
    return {};
}

void insertTask(Database& db, const QDate& date, const QTime& time, const QString& activity,
                const QString& obs, const QVariant& fone, const QVariant& celular) {
    Dialect::checkStoredDate(date, QStringLiteral("Data"));
    db.exec(
        QStringLiteral("INSERT INTO Agenda (Data, Hora, Atividade, Obs, Fone, Celular, "
                       "Realizado) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {date, time, activity, obs.isEmpty() ? QVariant() : QVariant(obs), fone, celular, false});
}

QVariant textOrNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

}  // namespace

View opening(const QDate& today) {
    // With today at 30 January, tasks up to and including 2 February are shown, along with older
    // ones still pending.
    const QDate until = today.addDays(3);
    return {statusCondition(Status::Pending)
                .andAlso(SqlCondition(QStringLiteral("Data <= ?"), {until})),
            QStringLiteral("Tarefas não realizadas até : %1 !").arg(until.toString(kDate))};
}

View day(const QDate& date) {
    return {SqlCondition(QStringLiteral("Data = ?"), {date}),
            QStringLiteral("Visualizando tarefas do dia %1").arg(date.toString(kDate))};
}

View all() {
    return {SqlCondition(), QStringLiteral("Visualizando todas tarefas registradas!")};
}

View before(Status status, const QDate& today) {
    // Indexed by the numeric value of Status (Done 0, Pending 1, All 2), so the texts must stay in
    // the order of that enum.
    static const QStringList texts = {QStringLiteral("Tarefas realizadas até hoje!"),
                                      QStringLiteral("Tarefas não realizadas até hoje!"),
                                      QStringLiteral("Todas tarefas cadastradas até hoje!")};
    return {statusCondition(status).andAlso(SqlCondition(QStringLiteral("Data <= ?"), {today})),
            texts.at(int(status))};
}

// Today belongs to both sides: a task dated today matches before() with "<=" and after() with
// ">=".
View after(Status status, const QDate& today) {
    static const QStringList texts = {
        QStringLiteral("Tarefas futuras já realizadas!"),
        QStringLiteral("Tarefas futuras não realizadas!"),
        QStringLiteral("Todas tarefas futuras cadastradas até hoje!")};
    return {statusCondition(status).andAlso(SqlCondition(QStringLiteral("Data >= ?"), {today})),
            texts.at(int(status))};
}

View between(Status status, const QDate& first, const QDate& last) {
    const QString a = first.toString(kDate);
    const QString b = last.toString(kDate);
    const QStringList texts = {QStringLiteral("Tarefas realizadas entre %1 e %2").arg(a, b),
                               QStringLiteral("Tarefas a serem realizadas entre %1 e %2").arg(a, b),
                               QStringLiteral("Todas tarefas cadastradas até hoje!")};
    // Both end dates are included. When first is later than last, no task can match.
    return {statusCondition(status).andAlso(
                SqlCondition(QStringLiteral("Data >= ? and Data <= ?"), {first, last})),
            texts.at(int(status))};
}

// Turns -5 into 5 and 0 into 1. A count left at 0 would give seriesDates nothing to produce.
int normalised(int value) {
    return value == 0 ? 1 : qAbs(value);
}

// k starts at 0 and is passed together with the original start, so a date shortened by one month's
// length does not carry over to the following dates. A count below 1 gives an empty list.
QList<QDate> seriesDates(const Series& s) {
    QList<QDate> out;
    for (int k = 0; k < s.count; ++k) {
        switch (s.period) {
            case Period::Day:
                out << daySeriesDate(s.start, k, s.step);
                break;
            case Period::Month:
                out << monthSeriesDate(s.start, k, s.step);
                break;
            case Period::Year:
                out << yearSeriesDate(s.start, k, s.step);
                break;
        }
    }
    return out;
}

// The first failing test wins, in the order start, time, activity. An activity made of spaces
// counts as missing. Callers test for an empty message to know that the series passed.
Refusal check(const Series& s) {
    if (!s.start.isValid())
        return {QStringLiteral("Qual a data inicial??"), QStringLiteral("start")};
    if (!s.time.isValid())
        return {QStringLiteral("Hora inválida"), QStringLiteral("time")};
    if (s.activity.trimmed().isEmpty())
        return {QStringLiteral("Qual a atividade??"), QStringLiteral("activity")};
    return {};
}

QString countQuestion(const Series& s) {
    if (s.count <= 24)
        return {};
    return QStringLiteral("Confirma o Lançamento de \"%1\" Taregas? ").arg(s.count);
}

QString stepQuestion(const Series& s) {
    const QString unit = s.period == Period::Day     ? QStringLiteral(" dias? ")
                         : s.period == Period::Month ? QStringLiteral(" Meses? ")
                                                     : QStringLiteral(" Anos? ");
    // The largest step that passes without a question: 7 days, 6 months or 1 year. A step of 8
    // days or 2 years is asked about.
    const int limit = s.period == Period::Day ? 7 : s.period == Period::Month ? 6 : 1;
    if (s.step <= limit)
        return {};
    return QStringLiteral("Confirma o Lançamento de \"%1\" Tarefas a cada \"%2\"%3")
        .arg(s.count)
        .arg(s.step)
        .arg(unit);
}

bool alreadyLaunched(Database& db, const Series& s) {
    // At most the first two dates are probed, so a series of 12 costs two queries at most. The
    // initialiser is positional and must follow the field order of Series; the last three fields
    // do not affect the dates.
    const QList<QDate> dates = seriesDates(
        Series{s.period, s.start, qMin(s.count, 2), s.step, s.time, s.activity, {}, {}, {}});
    for (const QDate& d : dates)
        if (db.scalar(
                  QStringLiteral("SELECT COUNT(*) FROM Agenda WHERE Atividade = ? AND Data = ?"),
                  {s.activity, d})
                .toInt() == 0)
            return false;
    // One date without a matching task has already returned false above. The hour is not compared,
    // so the same activity at another time counts as launched. An empty list gives false.
    return !dates.isEmpty();
}

QString alreadyLaunchedQuestion() {
    return QStringLiteral("Esta série de tarefas já foi lançada. Deseja lançá-la novamente?");
}

int launch(Database& db, const Series& s, const std::function<void(int)>& progress) {
    const QList<QDate> dates = seriesDates(s);
    // Phones are stored for daily series; monthly and yearly ones get null in both columns.
    const bool phones = s.period == Period::Day;
    Transaction t(db);
    for (int i = 0; i < dates.size(); ++i) {
        insertTask(db, dates.at(i), s.time, s.activity, s.obs,
                   phones ? textOrNull(s.fone) : QVariant(),
                   phones ? textOrNull(s.celular) : QVariant());
        // Progress is reported before the commit, so the numbers it receives count rows that are
        // not yet final.
        if (progress)
            progress(i + 1);
    }
    t.commit();
    return int(dates.size());
}

QDate nextBirthday(const QDate& birth, const QDate& today) {
    const auto on = [&birth](int year) {
        const QDate d(year, birth.month(), birth.day());
        return d.isValid() ? d : QDate(year, 2, 28);
    };
    // Both strings are zero-padded to four digits, so comparing text compares dates. With today at
    // 10 June ("0610"), a birthday on 11 June falls this year, while one on 10 June goes to next
    // year because the test is strict.
    const bool later =
        birth.toString(QStringLiteral("MMdd")) > today.toString(QStringLiteral("MMdd"));
    return on(later ? today.year() : today.year() + 1);
}

int launchBirthdays(Database& db, const QList<BirthdayTask>& members, const QTime& time,
                    const QString& activity, const QString& obs, const QDate& today,
                    const std::function<void(int)>& progress) {
    Transaction t(db);
    int done = 0;
    for (const BirthdayTask& m : members) {
        // A member without a valid birth date is passed over and the rest still go in.
        if (!m.birth.isValid())
            continue;
        // The member's name becomes the first line of Obs and the given text follows it, so Obs is
        // not null here even when obs is empty.
        insertTask(db, nextBirthday(m.birth, today), time, activity,
                   m.nome + QLatin1Char('\n') + obs, textOrNull(m.fone), textOrNull(m.celular));
        if (progress)
            progress(++done);
    }
    t.commit();
    return done;
}

}  // namespace agenda
