#pragma once

#include "query/sql_condition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// The searches of "Etiquetas e Relatórios de Visitantes": each criterion
// becomes a condition with bound values, an order and the text that states
// the search. A refusal is a RuleError whose field names the input to focus
// ("first", "list", "field").
namespace visitorsearch {

enum class By { Code, Name, Registration, Birthday, Situation, Text, Sex, MaritalStatus };

// " Forma de Pesquisa " of the text search.
enum class Form { Contains, FirstLetters, LastLetters, Exactly };
QStringList formCaptions();  // "Contenha", "Primeira Letra", "Última Letra", "Exatamente"

// The columns of the text search. "Sexo" and "Estado Civil" are searched by
// their own choices (they are codes here, not texts).
QStringList textFields();
// The letters of the name range, as the lists show them.
QStringList nameLetters();

struct Request {
    By by = By::Code;
    QVariant first;  // codes (int), letters (text), dates (QDate), day/month typed "dd/mm"
    QVariant last;
    QVariant key;     // situation, sex, marital status; null = nothing chosen
    QString keyName;  // its name, for the label
    QString field;    // text search
    Form form = Form::Contains;
    QString text;
};

struct Result {
    SqlCondition where;
    QString order;  // "Order By ..." or empty
    QString label;  // the search as the screen states it
};

Result build(const Request& request);
// "Ver Tudo".
Result all();

// The input that a refusal names.
inline const QString kFirst = QStringLiteral("first");
inline const QString kLast = QStringLiteral("last");
inline const QString kList = QStringLiteral("list");
inline const QString kField = QStringLiteral("field");

}  // namespace visitorsearch
