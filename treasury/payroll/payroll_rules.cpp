#include "payroll/payroll_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QSqlQuery>

#include <cmath>

namespace payroll {

namespace {

// Turns -50 into 50 and leaves null as null, so an empty field is not mistaken for a zero.
void makePositive(Dataset& row, const QString& field) {
    if (!row.isNull(field) && row.asDouble(field) < 0)
        row.setValue(field, std::fabs(row.asDouble(field)));
}

// Whole numbers only, as typed: "10", never "1e1" or "10,5".
bool wholeNumber(const QString& typed, qlonglong* value) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    // A sign is not a digit either, so "-5" is refused here.
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    // Digits alone are not enough: a number too long for 64 bits passes the loop and is caught by
    // ok.
    bool ok = false;
    *value = t.toLongLong(&ok);
    return ok;
}

}  // namespace

// For 15/03/2024 the slip starts with month 3 and year 2024. The zeros hold until
// proposePersonValues fills in those of the person chosen.
void startSlip(Dataset& slip, const QDate& today) {
    slip.setValue(QStringLiteral("DataCad"), today);
    slip.setValue(QStringLiteral("MesRef"), today.month());
    slip.setValue(QStringLiteral("AnoRef"), today.year());
    slip.setValue(QStringLiteral("Inss"), 0.0);
    slip.setValue(QStringLiteral("Fgts"), 0.0);
}

// Works only on a slip being inserted, so a stored one keeps the values it was saved with even if
// the person's have changed since. A null in the person's row becomes 0, and a person not found
// leaves the slip as it is.
void proposePersonValues(Database& db, Dataset& slip) {
    if (slip.state() != Dataset::State::Insert || slip.isNull(QStringLiteral("IdFunc")))
        return;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Inss, Fgts FROM HoleriteFunc WHERE IdFunc = ?"),
                          {slip.value(QStringLiteral("IdFunc"))});
    if (q.next()) {
        slip.setValue(QStringLiteral("Inss"), q.value(0).isNull() ? 0.0 : q.value(0).toDouble());
        slip.setValue(QStringLiteral("Fgts"), q.value(1).isNull() ? 0.0 : q.value(1).toDouble());
    }
}

// Checks person, date, month and year in that order and stops at the first fault. Today's date is
// accepted, a later one is not.
void prepareSlipForSave(Dataset& slip, const QDate& today) {
    if (slip.isNull(QStringLiteral("IdFunc")) || slip.asInt(QStringLiteral("IdFunc")) == 0)
        throw RuleError(QStringLiteral("Preencha o Campo Pessoa !"), QStringLiteral("IdFunc"));
    const QDate date = slip.value(QStringLiteral("DataCad")).toDate();
    if (!date.isValid())
        throw RuleError(QStringLiteral("Verifique o Campo Data !"), QStringLiteral("DataCad"));
    if (date > today)
        throw RuleError(QStringLiteral("O campo Data não pode ter Data maior que a de Hoje !"),
                        QStringLiteral("DataCad"));
    // Must come before the range checks: a month typed as -3 becomes 3 and passes, while 0 or 13
    // is still refused. An empty month or year passes as null.
    for (const QString& field : {QStringLiteral("MesRef"), QStringLiteral("AnoRef"),
                                 QStringLiteral("Inss"), QStringLiteral("Fgts")})
        makePositive(slip, field);
    const int month = slip.asInt(QStringLiteral("MesRef"));
    if (!slip.isNull(QStringLiteral("MesRef")) && (month < 1 || month > 12))
        throw RuleError(QStringLiteral("O valor do campo 'Mês Ref' deve estar entre 1 e 12."),
                        QStringLiteral("MesRef"));
    const int year = slip.asInt(QStringLiteral("AnoRef"));
    if (!slip.isNull(QStringLiteral("AnoRef")) && (year < 2010 || year > 2100))
        throw RuleError(QStringLiteral("O valor do campo 'Ano Ref' deve estar entre 2010 e 2100."),
                        QStringLiteral("AnoRef"));
}

SlipTotals slipTotals(Database& db, const QVariant& idFolha) {
    SlipTotals totals;
    if (idFolha.isNull())
        return totals;
    const Dialect& d = db.dialect();
    QSqlQuery q = db.exec(QStringLiteral("SELECT %1 AS Cred, %2 AS Deb, IdFolha "
                                         "FROM HoleriteItem WHERE IdFolha = ? GROUP BY IdFolha")
                              .arg(d.sumUnits(QStringLiteral("Credito"), ColType::Double),
                                   d.sumUnits(QStringLiteral("Debito"), ColType::Double)),
                          {idFolha});
    if (q.next()) {
        totals.cred = Dialect::unitsAt(q, 0, QStringLiteral("O total dos proventos"));
        totals.deb = Dialect::unitsAt(q, 1, QStringLiteral("O total dos descontos"));
    }
    return totals;
}

// A line needs a description and at least one amount other than zero; credit and debit may both be
// filled.
void prepareLineForSave(Dataset& line) {
    if (line.isNull(QStringLiteral("IdDesc")) || line.asInt(QStringLiteral("IdDesc")) == 0)
        throw RuleError(QStringLiteral("Preencha o Campo Descrição !"), QStringLiteral("IdDesc"));
    makePositive(line, QStringLiteral("Credito"));
    makePositive(line, QStringLiteral("Debito"));
    const auto filled = [&line](const QString& field) {
        return !line.isNull(field) && line.asDouble(field) != 0;
    };
    if (!filled(QStringLiteral("Credito")) && !filled(QStringLiteral("Debito")))
        throw RuleError(QStringLiteral("Preencha um dos valores !"), QStringLiteral("Credito"));
}

// With the second code blank the search is for one slip; with "10" and "20" it takes both ends and
// what lies between. Equal codes are allowed.
SqlCondition slipsByCode(const QString& first, const QString& last) {
    qlonglong from = 0;
    if (!wholeNumber(first, &from))
        throw RuleError(QStringLiteral("Código1 não é válido, verifique !"), QStringLiteral("Cod"));
    if (last.trimmed().isEmpty())
        return SqlCondition(QStringLiteral("IdFolha = ?"), {from});
    qlonglong to = 0;
    if (!wholeNumber(last, &to))
        throw RuleError(QStringLiteral("Código2 não é válido, verifique !"), QStringLiteral("Ate"));
    if (from > to)
        throw RuleError(QStringLiteral("Cod1 está maior que Cod2, verifique !"),
                        QStringLiteral("Cod"));
    return SqlCondition(QStringLiteral("IdFolha BETWEEN ? AND ?"), {from, to});
}

SqlCondition slipsByReference(const QString& month, const QString& year) {
    qlonglong m = 0;
    if (!wholeNumber(month, &m))
        throw RuleError(QStringLiteral("Mês de Ref inválido, verifique !"),
                        QStringLiteral("MesRef"));
    // The text was already found to be a whole number, so this message is for values such as 13,
    // while "abc" gets the one above.
    if (m < 1 || m > 12)
        throw RuleError(QStringLiteral("Mês de Ref fora do padrão válido, verifique !"),
                        QStringLiteral("MesRef"));
    qlonglong y = 0;
    if (!wholeNumber(year, &y))
        throw RuleError(QStringLiteral("Ano de Ref inválido, verifique !"),
                        QStringLiteral("AnoRef"));
    if (y < 2000 || y > 9000)
        throw RuleError(QStringLiteral("Ano de Ref fora do padrão válido, verifique !"),
                        QStringLiteral("AnoRef"));
    return SqlCondition(QStringLiteral("MesRef = ? AND AnoRef = ?"), {m, y});
}

// Zero counts as no choice, and so does a value that does not convert to a number, since toInt()
// then gives 0.
SqlCondition slipsByPerson(const QVariant& idFunc) {
    if (idFunc.isNull() || idFunc.toInt() == 0)
        throw RuleError(QStringLiteral("Escolha uma Pessoa !"), QStringLiteral("Pessoa"));
    return SqlCondition(QStringLiteral("IdFunc = ?"), {idFunc.toInt()});
}

// The lines go before the slip they refer to, and the commit after both keeps a slip from losing
// only its lines.
void removeSlip(Database& db, const QVariant& idFolha) {
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM HoleriteItem WHERE IdFolha = ?"), {idFolha});
    db.exec(QStringLiteral("DELETE FROM HoleriteFolha WHERE IdFolha = ?"), {idFolha});
    t.commit();
}

// Returns true when another person has the same name. That does not stop the save here but is left
// to the caller, whereas a CPF already stored throws.
bool preparePersonForSave(Database& db, Dataset& person) {
    const QString name = person.text(QStringLiteral("Nome")).trimmed();
    if (name.isEmpty())
        throw RuleError(QStringLiteral("Preencha o Campo Nome !"), QStringLiteral("Nome"));
    QString cpf;
    // Keeps the digits only, so "111.222.333-44" becomes "11122233344" and the equality test below
    // does not depend on punctuation.
    for (QChar c : person.text(QStringLiteral("Cpf")))
        if (c.isDigit())
            cpf += c;
    if (cpf.isEmpty())
        throw RuleError(QStringLiteral("Preencha o Campo CPF !"), QStringLiteral("Cpf"));
    if (cpf != person.text(QStringLiteral("Cpf")))
        person.setValue(QStringLiteral("Cpf"), cpf);
    // Everyone else: all others for a person already stored, everyone for a new one.
    const bool isNew = person.state() == Dataset::State::Insert;
    // A stored person is left out of the search by id; otherwise saving it again would find its
    // own CPF and be refused.
    const QVariant self = isNew ? QVariant(0) : person.value(QStringLiteral("IdFunc"));
    const QString others = isNew ? QStringLiteral("IdFunc > ?") : QStringLiteral("IdFunc <> ?");
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM HoleriteFunc WHERE Cpf = ? AND ") + others,
                  {cpf, self})
            .toInt() > 0)
        throw RuleError(QStringLiteral("Este CPF já está cadastrado."), QStringLiteral("Cpf"));
    return db.scalar(
                 QStringLiteral("SELECT COUNT(*) FROM HoleriteFunc WHERE Nome = ? AND ") + others,
                 {person.text(QStringLiteral("Nome")), self})
               .toInt() > 0;
}

// The order is fixed by the subquery: the lines are found through the person's slips, so the slips
// must still exist when the lines are deleted.
void removePerson(Database& db, const QVariant& idFunc) {
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM HoleriteItem WHERE IdFolha IN "
                           "(SELECT IdFolha FROM HoleriteFolha WHERE IdFunc = ?)"),
            {idFunc});
    db.exec(QStringLiteral("DELETE FROM HoleriteFolha WHERE IdFunc = ?"), {idFunc});
    db.exec(QStringLiteral("DELETE FROM HoleriteFunc WHERE IdFunc = ?"), {idFunc});
    t.commit();
}

// An insert is compared with all descriptions, inactive ones included. An edit leaves out its own
// row, so it can be saved again with the text unchanged.
void prepareDescriptionForSave(Database& db, Dataset& description) {
    const QString text = description.text(QStringLiteral("Descricao"));
    if (text.trimmed().isEmpty())
        throw RuleError(QStringLiteral("Preencha o Campo Descrição!"), QStringLiteral("Descricao"));
    if (description.state() == Dataset::State::Insert) {
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM HoleriteDesc WHERE Descricao = ?"),
                      {text})
                .toInt() > 0)
            throw RuleError(QStringLiteral("Descrição Já Cadastrada !"),
                            QStringLiteral("Descricao"));
        return;
    }
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM HoleriteDesc WHERE Descricao = ? AND "
                                 "IdDesc <> ?"),
                  {text, description.value(QStringLiteral("IdDesc"))})
            .toInt() > 0)
        throw RuleError(QStringLiteral("Ops, Descrição Já Cadastrada !"),
                        QStringLiteral("Descricao"));
}

// One slip line that uses the description is enough to make this true.
bool descriptionInUse(Database& db, const QVariant& idDesc) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM HoleriteItem WHERE IdDesc = ?"), {idDesc})
               .toInt() > 0;
}

QString cpfShown(const QString& digits) {
    if (digits.size() != 11)
        return digits;
    return QStringLiteral("%1.%2.%3-%4")
        .arg(digits.left(3), digits.mid(3, 3), digits.mid(6, 3), digits.mid(9, 2));
}

}  // namespace payroll
