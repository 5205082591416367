#pragma once

#include "query/sql_condition.h"

#include <QString>
#include <QStringList>

// The general search of the contact books (the treasury's suppliers, the
// secretary's contacts): a typed text matched against one of a few columns
// in one of four forms. Letter case and accents are ignored; what the user
// typed travels as a bound value, never in the statement.
enum class ContactSearchForm {
    Contains,      // "Contenha"
    FirstLetters,  // "Primeira Letra": the column begins with the text
    LastLetters,   // "Última Letra": the column ends with the text
    Exactly,       // "Exatamente": the whole value, or the text with a blank before or after it
};

// The captions of " Forma de Pesquisa ", in the order the choice lists them.
QStringList contactSearchFormCaptions();
QString contactSearchFormCaption(ContactSearchForm form);

// The columns the search may look in, in the order the choice lists them.
QStringList contactSearchColumns();

struct ContactSearch {
    QString column = QStringLiteral("Nome");
    ContactSearchForm form = ContactSearchForm::Contains;
    QString text;
};

// The condition for the search; empty when the text is blank (the screen
// then leaves its list as it was). Throws RuleError for a column that is not
// one of contactSearchColumns().
SqlCondition contactSearchCondition(const ContactSearch& search);
