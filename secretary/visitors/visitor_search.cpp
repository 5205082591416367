#include "visitors/visitor_search.h"

#include "data/db_error.h"
#include "data/dialect.h"
#include "query/day_month_key.h"
#include "query/text_match.h"

namespace visitorsearch {

namespace {

// For the captions alone; the dates in the condition are bound as QDate values. MM must stay in
// capitals, since mm means minutes in a Qt format.
const QString kDate = QStringLiteral("dd/MM/yyyy");

// The first letters that sort with a letter in Portuguese: the letter with
// and without its accents, in both cases.
QStringList letterVariants(QChar letter) {
    // Built once, on the first call. A letter without an entry gets an empty string from value(),
    // so B gives B and b, while C gives C, c, Ç and ç.
    static const QHash<QChar, QString> accented = {
        {QLatin1Char('A'), QStringLiteral("ÁÀÂÃÄ")}, {QLatin1Char('E'), QStringLiteral("ÉÈÊË")},
        {QLatin1Char('I'), QStringLiteral("ÍÌÎÏ")},  {QLatin1Char('O'), QStringLiteral("ÓÒÔÕÖ")},
        {QLatin1Char('U'), QStringLiteral("ÚÙÛÜ")},  {QLatin1Char('C'), QStringLiteral("Ç")},
        {QLatin1Char('N'), QStringLiteral("Ñ")},
    };
    QStringList out;
    const QString all = QString(letter) + accented.value(letter);
    for (QChar c : all)
        out << QString(c) << QString(c.toLower());
    return out;
}

// Binds each accepted initial as its own value, because a plain range in SQL could leave out Á or
// a lower-case initial where text is compared by character code. A to C gives 12 values for A, 2
// for B and 4 for C, so 18 marks.
SqlCondition firstLetterIn(const QString& from, const QString& to) {
    QStringList marks;
    QVariantList params;
    for (const QString& letter : nameLetters()) {
        // Compares the letters themselves, not their places in the list: V to X takes in W,
        // although nameLetters puts W after X.
        if (letter < from || letter > to)
            continue;
        for (const QString& variant : letterVariants(letter.at(0))) {
            // One mark for one value: both lists must grow together or the binding fails.
            marks << QStringLiteral("?");
            params << variant;
        }
    }
    return SqlCondition(QStringLiteral("substr(Nome, 1, 1) in (%1)").arg(marks.join(", ")), params);
}

SqlCondition textCondition(const QString& field, Form form, const QString& text) {
    QString column;
    for (const QString& known : textFields())
        if (known.compare(field, Qt::CaseInsensitive) == 0)
            column = known;
    if (column.isEmpty())
        throw RuleError(QStringLiteral("Escolha um campo!"), kField);
    switch (form) {
        case Form::Contains:
            return textMatch(column, MatchForm::Contains, text);
        case Form::FirstLetters:
            return textMatch(column, MatchForm::StartsWith, text);
        case Form::LastLetters:
            return textMatch(column, MatchForm::EndsWith, text);
        case Form::Exactly:
            return textMatch(column, MatchForm::Exactly, text);
    }
    return {};
}

Result chosen(const Request& r, const QString& column, const QString& caption) {
    // Null means that nothing was picked. A key of 0 is not null and goes on to the comparison.
    if (r.key.isNull() || !r.key.isValid())
        throw RuleError(QStringLiteral("Escolha uma opção!"), kList);
    return {SqlCondition::equals(column, r.key), QStringLiteral("Order By Nome"),
            caption + r.keyName};
}

}  // namespace

// Kept in the order of Form, so a caption's position is its Form value: "Última Letra" is at 2, as
// LastLetters is.
QStringList formCaptions() {
    return {QStringLiteral("Contenha"), QStringLiteral("Primeira Letra"),
            QStringLiteral("Última Letra"), QStringLiteral("Exatamente")};
}

// Also the list of columns that textCondition accepts, so a name added here becomes searchable and
// must be a real column.
QStringList textFields() {
    return {QStringLiteral("ApresentadoPor"), QStringLiteral("Cep"),  QStringLiteral("Email"),
            QStringLiteral("Endereco"),       QStringLiteral("Nome"), QStringLiteral("Obs")};
}

QStringList nameLetters() {
    QStringList out;
    for (const char* l : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "X", "W", "Y", "Z"})
        out << QString::fromLatin1(l);
    return out;
}

Result build(const Request& r) {
    switch (r.by) {
        case By::Code: {
            bool okFirst = false;
            bool okLast = false;
            // Going through text lets a number and typed digits work alike: " 12 " gives 12, while
            // an empty input fails the conversion and is refused.
            const int first = r.first.toString().trimmed().toInt(&okFirst);
            const int last = r.last.toString().trimmed().toInt(&okLast);
            if (!okFirst)
                throw RuleError(QStringLiteral("Código inicial inválido!"), kFirst);
            if (!okLast)
                throw RuleError(QStringLiteral("Código final inválido!"), kLast);
            // Equal codes pass and find that single code.
            if (first > last)
                throw RuleError(
                    QStringLiteral("Código Inicial tem que ser menor que Código Final!"), kFirst);
            return {SqlCondition(QStringLiteral("Cod >= ? and Cod <= ?"), {first, last}),
                    QStringLiteral("Order By Cod"),
                    QStringLiteral("Pesquisa por Código de:%1 a %2").arg(first).arg(last)};
        }
        case By::Name: {
            const QString first = r.first.toString();
            const QString last = r.last.toString();
            // When both letters are empty, the first one is named.
            if (first.isEmpty() || last.isEmpty())
                throw RuleError(QStringLiteral("Escolha uma opção!"),
                                first.isEmpty() ? kFirst : kLast);
            if (first > last)
                throw RuleError(QStringLiteral("Nome Inicial tem que ser menor que Nome Final!"),
                                kFirst);
            return {firstLetterIn(first, last), QStringLiteral("Order By Nome"),
                    QStringLiteral("Pesquisa por nome de: %1 a %2").arg(first, last)};
        }
        case By::Registration: {
            const QDate first = r.first.toDate();
            const QDate last = r.last.toDate();
            if (!first.isValid())
                throw RuleError(QStringLiteral("Data Inválida!"), kFirst);
            if (!last.isValid())
                throw RuleError(QStringLiteral("Data Inválida!"), kLast);
            if (first > last)
                throw RuleError(QStringLiteral("Data Cad Inicial tem que ser menor que maior que "
                                               "Data Cad Final!"),
                                kFirst);
            // The end is the day after the last date, exclusive, so a row stamped with a time on
            // the last day still counts: 01/03 to 31/03 becomes >= 01/03 and < 01/04.
            return {SqlCondition(QStringLiteral("DataCad >= ? and DataCad < ?"),
                                 {first, last.addDays(1)}),
                    QStringLiteral("Order By DataCad"),
                    QStringLiteral("Pesquisa por data de visita de: %1 a %2")
                        .arg(first.toString(kDate), last.toString(kDate))};
        }
        case By::Birthday: {
            // An empty key marks a day and month that could not be read. Unlike the other ranges,
            // this one has no test of order: 20/12 to 10/01 is a valid request.
            const QString firstKey = DayMonthKey::fromTyped(r.first.toString());
            const QString lastKey = DayMonthKey::fromTyped(r.last.toString());
            if (firstKey.isEmpty())
                throw RuleError(QStringLiteral("Data Inválida!"), kFirst);
            if (lastKey.isEmpty())
                throw RuleError(QStringLiteral("Data Inválida!"), kLast);
            // A window that starts after it ends crosses the year's end.
            return {DayMonthKey::condition(QStringLiteral("DiaAniv"),
                                           DayMonthKey::window(firstKey, lastKey)),
                    QStringLiteral("Order By DiaAniv"),
                    QStringLiteral("Pesquisa por Dia Aniversário: %1 à %2")
                        .arg(r.first.toString(), r.last.toString())};
        }
        case By::Situation:
            return chosen(r, QStringLiteral("CdSituacao"),
                          QStringLiteral("Pesquisa por situação: "));
        case By::Sex:
            return chosen(r, QStringLiteral("CdSexo"), QStringLiteral("Pesquisa por Sexo: "));
        case By::MaritalStatus:
            return chosen(r, QStringLiteral("CdEstadoCivil"),
                          QStringLiteral("Pesquisa por Estado Civil: "));
        case By::Text:
            // No order clause here, so the rows come in no promised order. The caption repeats the
            // field as the request spelled it.
            return {textCondition(r.field, r.form, r.text), QString(),
                    QStringLiteral("Pesquisa por Campo: %1, Texto: %2").arg(r.field, r.text)};
    }
    return all();
}

Result all() {
    // Serves the full listing and also build's fallback for a By value outside its cases.
    return {SqlCondition(QStringLiteral("Cod > 0")), QStringLiteral("Order By Nome"),
            QStringLiteral("Todo Cadastro...!")};
}

}  // namespace visitorsearch
